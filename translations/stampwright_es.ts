<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Cambia las fechas de publicación de los artículos de un archivo de noticias de Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>El archivo de noticias que se abrirá (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>un solo archivo cada vez, por favor.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Muestra y lee las fechas en la zona horaria NOMBRE: una zona como Europe/Berlin (en mayúsculas o minúsculas), local para la de este equipo, o UTC. En esta ejecución es la zona de todo archivo, por encima de la recordada para el archivo, que no cambia; sin ella, un archivo se muestra en su zona recordada, o en UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» no es una fecha y hora válidas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de límites (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>«%1» está fuera del intervalo de tiempo Unix que admite un archivo de noticias: de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>No se puede guardar «%1»: no se puede crear ningún archivo en la carpeta «%2» (%3). No se ha escrito nada. Pida permiso para crear archivos en esa carpeta, o use «Guardar como…» para guardar en otra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>No se puede guardar «%1»: no se permite escribir en el archivo (%2). No se ha escrito nada. Haga que el archivo se pueda escribir para usted, o use «Guardar como…» para guardar con otro nombre</translation>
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
        <translation>Quorvel Stampwright cambia la fecha y la hora de los artículos publicados con Quorvel, un script de noticias gratuito escrito en PHP:
%1

Si no usa Quorvel o no sabe qué es PHP, este programa no le sirve de nada y puede simplemente eliminarlo.

INSTRUCCIONES:
1) Quorvel guarda todas las fechas y textos en un archivo llamado news.txt, en su carpeta Quorvel/Data del servidor web. Puede abrir ese archivo allí mismo: elija «Archivo &gt; Abrir desde un servidor» e indique su dirección, por ejemplo sftp://user@example.org/www/Quorvel/Data/news.txt (también sirve ftps://). O descargue el archivo en su equipo y ábralo con «Cargar news.txt».

2) La pestaña «Principal» muestra los artículos del archivo. Como en el propio archivo, los artículos más recientes están arriba y los más antiguos abajo.

3) Haga doble clic en un artículo para editar su fecha y hora. El programa apenas comprueba nada, así que escriba la fecha exactamente en la forma mostrada, que sigue la configuración regional de su sistema. La fecha de la primera columna y del diálogo de edición se convierte automáticamente al tiempo Unix que usa Quorvel.

4) Pulse «Guardar» para sobrescribir el archivo donde lo abrió, en su equipo o en el servidor. El primer guardado conserva el archivo anterior a su lado como «news.txt.bak»; guarde también una copia reciente por su cuenta.

ZONAS HORARIAS:
Las fechas se muestran y se escriben en una zona horaria, indicada a la derecha de la barra de estado. Elija la zona en la que las páginas de su sitio muestran sus fechas con «Ver &gt; Zona horaria»: UTC, la zona de este equipo o cualquier otra. Al cambiarla no cambia ninguna marca de tiempo, solo las fechas mostradas. El programa recuerda la zona de cada archivo. Para abrir archivos en una zona desde el principio, indíquela en la línea de órdenes: stampwright --time-zone Europe/Berlin news.txt

ARCHIVOS EN EL SERVIDOR:
Un archivo abierto desde el servidor se lee y se guarda por SFTP o FTPS; ftp:// sin cifrado solo tras una advertencia, ya que envía su contraseña sin cifrar. La contraseña se pide cuando el servidor la requiere y nunca se escribe en el disco. Al guardar en el servidor, el archivo conserva su propietario y sus permisos, y vuelve a aparecer en «Abrir reciente» como uno local.

AVISO LEGAL:
Quorvel Stampwright se escribió para uso propio de su autor. Se ofrece sin promesa ni garantía de ningún tipo. Puede usarlo y distribuirlo libremente, bajo su propia responsabilidad.

COMENTARIOS / SOPORTE:
El programa es gratuito y no tiene soporte. Puede que los correos reciban respuesta o puede que no, y no hay previstas más actualizaciones que las correcciones y funciones que el autor pueda añadir para su uso personal.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Tiene más de %1 artículos, más de los que admite la lista</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>Falló la escritura del texto nuevo</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>Falló la sincronización del texto nuevo con el disco</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Falló la sustitución de %1 por el archivo nuevo</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>Falló la sincronización de la carpeta tras colocar el archivo nuevo</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>Falló la conservación de una copia del texto anterior</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>Falló la sincronización de la carpeta</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>Falló el recorte del archivo a la longitud del texto nuevo</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>; el texto anterior se conserva en %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>Falló la lectura del texto anterior desde %1</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>Falló la restauración del texto anterior desde %1</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>Falló la eliminación de %1</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>Falló la eliminación de la copia del texto anterior, %1</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>Falló la sincronización de la carpeta tras eliminar %1</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>Falló la sincronización de la carpeta de la copia de seguridad</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 contiene el texto anterior de un guardado que se interrumpió: revíselo y después restáurelo (vuelva a abrir el archivo para que se le pregunte) o elimínelo. No se ha cambiado nada</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>Falló la conservación de una copia del texto anterior en %1</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>no empieza por sftp://, ftps:// ni ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>no indica ningún archivo del servidor</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>contiene una contraseña; quítela, se pedirá cuando haga falta</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>su nombre de usuario no es válido</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>su host no es válido</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>su puerto no es un número del 1 al 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>su ruta no es válida</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>No se pudo guardar %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>No se pudo devolver el texto anterior a %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>No se pudo quitar la copia del texto anterior de %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>¡la clave de host del servidor ha cambiado! Alguien podría estar interceptando la conexión (un ataque de intermediario), o se ha sustituido la clave del servidor. Se ha rechazado la conexión; si la clave nueva es correcta, quite la antigua de sus hosts conocidos</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>el servidor rechazó el inicio de sesión</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>no se pudo verificar el certificado del servidor, así que se rechazó la conexión</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>el archivo no está en el servidor</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>otra persona ha cambiado el archivo del servidor</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>se perdió la conexión mientras se reemplazaba el archivo en el servidor, y no se pudo saber si se reemplazó: compruebe el archivo en el servidor</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>el archivo del servidor está como estaba</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>el servidor solo acepta claves y no ha aceptado ninguna de las suyas para el usuario %1; compruebe el nombre de usuario y que su clave pública está en el servidor</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>el servidor no ha aceptado la contraseña ni la clave del usuario %1; compruebe el nombre de usuario y la contraseña, o que su clave pública está en el servidor</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>el servidor se ha rendido tras demasiados inicios de sesión fallidos, quizá porque ssh le ofreció demasiadas claves; indique la que debe usarse con IdentityFile e IdentitiesOnly en su configuración de ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>nada responde en el puerto %1 de %2; compruebe la dirección y su puerto</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>el servidor no ha respondido a tiempo; compruebe la dirección y que el servidor está encendido y se puede alcanzar desde aquí</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>no se conoce ningún servidor con el nombre %1; compruebe cómo está escrito</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>no se ha podido verificar la clave de host del servidor, así que se ha rechazado la conexión</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>la red no tiene ningún camino hasta el servidor; compruebe su conexión</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>el servidor ha cerrado la conexión antes del inicio de sesión</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh no usa la clave %1 porque otros pueden leerla; haga que solo usted pueda leerla con chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh no puede leer el archivo de clave %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>el servidor ha terminado la conexión</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, y el archivo del servidor sigue como estaba</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tiempo Unix</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ cadena de datos</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Fusionar mis cambios</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>&amp;Mantener los míos</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Vuelve a hacer sus cambios de fecha en el archivo tal como lo dejó el otro programa</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Carga el archivo tal como lo dejó el otro programa; sus cambios sin guardar se pierden</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Mantiene la lista tal como está; al guardarla se pregunta antes de sobrescribir el archivo</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Archivo modificado</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(el artículo de la línea %1 de %2 cuando se hicieron los cambios)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 coincidencia</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Vacía el campo de búsqueda</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coincidencias</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Va al artículo coincidente anterior</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Va al artículo coincidente siguiente</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Barra de búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 coincidencia</numerusform>
            <numerusform>%1 coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>El formato de fecha y hora introducido no es válido.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>No se pudo leer una línea del archivo, así que la lista no se puede ordenar. Corrija el archivo y vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Cambia 1 artículo: su nueva fecha es %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>&amp;Cargar news.txt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar co&amp;mo…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>Despla&amp;zar fechas…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Ayuda, etc.</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Depuración: Convertir: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>a tiempo &amp;Unix</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>valor Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Valor Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Tiempo Unix</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>a &amp;fecha y hora</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Fecha / hora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Software gratuito escrito por %1: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Cambiar la fecha</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Editar fecha y hora
Por ejemplo: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Escriba la fecha así: %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>La fecha está fuera del intervalo que admite un archivo de noticias.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Un archivo de noticias admite fechas desde %1 hasta %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Poner la hora actual</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Desplazar fechas</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 artículo recibiría una fecha fuera del intervalo que admite un archivo de noticias.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>El primero está en la fila %1 y tendría la fecha %2. Un archivo de noticias admite fechas desde %3 hasta %4. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Leyendo… %1 de %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>No se pudo iniciar ninguna aplicación para abrir «%1».</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Abra el archivo en el editor de texto que prefiera.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Esta lista está incompleta: no se pudo leer la línea %1 de %2. Corrija esa línea y vuelva a cargar el archivo.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Guardado; sin copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>&amp;Acerca de Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>Acerca de Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Cambia las fechas de publicación de los artículos de un archivo de noticias de Quorvel.&lt;/p&gt;&lt;p&gt;Software gratuito: sin coste y sin soporte, sin promesa ni garantía de ningún tipo. Puede usarlo y distribuirlo libremente, bajo su propia responsabilidad.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Leyendo… %1 artículo</numerusform>
            <numerusform>Leyendo… %1 artículos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (no encontrado)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Vaciar el menú</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Menú de artículos</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Ningún archivo cargado</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>El número de artículos o el progreso de la carga</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Control de cambio de tamaño</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Arrastre para cambiar el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Abre un archivo de noticias y muestra sus artículos</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Guarda las fechas cambiadas en el archivo</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>El archivo cargado</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Pulse Intro o haga doble clic para cambiar la fecha de un artículo</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>El tiempo Unix de la fecha de «Fecha y hora»</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Convierte la fecha de «Fecha y hora» a tiempo Unix</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Convierte el tiempo Unix a una fecha</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Barra de desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Barra de desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Detiene la lectura del archivo y deja la lista como estaba (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Cambiando la fecha de %1 artículo…</numerusform>
            <numerusform>Cambiando las fechas de %1 artículos…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>Cambiar la &amp;fecha…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>Poner la hora &amp;actual</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Zona horaria</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Otra…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>La zona horaria en la que se muestran y leen las fechas</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Zona de este &amp;equipo (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>No existe la zona horaria %1.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>Las fechas se muestran en UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>Este sistema no tiene base de datos de zonas horarias, así que solo está disponible UTC.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>La zona horaria %1 de este equipo no está en la base de datos de zonas horarias.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zona horaria: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 no existe en %2: los relojes pasaron de %3 a %4 (de %5 a %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 ocurre dos veces en %2: los relojes se atrasaron de %3 a %4. ¿A qué momento se refiere?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>No cambiaría nada.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>La lista está incompleta: no se pudo leer una línea del archivo.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Detiene el guardado mientras el archivo sigue como estaba (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Esta lista está incompleta: no se pudo leer la línea %1 de %2 (%3). Corrija esa línea y vuelva a cargar el archivo.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Guardado, pero: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>No se pudo leer una línea del archivo al cargarlo, así que la lista está incompleta y no se puede guardar. Corrija el archivo y vuelva a cargarlo.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 es un enlace simbólico.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>No se pudo crear %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>No se puede guardar una lista vacía</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>Se detuvo el guardado; el archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>El texto nuevo ya estaba en su sitio cuando el guardado iba a detenerse: el archivo está guardado.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Guardando… La ventana se cerrará cuando el archivo esté guardado.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>Abrir &amp;desde un servidor…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Abrir desde un servidor</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Dirección del archivo de noticias, como sftp://usuario@servidor/carpeta/news.txt o ftps://usuario@servidor/carpeta/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Restaurando el texto anterior… La ventana se cerrará cuando esté en el archivo.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Eliminando la copia del texto anterior… La ventana se cerrará cuando se haya eliminado.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Restaurando el texto anterior…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Eliminando la copia del texto anterior…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>Se ha quitado la contraseña de la dirección: una dirección se muestra y se recuerda, así que nunca lleva una. Escriba la contraseña cuando el servidor la pida.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>No se puede abrir esa dirección: %1. Corríjala e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>Guardando %1 en %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>Leyendo %1: %2 de %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Sus cambios de fecha se han combinado con el archivo tal como está ahora. Revíselos y guarde.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>No se pudo leer la línea %1 de %2.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Sus cambios no se combinaron: se perderían las líneas a partir de esa. Corrija esa línea y vuelva a combinar.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Combinar mis cambios</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>No se pudo guardar; el archivo sigue como estaba.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Se guardó %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>Otro programa ha modificado %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>Otro programa ha modificado %1: los mismos artículos, con otras fechas o en otro orden.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 artículo añadido</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n artículo añadido</numerusform>
            <numerusform>%n artículos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>Otro programa ha modificado %1: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 artículo eliminado</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n artículo eliminado</numerusform>
            <numerusform>%n artículos eliminados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 eliminado</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n eliminado</numerusform>
            <numerusform>%n eliminados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>Otro programa ha modificado %1: %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 se ha modificado en el servidor.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>No se pudieron restaurar los cambios sin guardar: ya no corresponden al archivo.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Detiene la combinación y deja la lista como estaba (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>Leyendo %1 para combinar sus cambios…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>Leyendo %1 para combinar sus cambios… %2 de %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>Leyendo %1 para combinar sus cambios… %2 artículo</numerusform>
            <numerusform>Leyendo %1 para combinar sus cambios… %2 artículos</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>Se detuvo la combinación; la lista está como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 entrada en news.txt</numerusform>
            <numerusform>%1 entradas en news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 entrada en %2</numerusform>
            <numerusform>%1 entradas en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 artículo recibiría una fecha fuera del intervalo que admite un archivo de noticias; está en la fila %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 artículo recibiría una fecha fuera del intervalo que admite un archivo de noticias; está en la fila %2.</numerusform>
            <numerusform>%1 artículos recibirían una fecha fuera del intervalo que admite un archivo de noticias; el primero está en la fila %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Cambia %1 artículo: las nuevas fechas van desde %2 hasta %3.</numerusform>
            <numerusform>Cambia %1 artículos: las nuevas fechas van desde %2 hasta %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 artículo recibiría una fecha fuera del intervalo que admite un archivo de noticias.</numerusform>
            <numerusform>%1 artículos recibirían una fecha fuera del intervalo que admite un archivo de noticias.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Está en la fila %1 y tendría la fecha %2. Un archivo de noticias admite fechas desde %3 hasta %4. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>Abrir en un editor de &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Abre el archivo en el editor de texto del escritorio para corregir la línea</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Vuelve a cargar el archivo</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Lista incompleta</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Artículos</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Combinar mis cambios</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n de sus cambios de fecha no se pudo combinar con «%1» tal como está ahora sin adivinar. Elija qué fecha conserva cada artículo.</numerusform>
            <numerusform>%n de sus cambios de fecha no se pudieron combinar con «%1» tal como está ahora sin adivinar. Elija qué fecha conserva cada artículo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Mía</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Suya</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Usar la mía</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Usar la suya</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Antes: %1. Mía: %2. Suya: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Usar la mía para %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Usar la suya para %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>«Usar la mía» no está disponible: el artículo ya no está.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>«Usar la mía» no está disponible: el texto aparece más de una vez.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Usar la &amp;mía en todos</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Usar la &amp;suya en todos</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>Las fechas cambiadas se perderán si no las guarda.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>Otro programa ha eliminado o renombrado «%1» desde que se cargó.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>Otro programa ha cambiado «%1» desde que se cargó.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>¿Sobrescribirlo con la lista que se muestra aquí? Se perderían los cambios del otro programa.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>No se puede conservar la versión anterior de «%1»: no se pudo crear su copia de seguridad «%2».</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>¿Guardar de todos modos? Se perdería la versión anterior.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Guardar &amp;sin copia de seguridad</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>El guardado de «%1» se interrumpió mientras se escribía en el archivo, que puede contener parte del texto nuevo. Su texto anterior se conserva en «%2».</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>¿Restaurar el texto anterior en el archivo y volver a leerlo?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>&amp;Descartar la copia</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Decidir más &amp;tarde</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>No se puede establecer la autenticidad del servidor %1: su clave no está entre los hosts conocidos.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>La huella digital de su clave %1 es:
%2

Conéctese solo si es la huella que indica para él el administrador o la empresa de alojamiento de su servidor.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>Conectar &amp;una vez</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Conectar y &amp;recordar</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>No se pudo verificar el certificado de %1: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 usa FTP simple: su contraseña y el archivo viajan sin cifrar, y cualquiera en el camino puede leerlos o cambiar el archivo.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Use una dirección sftp:// o ftps:// si el servidor la ofrece.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>Conectar &amp;sin cifrar</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>El servidor de %1 no puede poner el archivo nuevo en lugar del antiguo en un solo paso: durante un momento, puede que el sitio no encuentre ningún archivo de noticias.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Ahora se confía en otro certificado de este servidor, con la huella:
%1
Confiar en este lo reemplaza. El certificado de un servidor cambia cuando se renueva, pero también cuando alguien intercepta la conexión.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>Su huella digital SHA-256 es:
%1

Confíe en este certificado solo si es la huella del propio certificado de su servidor: una vez, hasta que se cierre esta ventana, o recordándolo para este servidor a partir de ahora.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>Confiar &amp;una vez</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Confiar y &amp;recordar</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>¿Recargar %1 y descartar su cambio de fecha sin guardar?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>¿Recargar %1 y descartar su %n cambio de fecha sin guardar?</numerusform>
            <numerusform>¿Recargar %1 y descartar sus %n cambios de fecha sin guardar?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>¿Restaurarlos? Vuelven sin guardar y se pueden deshacer.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>Su registro quedó cortado al escribirse, así que no se restaura ninguno.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>Su registro está dañado o no corresponde al archivo, así que no se restaura ninguno.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>&amp;Restaurar mis cambios</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Guardar para &amp;más tarde</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Había cambios en «%1» sin guardar cuando %2 se cerró por última vez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>«%1» ha cambiado en el servidor desde que se cargó.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>¿Combinar sus cambios de fecha con el archivo tal como está ahora? Sobrescribirlo con la lista mostrada aquí perdería los demás cambios.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Combinar mis cambios</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>El archivo ha cambiado desde entonces. ¿Restaurarlos en el archivo tal como está ahora? Los que ya no encajen se le muestran primero; vuelven sin guardar y se pueden deshacer.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Nota de guardado</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Desplazar fechas</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Desplazar la fecha del artículo seleccionado en:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Días:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Horas:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Segundos:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>Los números negativos desplazan las fechas hacia atrás.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Desplazar la fecha del %1 artículo seleccionado en:</numerusform>
            <numerusform>Desplazar las fechas de los %1 artículos seleccionados en:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>La frase de contraseña no ha desbloqueado la clave %1. Escríbala de nuevo o cancele.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Para conectar con %1, ssh necesita la frase de contraseña de su clave %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>La llave de seguridad %1 no ha aceptado el PIN. Escríbalo de nuevo o cancele.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Para conectar con %1, escriba el PIN de su llave de seguridad %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>El servidor %1 no ha aceptado la contraseña del usuario %2. Escríbala de nuevo o cancele.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>El servidor %1 pide la contraseña del usuario %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>La contraseña del usuario %2 en %1 ha caducado: escriba primero la actual.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Elija una contraseña nueva para el usuario %2 en %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Escriba otra vez la contraseña nueva del usuario %2 en %1.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>El servidor %1 no ha aceptado la respuesta del usuario %2. Responda de nuevo o cancele.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>El servidor %1 pregunta al usuario %2, con sus propias palabras:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>No se ha aceptado esa respuesta. Inténtelo de nuevo o cancele.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Conectando con %1, ssh pregunta:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Permitir</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>¿Permitir que ssh use su clave %1 para conectar con %2?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>La clave de host %1 de %2 difiere de la conocida para su dirección IP %3. Puede que alguien esté interceptando la conexión.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>Conectar de &amp;todos modos</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Conectando con %1: ssh pide su consentimiento:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Para conectar con %1, toque su llave de seguridad (su clave %2 %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Conectando con %1, ssh informa:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>&amp;Buscar una zona:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
</TS>
