<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Modifie les dates de publication des articles d&apos;un fichier d&apos;actualités Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>Le fichier d&apos;actualités à ouvrir (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>un seul fichier à la fois, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Affiche et lit les dates dans le fuseau horaire NOM&#xa0;: un fuseau comme Europe/Berlin (en majuscules ou minuscules), local pour celui de cet ordinateur, ou UTC. Pour cette exécution, c’est le fuseau de tout fichier, avant celui mémorisé pour le fichier, qu’il ne change pas&#xa0;; sans lui, un fichier s’affiche dans son fuseau mémorisé, ou en UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et heure valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d&apos;écriture dans le flux</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>«&#xa0;%1&#xa0;» est hors de la plage de l&apos;heure Unix qu&apos;un fichier d&apos;actualités peut contenir&#xa0;: de %2 à %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>« %1 » ne peut pas être enregistré : aucun fichier ne peut être créé dans le dossier « %2 » (%3). Rien n’a été écrit. Demandez le droit de créer des fichiers dans ce dossier, ou utilisez « Enregistrer sous… » pour enregistrer dans un autre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>« %1 » ne peut pas être enregistré : le fichier ne peut pas être écrit (%2). Rien n’a été écrit. Rendez le fichier accessible en écriture pour vous, ou utilisez « Enregistrer sous… » pour enregistrer sous un autre nom</translation>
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
        <translation>Quorvel Stampwright modifie la date et l&apos;heure des articles publiés avec Quorvel, un script d&apos;actualités gratuit écrit en PHP&#xa0;:
%1

Si vous n&apos;utilisez pas Quorvel ou ne savez pas ce qu&apos;est PHP, ce programme ne vous sert à rien et vous pouvez simplement le supprimer.

MODE D&apos;EMPLOI&#xa0;:
1) Quorvel conserve toutes les dates et tous les textes dans un fichier nommé news.txt, dans son dossier Quorvel/Data sur votre serveur web. Vous pouvez ouvrir ce fichier directement là-bas&#xa0;: choisissez «&#xa0;Fichier &gt; Ouvrir depuis un serveur&#xa0;» et indiquez son adresse, par exemple sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// fonctionne aussi). Ou téléchargez le fichier sur votre ordinateur et ouvrez-le avec «&#xa0;Charger news.txt&#xa0;».

2) L&apos;onglet «&#xa0;Principal&#xa0;» liste les articles du fichier. Comme dans le fichier lui-même, les articles les plus récents sont en haut et les plus anciens en bas.

3) Double-cliquez sur un article pour modifier sa date et son heure. Le programme ne vérifie pas grand-chose&#xa0;: saisissez donc la date exactement sous la forme affichée, qui suit les paramètres régionaux de votre système. La date de la première colonne et de la boîte de dialogue de modification est convertie pour vous en heure Unix, celle qu&apos;utilise Quorvel.

4) Cliquez sur «&#xa0;Enregistrer&#xa0;» pour écraser le fichier là où vous l&apos;avez ouvert, sur votre ordinateur ou sur le serveur. Le premier enregistrement conserve le fichier précédent à côté, sous le nom «&#xa0;news.txt.bak&#xa0;»&#xa0;; gardez aussi une copie récente de votre côté.

FUSEAUX HORAIRES&#xa0;:
Les dates sont affichées et saisies dans un fuseau horaire, indiqué à droite de la barre d&apos;état. Choisissez le fuseau dans lequel les pages de votre site affichent leurs dates avec «&#xa0;Affichage &gt; Fuseau horaire&#xa0;»&#xa0;: UTC, le fuseau de cet ordinateur ou tout autre. Changer de fuseau ne modifie aucun horodatage, seulement les dates affichées. Le programme retient le fuseau de chaque fichier. Pour ouvrir des fichiers dans un fuseau dès le départ, indiquez-le en ligne de commande&#xa0;: stampwright --time-zone Europe/Berlin news.txt

FICHIERS SUR LE SERVEUR&#xa0;:
Un fichier ouvert depuis le serveur est lu et enregistré par SFTP ou FTPS&#xa0;; le simple ftp:// seulement après un avertissement, car il envoie votre mot de passe en clair. Un mot de passe est demandé quand le serveur l&apos;exige et n&apos;est jamais écrit sur le disque. Un enregistrement sur le serveur conserve le propriétaire et les droits du fichier, et le fichier revient dans «&#xa0;Ouvrir un fichier récent&#xa0;» comme un fichier local.

AVERTISSEMENT&#xa0;:
Quorvel Stampwright a été écrit par son auteur pour son propre usage. Il est fourni sans aucune promesse ni garantie d&apos;aucune sorte. Vous pouvez l&apos;utiliser et le diffuser librement, à vos propres risques.

COMMENTAIRES / ASSISTANCE&#xa0;:
Le programme est gratuit et sans assistance. Les courriels recevront peut-être une réponse, peut-être pas, et aucune mise à jour n&apos;est prévue au-delà des corrections et des fonctionnalités que l&apos;auteur pourrait ajouter pour son usage personnel.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Contient plus de %1 articles, plus que la liste ne peut en contenir</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>L&apos;écriture du nouveau texte a échoué</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>La synchronisation du nouveau texte sur le disque a échoué</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Le remplacement de %1 par le nouveau fichier a échoué</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>La synchronisation du dossier après la mise en place du nouveau fichier a échoué</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>La conservation d&apos;une copie du texte précédent a échoué</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>La synchronisation du dossier a échoué</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>La troncature du fichier à la longueur du nouveau texte a échoué</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>&#xa0;; le texte précédent est conservé dans %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>La lecture du texte précédent depuis %1 a échoué</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>La remise en place du texte précédent depuis %1 a échoué</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>La suppression de %1 a échoué</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>La suppression de la copie du texte précédent, %1, a échoué</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>La synchronisation du dossier après la suppression de %1 a échoué</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>La synchronisation du dossier de la sauvegarde a échoué</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 contient le texte précédent d&apos;un enregistrement interrompu&#xa0;: examinez-le, puis remettez-le en place (ouvrez à nouveau le fichier pour que la question soit posée) ou supprimez-le. Rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>La conservation d&apos;une copie du texte précédent dans %1 a échoué</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>elle ne commence pas par sftp://, ftps:// ou ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>elle ne désigne aucun fichier sur le serveur</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>elle contient un mot de passe&#xa0;; retirez-le, il sera demandé au besoin</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>son nom d&apos;utilisateur n&apos;est pas valide</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>son hôte n&apos;est pas valide</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>son port n&apos;est pas un nombre de 1 à 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>son chemin n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>Impossible de remettre le texte précédent dans %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>Impossible de supprimer la copie du texte précédent de %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>la clé d&apos;hôte du serveur a changé&#xa0;! Quelqu&apos;un pourrait intercepter la connexion (une attaque de l&apos;homme du milieu), ou la clé du serveur a été remplacée. La connexion a été refusée&#xa0;; si la nouvelle clé est la bonne, retirez l&apos;ancienne de vos hôtes connus</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>le serveur a refusé l&apos;identification</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>le certificat du serveur n&apos;a pas pu être vérifié&#xa0;; la connexion a donc été refusée</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>le fichier ne se trouve pas sur le serveur</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>le fichier sur le serveur a été modifié par quelqu&apos;un d&apos;autre</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>la connexion a été perdue pendant le remplacement du fichier sur le serveur, et il n&apos;a pas été possible de savoir s&apos;il a eu lieu&#xa0;: vérifiez le fichier sur le serveur</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>le fichier sur le serveur est tel qu&apos;il était</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>le serveur n&apos;accepte que des clés et n&apos;en a accepté aucune des vôtres pour l&apos;utilisateur %1 ; vérifiez le nom d&apos;utilisateur, et que votre clé publique est sur le serveur</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>le serveur n&apos;a accepté ni le mot de passe ni la clé de l&apos;utilisateur %1 ; vérifiez le nom d&apos;utilisateur et le mot de passe, ou que votre clé publique est sur le serveur</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>le serveur a abandonné après trop d&apos;échecs d&apos;identification, peut-être parce que ssh lui a proposé trop de clés ; indiquez celle à utiliser avec IdentityFile et IdentitiesOnly dans votre configuration ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>rien ne répond sur le port %1 de %2 ; vérifiez l&apos;adresse et son port</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>le serveur n&apos;a pas répondu à temps ; vérifiez l&apos;adresse, et que le serveur est allumé et joignable d&apos;ici</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>aucun serveur du nom de %1 n&apos;est connu ; vérifiez son orthographe</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>la clé d&apos;hôte du serveur n&apos;a pas pu être vérifiée, la connexion a donc été refusée</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>le réseau n&apos;a aucun chemin vers le serveur ; vérifiez votre connexion</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>le serveur a fermé la connexion avant l&apos;identification</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh n&apos;utilise pas la clé %1, car d&apos;autres peuvent la lire ; rendez-la lisible par vous seul avec chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh ne peut pas lire le fichier de clé %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>le serveur a mis fin à la connexion</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, et le fichier sur le serveur est tel qu&apos;il était</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Heure Unix</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ chaîne de données</translation>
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
        <translation>Fusi&amp;onner mes modifications</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Garder les miennes</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Refait vos modifications de date dans le fichier tel que l&apos;autre programme l&apos;a laissé</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Charge le fichier tel que l&apos;autre programme l&apos;a laissé ; vos modifications non enregistrées sont perdues</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Garde la liste telle quelle ; l&apos;enregistrer demande confirmation avant d&apos;écraser le fichier</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(l’article de la ligne %1 de %2 au moment des modifications)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 résultat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Vide le champ de recherche</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Va à l&apos;article correspondant précédent</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Va à l&apos;article correspondant suivant</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barre de recherche</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 résultat</numerusform>
            <numerusform>%1 résultats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>Le format de date et d&apos;heure saisi n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>Une ligne du fichier n&apos;a pas pu être lue&#xa0;; la liste ne peut donc pas être triée. Corrigez le fichier et chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Modifie 1 article&#xa0;: sa nouvelle date est le %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Onglets</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>&amp;Charger news.txt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>Déca&amp;ler les dates…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Rec&amp;hercher…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Rechercher le &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Aide, etc.</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Outils de débogage&#xa0;: Convertir&#xa0;: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>en heure &amp;Unix</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>valeur Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Valeur Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Heure Unix</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>en &amp;date et heure</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Date / heure</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Logiciel gratuit écrit par %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Modifier la date</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Modifier la date et l&apos;heure
Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Saisissez la date sous cette forme&#xa0;: %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>La date est hors de la plage qu&apos;un fichier d&apos;actualités peut contenir.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Un fichier d&apos;actualités contient des dates allant du %1 au %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Mettre à l&apos;heure actuelle</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Décaler les dates</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 article recevrait une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Le premier, à la ligne %1 de la liste, serait daté du %2. Un fichier d&apos;actualités contient des dates allant du %3 au %4. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Lecture… %1 sur %2 Mio</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Aucune application n&apos;a pu être lancée pour ouvrir «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Ouvrez le fichier dans un éditeur de texte de votre choix.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Cette liste est incomplète&#xa0;: la ligne %1 de %2 n&apos;a pas pu être lue. Corrigez cette ligne et chargez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Enregistré&#xa0;; pas de sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>À &amp;propos de Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>À propos de Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Modifie les dates de publication des articles d&apos;un fichier d&apos;actualités Quorvel.&lt;/p&gt;&lt;p&gt;Logiciel gratuit, sans assistance et fourni sans aucune promesse ni garantie d&apos;aucune sorte. Vous pouvez l&apos;utiliser et le diffuser librement, à vos propres risques.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Lecture… %1 article</numerusform>
            <numerusform>Lecture… %1 articles</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (introuvable)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vider le menu</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Menu des articles</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>Le nombre d&apos;articles, ou l&apos;avancement du chargement</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Poignée de redimensionnement</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Faites glisser pour redimensionner la fenêtre</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Ouvre un fichier d&apos;actualités et affiche la liste de ses articles</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Réécrit les dates modifiées dans le fichier</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>Le fichier chargé</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Appuyez sur Entrée ou double-cliquez pour modifier la date d&apos;un article</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>L&apos;heure Unix de la date du champ «&#xa0;Date et heure&#xa0;»</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Convertit la date du champ «&#xa0;Date et heure&#xa0;» en heure Unix</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Convertit l&apos;heure Unix en date</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barre de défilement verticale</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barre de défilement horizontale</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Arrête la lecture du fichier et garde la liste telle qu&apos;elle était (Échap)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Modification de la date de %1 article…</numerusform>
            <numerusform>Modification des dates de %1 articles…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>Modifier la &amp;date…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>Mettre à l&apos;heure ac&amp;tuelle</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Autre…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>Le fuseau horaire dans lequel les dates sont affichées et lues</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Fuseau de cet &amp;ordinateur (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>Le fuseau horaire %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>Les dates sont affichées en UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>Ce système n&apos;a pas de base de données des fuseaux horaires&#xa0;; seul UTC est disponible.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>Le fuseau horaire %1 de cet ordinateur ne figure pas dans la base de données des fuseaux horaires.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuseau horaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 n&apos;existe pas dans %2&#xa0;: les horloges sont passées de %3 à %4 (de %5 à %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 existe deux fois dans %2&#xa0;: les horloges ont été reculées de %3 à %4. Quel moment faut-il retenir&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Rien ne changerait.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>La liste est incomplète&#xa0;: une ligne du fichier n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Arrête l&apos;enregistrement tant que le fichier est encore tel qu&apos;il était (Échap)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Cette liste est incomplète&#xa0;: la ligne %1 de %2 n&apos;a pas pu être lue (%3). Corrigez cette ligne et chargez à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Enregistré, mais&#xa0;: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>Une ligne du fichier n&apos;a pas pu être lue lors du chargement&#xa0;; la liste est donc incomplète et ne peut pas être enregistrée. Corrigez le fichier et chargez-le à nouveau.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 est un dossier.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 est un lien symbolique.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>%1 n&apos;a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Impossible d&apos;enregistrer une liste vide</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>L&apos;enregistrement a été arrêté&#xa0;; le fichier est resté tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>Le nouveau texte était déjà en place quand l&apos;enregistrement devait s&apos;arrêter&#xa0;: le fichier est enregistré.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Enregistrement… La fenêtre se fermera une fois le fichier enregistré.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>Ouvrir &amp;depuis un serveur…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Ouvrir depuis un serveur</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Adresse du fichier d&apos;actualités, par exemple sftp://utilisateur@serveur/dossier/news.txt ou ftps://utilisateur@serveur/dossier/news.txt&#xa0;:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Remise en place du texte précédent… La fenêtre se fermera une fois le texte dans le fichier.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Suppression de la copie du texte précédent… La fenêtre se fermera une fois la copie supprimée.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Remise en place du texte précédent…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Suppression de la copie du texte précédent…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>Le mot de passe a été retiré de l&apos;adresse&#xa0;: une adresse est affichée et mémorisée, elle n&apos;en contient donc jamais. Saisissez le mot de passe quand le serveur le demande.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>Impossible d&apos;ouvrir cette adresse&#xa0;: %1. Corrigez-la et réessayez.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Ouverture de la session…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>Enregistrement de %1 sur %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>Lecture de %1 : %2 sur %3 Mio</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Vos modifications de date ont été reportées dans le fichier tel qu’il est maintenant. Vérifiez-les et enregistrez.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>La ligne %1 de %2 n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Vos modifications n’ont pas été reportées&#xa0;: les lignes à partir de celle-ci seraient perdues. Corrigez cette ligne et fusionnez à nouveau.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Reporter mes modifications</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>L&apos;enregistrement a échoué&#xa0;; le fichier est resté tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 a été enregistré.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 a été modifié par un autre programme.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 a été modifié par un autre programme : les mêmes articles, avec d&apos;autres dates ou dans un autre ordre.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 article ajouté</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n article ajouté</numerusform>
            <numerusform>%n articles ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 a été modifié par un autre programme : %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 article supprimé</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n article supprimé</numerusform>
            <numerusform>%n articles supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 supprimé</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n supprimé</numerusform>
            <numerusform>%n supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 a été modifié par un autre programme : %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 a été modifié sur le serveur.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>Les modifications non enregistrées n&apos;ont pas pu être restaurées : elles ne correspondent plus au fichier.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Arrête la fusion et garde la liste telle qu’elle était (Échap)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>Lecture de %1 pour fusionner vos modifications…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>Lecture de %1 pour fusionner vos modifications… %2 sur %3 Mio</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>Lecture de %1 pour fusionner vos modifications… %2 article</numerusform>
            <numerusform>Lecture de %1 pour fusionner vos modifications… %2 articles</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>La fusion a été arrêtée ; la liste est telle qu’elle était.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 entrée dans news.txt</numerusform>
            <numerusform>%1 entrées dans news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 entrée dans %2</numerusform>
            <numerusform>%1 entrées dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 article recevrait une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir&#xa0;; il se trouve à la ligne %1 de la liste.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 article recevrait une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir&#xa0;; il se trouve à la ligne %2 de la liste.</numerusform>
            <numerusform>%1 articles recevraient une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir&#xa0;; le premier se trouve à la ligne %2 de la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Modifie %1 article&#xa0;: les nouvelles dates vont du %2 au %3.</numerusform>
            <numerusform>Modifie %1 articles&#xa0;: les nouvelles dates vont du %2 au %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 article recevrait une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir.</numerusform>
            <numerusform>%1 articles recevraient une date hors de la plage qu&apos;un fichier d&apos;actualités peut contenir.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Il se trouve à la ligne %1 de la liste et serait daté du %2. Un fichier d&apos;actualités contient des dates allant du %3 au %4. Rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>Ouvrir dans un éditeur de &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Ouvre le fichier dans l&apos;éditeur de texte de votre bureau, pour corriger la ligne</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Charge à nouveau le fichier</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Liste incomplète</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Liste des articles</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Fusionner mes modifications</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n de vos modifications de date n’a pas pu être fusionnée dans « %1 » tel qu’il est maintenant sans deviner. Choisissez la date que garde chaque article.</numerusform>
            <numerusform>%n de vos modifications de date n’ont pas pu être fusionnées dans « %1 » tel qu’il est maintenant sans deviner. Choisissez la date que garde chaque article.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>La mienne</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>La leur</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Garder la mienne</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Garder la leur</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Avant : %1. La mienne : %2. La leur : %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Garder la mienne pour %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Garder la leur pour %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>« Garder la mienne » n’est pas proposé : l’article n’existe plus.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>« Garder la mienne » n’est pas proposé : le texte apparaît plus d’une fois.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Garder la &amp;mienne partout</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Garder la &amp;leur partout</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>Les dates modifiées seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé ou renommé par un autre programme depuis son chargement.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme depuis son chargement.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>L&apos;écraser avec la liste affichée ici&#xa0;? Les modifications de l&apos;autre programme seraient perdues.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>La version précédente de «&#xa0;%1&#xa0;» ne peut pas être conservée&#xa0;: sa sauvegarde «&#xa0;%2&#xa0;» n&apos;a pas pu être créée.</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>Enregistrer quand même&#xa0;? La version précédente serait perdue.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Enregistrer &amp;sans sauvegarde</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>L&apos;enregistrement de «&#xa0;%1&#xa0;» a été interrompu pendant l&apos;écriture dans le fichier, qui contient peut-être une partie du nouveau texte. Son texte précédent est conservé dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>Remettre le texte précédent dans le fichier et le relire&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Remettre en place</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>&amp;Supprimer la copie</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Décider &amp;plus tard</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>L&apos;authenticité du serveur %1 ne peut pas être établie&#xa0;: sa clé ne figure pas parmi les hôtes connus.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>L&apos;empreinte de sa clé %1 est&#xa0;:
%2

Ne vous connectez que si c&apos;est l&apos;empreinte que l&apos;administrateur ou l&apos;hébergeur de votre serveur indique pour celui-ci.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>Se connecter une &amp;fois</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Se connecter et &amp;mémoriser</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Le certificat de %1 n&apos;a pas pu être vérifié&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 utilise du FTP simple&#xa0;: votre mot de passe et le fichier circulent sans chiffrement, et n&apos;importe qui sur le trajet peut les lire ou modifier le fichier.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Utilisez une adresse sftp:// ou ftps:// si le serveur en propose une.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>Se connecter sans &amp;chiffrement</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>Le serveur de %1 ne peut pas mettre le nouveau fichier à la place de l&apos;ancien en une seule étape&#xa0;: pendant un instant, le site risque de ne trouver aucun fichier d&apos;actualités.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Un autre certificat de ce serveur est approuvé actuellement, avec l’empreinte :
%1
Approuver celui-ci le remplace. Le certificat d’un serveur change quand il est renouvelé, mais aussi quand quelqu’un intercepte la connexion.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>Son empreinte SHA-256 est&#xa0;:
%1

Ne faites confiance à ce certificat que si c&apos;est l&apos;empreinte du propre certificat de votre serveur&#xa0;: une fois, jusqu&apos;à la fermeture de cette fenêtre, ou en le mémorisant désormais pour ce serveur.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>Faire confiance une &amp;fois</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Faire confiance et &amp;mémoriser</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>Recharger %1 et abandonner votre modification de date non enregistrée ?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>Recharger %1 et abandonner votre %n modification de date non enregistrée ?</numerusform>
            <numerusform>Recharger %1 et abandonner vos %n modifications de date non enregistrées ?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>Les restaurer ? Elles reviennent non enregistrées et peuvent être annulées.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>Leur enregistrement a été coupé pendant son écriture : aucune n&apos;est restaurée.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>Leur enregistrement est endommagé ou ne correspond pas au fichier : aucune n&apos;est restaurée.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>&amp;Restaurer mes modifications</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Garder pour &amp;plus tard</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Des modifications de «&#xa0;%1&#xa0;» n&apos;avaient pas été enregistrées lors de la dernière fermeture de %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>« %1 » a été modifié sur le serveur depuis son chargement.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>Fusionner vos modifications de date dans le fichier tel qu’il est maintenant ? L’écraser avec la liste affichée ici ferait perdre les autres modifications.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Fusionner mes modifications</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>Le fichier a changé depuis. Les restaurer dans le fichier tel qu’il est maintenant ? Celles qui ne conviennent plus vous sont d’abord montrées ; elles reviennent non enregistrées et peuvent être annulées.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Note d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Décaler les dates</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Décaler la date de l&apos;article sélectionné de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Jours&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Heures&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondes&#xa0;:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>Les nombres négatifs décalent les dates vers le passé.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Décaler la date de %1 article sélectionné de&#xa0;:</numerusform>
            <numerusform>Décaler les dates des %1 articles sélectionnés de&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>La phrase secrète n&apos;a pas déverrouillé la clé %1. Saisissez-la de nouveau, ou annulez.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Pour se connecter à %1, ssh a besoin de la phrase secrète de votre clé %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>La clé de sécurité %1 n&apos;a pas accepté le code PIN. Saisissez-le de nouveau, ou annulez.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Pour se connecter à %1, saisissez le code PIN de votre clé de sécurité %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>Le serveur %1 n&apos;a pas accepté le mot de passe de l&apos;utilisateur %2. Saisissez-le de nouveau, ou annulez.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>Le serveur %1 demande le mot de passe de l&apos;utilisateur %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>Le mot de passe de l&apos;utilisateur %2 sur %1 a expiré : saisissez d&apos;abord l&apos;actuel.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Choisissez un nouveau mot de passe pour l&apos;utilisateur %2 sur %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Saisissez une nouvelle fois le nouveau mot de passe de l&apos;utilisateur %2 sur %1.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>Le serveur %1 n&apos;a pas accepté la réponse pour l&apos;utilisateur %2. Répondez de nouveau, ou annulez.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>Le serveur %1 demande à l&apos;utilisateur %2, en ses propres termes :</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>Cette réponse n&apos;a pas été acceptée. Réessayez, ou annulez.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Connexion à %1 : ssh demande :</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Autoriser</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>Autoriser ssh à utiliser votre clé %1 pour se connecter à %2 ?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>La clé d&apos;hôte %1 de %2 diffère de celle connue pour son adresse IP %3. Quelqu&apos;un intercepte peut-être la connexion.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>Se connecter &amp;quand même</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Connexion à %1 : ssh demande votre accord :</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Pour se connecter à %1, touchez votre clé de sécurité (sa clé %2 %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Connexion à %1 : ssh indique :</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>&amp;Rechercher un fuseau&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
</TS>
