<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Изменяет даты публикации статей в файле новостей Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>Открываемый файл новостей (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ФАЙЛ]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>пожалуйста, только один файл за раз.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЯ</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>Показывает и читает даты в часовом поясе ИМЯ: например, Europe/Berlin (в любом регистре), local — пояс этого компьютера или UTC. В этом запуске это пояс каждого файла, важнее запомненного для файла, который он не меняет; без него файл показывается в запомненном поясе или в UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» — недопустимые дата и время</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне допустимого диапазона (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>«%1» выходит за пределы диапазона Unix-времени, допустимого в файле новостей: от %2 до %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>Не удаётся сохранить «%1»: в папке «%2» нельзя создать ни одного файла (%3). Ничего не записано. Попросите права создавать файлы в этой папке или сохраните в другую папку командой «Сохранить как…»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>Не удаётся сохранить «%1»: в файл запрещена запись (%2). Ничего не записано. Разрешите себе запись в файл или сохраните под другим именем командой «Сохранить как…»</translation>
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
        <translation>Quorvel Stampwright изменяет дату и время статей, опубликованных с помощью Quorvel — бесплатного скрипта новостей, написанного на PHP:
%1

Если вы не пользуетесь Quorvel или не знаете, что такое PHP, эта программа вам не нужна и её можно просто удалить.

ИНСТРУКЦИЯ:
1) Quorvel хранит все даты и тексты в файле news.txt в своей папке Quorvel/Data на веб-сервере. Этот файл можно открыть прямо там: выберите «Файл &gt; Открыть с сервера» и укажите его адрес, например sftp://user@example.org/www/Quorvel/Data/news.txt (подойдёт и ftps://). Или скачайте файл на свой компьютер и откройте его кнопкой «Загрузить news.txt».

2) На вкладке «Главная» перечислены статьи файла. Как и в самом файле, новые статьи находятся вверху, а старые — внизу.

3) Дважды щёлкните по статье, чтобы изменить её дату и время. Программа почти ничего не проверяет, поэтому вводите дату точно в показанном виде: он соответствует региональным настройкам вашей системы. Дата в первом столбце и в окне изменения автоматически преобразуется в Unix-время, которое использует Quorvel.

4) Нажмите «Сохранить», чтобы перезаписать файл там, где он был открыт: на компьютере или на сервере. При первом сохранении прежний файл остаётся рядом под именем «news.txt.bak»; всё же храните и собственную свежую копию.

ЧАСОВЫЕ ПОЯСА:
Даты показываются и вводятся в одном часовом поясе, который указан справа в строке состояния. Выберите пояс, в котором даты показывают страницы вашего сайта, в меню «Вид &gt; Часовой пояс»: UTC, пояс этого компьютера или любой другой. При смене пояса ни одна метка времени не меняется, меняются только показанные даты. Программа запоминает пояс для каждого файла. Чтобы сразу открывать файлы в нужном поясе, укажите его в командной строке: stampwright --time-zone Europe/Berlin news.txt

ФАЙЛЫ НА СЕРВЕРЕ:
Файл, открытый с сервера, читается и сохраняется по SFTP или FTPS; простой ftp:// — только после предупреждения, так как он передаёт пароль незашифрованным. Пароль запрашивается, когда его требует сервер, и никогда не записывается на диск. При сохранении на сервере у файла остаются прежние владелец и права доступа, а сам файл появляется в «Открыть недавние», как и локальный.

ОТКАЗ ОТ ОТВЕТСТВЕННОСТИ:
Quorvel Stampwright написан автором для собственных нужд. Он предоставляется без каких-либо обещаний и гарантий. Вы можете свободно использовать и распространять его на свой страх и риск.

ОТЗЫВЫ / ПОДДЕРЖКА:
Программа бесплатна и не поддерживается. На письма могут ответить, а могут и не ответить; обновления не планируются, кроме исправлений и функций, которые автор может добавить для собственных нужд.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>Не является обычным файлом</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>Содержит более %1 статей — больше, чем вмещает список</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>Не удалось записать новый текст</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>Не удалось синхронизировать новый текст с диском</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>Не удалось поставить новый файл на место %1</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>Не удалось синхронизировать папку после того, как новый файл был поставлен на место</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>Не удалось сохранить копию предыдущего текста</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>Не удалось синхронизировать папку</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>Не удалось обрезать файл до длины нового текста</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>; предыдущий текст сохранён в %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>Не удалось прочитать предыдущий текст из %1</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>Не удалось вернуть предыдущий текст из %1</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>Не удалось удалить %1</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>Не удалось удалить копию предыдущего текста, %1</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>Не удалось синхронизировать папку после удаления %1</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>Не удалось синхронизировать папку резервной копии</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 содержит предыдущий текст прерванного сохранения: просмотрите его, затем верните его (откройте файл снова, чтобы получить вопрос) или удалите. Ничего не изменено</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>Не удалось сохранить копию предыдущего текста в %1</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>адрес не начинается с sftp://, ftps:// или ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>в адресе не указан файл на сервере</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>в адресе есть пароль; уберите его, он будет запрошен, когда понадобится</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>имя пользователя в адресе недопустимо</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>хост в адресе недопустим</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>порт в адресе не является числом от 1 до 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>путь в адресе недопустим</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>Не удалось сохранить %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>Не удалось вернуть прежний текст в %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>Не удалось удалить копию прежнего текста %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>ключ хоста сервера изменился! Кто-то может перехватывать соединение (атака «человек посередине»), или ключ сервера был заменён. Соединение отклонено; если новый ключ верен, удалите старый из списка известных хостов</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>сервер отклонил вход</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>не удалось проверить сертификат сервера, поэтому соединение отклонено</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>файла нет на сервере</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>файл на сервере был изменён кем-то другим</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>соединение прервалось во время замены файла на сервере, и не удалось узнать, был ли он заменён: проверьте файл на сервере</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>файл на сервере остался прежним</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>сервер принимает только ключи и не принял ни одного вашего для пользователя %1; проверьте имя пользователя и то, что ваш открытый ключ есть на сервере</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>сервер не принял пароль или ключ пользователя %1; проверьте имя пользователя и пароль или то, что ваш открытый ключ есть на сервере</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>сервер прекратил попытки после слишком многих неудачных входов, возможно, потому что ssh предложил ему слишком много ключей; укажите нужный ключ через IdentityFile и IdentitiesOnly в конфигурации ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>на порту %1 узла %2 никто не отвечает; проверьте адрес и порт</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>сервер не ответил вовремя; проверьте адрес, а также что сервер включён и доступен отсюда</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>сервер с именем %1 не найден; проверьте написание</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>не удалось проверить ключ хоста сервера, поэтому соединение отклонено</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>в сети нет пути к серверу; проверьте подключение</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>сервер закрыл соединение до входа</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh не использует ключ %1, так как его могут читать другие; сделайте его доступным для чтения только вам командой chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh не может прочитать файл ключа %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>сервер завершил соединение</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1, а файл на сервере остался прежним</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-время</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ строка данных</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Объединить с моими изменениями</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Перез&amp;агрузить</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>Оставить &amp;мои</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>Повторяет ваши изменения дат в файле в том виде, в каком его оставила другая программа</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>Загружает файл в том виде, в каком его оставила другая программа; несохранённые изменения пропадут</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>Оставляет список как есть; при сохранении будет задан вопрос перед перезаписью файла</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Файл изменён</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(статья в строке %1 файла %2 на момент изменений)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>Пре&amp;дыдущее</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>С&amp;ледующее</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 совпадение</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>Очищает поле поиска</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>Переходит к предыдущей найденной статье</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>Переходит к следующей найденной статье</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>Панель поиска</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 совпадение</numerusform>
            <numerusform>%1 совпадения</numerusform>
            <numerusform>%1 совпадений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>Дата и время введены в недопустимом формате.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>Не удалось прочитать строку файла, поэтому список нельзя упорядочить. Исправьте файл и загрузите его снова.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>Будет изменена 1 статья: новая дата — %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>&amp;Загрузить news.txt</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>&amp;Сдвинуть даты…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>Найти &amp;ранее</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>Справка и прочее</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> Отладка — преобразование: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>в Unix-вр&amp;емя</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>значение Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Значение Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix-время</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>в &amp;дату и время</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>Бесплатная программа (автор: %1): %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>Изменить дату</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>Измените дату и время
Например: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>Введите в виде %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>Дата выходит за пределы диапазона, допустимого в файле новостей.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>Файл новостей может содержать даты с %1 по %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>Установить текущее время</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>Сдвинуть даты</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 статья получила бы дату вне диапазона, допустимого в файле новостей.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Первая из них — в строке %1, она получила бы дату %2. Файл новостей может содержать даты с %3 по %4. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>Чтение… %1 из %2 МиБ</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>Не удалось запустить приложение, чтобы открыть «%1».</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>Откройте файл в любом текстовом редакторе.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>Этот список неполон: не удалось прочитать строку %1 из %2. Исправьте эту строку и загрузите файл снова.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>Сохранено; без резервной копии: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Открыть &amp;недавние</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>&amp;О программе Quorvel Stampwright</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>О программе Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Изменяет даты публикации статей в файле новостей Quorvel.&lt;/p&gt;&lt;p&gt;Бесплатная программа: предоставляется даром и без поддержки, без каких-либо обещаний и гарантий. Вы можете свободно использовать и распространять её на свой страх и риск.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>Чтение… %1 статья</numerusform>
            <numerusform>Чтение… %1 статьи</numerusform>
            <numerusform>Чтение… %1 статей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (отсутствует)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Очистить меню</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>Меню статьи</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>Файл не загружен</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>Число статей или ход загрузки</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>Маркер изменения размера</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>Перетащите, чтобы изменить размер окна</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>Открывает файл новостей и показывает список его статей</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>Записывает изменённые даты обратно в файл</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>Загруженный файл</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Нажмите Enter или дважды щёлкните, чтобы изменить дату статьи</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>Unix-время даты из поля «Дата и время»</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>Преобразует дату из поля «Дата и время» в Unix-время</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Преобразует Unix-время в дату</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>Вертикальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>Горизонтальная полоса прокрутки</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>Прекращает чтение файла и оставляет список без изменений (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>Изменение дат статей: %1…</numerusform>
            <numerusform>Изменение дат статей: %1…</numerusform>
            <numerusform>Изменение дат статей: %1…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>&amp;Перезагрузить</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>&amp;Изменить дату…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>Установить &amp;текущее время</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить «%1»</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить «%1»</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>&amp;Часовой пояс</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>&amp;UTC</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>&amp;Другой…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>Часовой пояс, в котором показываются и читаются даты</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>Пояс этого &amp;компьютера (%1)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>Часового пояса %1 не существует.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>Даты показаны в UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>В этой системе нет базы данных часовых поясов, поэтому доступен только UTC.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>Часового пояса этого компьютера %1 нет в базе данных часовых поясов.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Часовой пояс: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 не существует в %2: часы были переведены с %3 на %4 (с %5 на %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 встречается в %2 дважды: часы были переведены назад с %3 на %4. Какой момент имеется в виду?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>Ничего не изменится.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>Список неполон: не удалось прочитать строку файла.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>Прерывает сохранение, пока файл ещё не изменён (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>Этот список неполон: не удалось прочитать строку %1 из %2 (%3). Исправьте эту строку и загрузите файл снова.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>Сохранено, но: %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>При загрузке не удалось прочитать строку файла, поэтому список неполон и не может быть сохранён. Исправьте файл и загрузите его снова.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — это папка.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 — это символическая ссылка.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 не является обычным файлом.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>Не удалось создать %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>Невозможно сохранить пустой список</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>Сохранение прервано; файл остался без изменений.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>Когда сохранение должно было прерваться, новый текст уже был на месте: файл сохранён.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>Сохранение… Окно закроется, как только файл будет сохранён.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>&amp;Открыть с сервера…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>Открыть с сервера</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>Адрес файла новостей, например sftp://user@server/folder/news.txt или ftps://user@server/folder/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>Возврат предыдущего текста… Окно закроется, как только текст будет в файле.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>Удаление копии предыдущего текста… Окно закроется, как только копия будет удалена.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>Возврат предыдущего текста…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>Удаление копии предыдущего текста…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>Пароль убран из адреса: адрес показывается и запоминается, поэтому пароля в нём не бывает. Введите пароль, когда сервер его запросит.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>Этот адрес нельзя открыть: %1. Исправьте его и попробуйте снова.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>Вход…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>Сохранение %1 на %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>Чтение %1: %2 из %3 МиБ</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>Ваши изменения дат перенесены в файл в его нынешнем виде. Проверьте их и сохраните.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>Не удалось прочитать строку %1 файла %2.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>Изменения не перенесены: строки начиная с этой были бы потеряны. Исправьте эту строку и повторите слияние.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>Перенести мои изменения</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>Не удалось сохранить; файл остался без изменений.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>Файл %1 сохранён.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 изменён другой программой.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 изменён другой программой: те же статьи, но с другими датами или в другом порядке.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>добавлена 1 статья</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>добавлена %n статья</numerusform>
            <numerusform>добавлены %n статьи</numerusform>
            <numerusform>добавлено %n статей</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 изменён другой программой: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>удалена 1 статья</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>удалена %n статья</numerusform>
            <numerusform>удалены %n статьи</numerusform>
            <numerusform>удалено %n статей</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 удалена</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n удалена</numerusform>
            <numerusform>%n удалены</numerusform>
            <numerusform>%n удалено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 изменён другой программой: %2, %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 изменён на сервере.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>Не удалось восстановить несохранённые изменения: они больше не соответствуют файлу.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>Останавливает слияние и оставляет список как был (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>Чтение %1 для слияния ваших изменений…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>Чтение %1 для слияния ваших изменений… %2 из %3 МиБ</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>Чтение %1 для слияния ваших изменений… %2 статья</numerusform>
            <numerusform>Чтение %1 для слияния ваших изменений… %2 статьи</numerusform>
            <numerusform>Чтение %1 для слияния ваших изменений… %2 статей</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>Слияние остановлено; список остался как был.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>%1 запись в news.txt</numerusform>
            <numerusform>%1 записи в news.txt</numerusform>
            <numerusform>%1 записей в news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%1 запись в %2</numerusform>
            <numerusform>%1 записи в %2</numerusform>
            <numerusform>%1 записей в %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 статья (в строке %1) получила бы дату вне диапазона, допустимого в файле новостей.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 статья получила бы дату вне диапазона, допустимого в файле новостей; первая — в строке %2.</numerusform>
            <numerusform>%1 статьи получили бы даты вне диапазона, допустимого в файле новостей; первая — в строке %2.</numerusform>
            <numerusform>%1 статей получили бы даты вне диапазона, допустимого в файле новостей; первая — в строке %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>Будет изменена %1 статья: новые даты — с %2 по %3.</numerusform>
            <numerusform>Будут изменены %1 статьи: новые даты — с %2 по %3.</numerusform>
            <numerusform>Будет изменено %1 статей: новые даты — с %2 по %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 статья получила бы дату вне диапазона, допустимого в файле новостей.</numerusform>
            <numerusform>%1 статьи получили бы даты вне диапазона, допустимого в файле новостей.</numerusform>
            <numerusform>%1 статей получили бы даты вне диапазона, допустимого в файле новостей.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>Она в строке %1 и получила бы дату %2. Файл новостей может содержать даты с %3 по %4. Ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>Открыть в &amp;текстовом редакторе</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Перез&amp;агрузить</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>Открывает файл в стандартном текстовом редакторе системы, чтобы исправить строку</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>Загружает файл заново</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>Неполный список</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>Статьи</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>Слить мои изменения</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>%n изменение даты не удалось без догадок перенести в «%1» в его нынешнем виде. Выберите, какую дату оставить каждой статье.</numerusform>
            <numerusform>%n изменения даты не удалось без догадок перенести в «%1» в его нынешнем виде. Выберите, какую дату оставить каждой статье.</numerusform>
            <numerusform>%n изменений даты не удалось без догадок перенести в «%1» в его нынешнем виде. Выберите, какую дату оставить каждой статье.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>Моя</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Их</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>удалена</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>Взять мою</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>Взять их</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>Было: %1. Моя: %2. Их: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>Взять мою для %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>Взять их для %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>«Взять мою» недоступно: статьи больше нет.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>«Взять мою» недоступно: текст встречается больше одного раза.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>Везде взять &amp;мою</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>Везде взять &amp;их</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>Если не сохранить изменённые даты, они будут потеряны.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>После загрузки файл «%1» был удалён или переименован другой программой.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>После загрузки файл «%1» был изменён другой программой.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>Перезаписать его списком, показанным здесь? Изменения, сделанные другой программой, будут потеряны.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>Невозможно сохранить предыдущую версию «%1»: не удалось создать резервную копию «%2».</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>Всё равно сохранить? Предыдущая версия будет потеряна.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Сохранить &amp;без резервной копии</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>Сохранение «%1» было прервано во время записи в файл, поэтому файл может содержать часть нового текста. Его предыдущий текст сохранён в «%2».</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>Вернуть предыдущий текст в файл и прочитать файл снова?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>&amp;Удалить копию</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>Решить &amp;позже</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>Невозможно установить подлинность сервера %1: его ключа нет среди известных хостов.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>Отпечаток его ключа %1:
%2

Подключайтесь, только если это тот отпечаток, который для него указывает администратор вашего сервера или хостинговая компания.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>&amp;Подключиться один раз</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>Подключиться и &amp;запомнить</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>Не удалось проверить сертификат %1: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 использует обычный FTP: ваш пароль и файл передаются без шифрования, и любой на пути может прочитать их или изменить файл.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>Используйте адрес sftp:// или ftps://, если сервер его предоставляет.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>Подключиться &amp;без шифрования</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>Сервер %1 не может заменить старый файл новым за один шаг: на мгновение сайт может не найти файл новостей.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>Всё равно сохранить?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>Сейчас доверенным считается другой сертификат этого сервера, с отпечатком:
%1
Доверие к этому сертификату заменит его. Сертификат сервера меняется при продлении, но и тогда, когда кто-то перехватывает соединение.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>Его отпечаток SHA-256:
%1

Доверяйте этому сертификату, только если это отпечаток собственного сертификата вашего сервера: один раз, пока это окно открыто, или запомнив его для этого сервера на будущее.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>&amp;Доверять один раз</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>Доверять и &amp;запомнить</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>Перезагрузить %1 и отбросить несохранённое изменение даты?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>Перезагрузить %1 и отбросить %n несохранённое изменение даты?</numerusform>
            <numerusform>Перезагрузить %1 и отбросить %n несохранённых изменения дат?</numerusform>
            <numerusform>Перезагрузить %1 и отбросить %n несохранённых изменений дат?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Перез&amp;агрузить</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>Восстановить их? Они вернутся несохранёнными, и их можно будет отменить.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>Их запись оборвалась при сохранении, поэтому ни одно из них не восстанавливается.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>Их запись повреждена или не соответствует файлу, поэтому ни одно из них не восстанавливается.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>&amp;Восстановить мои изменения</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>Оставить на &amp;потом</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>Изменения в «%1» не были сохранены, когда %2 завершился в последний раз.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>«%1» изменён на сервере после загрузки.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>Перенести ваши изменения дат в файл в его нынешнем виде? Если перезаписать его списком, показанным здесь, другие изменения пропадут.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>&amp;Слить мои изменения</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>С тех пор файл изменился. Восстановить их в файле в его нынешнем виде? Те, что больше не подходят, будут показаны вам сначала; они вернутся несохранёнными, и их можно будет отменить.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>Примечание о сохранении</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>Сдвинуть даты</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>Сдвинуть дату выбранной статьи на:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Дни:</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>&amp;Часы:</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Минуты:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Секунды:</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>Отрицательные числа сдвигают даты назад.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>Сдвинуть даты %1 выбранной статьи на:</numerusform>
            <numerusform>Сдвинуть даты %1 выбранных статей на:</numerusform>
            <numerusform>Сдвинуть даты %1 выбранных статей на:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>Парольная фраза не подошла к ключу %1. Введите её ещё раз или отмените.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>Для подключения к %1 ssh нужна парольная фраза вашего ключа %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>Ключ безопасности %1 не принял PIN-код. Введите его ещё раз или отмените.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>Для подключения к %1 введите PIN-код ключа безопасности %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>Сервер %1 не принял пароль пользователя %2. Введите его ещё раз или отмените.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>Сервер %1 запрашивает пароль пользователя %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>Срок действия пароля пользователя %2 на %1 истёк: сначала введите текущий.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>Выберите новый пароль для пользователя %2 на %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>Введите новый пароль пользователя %2 на %1 ещё раз.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>Сервер %1 не принял ответ для пользователя %2. Ответьте ещё раз или отмените.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>Сервер %1 спрашивает пользователя %2 своими словами:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>Этот ответ не принят. Попробуйте ещё раз или отмените.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>Подключение к %1, ssh спрашивает:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>&amp;Разрешить</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>Разрешить ssh использовать ваш ключ %1 для подключения к %2?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>Ключ хоста %1 для %2 отличается от известного для его IP-адреса %3. Возможно, кто-то перехватывает соединение.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>&amp;Всё равно подключиться</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>Подключение к %1: ssh просит вашего согласия:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>Для подключения к %1 коснитесь ключа безопасности (его ключ %2 %3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>Подключение к %1, ssh сообщает:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>&amp;Найти пояс:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
</TS>
