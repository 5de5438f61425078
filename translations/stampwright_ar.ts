<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::CommandLine</name>
    <message>
        <source>Changes the publication dates of the articles in a Quorvel news file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::HelpText</name>
    <message>
        <source>Quorvel Stampwright changes the date and time of articles published with Quorvel, a free news script written in PHP:
%1

If you do not use Quorvel or do not know what PHP is, you have no use for this program and may simply delete it.

INSTRUCTIONS:
1) Quorvel keeps all dates and texts in a file named news.txt in its Quorvel/Data folder on your web server. Download that file to your computer to edit it.

2) On the &quot;Main&quot; tab, click &quot;Load news.txt&quot; and open the file. As in the file itself, the newest articles stand at the top and the oldest at the bottom.

3) Double-click an article to edit its date and time. The program checks little, so type the date in exactly the form shown, which follows your system&apos;s regional settings. The date in the first column and in the edit dialog is converted for you into the Unix time that Quorvel uses.

4) Click &quot;Save&quot; to overwrite the file. The first save keeps the previous file as &quot;news.txt.bak&quot;; keep a fresh copy of your own before you upload the edited file.

DISCLAIMER:
Quorvel Stampwright was written for its author&apos;s own use. It comes with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.

FEEDBACK / SUPPORT:
The program is free and unsupported. Mail may or may not be answered, and no updates are planned beyond the fixes and features the author may add for personal use.

%2 &lt;%3&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giving the new file the owner and attributes of the previous one failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 match</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold, the first at row %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n articles would get a date outside the range that a news file can hold, the first at row %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change date…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to &amp;now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unix value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n articles would get a date outside the range that a news file can hold.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n items in news.txt</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No line before it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 1 line before it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading stopped at line %1 of %2: its stamp, the text before the first &quot;|&quot;, is not a whole number. %3; the rest of the file was not read. Correct that line and load the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Changes %n articles: the new dates run from %1 to %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n lines before it were read</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reading… %n articles</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %n selected articles by:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
