<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>Quorvel のニュースファイルにある記事の公開日時を変更します。</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>開くニュースファイル (news.txt)。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ファイル]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>ファイルは一度に 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>日時をタイムゾーン 名前 で表示し、読み取ります。名前には Europe/Berlin のようなゾーン (大文字小文字は問いません)、このコンピューターのゾーンを表す local、または UTC を指定します。今回の実行ではすべてのファイルのゾーンとなり、ファイルに記憶されたゾーンより優先されますが、記憶は変更しません。指定がなければ、ファイルは記憶されたゾーン、なければ UTC で表示されます。</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>「%1」は有効な日時ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>リストのインデックスが範囲外です (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>ストリームの書き込みエラー</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>「%1」はニュースファイルで扱える Unix 時間の範囲外です: %2 から %3 まで</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>「%1」を保存できません: フォルダー「%2」にファイルを作成できません (%3)。何も書き込まれていません。このフォルダーにファイルを作成する権限を求めるか、「名前を付けて保存」で別のフォルダーに保存してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>「%1」を保存できません: このファイルには書き込めません (%2)。何も書き込まれていません。ファイルを書き込み可能にするか、「名前を付けて保存」で別の名前で保存してください</translation>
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
        <translation>Quorvel Stampwright は、PHP で書かれたフリーのニューススクリプト Quorvel で公開した記事の日付と時刻を変更します:
%1

Quorvel を使っていない場合や PHP が何か分からない場合は、このプログラムは必要ありませんので、そのまま削除してかまいません。

使い方:
1) Quorvel は、すべての日時と本文を Web サーバー上の Quorvel/Data フォルダーにある news.txt というファイルに保存しています。このファイルはサーバー上のまま開けます。「ファイル &gt; サーバーから開く」を選び、sftp://user@example.org/www/Quorvel/Data/news.txt のようにアドレスを入力してください (ftps:// も使えます)。ファイルをコンピューターにダウンロードして「news.txt を読み込む」で開くこともできます。

2) 「メイン」タブにファイルの記事が一覧表示されます。ファイルと同じく、新しい記事が上に、古い記事が下に並びます。

3) 記事をダブルクリックすると、その日付と時刻を編集できます。このプログラムは入力をほとんどチェックしないので、表示されているとおりの形式で日時を入力してください。この形式はシステムの地域設定に従います。最初の列と編集ダイアログの日時は、Quorvel が使用する Unix 時間に自動的に変換されます。

4) 「保存」をクリックすると、開いた場所 (コンピューター上またはサーバー上) のファイルが上書きされます。最初の保存では、以前のファイルが「news.txt.bak」として同じ場所に残ります。念のため、ご自身でも最新のコピーを保管してください。

タイムゾーン:
日時は、ステータスバーの右端に表示されているタイムゾーンで表示・入力されます。「表示 &gt; タイムゾーン」で、サイトのページが日時を表示するゾーン (UTC、このコンピューターのゾーン、その他の任意のゾーン) を選んでください。ゾーンを切り替えてもタイムスタンプは変わらず、表示される日時だけが変わります。ゾーンはファイルごとに記憶されます。最初から特定のゾーンで開くには、コマンドラインで指定します: stampwright --time-zone Europe/Berlin news.txt

サーバー上のファイル:
サーバーから開いたファイルは SFTP または FTPS で読み書きされます。暗号化されない ftp:// はパスワードをそのまま送るため、警告のあとでのみ使えます。パスワードはサーバーが求めたときに尋ねられ、ディスクに書き込まれることはありません。サーバー上に保存しても、ファイルの所有者とアクセス権はそのまま保たれ、ローカルのファイルと同じく「最近使ったファイル」に表示されます。

免責事項:
Quorvel Stampwright は、作者が自分で使うために書いたものです。いかなる種類の約束も保証もありません。自己責任のもとで、自由に使用および再配布できます。

フィードバック / サポート:
このプログラムはフリーであり、サポートはありません。メールには返信する場合もしない場合もあります。作者が個人的な用途のために加える修正や機能を除き、更新の予定はありません。

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>記事が %1 件を超えており、リストに収まりません</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>新しいテキストの書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>新しいテキストのディスクへの同期に失敗しました</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>新しいファイルによる %1 の置き換えに失敗しました</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>新しいファイルの置き換え後のフォルダーの同期に失敗しました</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>以前のテキストのコピーの保存に失敗しました</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>フォルダーの同期に失敗しました</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>新しいテキストの長さへのファイルの切り詰めに失敗しました</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>。以前のテキストは %1 に残っています</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>%1 からの以前のテキストの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>%1 からの以前のテキストの復元に失敗しました</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>%1 の削除に失敗しました</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>以前のテキストのコピー %1 の削除に失敗しました</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>%1 の削除後のフォルダーの同期に失敗しました</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>バックアップのフォルダーの同期に失敗しました</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>%1 には、中断された保存の以前のテキストが残っています。内容を確認してから、復元する(ファイルをもう一度開くと確認されます)か削除してください。何も変更されていません</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>以前のテキストのコピーの %1 への保存に失敗しました</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>sftp://、ftps://、ftp:// のいずれでも始まっていません</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>サーバー上のファイルを指定していません</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>パスワードが含まれています。パスワードは必要なときに尋ねられるので、アドレスには含めないでください</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>ユーザー名が無効です</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>ホストが無効です</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>ポートが 1 から 65535 までの数値ではありません</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>パスが無効です</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 上の %1</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>%1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>%1 に以前のテキストを戻せませんでした</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>%1 の以前のテキストのコピーを削除できませんでした</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>サーバーのホスト鍵が変更されています! 誰かが接続を傍受している (中間者攻撃) か、サーバーの鍵が置き換えられた可能性があります。接続は拒否されました。新しい鍵が正しい場合は、既知のホストから古い鍵を削除してください</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>サーバーがログインを拒否しました</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>サーバーの証明書を検証できなかったため、接続は拒否されました</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>ファイルがサーバー上にありません</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>サーバー上のファイルが他の人によって変更されました</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>サーバー上のファイルを置き換えている間に接続が切れ、置き換えられたかどうか確認できませんでした。サーバー上のファイルを確認してください</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>サーバー上のファイルは元のままです</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>サーバーは鍵だけを受け付けますが、ユーザー %1 についてあなたの鍵をどれも受け付けませんでした。ユーザー名と、公開鍵がサーバーにあることを確認してください</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>サーバーはユーザー %1 のパスワードまたは鍵を受け付けませんでした。ユーザー名とパスワード、または公開鍵がサーバーにあることを確認してください</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>ログインの失敗が多すぎたため、サーバーが打ち切りました。ssh が鍵を多く提示しすぎたのかもしれません。ssh の設定で IdentityFile と IdentitiesOnly を使い、使う鍵を指定してください</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>%2 のポート %1 で応答するものがありません。アドレスとポートを確認してください</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>サーバーが時間内に応答しませんでした。アドレスと、サーバーが稼働していてここから到達できることを確認してください</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>%1 という名前のサーバーは見つかりません。つづりを確認してください</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>サーバーのホスト鍵を検証できなかったため、接続を拒否しました</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>ネットワークにサーバーへの経路がありません。接続を確認してください</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>サーバーがログイン前に接続を閉じました</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>他のユーザーが読めるため、ssh は鍵 %1 を使いません。chmod 600 で自分だけが読めるようにしてください</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>ssh は鍵ファイル %1 を読み取れません</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>サーバーが接続を終了しました</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1。サーバー上のファイルは元のままです</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix 時間</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ データ文字列</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>自分の変更を結合(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>自分の版を保持(&amp;K)</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>別のプログラムが残したファイルに、日付の変更をもう一度適用します</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>別のプログラムが残したとおりにファイルを読み込みます。保存されていない変更は失われます</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>一覧をそのまま保持します。保存するときは、ファイルを上書きする前に確認します</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>ファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>（変更したときの %2 の %1 行目の記事）</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>検索(&amp;I):</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>検索バーを閉じる</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 件中 %1 件目</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 件一致</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>検索欄を空にします</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致件数</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>一致する前の記事に移動します</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>一致する次の記事に移動します</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>検索バー</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>%1 件一致</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>入力された日時の形式は無効です。</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>ファイルの一部の行を読み込めなかったため、リストを並べ替えられません。ファイルを修正して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>1 件の記事を変更します: 新しい日時は %1 です。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>news.txt を読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>日時をずらす(&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>次を検索(&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>前を検索(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>ヘルプなど</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> デバッグ用: 変換: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>Unix 時間へ(&amp;U)</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>Unix 値</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>Unix 値</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>Unix 時間</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>日時へ(&amp;D)</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>%1 によるフリーウェア: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>日時の変更</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>日時を編集
例: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>%1 のように入力してください</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>この日時はニュースファイルで扱える範囲外です。</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>ニュースファイルで扱える日時は %1 から %2 までです。</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>現在の日時に設定</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>日時をずらす</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>1 件の記事の日時がニュースファイルで扱える範囲外になります。</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>最初は %1 行目で、その日時は %2 になります。ニュースファイルで扱える日時は %3 から %4 までです。何も変更されていません。</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>読み込み中… %1 / %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>「%1」を開くアプリケーションを起動できませんでした。</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>お好みのテキストエディターでファイルを開いてください。</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>このリストは不完全です: %2 の %1 行目を読み込めませんでした。この行を修正して、ファイルをもう一度読み込んでください。</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>保存しました (バックアップなし): %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>Quorvel Stampwright について(&amp;A)</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>Quorvel Stampwright について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Quorvel のニュースファイルにある記事の公開日時を変更します。&lt;/p&gt;&lt;p&gt;フリーウェア: 無料で、サポートはありません。いかなる種類の約束も保証もありません。自己責任のもとで、自由に使用および再配布できます。&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>読み込み中… 記事 %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (見つかりません)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>メニューをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>記事メニュー</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>ステータスバー</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>ファイルが読み込まれていません</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>記事の件数、または読み込みの進み具合</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>サイズ変更グリップ</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>ドラッグしてウィンドウのサイズを変更します</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>ニュースファイルを開いて、記事を一覧表示します</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>変更した日時をファイルに書き戻します</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>読み込んだファイル</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>Enter キーを押すかダブルクリックすると、記事の日時を変更できます</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>「日時」欄の日時に対応する Unix 時間</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>「日時」欄の日時を Unix 時間に変換します</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>Unix 時間を日時に変換します</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>垂直スクロールバー</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>水平スクロールバー</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>ファイルの読み込みを中止し、一覧を元のままにします (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>%1 件の記事の日時を変更しています…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>日時を変更(&amp;D)…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>現在の日時に設定(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>「%1」を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>「%1」をやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>タイムゾーン(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>UTC(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>その他(&amp;O)…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>日時の表示と読み取りに使うタイムゾーン</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>このコンピューターのゾーン (%1)(&amp;T)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>タイムゾーン %1 はありません。</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>日時は UTC で表示されます。</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>このシステムにはタイムゾーンデータベースがないため、UTC しか使えません。</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>このコンピューターのタイムゾーン %1 はタイムゾーンデータベースにありません。</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>タイムゾーン: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>%1 は %2 には存在しません: 時計は %3 から %4 に進められました (%5 から %6)。</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>%1 は %2 で 2 回あります: 時計は %3 から %4 に戻されました。どちらの時点ですか?</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>何も変更されません。</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>リストが不完全です: ファイルの一部の行を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>ファイルがまだ元のままであれば、保存を中止します (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>このリストは不完全です: %2 の %1 行目を読み込めませんでした (%3)。この行を修正して、ファイルをもう一度読み込んでください。</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>保存しましたが、%1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>読み込み時にファイルの一部の行を読み込めなかったため、リストが不完全で保存できません。ファイルを修正して、もう一度読み込んでください。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 はシンボリックリンクです。</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>%1 を作成できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>空のリストは保存できません</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>保存を中止しました。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>保存を中止しようとした時点で、新しいテキストはすでに書き込まれていました。ファイルは保存されています。</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>保存中… ファイルが保存されるとウィンドウが閉じます。</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>サーバーから開く(&amp;V)…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>サーバーから開く</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>ニュースファイルのアドレス (例: sftp://user@server/folder/news.txt または ftps://user@server/folder/news.txt):</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>以前のテキストを復元中… ファイルに書き戻されるとウィンドウが閉じます。</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>以前のテキストのコピーを削除中… 削除されるとウィンドウが閉じます。</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>以前のテキストを復元中…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>以前のテキストのコピーを削除中…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>アドレスからパスワードを取り除きました。アドレスは表示され記憶されるため、パスワードを含めることはできません。サーバーに求められたときにパスワードを入力してください。</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>このアドレスは開けません: %1。修正してもう一度お試しください。</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続しています…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>ログインしています…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>%2 に %1 を保存しています…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>%1 を読み込んでいます: %3 MiB 中 %2 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>日付の変更を現在のファイルに反映しました。確認してから保存してください。</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>%2 の %1 行目を読み取れませんでした。</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>変更は反映されていません。その行以降が失われるためです。その行を修正してから、もう一度反映してください。</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>変更を反映</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>保存できませんでした。ファイルは元のままです。</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 を保存しました。</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>%1 が別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>%1 が別のプログラムによって変更されました: 記事は同じですが、日付または順序が異なります。</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>1 件の記事が追加</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>%n 件の記事が追加</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>%1 が別のプログラムによって変更されました: %2。</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>1 件の記事が削除</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>%n 件の記事が削除</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>1 件が削除</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>%n 件が削除</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>%1 が別のプログラムによって変更されました: %2、%3。</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>%1 はサーバー上で変更されました。</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>保存されていない変更を復元できませんでした: ファイルと一致しなくなっています。</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>マージを中止し、一覧を元のままにします (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>変更をマージするため %1 を読み込み中…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>変更をマージするため %1 を読み込み中… %2 / %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>変更をマージするため %1 を読み込み中… 記事 %2 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>マージを中止しました。一覧は元のままです。</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>news.txt の項目: %1 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>%2 の項目: %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>1 件の記事の日時がニュースファイルで扱える範囲外になります (%1 行目)。</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>%1 件の記事の日時がニュースファイルで扱える範囲外になります (最初は %2 行目)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>%1 件の記事を変更します: 新しい日時は %2 から %3 までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>%1 件の記事の日時がニュースファイルで扱える範囲外になります。</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>その記事は %1 行目で、日時は %2 になります。ニュースファイルで扱える日時は %3 から %4 までです。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>テキストエディターで開く(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>デスクトップのテキストエディターでファイルを開いて、その行を修正します</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>ファイルをもう一度読み込みます</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>不完全なリスト</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>記事</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>変更をマージ</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>日付の変更のうち %n 件は、推測なしには現在の「%1」にマージできませんでした。各記事に残す日付を選んでください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>記事</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>変更前</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>自分</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>相手</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>自分のものを使う</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>相手のものを使う</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>変更前: %1。自分: %2。相手: %3。</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>%1 に自分のものを使う</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>%1 に相手のものを使う</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>「自分のものを使う」は選べません: 記事がなくなっています。</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>「自分のものを使う」は選べません: 同じテキストが複数回現れます。</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>すべて自分のものを使う(&amp;M)</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>すべて相手のものを使う(&amp;T)</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>保存しないと、変更した日時は失われます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>「%1」は、読み込んだ後に別のプログラムによって削除されたか、名前が変更されました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>「%1」は、読み込んだ後に別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>ここに表示されているリストで上書きしますか? 別のプログラムによる変更は失われます。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>「%1」の以前のバージョンを残せません: バックアップ「%2」を作成できませんでした。</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>それでも保存しますか? 以前のバージョンは失われます。</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>バックアップせずに保存(&amp;W)</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>「%1」の保存がファイルへの書き込み中に中断されたため、ファイルに新しいテキストの一部が含まれている可能性があります。以前のテキストは「%2」に残っています。</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>以前のテキストをファイルに復元して、もう一度読み込みますか?</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>復元(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>コピーを破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>後で決める(&amp;L)</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>サーバー %1 の真正性を確認できません: このサーバーの鍵は既知のホストにありません。</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>このサーバーの %1 鍵のフィンガープリント:
%2

サーバーの管理者またはホスティング会社が示しているフィンガープリントと一致する場合にのみ接続してください。</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>今回のみ接続(&amp;O)</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>接続して記憶(&amp;R)</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>%1 の証明書を検証できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>%1 は暗号化されていない FTP を使っています: パスワードとファイルは暗号化されずに送られるため、経路上の誰でもそれらを読んだり、ファイルを変更したりできます。</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>サーバーが対応していれば、sftp:// または ftps:// のアドレスを使ってください。</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>暗号化せずに接続(&amp;U)</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>%1 のサーバーは、新しいファイルを 1 回の操作で古いファイルと置き換えることができません: 一時的に、サイトからニュースファイルが見つからなくなる可能性があります。</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>それでも保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>それでも保存(&amp;S)</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>このサーバーの別の証明書が現在信頼されています。フィンガープリント:
%1
この証明書を信頼すると、それが置き換えられます。サーバーの証明書は更新されたときに変わりますが、誰かが接続を傍受しているときにも変わります。</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>この証明書の SHA-256 フィンガープリント:
%1

これがサーバー自身の証明書のフィンガープリントである場合にのみ、この証明書を信頼してください。今回のみ (このウィンドウを閉じるまで) 信頼するか、記憶して今後もこのサーバーで信頼するかを選べます。</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>今回のみ信頼(&amp;O)</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>信頼して記憶(&amp;R)</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>%1 を再読み込みして、保存されていない日付の変更を破棄しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>%1 を再読み込みして、保存されていない %n 件の日付の変更を破棄しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>復元しますか? 変更は未保存の状態で戻り、元に戻すこともできます。</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>記録が書き込みの途中で途切れているため、どの変更も復元されません。</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>記録が壊れているかファイルと一致しないため、どの変更も復元されません。</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>変更を復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>後のために残す(&amp;L)</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>%2 が前回終了したとき、「%1」への変更は保存されていませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>「%1」は読み込み後にサーバー上で変更されています。</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>日付の変更を現在のファイルにマージしますか? ここに表示されている一覧で上書きすると、ほかの変更は失われます。</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>変更をマージ(&amp;M)</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>その後ファイルが変更されています。現在のファイルに変更を復元しますか？合わなくなったものは先に表示されます。変更は未保存の状態で戻り、元に戻すこともできます。</translation>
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
        <translation>保存についての注意</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>日時をずらす</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>選択した記事の日時をずらす量:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>日数(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>時間(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>分(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>秒(&amp;S):</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>負の数を指定すると、日時が過去にずれます。</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>選択した %1 件の記事の日時をずらす量:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>パスフレーズで鍵 %1 のロックを解除できませんでした。もう一度入力するか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>%1 に接続するには、鍵 %2 のパスフレーズが必要です。</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>セキュリティキー %1 が PIN を受け付けませんでした。もう一度入力するか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>%1 に接続するには、セキュリティキー %2 の PIN を入力してください。</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>サーバー %1 はユーザー %2 のパスワードを受け付けませんでした。もう一度入力するか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>サーバー %1 がユーザー %2 のパスワードを求めています。</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>%1 のユーザー %2 のパスワードは期限切れです。まず現在のパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>%1 のユーザー %2 の新しいパスワードを決めてください。</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>%1 のユーザー %2 の新しいパスワードをもう一度入力してください。</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>サーバー %1 はユーザー %2 の回答を受け付けませんでした。もう一度回答するか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>サーバー %1 がユーザー %2 に、サーバー自身の言葉で尋ねています:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>その回答は受け付けられませんでした。もう一度試すか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>%1 に接続中: ssh が尋ねています:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>許可(&amp;A)</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>%2 への接続に、ssh が鍵 %1 を使うことを許可しますか?</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>%2 の %1 ホスト鍵が、その IP アドレス %3 について既知の鍵と異なります。誰かが接続を傍受している可能性があります。</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>それでも接続(&amp;A)</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>%1 に接続中: ssh が同意を求めています:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>%1 に接続するには、セキュリティキーに触れてください (%2 鍵 %3)。</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>%1 に接続中: ssh からのお知らせ:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>ゾーンを検索(&amp;F):</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
</TS>
