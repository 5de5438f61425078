<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>stampwright::CommandLine</name>
    <message>
        <source>Changes the publication dates of the articles in a Quorvel news file.</source>
        <translation>Modifica le date di pubblicazione degli articoli in un file di notizie di Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>Il file di notizie da aprire (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>un file alla volta, per favore.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Mostra e legge le date nel fuso orario NOME: un fuso come Europe/Berlin (in maiuscole o minuscole), local per quello di questo computer, oppure UTC. Per questa esecuzione è il fuso di ogni file, prima di quello ricordato per il file, che non cambia; senza di esso un file è mostrato nel suo fuso ricordato, oppure in UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&quot;%1&quot; non è una data e un&apos;ora valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; non è un valore intero valido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice dell&apos;elenco fuori dai limiti (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>&quot;%1&quot; è fuori dall&apos;intervallo di tempo Unix consentito in un file di notizie: da %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>Impossibile salvare «%1»: nella cartella «%2» non si può creare alcun file (%3). Non è stato scritto nulla. Chiedi il permesso di creare file in quella cartella, oppure usa «Salva come…» per salvare in un’altra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>Impossibile salvare «%1»: il file non può essere scritto (%2). Non è stato scritto nulla. Rendi il file scrivibile per te, oppure usa «Salva come…» per salvarlo con un altro nome</translation>
    </message>
</context>
<context>
    <name>stampwright::HelpText</name>
    <message>
        <source>Quorvel Stampwright changes the date and time of articles published with Quorvel, a free news script written in PHP:
%1

If you do not use Quorvel or do not know what PHP is, you have no use for this program and may simply delete it.

INSTRUCTIONS:
1) Quorvel keeps all dates and texts in a file named news.txt in its Quorvel/Data folder on your web server. You can open that file right there: choose &quot;File &gt; Open from Server&quot; and give its address, such as sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// works too). Or download the file to your computer and open it with &quot;Load news.txt&quot;.

2) The &quot;Main&quot; tab lists the articles of the file. As in the file itself, the newest articles stand at the top and the oldest at the bottom.

3) Double-click an article to edit its date and time. The program checks little, so type the date in exactly the form shown, which follows your system&apos;s regional settings. The date in the first column and in the edit dialog is converted for you into the Unix time that Quorvel uses.

4) Click &quot;Save&quot; to overwrite the file where you opened it, on your computer or on the server. The first save keeps the previous file beside it as &quot;news.txt.bak&quot;; keep a fresh copy of your own as well.

TIME ZONES:
The dates are shown and typed in one time zone, named at the right of the status bar. Choose the zone your site&apos;s pages show with &quot;View &gt; Time Zone&quot;: UTC, this computer&apos;s zone, or any other. No stamp changes when you switch; only the dates shown do. The program remembers the zone of each file. To open files in a zone from the start, give it on the command line: stampwright --time-zone Europe/Berlin news.txt

FILES ON THE SERVER:
A file opened from the server is read and saved over SFTP or FTPS; plain ftp:// only after a warning, since it sends your password unencrypted. A password is asked for when the server wants it and is never written to disk. A save on the server keeps the file&apos;s owner and permissions, and the file comes back in &quot;Open Recent&quot; like a local one.

DISCLAIMER:
Quorvel Stampwright was written for its author&apos;s own use. It comes with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.

FEEDBACK / SUPPORT:
The program is free and unsupported. Mail may or may not be answered, and no updates are planned beyond the fixes and features the author may add for personal use.

%2 &lt;%3&gt;</source>
        <translation>Quorvel Stampwright modifica la data e l&apos;ora degli articoli pubblicati con Quorvel, uno script di notizie gratuito scritto in PHP:
%1

Chi non usa Quorvel o non sa che cos&apos;è PHP non ha alcun bisogno di questo programma e può semplicemente eliminarlo.

ISTRUZIONI:
1) Quorvel conserva tutte le date e i testi in un file chiamato news.txt, nella sua cartella Quorvel/Data sul server web. È possibile aprire il file direttamente lì: scegliere &quot;File &gt; Apri da server&quot; e indicarne l&apos;indirizzo, ad esempio sftp://user@example.org/www/Quorvel/Data/news.txt (funziona anche ftps://). Oppure scaricare il file sul computer e aprirlo con &quot;Carica news.txt&quot;.

2) La scheda &quot;Principale&quot; elenca gli articoli del file. Come nel file stesso, gli articoli più recenti sono in alto e i più vecchi in basso.

3) Fare doppio clic su un articolo per modificarne la data e l&apos;ora. Il programma esegue pochi controlli, quindi digitare la data esattamente nella forma mostrata, che segue le impostazioni regionali del sistema. La data nella prima colonna e nella finestra di modifica viene convertita automaticamente nel tempo Unix usato da Quorvel.

4) Fare clic su &quot;Salva&quot; per sovrascrivere il file dove è stato aperto, sul computer o sul server. Il primo salvataggio conserva il file precedente accanto, come &quot;news.txt.bak&quot;; conservarne comunque anche una copia recente per conto proprio.

FUSI ORARI:
Le date vengono mostrate e digitate in un fuso orario, indicato a destra nella barra di stato. Scegliere il fuso in cui le pagine del sito mostrano le date con &quot;Visualizza &gt; Fuso orario&quot;: UTC, il fuso di questo computer o qualsiasi altro. Cambiando fuso non cambia alcun timestamp, solo le date mostrate. Il programma ricorda il fuso di ogni file. Per aprire i file in un fuso fin dall&apos;inizio, indicarlo sulla riga di comando: stampwright --time-zone Europe/Berlin news.txt

FILE SUL SERVER:
Un file aperto dal server viene letto e salvato tramite SFTP o FTPS; il semplice ftp:// solo dopo un avviso, perché invia la password in chiaro. La password viene chiesta quando il server la richiede e non viene mai scritta su disco. Un salvataggio sul server mantiene il proprietario e i permessi del file, e il file torna in &quot;Apri recenti&quot; come uno locale.

ESCLUSIONE DI RESPONSABILITÀ:
Quorvel Stampwright è stato scritto dal suo autore per uso personale. Viene fornito senza alcuna promessa o garanzia di alcun tipo. È possibile usarlo e distribuirlo liberamente, a proprio rischio.

COMMENTI / ASSISTENZA:
Il programma è gratuito e privo di assistenza. Non è garantita una risposta ai messaggi e non sono previsti aggiornamenti, oltre alle correzioni e alle funzioni che l&apos;autore potrebbe aggiungere per uso personale.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Contiene più di %1 articoli, più di quanti l&apos;elenco ne possa contenere</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>Impossibile scrivere il nuovo testo</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>Impossibile sincronizzare il nuovo testo sul disco</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Impossibile mettere il nuovo file al posto di %1</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>Impossibile sincronizzare la cartella dopo aver messo al suo posto il nuovo file</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>Impossibile conservare una copia del testo precedente</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>Impossibile sincronizzare la cartella</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>Impossibile troncare il file alla lunghezza del nuovo testo</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>; il testo precedente è conservato in %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>Impossibile leggere il testo precedente da %1</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>Impossibile ripristinare il testo precedente da %1</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>Impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>Impossibile rimuovere la copia del testo precedente, %1</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>Impossibile sincronizzare la cartella dopo aver rimosso %1</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>Impossibile sincronizzare la cartella del backup</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 contiene il testo precedente di un salvataggio interrotto: esaminarlo, poi ripristinarlo (aprire di nuovo il file per ricevere la domanda) o rimuoverlo. Non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>Impossibile conservare una copia del testo precedente in %1</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>non inizia con sftp://, ftps:// o ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>non indica alcun file sul server</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>contiene una password; ometterla, verrà chiesta quando serve</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>il nome utente non è valido</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>l&apos;host non è valido</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>la porta non è un numero da 1 a 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>il percorso non è valido</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>Impossibile rimettere il testo precedente in %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>Impossibile rimuovere la copia del testo precedente di %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>la chiave host del server è cambiata! Qualcuno potrebbe intercettare la connessione (un attacco man-in-the-middle), oppure la chiave del server è stata sostituita. La connessione è stata rifiutata; se la nuova chiave è corretta, rimuovere quella vecchia dagli host conosciuti</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>il server ha rifiutato l&apos;accesso</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>impossibile verificare il certificato del server, quindi la connessione è stata rifiutata</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>il file non è sul server</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>il file sul server è stato modificato da qualcun altro</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>la connessione si è interrotta mentre il file sul server veniva sostituito, e non è stato possibile capire se la sostituzione è avvenuta: controllate il file sul server</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>il file sul server è com&apos;era</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>il server accetta solo chiavi e non ne ha accettata nessuna delle tue per l&apos;utente %1; controlla il nome utente e che la tua chiave pubblica sia sul server</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>il server non ha accettato la password o la chiave dell&apos;utente %1; controlla il nome utente e la password, o che la tua chiave pubblica sia sul server</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>il server ha rinunciato dopo troppi accessi non riusciti, forse perché ssh gli ha offerto troppe chiavi; indica quella da usare con IdentityFile e IdentitiesOnly nella tua configurazione di ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>nessuno risponde sulla porta %1 di %2; controlla l&apos;indirizzo e la sua porta</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>il server non ha risposto in tempo; controlla l&apos;indirizzo e che il server sia acceso e raggiungibile da qui</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>non è noto alcun server di nome %1; controlla come è scritto</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>non è stato possibile verificare la chiave host del server, quindi la connessione è stata rifiutata</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>la rete non ha alcun percorso verso il server; controlla la tua connessione</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>il server ha chiuso la connessione prima dell&apos;accesso</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh non usa la chiave %1, perché altri possono leggerla; rendila leggibile solo a te con chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh non riesce a leggere il file di chiave %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>il server ha terminato la connessione</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, e il file sul server è com&apos;era</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tempo Unix</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ stringa di dati</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Unisci le mie modifiche</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Tieni le mie</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Rifà le modifiche alle date nel file così come l&apos;ha lasciato l&apos;altro programma</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Carica il file così come l&apos;ha lasciato l&apos;altro programma; le modifiche non salvate vanno perse</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Mantiene l&apos;elenco così com&apos;è; salvandolo viene chiesto prima di sovrascrivere il file</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>File modificato</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(l’articolo alla riga %1 di %2 quando sono state fatte le modifiche)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>S&amp;uccessivo</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 corrispondenza</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Svuota il campo di ricerca</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Corrispondenze</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Passa all&apos;articolo corrispondente precedente</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Passa all&apos;articolo corrispondente successivo</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra di ricerca</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 corrispondenza</numerusform>
            <numerusform>%1 corrispondenze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>Il formato di data/ora inserito non è valido.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>Non è stato possibile leggere una riga del file, perciò l&apos;elenco non può essere ordinato. Correggere il file e caricarlo di nuovo.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Modifica 1 articolo: la nuova data è %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>&amp;Carica news.txt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva co&amp;me…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>&amp;Sposta date…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Trova…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Trova s&amp;uccessivo</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Aiuto, ecc.</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Strumenti di debug – Conversione: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>in tempo &amp;Unix</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>valore Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Valore Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tempo Unix</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>in &amp;data e ora</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Data / ora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Programma gratuito scritto da %1: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Modifica data</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Modificare la data/ora
Ad esempio: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Inserire la data nella forma %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>La data è fuori dall&apos;intervallo consentito in un file di notizie.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Un file di notizie può contenere date da %1 a %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Imposta all&apos;ora attuale</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Sposta date</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 articolo riceverebbe una data fuori dall&apos;intervallo consentito in un file di notizie.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Il primo è alla riga %1 e riceverebbe la data %2. Un file di notizie può contenere date da %3 a %4. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Lettura… %1 di %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Impossibile avviare un&apos;applicazione per aprire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Aprire il file con un editor di testo a scelta.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Questo elenco è incompleto: non è stato possibile leggere la riga %1 di %2. Correggere quella riga e caricare di nuovo il file.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Salvato; nessun backup: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Apri recenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>&amp;Informazioni su Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>Informazioni su Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Modifica le date di pubblicazione degli articoli in un file di notizie di Quorvel.&lt;/p&gt;&lt;p&gt;Programma gratuito: non costa nulla e non prevede assistenza, né promesse o garanzie di alcun tipo. È possibile usarlo e distribuirlo liberamente, a proprio rischio.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Lettura… %1 articolo</numerusform>
            <numerusform>Lettura… %1 articoli</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Svuota menu</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Menu articolo</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Nessun file caricato</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>Il numero di articoli o l&apos;avanzamento del caricamento</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Maniglia di ridimensionamento</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Trascinare per ridimensionare la finestra</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Apre un file di notizie ed elenca i suoi articoli</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Scrive nel file le date modificate</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>Il file caricato</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Premere Invio o fare doppio clic per modificare la data di un articolo</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>Il tempo Unix della data nel campo Data e ora</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Converte in tempo Unix la data del campo Data e ora</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Converte il tempo Unix in una data</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra di scorrimento verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra di scorrimento orizzontale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Interrompe la lettura del file e lascia l&apos;elenco com&apos;era (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Modifica della data di %1 articolo…</numerusform>
            <numerusform>Modifica delle date di %1 articoli…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>Modifica &amp;data…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>&amp;Imposta all&apos;ora attuale</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Fuso orario</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Altro…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>Il fuso orario in cui le date vengono mostrate e lette</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Fuso di questo &amp;computer (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>Il fuso orario %1 non esiste.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>Le date sono mostrate in UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>Questo sistema non ha un database dei fusi orari, perciò è disponibile solo UTC.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>Il fuso orario %1 di questo computer non è presente nel database dei fusi orari.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuso orario: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 non esiste in %2: gli orologi sono passati da %3 a %4 (da %5 a %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 ricorre due volte in %2: gli orologi sono stati portati indietro da %3 a %4. Quale momento si intende?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Non cambierebbe nulla.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>L&apos;elenco è incompleto: non è stato possibile leggere una riga del file.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Interrompe il salvataggio finché il file è ancora com&apos;era (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Questo elenco è incompleto: non è stato possibile leggere la riga %1 di %2 (%3). Correggere quella riga e caricare di nuovo il file.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Salvato, ma: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>Durante il caricamento non è stato possibile leggere una riga del file, perciò l&apos;elenco è incompleto e non può essere salvato. Correggere il file e caricarlo di nuovo.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 è un collegamento simbolico.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>Impossibile creare %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Impossibile salvare un elenco vuoto</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>Il salvataggio è stato interrotto; il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>Il nuovo testo era già al suo posto quando il salvataggio doveva interrompersi: il file è salvato.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Salvataggio… La finestra si chiuderà non appena il file sarà salvato.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>Apri &amp;da server…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Apri da server</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Indirizzo del file di notizie, ad esempio sftp://utente@server/cartella/news.txt o ftps://utente@server/cartella/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Ripristino del testo precedente… La finestra si chiuderà non appena sarà nel file.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Rimozione della copia del testo precedente… La finestra si chiuderà non appena sarà rimossa.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Ripristino del testo precedente…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Rimozione della copia del testo precedente…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>La password è stata tolta dall&apos;indirizzo: un indirizzo viene mostrato e ricordato, quindi non ne contiene mai una. Digitate la password quando il server la chiede.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>Impossibile aprire questo indirizzo: %1. Correggetelo e riprovate.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>Salvataggio di %1 su %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>Lettura di %1: %2 di %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Le modifiche delle date sono state unite al file così com’è ora. Controllale e salva.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>Impossibile leggere la riga %1 di %2.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Le modifiche non sono state unite: le righe da lì in poi andrebbero perse. Correggi quella riga e unisci di nuovo.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Unisci le mie modifiche</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>Il salvataggio non è riuscito; il file è rimasto com&apos;era.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 è stato modificato da un altro programma.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 è stato modificato da un altro programma: gli stessi articoli, con altre date o in un altro ordine.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 articolo aggiunto</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n articolo aggiunto</numerusform>
            <numerusform>%n articoli aggiunti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 è stato modificato da un altro programma: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 articolo rimosso</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n articolo rimosso</numerusform>
            <numerusform>%n articoli rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 rimosso</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n rimosso</numerusform>
            <numerusform>%n rimossi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 è stato modificato da un altro programma: %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 è stato modificato sul server.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>Non è stato possibile ripristinare le modifiche non salvate: non corrispondono più al file.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Interrompe l’unione e lascia l’elenco com’era (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>Lettura di %1 per unire le tue modifiche…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>Lettura di %1 per unire le tue modifiche… %2 di %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>Lettura di %1 per unire le tue modifiche… %2 articolo</numerusform>
            <numerusform>Lettura di %1 per unire le tue modifiche… %2 articoli</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>L’unione è stata interrotta; l’elenco è com’era.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 voce in news.txt</numerusform>
            <numerusform>%1 voci in news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 voce in %2</numerusform>
            <numerusform>%1 voci in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 articolo, alla riga %1, riceverebbe una data fuori dall&apos;intervallo consentito in un file di notizie.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 articolo, alla riga %2, riceverebbe una data fuori dall&apos;intervallo consentito in un file di notizie.</numerusform>
            <numerusform>%1 articoli riceverebbero una data fuori dall&apos;intervallo consentito in un file di notizie, il primo alla riga %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Modifica %1 articolo: le nuove date vanno da %2 a %3.</numerusform>
            <numerusform>Modifica %1 articoli: le nuove date vanno da %2 a %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 articolo riceverebbe una data fuori dall&apos;intervallo consentito in un file di notizie.</numerusform>
            <numerusform>%1 articoli riceverebbero una data fuori dall&apos;intervallo consentito in un file di notizie.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>È alla riga %1 e riceverebbe la data %2. Un file di notizie può contenere date da %3 a %4. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>Apri nell&apos;&amp;editor di testo</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Apre il file nell&apos;editor di testo del sistema, per correggere la riga</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Carica di nuovo il file</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Elenco incompleto</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Articoli</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Unisci le mie modifiche</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n delle tue modifiche di data non è stata unita a «%1» com’è ora senza tirare a indovinare. Scegli quale data tiene ogni articolo.</numerusform>
            <numerusform>%n delle tue modifiche di data non sono state unite a «%1» com’è ora senza tirare a indovinare. Scegli quale data tiene ogni articolo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Articolo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mia</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Loro</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>e %n altro</numerusform>
            <numerusform>e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>rimosso</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Usa la mia</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Usa la loro</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Prima: %1. Mia: %2. Loro: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Usa la mia per %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Usa la loro per %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>«Usa la mia» non è disponibile: l’articolo non c’è più.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>«Usa la mia» non è disponibile: il testo compare più di una volta.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Usa la &amp;mia per tutti</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Usa la &amp;loro per tutti</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>Se non vengono salvate, le date modificate andranno perse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>&quot;%1&quot; è stato rimosso o rinominato da un altro programma dopo essere stato caricato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>&quot;%1&quot; è stato modificato da un altro programma dopo essere stato caricato.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>Sovrascriverlo con l&apos;elenco mostrato qui? Le modifiche dell&apos;altro programma andrebbero perse.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>Impossibile conservare la versione precedente di &quot;%1&quot;: non è stato possibile creare il backup &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>Salvare comunque? La versione precedente andrebbe persa.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Salva &amp;senza backup</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>Il salvataggio di &quot;%1&quot; è stato interrotto durante la scrittura nel file, che potrebbe contenere parte del nuovo testo. Il suo testo precedente è conservato in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>Ripristinare il testo precedente nel file e rileggerlo?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>&amp;Scarta la copia</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Decidi più &amp;tardi</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>Impossibile stabilire l&apos;autenticità del server %1: la sua chiave non è tra gli host conosciuti.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>L&apos;impronta digitale della sua chiave %1 è:
%2

Connettersi solo se è l&apos;impronta indicata per esso dall&apos;amministratore del server o dalla società di hosting.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>Connetti una &amp;volta</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Connetti e &amp;ricorda</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Impossibile verificare il certificato di %1: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 usa FTP semplice: la password e il file viaggiano senza cifratura e chiunque lungo il percorso può leggerli o modificare il file.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Usare un indirizzo sftp:// o ftps:// se il server ne offre uno.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>Connetti &amp;senza cifratura</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>Il server di %1 non può mettere il nuovo file al posto del vecchio in un solo passaggio: per un momento il sito potrebbe non trovare alcun file di notizie.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Salvare comunque?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Ora è considerato attendibile un altro certificato di questo server, con l’impronta:
%1
Fidarsi di questo lo sostituisce. Il certificato di un server cambia quando viene rinnovato, ma anche quando qualcuno intercetta la connessione.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>La sua impronta digitale SHA-256 è:
%1

Fidarsi di questo certificato solo se è l&apos;impronta del certificato del server stesso: una volta, finché questa finestra resta aperta, o ricordandolo per questo server da ora in poi.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>Fidati una &amp;volta</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Fidati e &amp;ricorda</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>Ricaricare %1 e scartare la modifica di data non salvata?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>Ricaricare %1 e scartare la %n modifica di data non salvata?</numerusform>
            <numerusform>Ricaricare %1 e scartare le %n modifiche di data non salvate?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Ricarica</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>Ripristinarle? Tornano come non salvate e si possono annullare.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>La loro registrazione è stata interrotta durante la scrittura, quindi nessuna viene ripristinata.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>La loro registrazione è danneggiata o non corrisponde al file, quindi nessuna viene ripristinata.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>&amp;Ripristina le mie modifiche</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Scarta</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Conserva per &amp;dopo</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Alcune modifiche a &quot;%1&quot; non erano state salvate quando %2 è stato chiuso l&apos;ultima volta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>«%1» è stato modificato sul server dopo il caricamento.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>Unire le tue modifiche di data al file com’è ora? Sovrascriverlo con l’elenco mostrato qui farebbe perdere le altre modifiche.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Unisci le mie modifiche</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>Il file è cambiato nel frattempo. Ripristinarle nel file così com’è ora? Quelle che non si adattano più le vengono mostrate prima; tornano non salvate e si possono annullare.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Nota di salvataggio</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Sposta date</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Sposta la data dell&apos;articolo selezionato di:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Giorni:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Ore:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuti:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondi:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>I numeri negativi spostano le date indietro.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Sposta la data di %1 articolo selezionato di:</numerusform>
            <numerusform>Sposta le date dei %1 articoli selezionati di:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>La passphrase non ha sbloccato la chiave %1. Digitala di nuovo o annulla.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Per connettersi a %1, ssh ha bisogno della passphrase della tua chiave %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>La chiave di sicurezza %1 non ha accettato il PIN. Digitalo di nuovo o annulla.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Per connettersi a %1, digita il PIN della tua chiave di sicurezza %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>Il server %1 non ha accettato la password dell&apos;utente %2. Digitala di nuovo o annulla.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>Il server %1 chiede la password dell&apos;utente %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>La password dell&apos;utente %2 su %1 è scaduta: digita prima quella attuale.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Scegli una nuova password per l&apos;utente %2 su %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Digita ancora una volta la nuova password dell&apos;utente %2 su %1.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>Il server %1 non ha accettato la risposta per l&apos;utente %2. Rispondi di nuovo o annulla.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>Il server %1 chiede all&apos;utente %2, con parole sue:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>La risposta non è stata accettata. Riprova o annulla.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Connessione a %1, ssh chiede:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Permetti</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>Consentire a ssh di usare la tua chiave %1 per connettersi a %2?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>La chiave host %1 di %2 è diversa da quella nota per il suo indirizzo IP %3. Qualcuno potrebbe intercettare la connessione.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>Connetti &amp;comunque</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Connessione a %1: ssh chiede il vostro consenso:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Per connettersi a %1, tocca la tua chiave di sicurezza (la sua chiave %2 %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Connessione a %1, ssh comunica:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>&amp;Cerca un fuso:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
</TS>
