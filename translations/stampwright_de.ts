<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Ändert die Veröffentlichungsdaten der Artikel in einer Quorvel-News-Datei.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>Die zu öffnende News-Datei (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>bitte nur eine Datei auf einmal.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Zeigt und liest Datumswerte in der Zeitzone NAME: eine Zone wie Europe/Berlin (in beliebiger Groß- und Kleinschreibung), local für die dieses Computers oder UTC. Für diesen Lauf gilt sie für jede Datei, vor der für die Datei gemerkten Zone, die sie nicht ändert; ohne sie wird eine Datei in ihrer gemerkten Zone gezeigt, sonst in UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist keine gültige Angabe von Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben in den Datenstrom</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>„%1“ liegt außerhalb des Bereichs der Unix-Zeit, den eine News-Datei aufnehmen kann: von %2 bis %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>„%1“ kann nicht gespeichert werden: Im Ordner „%2“ kann keine Datei angelegt werden (%3). Es wurde nichts geschrieben. Bitten Sie um das Recht, in diesem Ordner Dateien anzulegen, oder speichern Sie mit „Speichern unter…“ in einem anderen Ordner</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>„%1“ kann nicht gespeichert werden: Die Datei darf nicht geschrieben werden (%2). Es wurde nichts geschrieben. Machen Sie die Datei für sich beschreibbar oder speichern Sie mit „Speichern unter…“ unter einem anderen Namen</translation>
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
        <translation>Quorvel Stampwright ändert Datum und Uhrzeit von Artikeln, die mit Quorvel veröffentlicht wurden. Quorvel ist ein kostenloses, in PHP geschriebenes News-Skript:
%1

Wer Quorvel nicht verwendet oder nicht weiß, was PHP ist, hat für dieses Programm keine Verwendung und kann es einfach löschen.

ANLEITUNG:
1) Quorvel speichert alle Datumswerte und Texte in einer Datei namens news.txt in seinem Ordner Quorvel/Data auf dem Webserver. Diese Datei lässt sich direkt dort öffnen: „Datei &gt; Vom Server öffnen“ wählen und ihre Adresse angeben, etwa sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// geht auch). Oder die Datei auf den eigenen Computer herunterladen und mit „news.txt laden“ öffnen.

2) Die Registerkarte „Hauptansicht“ listet die Artikel der Datei auf. Wie in der Datei selbst stehen die neuesten Artikel oben und die ältesten unten.

3) Auf einen Artikel doppelklicken, um sein Datum und seine Uhrzeit zu bearbeiten. Das Programm prüft nur wenig, daher das Datum genau in der angezeigten Form eingeben, die den Regionaleinstellungen des Systems folgt. Das Datum in der ersten Spalte und im Bearbeitungsdialog wird automatisch in die Unix-Zeit umgerechnet, die Quorvel verwendet.

4) Auf „Speichern“ klicken, um die Datei dort zu überschreiben, wo sie geöffnet wurde: auf dem eigenen Computer oder auf dem Server. Beim ersten Speichern bleibt die vorherige Datei daneben als „news.txt.bak“ erhalten; trotzdem selbst eine aktuelle Kopie aufbewahren.

ZEITZONEN:
Die Datumswerte werden in einer Zeitzone angezeigt und eingegeben, die rechts in der Statusleiste steht. Die Zone, in der die Seiten der Website ihre Daten zeigen, unter „Ansicht &gt; Zeitzone“ wählen: UTC, die Zeitzone dieses Computers oder eine beliebige andere. Beim Wechsel ändert sich kein Zeitstempel, nur die angezeigten Datumswerte. Das Programm merkt sich die Zone jeder Datei. Um Dateien von Anfang an in einer Zone zu öffnen, diese auf der Befehlszeile angeben: stampwright --time-zone Europe/Berlin news.txt

DATEIEN AUF DEM SERVER:
Eine vom Server geöffnete Datei wird über SFTP oder FTPS gelesen und gespeichert; einfaches ftp:// nur nach einer Warnung, da es das Passwort unverschlüsselt sendet. Ein Passwort wird abgefragt, wenn der Server es verlangt, und nie auf die Festplatte geschrieben. Beim Speichern auf dem Server behält die Datei Eigentümer und Zugriffsrechte, und sie erscheint wie eine lokale unter „Zuletzt geöffnet“.

HAFTUNGSAUSSCHLUSS:
Quorvel Stampwright wurde vom Autor für den eigenen Gebrauch geschrieben. Es wird ohne jede Zusage oder Gewährleistung bereitgestellt. Es darf frei verwendet und weitergegeben werden, auf eigenes Risiko.

RÜCKMELDUNG / UNTERSTÜTZUNG:
Das Programm ist kostenlos und wird nicht betreut. E-Mails werden vielleicht beantwortet, vielleicht auch nicht, und über die Korrekturen und Funktionen hinaus, die der Autor für den eigenen Gebrauch ergänzen mag, sind keine Aktualisierungen geplant.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>Ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Enthält mehr als %1 Artikel, mehr als die Liste aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>Das Schreiben des neuen Textes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>Das Synchronisieren des neuen Textes auf den Datenträger ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Das Ersetzen von %1 durch die neue Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>Das Synchronisieren des Ordners nach dem Einsetzen der neuen Datei ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>Das Aufbewahren einer Kopie des vorherigen Textes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>Das Synchronisieren des Ordners ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>Das Kürzen der Datei auf die Länge des neuen Textes ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>; der vorherige Text ist in %1 erhalten</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>Das Lesen des vorherigen Textes aus %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>Das Zurückschreiben des vorherigen Textes aus %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>Das Entfernen von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>Das Entfernen der Kopie des vorherigen Textes, %1, ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>Das Synchronisieren des Ordners nach dem Entfernen von %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>Das Synchronisieren des Ordners der Sicherungskopie ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 enthält den vorherigen Text eines unterbrochenen Speichervorgangs: Sehen Sie ihn sich an und schreiben Sie ihn dann zurück (die Datei erneut öffnen, um gefragt zu werden) oder entfernen Sie ihn. Es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>Das Aufbewahren einer Kopie des vorherigen Textes in %1 ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>sie beginnt nicht mit sftp://, ftps:// oder ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>sie nennt keine Datei auf dem Server</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>sie enthält ein Passwort; bitte weglassen, es wird bei Bedarf abgefragt</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>ihr Benutzername ist ungültig</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>ihr Hostname ist ungültig</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>ihr Port ist keine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>ihr Pfad ist ungültig</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>Der vorherige Text konnte nicht in %1 zurückgeschrieben werden</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>Die Kopie des vorherigen Textes von %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>Der Hostschlüssel des Servers hat sich geändert! Jemand könnte die Verbindung abfangen (ein Man-in-the-Middle-Angriff), oder der Schlüssel des Servers wurde ersetzt. Die Verbindung wurde abgelehnt; wenn der neue Schlüssel stimmt, bitte den alten aus den bekannten Hosts entfernen</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>Der Server hat die Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden, daher wurde die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>Die Datei ist nicht auf dem Server</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>Die Datei auf dem Server wurde von jemand anderem geändert</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>Die Verbindung brach ab, während die Datei auf dem Server ersetzt wurde, und es ließ sich nicht feststellen, ob das geschehen ist: Prüfen Sie die Datei auf dem Server</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>Die Datei auf dem Server ist unverändert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>Der Server nimmt nur Schlüssel an und hat keinen Ihrer Schlüssel für den Benutzer %1 angenommen; prüfen Sie den Benutzernamen und ob Ihr öffentlicher Schlüssel auf dem Server liegt</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>Der Server hat das Passwort oder den Schlüssel für den Benutzer %1 nicht angenommen; prüfen Sie Benutzername und Passwort oder ob Ihr öffentlicher Schlüssel auf dem Server liegt</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>Der Server hat nach zu vielen fehlgeschlagenen Anmeldungen aufgegeben, vielleicht weil ssh ihm zu viele Schlüssel angeboten hat; nennen Sie den zu verwendenden mit IdentityFile und IdentitiesOnly in Ihrer ssh-Konfiguration</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>Auf Port %1 von %2 antwortet nichts; prüfen Sie die Adresse und ihren Port</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet; prüfen Sie die Adresse und ob der Server läuft und von hier erreichbar ist</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>Ein Server namens %1 ist nicht bekannt; prüfen Sie die Schreibweise</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>Der Hostschlüssel des Servers konnte nicht überprüft werden, daher wurde die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>Das Netzwerk hat keinen Weg zum Server; prüfen Sie Ihre Verbindung</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>Der Server hat die Verbindung vor der Anmeldung geschlossen</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh verwendet den Schlüssel %1 nicht, da andere ihn lesen können; machen Sie ihn mit chmod 600 nur für Sie lesbar</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh kann die Schlüsseldatei %1 nicht lesen</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>Der Server hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, und die Datei auf dem Server ist unverändert</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-Zeit</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ weitere Felder</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>Meine Änderungen &amp;zusammenführen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>N&amp;eu laden</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Meine behalten</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Nimmt Ihre Datumsänderungen erneut in der Datei vor, wie das andere Programm sie hinterlassen hat</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Lädt die Datei so, wie das andere Programm sie hinterlassen hat; Ihre ungespeicherten Änderungen gehen verloren</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Behält die Liste, wie sie ist; beim Speichern wird vor dem Überschreiben der Datei gefragt</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Datei geändert</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(der Artikel in Zeile %1 von %2, als die Änderungen gemacht wurden)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Leert das Suchfeld</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Springt zum vorherigen passenden Artikel</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Springt zum nächsten passenden Artikel</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Suchleiste</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 Treffer</numerusform>
            <numerusform>%1 Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>Das eingegebene Datums-/Uhrzeitformat ist ungültig.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>Eine Zeile der Datei konnte nicht gelesen werden, daher kann die Liste nicht sortiert werden. Bitte die Datei korrigieren und erneut laden.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Ändert 1 Artikel: Sein neues Datum ist %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>news.txt &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>Datumswerte &amp;verschieben…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Vorh&amp;eriges suchen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptansicht</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Hilfe usw.</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Fehlersuche: Umrechnen: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>in Unix-&amp;Zeit</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>Unix-Wert</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Unix-Wert</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-Zeit</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>in Datum/&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Kostenlose Software – Autor: %1, %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Datum ändern</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Datum/Uhrzeit bearbeiten
Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Im Format %1 eingeben</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>Das Datum liegt außerhalb des Bereichs, den eine News-Datei aufnehmen kann.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Eine News-Datei nimmt Datumswerte von %1 bis %2 auf.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Auf aktuelle Zeit setzen</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Datumswerte verschieben</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 Artikel würde ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Der erste steht in Listenzeile %1 und hätte das Datum %2. Eine News-Datei nimmt Datumswerte von %3 bis %4 auf. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Wird gelesen… %1 von %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Es konnte keine Anwendung zum Öffnen von „%1“ gestartet werden.</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Die Datei in einem beliebigen Texteditor öffnen.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Diese Liste ist unvollständig: Zeile %1 von %2 konnte nicht gelesen werden. Bitte diese Zeile korrigieren und die Datei erneut laden.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Gespeichert; keine Sicherungskopie: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>&amp;Über Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>Über Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Ändert die Veröffentlichungsdaten der Artikel in einer Quorvel-News-Datei.&lt;/p&gt;&lt;p&gt;Kostenlose Software ohne Betreuung und ohne jede Zusage oder Gewährleistung. Sie darf frei verwendet und weitergegeben werden, auf eigenes Risiko.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Wird gelesen… %1 Artikel</numerusform>
            <numerusform>Wird gelesen… %1 Artikel</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Menü leeren</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Artikelmenü</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>Anzahl der Artikel oder Fortschritt des Ladens</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Größenänderungsgriff</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Ziehen, um die Fenstergröße zu ändern</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Öffnet eine News-Datei und listet ihre Artikel auf</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Schreibt die geänderten Datumswerte in die Datei zurück</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>Die geladene Datei</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Eingabetaste drücken oder doppelklicken, um das Datum eines Artikels zu ändern</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>Die Unix-Zeit des Datums in „Datum/Uhrzeit“</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Rechnet das Datum in „Datum/Uhrzeit“ in Unix-Zeit um</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Rechnet die Unix-Zeit in ein Datum um</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Vertikale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Horizontale Bildlaufleiste</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Beendet das Lesen der Datei und lässt die Liste, wie sie war (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Das Datum von %1 Artikel wird geändert…</numerusform>
            <numerusform>Die Datumswerte von %1 Artikeln werden geändert…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>Datum &amp;ändern…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>Auf aktuelle &amp;Zeit setzen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Zeitzone</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Andere…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>Die Zeitzone, in der Datumswerte angezeigt und gelesen werden</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Zeitzone dieses &amp;Computers (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>Es gibt keine Zeitzone %1.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>Die Datumswerte werden in UTC angezeigt.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>Dieses System hat keine Zeitzonendatenbank, daher ist nur UTC verfügbar.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>Die Zeitzone %1 dieses Computers ist nicht in der Zeitzonendatenbank enthalten.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zeitzone: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 gibt es in %2 nicht: Die Uhren sprangen von %3 auf %4 (%5 auf %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 kommt in %2 zweimal vor: Die Uhren wurden von %3 auf %4 zurückgestellt. Welcher Zeitpunkt ist gemeint?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Es würde sich nichts ändern.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>Die Liste ist unvollständig: Eine Zeile der Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Bricht das Speichern ab, solange die Datei noch unverändert ist (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Diese Liste ist unvollständig: Zeile %1 von %2 konnte nicht gelesen werden (%3). Bitte diese Zeile korrigieren und die Datei erneut laden.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Gespeichert, aber: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>Eine Zeile der Datei konnte beim Laden nicht gelesen werden, daher ist die Liste unvollständig und kann nicht gespeichert werden. Bitte die Datei korrigieren und erneut laden.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>%1 konnte nicht erstellt werden (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Eine leere Liste kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>Das Speichern wurde abgebrochen; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>Der neue Text stand bereits an seinem Platz, als das Speichern abgebrochen werden sollte: Die Datei ist gespeichert.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Wird gespeichert… Das Fenster wird geschlossen, sobald die Datei gespeichert ist.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>&amp;Vom Server öffnen…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Vom Server öffnen</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Adresse der News-Datei, etwa sftp://benutzer@server/ordner/news.txt oder ftps://benutzer@server/ordner/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Der vorherige Text wird zurückgeschrieben… Das Fenster schließt sich, sobald er in der Datei ist.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Die Kopie des vorherigen Textes wird entfernt… Das Fenster schließt sich, sobald sie entfernt ist.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Der vorherige Text wird zurückgeschrieben…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Die Kopie des vorherigen Textes wird entfernt…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>Das Passwort wurde aus der Adresse entfernt: Eine Adresse wird angezeigt und gespeichert, darum enthält sie nie eines. Geben Sie das Passwort ein, wenn der Server danach fragt.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>Diese Adresse kann nicht geöffnet werden: %1. Bitte korrigieren Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Anmeldung…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>%1 wird auf %2 gespeichert…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>%1 wird gelesen: %2 von %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Ihre Datumsänderungen wurden in die Datei übernommen, wie sie jetzt ist. Prüfen Sie sie und speichern Sie.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>Zeile %1 von %2 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Ihre Änderungen wurden nicht übernommen: Die Zeilen ab dort gingen sonst verloren. Korrigieren Sie diese Zeile und führen Sie sie erneut zusammen.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Meine Änderungen übernehmen</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>Das Speichern ist fehlgeschlagen; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 wurde von einem anderen Programm geändert: dieselben Artikel, mit anderen Daten oder in anderer Reihenfolge.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 Artikel hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n Artikel hinzugefügt</numerusform>
            <numerusform>%n Artikel hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 Artikel entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n Artikel entfernt</numerusform>
            <numerusform>%n Artikel entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n entfernt</numerusform>
            <numerusform>%n entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 wurde von einem anderen Programm geändert: %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 wurde auf dem Server geändert.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>Die nicht gespeicherten Änderungen konnten nicht wiederhergestellt werden: Sie passen nicht mehr zur Datei.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Hält das Zusammenführen an und lässt die Liste, wie sie war (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>%1 wird gelesen, um Ihre Änderungen zusammenzuführen…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>%1 wird gelesen, um Ihre Änderungen zusammenzuführen… %2 von %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>%1 wird gelesen, um Ihre Änderungen zusammenzuführen… %2 Artikel</numerusform>
            <numerusform>%1 wird gelesen, um Ihre Änderungen zusammenzuführen… %2 Artikel</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>Das Zusammenführen wurde angehalten; die Liste ist, wie sie war.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 Eintrag in news.txt</numerusform>
            <numerusform>%1 Einträge in news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 Eintrag in %2</numerusform>
            <numerusform>%1 Einträge in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 Artikel würde ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann; er steht in Listenzeile %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 Artikel würde ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann; er steht in Listenzeile %2.</numerusform>
            <numerusform>%1 Artikel würden ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann; der erste steht in Listenzeile %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Ändert %1 Artikel: Die neuen Datumswerte reichen von %2 bis %3.</numerusform>
            <numerusform>Ändert %1 Artikel: Die neuen Datumswerte reichen von %2 bis %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 Artikel würde ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann.</numerusform>
            <numerusform>%1 Artikel würden ein Datum außerhalb des Bereichs erhalten, den eine News-Datei aufnehmen kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Er steht in Listenzeile %1 und hätte das Datum %2. Eine News-Datei nimmt Datumswerte von %3 bis %4 auf. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>In &amp;Texteditor öffnen</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>N&amp;eu laden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Öffnet die Datei im Texteditor der Arbeitsumgebung, um die Zeile zu korrigieren</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Lädt die Datei erneut</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Unvollständige Liste</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Artikel</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Meine Änderungen zusammenführen</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n Ihrer Datumsänderungen ließ sich nicht ohne Raten in „%1“ in seinem jetzigen Stand übernehmen. Wählen Sie, welches Datum jeder Artikel behält.</numerusform>
            <numerusform>%n Ihrer Datumsänderungen ließen sich nicht ohne Raten in „%1“ in seinem jetzigen Stand übernehmen. Wählen Sie, welches Datum jeder Artikel behält.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Meins</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Deren</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Meins nehmen</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Deren nehmen</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Vorher: %1. Meins: %2. Deren: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Meins nehmen für %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Deren nehmen für %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>„Meins nehmen“ ist nicht möglich: der Artikel ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>„Meins nehmen“ ist nicht möglich: der Text steht mehr als einmal in der Datei.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Überall &amp;meins nehmen</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Überall &amp;deren nehmen</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>Die geänderten Datumswerte gehen verloren, wenn sie nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>„%1“ wurde seit dem Laden von einem anderen Programm entfernt oder umbenannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>„%1“ wurde seit dem Laden von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>Mit der hier angezeigten Liste überschreiben? Die Änderungen des anderen Programms gingen verloren.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>Die vorherige Version von „%1“ kann nicht aufbewahrt werden: Die Sicherungskopie „%2“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>Trotzdem speichern? Die vorherige Version ginge verloren.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>&amp;Ohne Sicherungskopie speichern</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>Das Speichern von „%1“ wurde unterbrochen, während in die Datei geschrieben wurde; sie enthält möglicherweise einen Teil des neuen Textes. Ihr vorheriger Text ist in „%2“ erhalten.</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>Den vorherigen Text in die Datei zurückschreiben und sie erneut lesen?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Zurückschreiben</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>Kopie &amp;verwerfen</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>&amp;Später entscheiden</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>Die Echtheit des Servers %1 kann nicht festgestellt werden: Sein Schlüssel ist nicht unter den bekannten Hosts.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>Der Fingerabdruck seines %1-Schlüssels lautet:
%2

Nur verbinden, wenn dies der Fingerabdruck ist, den der Administrator oder der Hosting-Anbieter des Servers dafür angibt.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>&amp;Einmal verbinden</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Verbinden und &amp;merken</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Das Zertifikat von %1 konnte nicht überprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 verwendet einfaches FTP: Das Passwort und die Datei werden unverschlüsselt übertragen, und jeder auf dem Weg kann sie lesen oder die Datei ändern.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Eine sftp://- oder ftps://-Adresse verwenden, wenn der Server eine anbietet.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>&amp;Unverschlüsselt verbinden</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>Der Server von %1 kann die neue Datei nicht in einem Schritt an die Stelle der alten setzen: Für einen Moment findet die Website möglicherweise keine News-Datei.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Trotzdem speichern?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Einem anderen Zertifikat dieses Servers wird jetzt vertraut, mit dem Fingerabdruck:
%1
Wenn Sie diesem vertrauen, ersetzt es jenes. Das Zertifikat eines Servers ändert sich, wenn es erneuert wird, aber auch, wenn jemand die Verbindung abfängt.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>Sein SHA-256-Fingerabdruck lautet:
%1

Diesem Zertifikat nur dann vertrauen, wenn dies der Fingerabdruck des eigenen Zertifikats Ihres Servers ist: einmal, bis dieses Fenster geschlossen wird, oder für diesen Server künftig gemerkt.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>&amp;Einmal vertrauen</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Vertrauen und &amp;merken</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>%1 neu laden und Ihre ungespeicherte Datumsänderung verwerfen?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>%1 neu laden und Ihre %n ungespeicherte Datumsänderung verwerfen?</numerusform>
            <numerusform>%1 neu laden und Ihre %n ungespeicherten Datumsänderungen verwerfen?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>N&amp;eu laden</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>Wiederherstellen? Sie kommen ungespeichert zurück und lassen sich rückgängig machen.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>Ihre Aufzeichnung wurde beim Schreiben abgeschnitten, daher wird keine von ihnen wiederhergestellt.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>Ihre Aufzeichnung ist beschädigt oder passt nicht zur Datei, daher wird keine von ihnen wiederhergestellt.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>Meine Änderungen &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Für &amp;später aufheben</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Änderungen an „%1“ waren nicht gespeichert, als %2 zuletzt beendet wurde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>„%1“ wurde seit dem Laden auf dem Server geändert.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>Ihre Datumsänderungen in die Datei in ihrem jetzigen Stand übernehmen? Wird sie mit der hier gezeigten Liste überschrieben, gehen die anderen Änderungen verloren.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>Meine Änderungen &amp;zusammenführen</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>Die Datei wurde seitdem geändert. Sollen sie in die Datei, wie sie jetzt ist, übernommen werden? Was nicht mehr passt, wird Ihnen zuerst gezeigt; sie kommen ungespeichert zurück und lassen sich rückgängig machen.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Hinweis zum Speichern</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Datumswerte verschieben</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Datum des ausgewählten Artikels verschieben um:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Stunden:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>S&amp;ekunden:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>Negative Zahlen verschieben die Datumswerte zurück.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Datum des %1 ausgewählten Artikels verschieben um:</numerusform>
            <numerusform>Datumswerte der %1 ausgewählten Artikel verschieben um:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>Die Passphrase hat den Schlüssel %1 nicht entsperrt. Geben Sie sie erneut ein oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Für die Verbindung mit %1 braucht ssh die Passphrase Ihres Schlüssels %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>Der Sicherheitsschlüssel %1 hat die PIN nicht angenommen. Geben Sie sie erneut ein oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Geben Sie für die Verbindung mit %1 die PIN Ihres Sicherheitsschlüssels %2 ein.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>Der Server %1 hat das Passwort für den Benutzer %2 nicht angenommen. Geben Sie es erneut ein oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>Der Server %1 fragt nach dem Passwort des Benutzers %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>Das Passwort des Benutzers %2 auf %1 ist abgelaufen: Geben Sie zuerst das bisherige ein.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Wählen Sie ein neues Passwort für den Benutzer %2 auf %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Geben Sie das neue Passwort für den Benutzer %2 auf %1 noch einmal ein.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>Der Server %1 hat die Antwort für den Benutzer %2 nicht angenommen. Antworten Sie erneut oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>Der Server %1 fragt den Benutzer %2 mit eigenen Worten:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>Diese Antwort wurde nicht angenommen. Versuchen Sie es erneut oder brechen Sie ab.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Verbindung zu %1: ssh fragt:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Zulassen</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>Darf ssh Ihren Schlüssel %1 für die Verbindung mit %2 verwenden?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>Der %1-Hostschlüssel von %2 weicht von dem ab, der für seine IP-Adresse %3 bekannt ist. Möglicherweise fängt jemand die Verbindung ab.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>&amp;Trotzdem verbinden</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Verbindung zu %1: ssh bittet um Ihre Zustimmung:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Berühren Sie für die Verbindung mit %1 Ihren Sicherheitsschlüssel (seinen %2-Schlüssel %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Verbindung zu %1: ssh meldet:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>Zone &amp;suchen:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
</TS>
