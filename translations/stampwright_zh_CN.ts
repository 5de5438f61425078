<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>修改 Quorvel 新闻文件中文章的发布日期。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>要打开的新闻文件（news.txt）。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>请一次只指定一个文件。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>以时区 名称 显示和读取日期：可以是 Europe/Berlin 之类的时区（不区分大小写）、表示本机时区的 local，或 UTC。在本次运行中，它是每个文件的时区，优先于为该文件记住的时区，但不会更改所记住的时区；不指定时，文件以其记住的时区显示，没有则以 UTC 显示。</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>“%1”不是有效的日期和时间</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>列表索引越界（%1）</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>流写入错误</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>“%1”超出了新闻文件可容纳的 Unix 时间范围：%2 至 %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>无法保存“%1”：无法在文件夹“%2”中创建任何文件（%3）。未写入任何内容。请申请在该文件夹中创建文件的权限，或使用“另存为”保存到其他文件夹</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>无法保存“%1”：该文件不允许写入（%2）。未写入任何内容。请使该文件可写，或使用“另存为”以其他名称保存</translation>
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
        <translation>Quorvel Stampwright 用于修改通过 Quorvel 发布的文章的日期和时间。Quorvel 是一个用 PHP 编写的免费新闻脚本：
%1

如果您不使用 Quorvel，或者不知道 PHP 是什么，那么本程序对您没有用处，直接删除即可。

使用说明：
1) Quorvel 将所有日期和文本保存在 Web 服务器上 Quorvel/Data 文件夹中名为 news.txt 的文件里。您可以直接在服务器上打开该文件：选择“文件 &gt; 从服务器打开”，并输入其地址，例如 sftp://user@example.org/www/Quorvel/Data/news.txt（也可以使用 ftps://）。也可以将文件下载到您的计算机，然后用“加载 news.txt”打开。

2) “主界面”选项卡列出文件中的文章。与文件本身一样，最新的文章在最上方，最旧的在最下方。

3) 双击一篇文章即可编辑其日期和时间。本程序几乎不做检查，因此请严格按照所显示的格式输入日期，该格式遵循您系统的区域设置。第一列和编辑对话框中的日期会自动转换为 Quorvel 所使用的 Unix 时间。

4) 点击“保存”即可覆盖您打开的那个文件，无论它在您的计算机上还是在服务器上。首次保存时，之前的文件会以“news.txt.bak”的名称保留在旁边；也请您自行保留一份最新副本。

时区：
日期以状态栏右侧所示的时区显示和输入。请通过“查看 &gt; 时区”选择您网站页面显示日期所用的时区：UTC、本机时区或其他任意时区。切换时区不会改变任何时间戳，只改变显示的日期。程序会为每个文件记住其时区。若要从一开始就以某个时区打开文件，请在命令行中指定：stampwright --time-zone Europe/Berlin news.txt

服务器上的文件：
从服务器打开的文件通过 SFTP 或 FTPS 读取和保存；普通的 ftp:// 会以明文发送密码，因此只在警告之后使用。密码在服务器需要时才会询问，绝不会写入磁盘。在服务器上保存时，文件保留其所有者和权限，并会像本地文件一样出现在“最近打开的文件”中。

免责声明：
Quorvel Stampwright 是作者为自用而编写的。它不附带任何形式的承诺或担保。您可以自由使用和传播它，风险自负。

反馈 / 支持：
本程序免费提供，不提供技术支持。邮件不一定会得到回复；除了作者可能为个人使用而添加的修复和功能之外，没有其他更新计划。

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>包含超过 %1 篇文章，超出了列表的容量</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>写入新文本失败</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>将新文本同步到磁盘失败</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>用新文件替换 %1 失败</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>替换为新文件后同步文件夹失败</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>保留原文本的副本失败</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>同步文件夹失败</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>将文件截断为新文本的长度失败</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>；原文本保留在 %1 中</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>从 %1 读取原文本失败</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>从 %1 恢复原文本失败</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>删除 %1 失败</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>删除原文本的副本 %1 失败</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>删除 %1 后同步文件夹失败</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>同步备份所在的文件夹失败</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 中保留着一次被中断的保存操作的原文本：请先查看它，然后将其恢复（重新打开该文件即会询问）或删除。未作任何更改</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>在 %1 中保留原文本的副本失败</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>它不是以 sftp://、ftps:// 或 ftp:// 开头</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>它没有指明服务器上的文件</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>它包含密码；请去掉密码，需要时会询问</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>其用户名无效</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>其主机无效</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>其端口不是 1 到 65535 之间的数字</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>其路径无效</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上的 %1</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>无法保存 %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>无法将先前的文本放回 %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>无法删除 %1 先前文本的副本</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>服务器的主机密钥已更改！可能有人正在拦截连接（中间人攻击），或者服务器的密钥已被替换。连接已被拒绝；如果新密钥正确，请从已知主机中删除旧密钥</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>服务器拒绝了登录</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>无法验证服务器的证书，因此连接已被拒绝</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>服务器上没有该文件</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>服务器上的文件已被他人修改</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>替换服务器上的文件时连接中断，无法确定是否已替换：请检查服务器上的文件</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>服务器上的文件保持原样</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>服务器只接受密钥，但未接受您用于用户 %1 的任何密钥；请检查用户名，以及您的公钥是否在服务器上</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>服务器未接受用户 %1 的密码或密钥；请检查用户名和密码，或您的公钥是否在服务器上</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>登录失败次数过多，服务器已放弃，可能是因为 ssh 提供了太多密钥；请在 ssh 配置中用 IdentityFile 和 IdentitiesOnly 指定要使用的密钥</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>%2 的端口 %1 上没有任何响应；请检查地址及其端口</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>服务器未及时响应；请检查地址，以及服务器是否已开启并可从此处访问</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>找不到名为 %1 的服务器；请检查拼写</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>无法验证服务器的主机密钥，因此拒绝了连接</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>网络中没有通往服务器的路径；请检查您的网络连接</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>服务器在登录前关闭了连接</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>ssh 不使用密钥 %1，因为其他人可以读取它；请用 chmod 600 将它设为仅您可读</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh 无法读取密钥文件 %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>服务器结束了连接</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1，服务器上的文件保持原样</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix 时间</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ 数据字符串</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>合并我的更改(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>保留我的(&amp;K)</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>在其他程序留下的文件中重新应用您的日期更改</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>按其他程序留下的样子加载文件；未保存的更改将丢失</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>保持列表不变；保存时会在覆盖文件前询问</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>文件已更改</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>（做出更改时 %2 第 %1 行的文章）</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>查找(&amp;I)：</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>上一个(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>关闭查找栏</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在查找…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 个匹配项</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>清空查找框</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配项</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>转到上一篇匹配的文章</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>转到下一篇匹配的文章</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>查找栏</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 个匹配项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>您输入的日期/时间格式无效。</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>文件中有一行无法读取，因此无法对列表进行排序。请修正文件后重新加载。</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>将修改 1 篇文章：新日期为 %1。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>加载 news.txt(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>平移日期(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>查找(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>查找下一个(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>查找上一个(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主界面</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>帮助及其他</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> 调试用：转换： </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>转为 Unix 时间(&amp;U)</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>Unix 值</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Unix 值</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix 时间</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>转为日期时间(&amp;D)</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>由 %1 编写的免费软件：%2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>编辑日期/时间
例如：%1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>请按 %1 这样的格式输入</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>该日期超出了新闻文件可容纳的范围。</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>新闻文件可容纳的日期范围为 %1 至 %2。</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>设为当前时间</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>平移日期</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 篇文章的日期将超出新闻文件可容纳的范围。</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>第一篇位于第 %1 行，其日期将变为 %2。新闻文件可容纳的日期范围为 %3 至 %4。未做任何更改。</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>正在读取… %1 / %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>无法启动任何应用程序来打开“%1”。</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>请用您选择的文本编辑器打开该文件。</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>此列表不完整：无法读取 %2 的第 %1 行。请修正该行后重新加载文件。</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>已保存；无备份：%1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开的文件(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>关于 Quorvel Stampwright(&amp;A)</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>关于 Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;修改 Quorvel 新闻文件中文章的发布日期。&lt;/p&gt;&lt;p&gt;免费软件：免费提供，不提供技术支持，也不附带任何形式的承诺或担保。您可以自由使用和传播它，风险自负。&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>正在读取… %1 篇文章</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（不存在）</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>清除菜单(&amp;C)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>文章菜单</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>未加载文件</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>文章数量或加载进度</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>调整大小手柄</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>拖动以调整窗口大小</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>打开新闻文件并列出其中的文章</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>将修改后的日期写回文件</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>已加载的文件</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>按 Enter 键或双击以修改文章的日期</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>“日期时间”中的日期对应的 Unix 时间</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>将“日期时间”中的日期转换为 Unix 时间</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>将 Unix 时间转换为日期</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直滚动条</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平滚动条</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>停止读取文件并保持列表原样（Esc）</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>正在更改 %1 篇文章的日期…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>修改日期(&amp;D)…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>设为当前时间(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销“%1”(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>时区(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>UTC(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>其他(&amp;O)…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>显示和读取日期所用的时区</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>本机时区（%1）(&amp;T)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>不存在时区 %1。</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>日期以 UTC 显示。</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>此系统没有时区数据库，因此只能使用 UTC。</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>本机时区 %1 不在时区数据库中。</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>时区：%1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 在 %2 中不存在：时钟从 %3 跳到了 %4（%5 至 %6）。</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 在 %2 中出现两次：时钟从 %3 拨回到 %4。指的是哪个时刻？</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>不会有任何更改。</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>列表不完整：文件中有一行无法读取。</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>在文件仍保持原样时停止保存（Esc）</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>此列表不完整：无法读取 %2 的第 %1 行（%3）。请修正该行后重新加载文件。</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>已保存，但%1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>加载时文件中有一行无法读取，因此列表不完整，无法保存。请修正文件后重新加载。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 是一个符号链接。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 不是普通文件。</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>无法创建 %1（%2）。</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>无法保存空列表</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>已停止保存；文件保持原样。</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>准备停止保存时，新文本已经就位：文件已保存。</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>正在保存… 文件保存后窗口将关闭。</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>从服务器打开(&amp;V)…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>从服务器打开</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>新闻文件的地址，例如 sftp://user@server/folder/news.txt 或 ftps://user@server/folder/news.txt：</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>正在恢复原文本… 原文本写回文件后窗口将关闭。</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>正在删除原文本的副本… 副本删除后窗口将关闭。</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>正在恢复原文本…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>正在删除原文本的副本…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>已从地址中去掉密码：地址会被显示和记住，因此从不包含密码。请在服务器要求时输入密码。</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>无法打开该地址：%1。请更正后重试。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>正在连接 %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>正在登录…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>正在将 %1 保存到 %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>正在读取 %1：%2 / %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>您的日期更改已合并到文件的当前内容中。请检查后保存。</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>无法读取 %2 的第 %1 行。</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>您的更改未合并：否则从该行起的内容将会丢失。请更正该行后再次合并。</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>合并我的更改</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>保存失败；文件保持原样。</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>已保存 %1。</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 已被其他程序更改。</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 已被其他程序更改：文章相同，但日期或顺序不同。</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>新增 1 篇文章</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>新增 %n 篇文章</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 已被其他程序更改：%2。</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>删除 1 篇文章</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>删除 %n 篇文章</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>删除 1 篇</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>删除 %n 篇</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 已被其他程序更改：%2，%3。</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 已在服务器上更改。</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>无法恢复未保存的更改：它们已与文件不符。</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>停止合并，列表保持原样 (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>正在读取 %1 以合并您的更改…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>正在读取 %1 以合并您的更改… %2 / %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>正在读取 %1 以合并您的更改… %2 篇文章</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>合并已停止；列表保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>news.txt 中有 %1 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%2 中有 %1 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 篇文章的日期将超出新闻文件可容纳的范围，位于第 %1 行。</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 篇文章的日期将超出新闻文件可容纳的范围，第一篇位于第 %2 行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>将修改 %1 篇文章：新日期范围为 %2 至 %3。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 篇文章的日期将超出新闻文件可容纳的范围。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>该文章位于第 %1 行，其日期将变为 %2。新闻文件可容纳的日期范围为 %3 至 %4。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>在文本编辑器中打开(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>在桌面的文本编辑器中打开文件，以修正该行</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>重新加载文件</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>不完整的列表</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>文章</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>合并我的更改</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>有 %n 处日期更改无法在不猜测的情况下合并到当前的“%1”中。请为每篇文章选择保留哪个日期。</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>文章</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>我的</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>对方的</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>使用我的</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>使用对方的</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>之前：%1。我的：%2。对方的：%3。</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>对 %1 使用我的</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>对 %1 使用对方的</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>无法选择“使用我的”：文章已不存在。</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>无法选择“使用我的”：该文本出现了不止一次。</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>全部使用我的(&amp;M)</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>全部使用对方的(&amp;T)</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>是否将更改保存到 %1？</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>如果不保存，更改的日期将会丢失。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>“%1”在加载后已被其他程序删除或重命名。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>“%1”在加载后已被其他程序修改。</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>要用此处显示的列表覆盖它吗？其他程序所做的更改将会丢失。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>无法保留“%1”的先前版本：未能创建其备份“%2”。</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>仍要保存吗？先前的版本将会丢失。</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>不备份直接保存(&amp;W)</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>“%1”的保存在写入文件时被中断，该文件可能包含部分新文本。其原文本保留在“%2”中。</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>要将原文本恢复到文件中并重新读取吗？</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>恢复(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>丢弃副本(&amp;D)</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>稍后决定(&amp;L)</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>无法确认服务器 %1 的真实性：其密钥不在已知主机中。</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>其 %1 密钥指纹为：
%2

仅当此指纹与您服务器的管理员或托管公司提供的指纹一致时才连接。</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>仅连接这一次(&amp;O)</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>连接并记住(&amp;R)</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>无法验证 %1 的证书：%2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 使用的是普通 FTP：您的密码和文件将以未加密的方式传输，途经的任何人都能读取它们或修改文件。</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>如果服务器提供 sftp:// 或 ftps:// 地址，请改用该地址。</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>不加密连接(&amp;U)</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>%1 的服务器无法一步将新文件替换到旧文件的位置：在短时间内，网站可能找不到新闻文件。</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>仍要保存吗？</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>仍然保存(&amp;S)</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>当前信任的是此服务器的另一个证书，其指纹为：
%1
信任此证书将替换它。服务器的证书在续期时会改变，但在有人拦截连接时也会改变。</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>其 SHA-256 指纹为：
%1

仅当这是您服务器自身证书的指纹时，才信任此证书：仅这一次（直到关闭此窗口），或为此服务器记住并从现在起一直信任。</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>仅信任这一次(&amp;O)</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>信任并记住(&amp;R)</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>重新加载 %1 并放弃未保存的日期更改吗？</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>重新加载 %1 并放弃 %n 处未保存的日期更改吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>重新加载(&amp;R)</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>要恢复它们吗？它们将以未保存状态恢复，并且可以撤消。</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>其记录在写入时被截断，因此不会恢复其中任何更改。</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>其记录已损坏或与文件不符，因此不会恢复其中任何更改。</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>恢复我的更改(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>留待以后(&amp;L)</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>%2 上次结束时，对“%1”的更改尚未保存。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>“%1”在加载后已在服务器上被更改。</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>将您的日期更改合并到当前的文件中吗？用此处显示的列表覆盖它会丢失其他更改。</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>合并我的更改(&amp;M)</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>此后文件已被更改。要将这些更改恢复到文件的当前内容中吗？不再适用的更改会先显示给您；它们恢复后尚未保存，并且可以撤销。</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>保存提示</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>平移日期</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>将所选文章的日期平移：</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>天(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>小时(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分钟(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>秒(&amp;S)：</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>负数表示将日期提前。</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>将所选 %1 篇文章的日期平移：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>该密码短语未能解锁密钥 %1。请重新输入，或取消。</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>要连接到 %1，ssh 需要您的密钥 %2 的密码短语。</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>安全密钥 %1 未接受该 PIN。请重新输入，或取消。</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>要连接到 %1，请输入您的安全密钥 %2 的 PIN。</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>服务器 %1 未接受用户 %2 的密码。请重新输入，或取消。</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>服务器 %1 要求输入用户 %2 的密码。</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>%1 上用户 %2 的密码已过期：请先输入当前密码。</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>请为 %1 上的用户 %2 设置新密码。</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>请再次输入 %1 上用户 %2 的新密码。</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>服务器 %1 未接受用户 %2 的回答。请重新回答，或取消。</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>服务器 %1 以其原话询问用户 %2：</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>该回答未被接受。请重试，或取消。</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>正在连接到 %1，ssh 询问：</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>允许(&amp;A)</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>允许 ssh 使用您的密钥 %1 连接到 %2 吗？</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>%2 的 %1 主机密钥与其 IP 地址 %3 的已知密钥不同。可能有人正在拦截连接。</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>仍然连接(&amp;A)</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>正在连接到 %1：ssh 请求您的同意：</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>要连接到 %1，请触摸您的安全密钥（其 %2 密钥 %3）。</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>正在连接到 %1，ssh 提示：</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>查找时区(&amp;F)：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
</TS>
