<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>stampwright::CommandLine</name>
    <message>
        <source>Changes the publication dates of the articles in a Quorvel news file.</source>
        <translation>يغيّر تواريخ نشر المقالات في ملف أخبار Quorvel.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>The news file to open (news.txt).</source>
        <translation>ملف الأخبار المراد فتحه (news.txt).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <source>one file at a time, please.</source>
        <translation>ملف واحد في كل مرة من فضلك.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Shows and reads dates in the time zone NAME: a zone such as Europe/Berlin (in any case), local for this computer&apos;s, or UTC. For this run it is every file&apos;s zone, over the one remembered for the file, which it does not change; without it a file is shown in its remembered zone, or in UTC.</source>
        <translation>يعرض التواريخ ويقرؤها في المنطقة الزمنية الاسم: منطقة مثل Europe/Berlin (بأي حالة أحرف)، أو local لمنطقة هذا الحاسوب، أو UTC. وهي في هذا التشغيل منطقة كل ملف، مقدَّمة على المنطقة المحفوظة للملف، التي لا تغيّرها؛ ومن دونها يُعرض الملف في منطقته المحفوظة، أو في UTC.</translation>
    </message>
</context>
<context>
    <name>stampwright::ErrorDisplay</name>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» ليس تاريخًا ووقتًا صالحين</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» ليس قيمة عددية صحيحة صالحة</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>تعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>تعذّر إنشاء الملف «%1». %2</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>فهرس القائمة خارج الحدود (%1)</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>خطأ في الكتابة إلى الدفق</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is outside the range of Unix time that a news file can hold: from %2 to %3</source>
        <translation>«%1» خارج نطاق وقت Unix الذي يمكن لملف الأخبار استيعابه: من %2 إلى %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: no file can be made in the folder &quot;%2&quot; (%3). Nothing was written. Ask for permission to make files in that folder, or use Save As to save in another one</source>
        <translation>لا يمكن حفظ &quot;%1&quot;: لا يمكن إنشاء أي ملف في المجلد &quot;%2&quot; (%3). لم يُكتب شيء. اطلب إذن إنشاء الملفات في هذا المجلد، أو استخدم &quot;حفظ باسم…&quot; للحفظ في مجلد آخر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: the file may not be written (%2). Nothing was written. Make the file writable for you, or use Save As to save under another name</source>
        <translation>لا يمكن حفظ &quot;%1&quot;: لا يُسمح بالكتابة في الملف (%2). لم يُكتب شيء. اجعل الملف قابلاً للكتابة لك، أو استخدم &quot;حفظ باسم…&quot; للحفظ باسم آخر</translation>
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
        <translation>يغيّر Quorvel Stampwright تاريخ ووقت المقالات المنشورة باستخدام Quorvel، وهو سكربت أخبار مجاني مكتوب بلغة PHP:
%1

إذا كنت لا تستخدم Quorvel أو لا تعرف ما هي PHP، فلا حاجة لك بهذا البرنامج، ويمكنك ببساطة حذفه.

التعليمات:
1) يحفظ Quorvel جميع التواريخ والنصوص في ملف اسمه news.txt داخل مجلده Quorvel/Data على خادم الويب. يمكنك فتح هذا الملف هناك مباشرة: اختر «ملف &gt; فتح من خادم» وأدخل عنوانه، مثل sftp://user@example.org/www/Quorvel/Data/news.txt (ويصلح ftps:// أيضًا). أو نزّل الملف إلى حاسوبك وافتحه بزر «تحميل news.txt».

2) تعرض علامة التبويب «الرئيسية» مقالات الملف. وكما في الملف نفسه، تكون أحدث المقالات في الأعلى وأقدمها في الأسفل.

3) انقر نقرًا مزدوجًا على مقالة لتحرير تاريخها ووقتها. لا يتحقق البرنامج إلا من القليل، لذا اكتب التاريخ بالشكل المعروض تمامًا، وهو يتبع الإعدادات الإقليمية لنظامك. يُحوَّل التاريخ في العمود الأول وفي مربع حوار التحرير تلقائيًا إلى وقت Unix الذي يستخدمه Quorvel.

4) انقر «حفظ» للكتابة فوق الملف حيث فتحته، على حاسوبك أو على الخادم. يحتفظ الحفظ الأول بالملف السابق بجانبه باسم «news.txt.bak»؛ واحتفظ أيضًا بنسخة حديثة خاصة بك.

المناطق الزمنية:
تُعرض التواريخ وتُكتب في منطقة زمنية واحدة، يظهر اسمها في شريط الحالة. اختر المنطقة التي تعرض بها صفحات موقعك تواريخها من «عرض &gt; المنطقة الزمنية»: UTC، أو منطقة هذا الحاسوب، أو أي منطقة أخرى. لا يتغيّر أي طابع زمني عند التبديل، بل التواريخ المعروضة فقط. يتذكّر البرنامج منطقة كل ملف. لفتح الملفات في منطقة ما من البداية، حدّدها في سطر الأوامر: stampwright --time-zone Europe/Berlin news.txt

الملفات على الخادم:
يُقرأ الملف المفتوح من الخادم ويُحفظ عبر SFTP أو FTPS؛ أما ftp:// العادي فلا يُستخدم إلا بعد تحذير، لأنه يرسل كلمة المرور دون تشفير. تُطلب كلمة المرور حين يطلبها الخادم ولا تُكتب على القرص أبدًا. يحتفظ الملف عند حفظه على الخادم بمالكه وأذوناته، ويظهر في «فتح الملفات الأخيرة» كما يظهر الملف المحلي.

إخلاء المسؤولية:
كُتب Quorvel Stampwright لاستخدام مؤلفه الشخصي، ولا يأتي مع أي وعد أو ضمان من أي نوع. يمكنك استخدامه وتوزيعه بحرية، على مسؤوليتك الخاصة.

الملاحظات / الدعم:
البرنامج مجاني وغير مدعوم. قد يُرَدّ على الرسائل وقد لا يُرَدّ عليها، ولا توجد تحديثات مخطط لها سوى الإصلاحات والميزات التي قد يضيفها المؤلف لاستخدامه الشخصي.

%2 &lt;%3&gt;</translation>
    </message>
</context>
<context>
    <name>stampwright::ReadErrors</name>
    <message>
        <source>Is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>Has more than %1 articles, more than the list can hold</source>
        <translation>يحوي أكثر من %1 مقالة، وهذا أكثر مما تتسع له القائمة</translation>
    </message>
</context>
<context>
    <name>stampwright::SaveStep</name>
    <message>
        <source>Writing the new text failed</source>
        <translation>فشلت كتابة النص الجديد</translation>
    </message>
    <message>
        <source>Syncing the new text to the disk failed</source>
        <translation>فشلت مزامنة النص الجديد مع القرص</translation>
    </message>
    <message>
        <source>Putting the new file in place of %1 failed</source>
        <translation>فشل وضع الملف الجديد مكان %1</translation>
    </message>
    <message>
        <source>Syncing the folder after putting the new file in place failed</source>
        <translation>فشلت مزامنة المجلد بعد وضع الملف الجديد في مكانه</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text failed</source>
        <translation>فشل الاحتفاظ بنسخة من النص السابق</translation>
    </message>
    <message>
        <source>Syncing the folder failed</source>
        <translation>فشلت مزامنة المجلد</translation>
    </message>
    <message>
        <source>Cutting the file to the new text&apos;s length failed</source>
        <translation>فشل قصّ الملف إلى طول النص الجديد</translation>
    </message>
    <message>
        <source>; the previous text is kept in %1</source>
        <translation>؛ النص السابق محفوظ في %1</translation>
    </message>
    <message>
        <source>Reading the previous text from %1 failed</source>
        <translation>فشلت قراءة النص السابق من %1</translation>
    </message>
    <message>
        <source>Putting the previous text back from %1 failed</source>
        <translation>فشلت استعادة النص السابق من %1</translation>
    </message>
    <message>
        <source>Removing %1 failed</source>
        <translation>فشلت إزالة %1</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text, %1, failed</source>
        <translation>فشلت إزالة نسخة النص السابق، %1</translation>
    </message>
    <message>
        <source>Syncing the folder after removing %1 failed</source>
        <translation>فشلت مزامنة المجلد بعد إزالة %1</translation>
    </message>
    <message>
        <source>Syncing the folder of the backup failed</source>
        <translation>فشلت مزامنة مجلد النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>%1 holds the previous text of a save that was cut short: look at it, then put it back (open the file again to be asked) or remove it. Nothing was changed</source>
        <translation>يحوي %1 النص السابق لعملية حفظ انقطعت: راجعه، ثم استعده (افتح الملف مرة أخرى ليُطرح عليك السؤال) أو احذفه. لم يتغير شيء</translation>
    </message>
    <message>
        <source>Keeping a copy of the previous text in %1 failed</source>
        <translation>فشل الاحتفاظ بنسخة من النص السابق في %1</translation>
    </message>
</context>
<context>
    <name>stampwright::ServerErrors</name>
    <message>
        <source>it does not start with sftp://, ftps:// or ftp://</source>
        <translation>لا يبدأ بـ sftp:// أو ftps:// أو ftp://</translation>
    </message>
    <message>
        <source>it names no file on the server</source>
        <translation>لا يحدّد أي ملف على الخادم</translation>
    </message>
    <message>
        <source>it holds a password; leave it out, it is asked for when needed</source>
        <translation>يحوي كلمة مرور؛ احذفها، فستُطلب عند الحاجة</translation>
    </message>
    <message>
        <source>its user name is not valid</source>
        <translation>اسم المستخدم فيه غير صالح</translation>
    </message>
    <message>
        <source>its host is not valid</source>
        <translation>المضيف فيه غير صالح</translation>
    </message>
    <message>
        <source>its port is not a number from 1 to 65535</source>
        <translation>المنفذ فيه ليس عددًا من 1 إلى 65535</translation>
    </message>
    <message>
        <source>its path is not valid</source>
        <translation>المسار فيه غير صالح</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>Could not save %1</source>
        <translation>تعذّر حفظ %1</translation>
    </message>
    <message>
        <source>Could not put the previous text back into %1</source>
        <translation>تعذّرت إعادة النص السابق إلى %1</translation>
    </message>
    <message>
        <source>Could not remove the copy of the previous text of %1</source>
        <translation>تعذّر حذف نسخة النص السابق من %1</translation>
    </message>
    <message>
        <source>the server&apos;s host key has changed! Someone could be intercepting the connection (a man-in-the-middle attack), or the server&apos;s key was replaced. The connection was refused; if the new key is right, remove the old one from your known hosts</source>
        <translation>تغيّر مفتاح المضيف الخاص بالخادم! قد يكون أحدهم يعترض الاتصال (هجوم الوسيط)، أو استُبدل مفتاح الخادم. رُفض الاتصال؛ إن كان المفتاح الجديد صحيحًا فاحذف القديم من مضيفيك المعروفين</translation>
    </message>
    <message>
        <source>the server refused the login</source>
        <translation>رفض الخادم تسجيل الدخول</translation>
    </message>
    <message>
        <source>the server&apos;s certificate could not be verified, so the connection was refused</source>
        <translation>تعذّر التحقق من شهادة الخادم، لذا رُفض الاتصال</translation>
    </message>
    <message>
        <source>the file is not on the server</source>
        <translation>الملف غير موجود على الخادم</translation>
    </message>
    <message>
        <source>the file on the server was changed by someone else</source>
        <translation>غيّر شخص آخر الملف الموجود على الخادم</translation>
    </message>
    <message>
        <source>the connection was lost while the file on the server was being replaced, and it could not be told whether it was: check the file on the server</source>
        <translation>انقطع الاتصال أثناء استبدال الملف على الخادم، وتعذّر معرفة ما إذا كان قد استُبدل: تحقّق من الملف على الخادم</translation>
    </message>
    <message>
        <source>the file on the server is as it was</source>
        <translation>الملف الموجود على الخادم كما كان</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>what could not be done: why</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server takes only keys, and took none of yours for user %1; check the user name, and that your public key is on the server</source>
        <translation>لا يقبل الخادم إلا المفاتيح، ولم يقبل أيًّا من مفاتيحك للمستخدم %1؛ تحقق من اسم المستخدم، ومن وجود مفتاحك العام على الخادم</translation>
    </message>
    <message>
        <source>the server did not accept the password or key for user %1; check the user name and the password, or that your public key is on the server</source>
        <translation>لم يقبل الخادم كلمة المرور أو المفتاح للمستخدم %1؛ تحقق من اسم المستخدم وكلمة المرور، أو من وجود مفتاحك العام على الخادم</translation>
    </message>
    <message>
        <source>the server gave up after too many failed logins, perhaps because ssh offered it too many keys; name the one to use with IdentityFile and IdentitiesOnly in your ssh configuration</source>
        <translation>توقف الخادم بعد محاولات دخول فاشلة كثيرة، ربما لأن ssh عرض عليه مفاتيح كثيرة؛ حدِّد المفتاح المطلوب باستخدام IdentityFile وIdentitiesOnly في إعدادات ssh</translation>
    </message>
    <message>
        <source>nothing answers on port %1 of %2; check the address and its port</source>
        <translation>لا شيء يجيب على المنفذ %1 في %2؛ تحقق من العنوان ومنفذه</translation>
    </message>
    <message>
        <source>the server did not answer in time; check the address, and that the server is on and can be reached from here</source>
        <translation>لم يُجب الخادم في الوقت المناسب؛ تحقق من العنوان، ومن أن الخادم يعمل ويمكن الوصول إليه من هنا</translation>
    </message>
    <message>
        <source>no server of the name %1 is known; check how it is spelled</source>
        <translation>لا يُعرف خادم باسم %1؛ تحقق من كتابته</translation>
    </message>
    <message>
        <source>the server&apos;s host key could not be verified, so the connection was refused</source>
        <translation>تعذّر التحقق من مفتاح مضيف الخادم، لذا رُفض الاتصال</translation>
    </message>
    <message>
        <source>the network has no way to the server; check your connection</source>
        <translation>لا توجد في الشبكة طريق إلى الخادم؛ تحقق من اتصالك</translation>
    </message>
    <message>
        <source>the server closed the connection before the login</source>
        <translation>أغلق الخادم الاتصال قبل تسجيل الدخول</translation>
    </message>
    <message>
        <source>ssh does not use the key %1, since others may read it; make it readable to you alone with chmod 600</source>
        <translation>لا يستخدم ssh المفتاح %1 لأن غيرك قد يقرؤه؛ اجعله مقروءًا لك وحدك باستخدام chmod 600</translation>
    </message>
    <message>
        <source>ssh cannot read the key file %1</source>
        <translation>لا يستطيع ssh قراءة ملف المفتاح %1</translation>
    </message>
    <message>
        <source>the server ended the connection</source>
        <translation>أنهى الخادم الاتصال</translation>
    </message>
    <message>
        <source>%1, and the file on the server is as it was</source>
        <translation>%1، والملف على الخادم كما كان</translation>
    </message>
</context>
<context>
    <name>stampwright::TArticleModel</name>
    <message>
        <source>Datetime</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>وقت Unix</translation>
    </message>
    <message>
        <source>+ data string</source>
        <translation>+ سلسلة البيانات</translation>
    </message>
</context>
<context>
    <name>stampwright::TChangedBar</name>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>دمج تغييراتي (&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>إعادة التحميل (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep Mine</source>
        <translation>الإبقاء على نسختي (&amp;K)</translation>
    </message>
    <message>
        <source>Makes your date changes again in the file as the other program left it</source>
        <translation>يعيد تطبيق تغييراتك على التواريخ في الملف كما تركه البرنامج الآخر</translation>
    </message>
    <message>
        <source>Loads the file as the other program left it; your unsaved changes go</source>
        <translation>يحمّل الملف كما تركه البرنامج الآخر؛ وتضيع تغييراتك غير المحفوظة</translation>
    </message>
    <message>
        <source>Keeps the list as it is; saving it asks before it overwrites the file</source>
        <translation>يُبقي القائمة كما هي؛ وعند حفظها يُسأل قبل الكتابة فوق الملف</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>تغيّر الملف</translation>
    </message>
</context>
<context>
    <name>stampwright::TFileFlow</name>
    <message>
        <source>(the article on line %1 of %2 when the changes were made)</source>
        <translation>(المقال في السطر %1 من %2 عند إجراء التغييرات)</translation>
    </message>
</context>
<context>
    <name>stampwright::TFindBar</name>
    <message>
        <source>F&amp;ind:</source>
        <translation>بحث (&amp;I):</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>السابق (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>التالي (&amp;N)</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>إغلاق شريط البحث</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>جارٍ البحث…</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>نتيجة مطابقة واحدة</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Empties the find field</source>
        <translation>يُفرغ حقل البحث</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>النتائج المطابقة</translation>
    </message>
    <message>
        <source>Goes to the previous matching article</source>
        <translation>ينتقل إلى المقالة المطابقة السابقة</translation>
    </message>
    <message>
        <source>Goes to the next matching article</source>
        <translation>ينتقل إلى المقالة المطابقة التالية</translation>
    </message>
    <message>
        <source>Find bar</source>
        <translation>شريط البحث</translation>
    </message>
    <message numerus="yes">
        <source>%1 matches</source>
        <translation>
            <numerusform>لا توجد نتائج مطابقة</numerusform>
            <numerusform>نتيجة مطابقة واحدة</numerusform>
            <numerusform>نتيجتان مطابقتان</numerusform>
            <numerusform>%1 نتائج مطابقة</numerusform>
            <numerusform>%1 نتيجةً مطابقة</numerusform>
            <numerusform>%1 نتيجة مطابقة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TForm1</name>
    <message>
        <source>The date/time format you have entered is not valid.</source>
        <translation>تنسيق التاريخ/الوقت الذي أدخلته غير صالح.</translation>
    </message>
    <message>
        <source>A line of the file could not be read, so the list cannot be put in order. Correct the file and load it again.</source>
        <translation>تعذّرت قراءة سطر من الملف، لذا لا يمكن ترتيب القائمة. صحّح الملف ثم حمّله مرة أخرى.</translation>
    </message>
    <message>
        <source>Changes 1 article: its new date is %1.</source>
        <translation>سيشمل التغيير مقالة واحدة: تاريخها الجديد هو %1.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>&amp;Load news.txt</source>
        <translation>تحميل news.txt (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>حفظ (&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ باسم (&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إنهاء (&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة التنفيذ (&amp;R)</translation>
    </message>
    <message>
        <source>S&amp;hift dates…</source>
        <translation>إزاحة التواريخ (&amp;H)…</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>بحث (&amp;F)…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>البحث عن التالي (&amp;N)</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>البحث عن السابق (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير (&amp;E)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>Help, etc</source>
        <translation>المساعدة وغيرها</translation>
    </message>
    <message>
        <source> Debug stuff : Convert: </source>
        <translation> أدوات التنقيح: تحويل: </translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>to &amp;unix time</source>
        <translation>إلى وقت Unix (&amp;U)</translation>
    </message>
    <message>
        <source>unix value</source>
        <translation>قيمة Unix</translation>
    </message>
    <message>
        <source>Unix value</source>
        <translation>قيمة Unix</translation>
    </message>
    <message>
        <source>Unix time</source>
        <translation>وقت Unix</translation>
    </message>
    <message>
        <source>to &amp;datetime</source>
        <translation>إلى التاريخ والوقت (&amp;D)</translation>
    </message>
    <message>
        <source>Date / time</source>
        <translation>التاريخ / الوقت</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>Freeware written by %1: %2</source>
        <translation>برنامج مجاني من تأليف %1: %2</translation>
    </message>
    <message>
        <source>Change date</source>
        <translation>تغيير التاريخ</translation>
    </message>
    <message>
        <source>Edit date/time
For example: %1</source>
        <translation>تحرير التاريخ/الوقت
مثال: %1</translation>
    </message>
    <message>
        <source>Enter it like %1</source>
        <translation>أدخل التاريخ بهذا الشكل: %1</translation>
    </message>
    <message>
        <source>The date is outside the range that a news file can hold.</source>
        <translation>التاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</translation>
    </message>
    <message>
        <source>A news file holds dates from %1 to %2.</source>
        <translation>يستوعب ملف الأخبار التواريخ من %1 إلى %2.</translation>
    </message>
    <message>
        <source>Set to now</source>
        <translation>الضبط على الوقت الحالي</translation>
    </message>
    <message>
        <source>Shift dates</source>
        <translation>إزاحة التواريخ</translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold.</source>
        <translation>ستحصل مقالة واحدة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</translation>
    </message>
    <message>
        <source>The first is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>أولاها في الصف %1، وسيصبح تاريخها %2. يستوعب ملف الأخبار التواريخ من %3 إلى %4. لم يُغيَّر أي شيء.</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Reading… %1 of %2 MiB</source>
        <translation>جارٍ القراءة… %1 من %2 MiB</translation>
    </message>
    <message>
        <source>No application could be started to open &quot;%1&quot;.</source>
        <translation>تعذّر تشغيل أي تطبيق لفتح «%1».</translation>
    </message>
    <message>
        <source>Open the file in a text editor of your choice.</source>
        <translation>افتح الملف في محرر نصوص من اختيارك.</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read. Correct that line and load the file again.</source>
        <translation>هذه القائمة غير مكتملة: تعذّرت قراءة السطر %1 من %2. صحّح ذلك السطر ثم حمّل الملف مرة أخرى.</translation>
    </message>
    <message>
        <source>Saved; no backup: %1</source>
        <translation>حُفظ دون نسخة احتياطية: %1</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>فتح الملفات الأخيرة (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvel Stampwright</source>
        <translation>حول Quorvel Stampwright (&amp;A)</translation>
    </message>
    <message>
        <source>About Quorvel Stampwright</source>
        <translation>حول Quorvel Stampwright</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;Changes the publication dates of the articles in a Quorvel news file.&lt;/p&gt;&lt;p&gt;Freeware: free of charge and unsupported, with no promise or warranty of any kind. You may use it and pass it on freely, at your own risk.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvel Stampwright %1&lt;/h3&gt;&lt;p&gt;يغيّر تواريخ نشر المقالات في ملف أخبار Quorvel.&lt;/p&gt;&lt;p&gt;برنامج مجاني: بلا مقابل وغير مدعوم، ولا يأتي مع أي وعد أو ضمان من أي نوع. يمكنك استخدامه وتوزيعه بحرية، على مسؤوليتك الخاصة.&lt;/p&gt;&lt;p&gt;%2&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Reading… %1 articles</source>
        <translation>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
            <numerusform>جارٍ القراءة… المقالات: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (مفقود)</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>مسح القائمة (&amp;C)</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>Article menu</source>
        <translation>قائمة المقالة</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>No file loaded</source>
        <translation>لم يُحمَّل أي ملف</translation>
    </message>
    <message>
        <source>The number of articles, or how far a load has come</source>
        <translation>عدد المقالات، أو مدى تقدّم التحميل</translation>
    </message>
    <message>
        <source>Size grip</source>
        <translation>مقبض تغيير الحجم</translation>
    </message>
    <message>
        <source>Drag to resize the window</source>
        <translation>اسحب لتغيير حجم النافذة</translation>
    </message>
    <message>
        <source>Opens a news file and lists its articles</source>
        <translation>يفتح ملف أخبار ويعرض مقالاته</translation>
    </message>
    <message>
        <source>Writes the changed dates back to the file</source>
        <translation>يكتب التواريخ المغيّرة في الملف</translation>
    </message>
    <message>
        <source>The loaded file</source>
        <translation>الملف المحمَّل</translation>
    </message>
    <message>
        <source>Press Enter or double-click to change the date of an article</source>
        <translation>اضغط Enter أو انقر نقرًا مزدوجًا لتغيير تاريخ مقالة</translation>
    </message>
    <message>
        <source>The Unix time of the date in Datetime</source>
        <translation>وقت Unix للتاريخ الموجود في «التاريخ والوقت»</translation>
    </message>
    <message>
        <source>Converts the date in Datetime to a Unix time</source>
        <translation>يحوّل التاريخ الموجود في «التاريخ والوقت» إلى وقت Unix</translation>
    </message>
    <message>
        <source>Converts the Unix time to a date</source>
        <translation>يحوّل وقت Unix إلى تاريخ</translation>
    </message>
    <message>
        <source>Vertical scroll bar</source>
        <translation>شريط التمرير العمودي</translation>
    </message>
    <message>
        <source>Horizontal scroll bar</source>
        <translation>شريط التمرير الأفقي</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stops reading the file and keeps the list as it was (Esc)</source>
        <translation>يوقف قراءة الملف ويُبقي القائمة كما كانت (Esc)</translation>
    </message>
    <message numerus="yes">
        <source>Changing the dates of %1 articles…</source>
        <translation>
            <numerusform>جارٍ تغيير تواريخ %1 مقالة…</numerusform>
            <numerusform>جارٍ تغيير تاريخ مقالة واحدة…</numerusform>
            <numerusform>جارٍ تغيير تاريخي مقالتين…</numerusform>
            <numerusform>جارٍ تغيير تواريخ %1 مقالات…</numerusform>
            <numerusform>جارٍ تغيير تواريخ %1 مقالةً…</numerusform>
            <numerusform>جارٍ تغيير تواريخ %1 مقالة…</numerusform>
        </translation>
    </message>
    <message>
        <source>R&amp;eload</source>
        <translation>إعادة التحميل (&amp;E)</translation>
    </message>
    <message>
        <source>Change &amp;date…</source>
        <translation>تغيير التاريخ (&amp;D)…</translation>
    </message>
    <message>
        <source>Set to no&amp;w</source>
        <translation>ضبط على الوقت الحالي (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>تراجع عن %1 (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إعادة تنفيذ %1 (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Time Zone</source>
        <translation>المنطقة الزمنية (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;UTC</source>
        <translation>UTC (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Other…</source>
        <translation>أخرى (&amp;O)…</translation>
    </message>
    <message>
        <source>The time zone the dates are shown and read in</source>
        <translation>المنطقة الزمنية التي تُعرض بها التواريخ وتُقرأ</translation>
    </message>
    <message>
        <source>&amp;This computer&apos;s zone (%1)</source>
        <translation>منطقة هذا الحاسوب (%1) (&amp;T)</translation>
    </message>
    <message>
        <source>There is no time zone %1.</source>
        <translation>لا توجد منطقة زمنية باسم %1.</translation>
    </message>
    <message>
        <source>The dates are shown in UTC.</source>
        <translation>تُعرض التواريخ بتوقيت UTC.</translation>
    </message>
    <message>
        <source>This system has no time-zone database, so only UTC is available.</source>
        <translation>لا توجد في هذا النظام قاعدة بيانات للمناطق الزمنية، لذا لا يتوفر سوى UTC.</translation>
    </message>
    <message>
        <source>This computer&apos;s time zone %1 is not in the time-zone database.</source>
        <translation>المنطقة الزمنية لهذا الحاسوب %1 غير موجودة في قاعدة بيانات المناطق الزمنية.</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>المنطقة الزمنية: %1</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: the clocks went from %3 to %4 (%5 to %6).</source>
        <translation>الوقت %1 غير موجود في %2: قُدِّمت الساعات من %3 إلى %4 (من %5 إلى %6).</translation>
    </message>
    <message>
        <source>%1 occurs twice in %2: the clocks went back from %3 to %4. Which moment is meant?</source>
        <translation>الوقت %1 يتكرر مرتين في %2: أُرجعت الساعات من %3 إلى %4. أي اللحظتين المقصودة؟</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض (&amp;V)</translation>
    </message>
    <message>
        <source>Nothing would change.</source>
        <translation>لن يتغيّر أي شيء.</translation>
    </message>
    <message>
        <source>The list is incomplete: a line of the file could not be read.</source>
        <translation>القائمة غير مكتملة: تعذّرت قراءة سطر من الملف.</translation>
    </message>
    <message>
        <source>Stops the save while the file is still as it was (Esc)</source>
        <translation>يوقف الحفظ ما دام الملف لا يزال كما كان (Esc)</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>جارٍ الحفظ…</translation>
    </message>
    <message>
        <source>This list is incomplete: line %1 of %2 could not be read (%3). Correct that line and load the file again.</source>
        <translation>هذه القائمة غير مكتملة: تعذّرت قراءة السطر %1 من %2 (%3). صحّح ذلك السطر ثم حمّل الملف مرة أخرى.</translation>
    </message>
    <message>
        <source>Saved, but %1</source>
        <translation>حُفظ، لكن %1</translation>
    </message>
    <message>
        <source>A line of the file could not be read when it was loaded, so the list is incomplete and cannot be saved. Correct the file and load it again.</source>
        <translation>تعذّرت قراءة سطر من الملف عند تحميله، لذا فالقائمة غير مكتملة ولا يمكن حفظها. صحّح الملف ثم حمّله مرة أخرى.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 مجلد.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link.</source>
        <translation>%1 رابط رمزي.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ليس ملفًا عاديًا.</translation>
    </message>
    <message>
        <source>%1 could not be made (%2).</source>
        <translation>تعذّر إنشاء %1 (%2).</translation>
    </message>
    <message>
        <source>Cannot save empty list</source>
        <translation>لا يمكن حفظ قائمة فارغة</translation>
    </message>
    <message>
        <source>The save was stopped; the file is as it was.</source>
        <translation>أُوقف الحفظ؛ الملف كما كان.</translation>
    </message>
    <message>
        <source>The new text was already in place when the save was to stop: the file is saved.</source>
        <translation>عندما طُلب إيقاف الحفظ كان النص الجديد قد وُضع في مكانه بالفعل: الملف محفوظ.</translation>
    </message>
    <message>
        <source>Saving… the window closes once the file is saved.</source>
        <translation>جارٍ الحفظ… ستُغلق النافذة بعد حفظ الملف.</translation>
    </message>
    <message>
        <source>&amp;Open from Server…</source>
        <translation>فتح من خادم (&amp;O)…</translation>
    </message>
    <message>
        <source>Open from Server</source>
        <translation>فتح من خادم</translation>
    </message>
    <message>
        <source>Address of the news file, as sftp://user@server/folder/news.txt or ftps://user@server/folder/news.txt:</source>
        <translation>عنوان ملف الأخبار، مثل sftp://user@server/folder/news.txt أو ftps://user@server/folder/news.txt:</translation>
    </message>
    <message>
        <source>Putting the previous text back… the window closes once it is in the file.</source>
        <translation>جارٍ استعادة النص السابق… ستُغلق النافذة بعد أن يصبح في الملف.</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text… the window closes once it is gone.</source>
        <translation>جارٍ حذف نسخة النص السابق… ستُغلق النافذة بعد حذفها.</translation>
    </message>
    <message>
        <source>Putting the previous text back…</source>
        <translation>جارٍ استعادة النص السابق…</translation>
    </message>
    <message>
        <source>Removing the copy of the previous text…</source>
        <translation>جارٍ حذف نسخة النص السابق…</translation>
    </message>
    <message>
        <source>The password was taken out of the address: an address is shown and remembered, so it never holds one. Type the password when the server asks for it.</source>
        <translation>أُزيلت كلمة المرور من العنوان: يُعرض العنوان ويُحفظ، لذا لا يحتوي أبدًا على كلمة مرور. اكتب كلمة المرور عندما يطلبها الخادم.</translation>
    </message>
    <message>
        <source>That address cannot be opened: %1. Correct it and try again.</source>
        <translation>تعذّر فتح هذا العنوان: %1. صحّحه وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>جارٍ الاتصال بـ %1…</translation>
    </message>
    <message>
        <source>Logging in…</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
    <message>
        <source>Saving %1 on %2…</source>
        <translation>جارٍ حفظ %1 على %2…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>جارٍ قراءة %1…</translation>
    </message>
    <message>
        <source>Reading %1: %2 of %3 MiB</source>
        <translation>جارٍ قراءة %1: %2 من %3 MiB</translation>
    </message>
    <message>
        <source>Your date changes were merged into the file as it is now. Check them and save.</source>
        <translation>دُمجت تغييرات التاريخ التي أجريتها في الملف كما هو الآن. راجعها ثم احفظ.</translation>
    </message>
    <message>
        <source>Line %1 of %2 could not be read.</source>
        <translation>تعذّرت قراءة السطر %1 من %2.</translation>
    </message>
    <message>
        <source>Your changes were not merged: the lines from there on would be lost. Correct that line and merge again.</source>
        <translation>لم تُدمج تغييراتك: كانت الأسطر من ذلك السطر فصاعدًا ستُفقد. صحّح ذلك السطر ثم ادمج مرة أخرى.</translation>
    </message>
    <message>
        <source>Merge my changes</source>
        <translation>دمج تغييراتي</translation>
    </message>
    <message>
        <source>The save failed; the file is as it was.</source>
        <translation>فشل الحفظ؛ الملف كما كان.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>حُفظ %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program.</source>
        <translation>غيّر برنامج آخر %1.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: the same articles, with other dates or in another order.</source>
        <translation>غيّر برنامج آخر %1: المقالات نفسها، بتواريخ أخرى أو بترتيب آخر.</translation>
    </message>
    <message>
        <source>1 article added</source>
        <translation>أُضيفت مقالة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n articles added</source>
        <translation>
            <numerusform>لم تُضف أي مقالة</numerusform>
            <numerusform>أُضيفت مقالة واحدة</numerusform>
            <numerusform>أُضيفت مقالتان</numerusform>
            <numerusform>أُضيفت %n مقالات</numerusform>
            <numerusform>أُضيفت %n مقالة</numerusform>
            <numerusform>أُضيفت %n مقالة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2.</source>
        <translation>غيّر برنامج آخر %1: %2.</translation>
    </message>
    <message>
        <source>1 article removed</source>
        <translation>حُذفت مقالة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n articles removed</source>
        <translation>
            <numerusform>لم تُحذف أي مقالة</numerusform>
            <numerusform>حُذفت مقالة واحدة</numerusform>
            <numerusform>حُذفت مقالتان</numerusform>
            <numerusform>حُذفت %n مقالات</numerusform>
            <numerusform>حُذفت %n مقالة</numerusform>
            <numerusform>حُذفت %n مقالة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 removed</source>
        <translation>حُذفت واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n removed</source>
        <translation>
            <numerusform>لم تُحذف أي واحدة</numerusform>
            <numerusform>حُذفت واحدة</numerusform>
            <numerusform>حُذفت اثنتان</numerusform>
            <numerusform>حُذفت %n</numerusform>
            <numerusform>حُذفت %n</numerusform>
            <numerusform>حُذفت %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was changed by another program: %2, %3.</source>
        <translation>غيّر برنامج آخر %1: %2، %3.</translation>
    </message>
    <message>
        <source>%1 was changed on the server.</source>
        <translation>تغيّر %1 على الخادم.</translation>
    </message>
    <message>
        <source>The unsaved changes could not be restored: they no longer fit the file.</source>
        <translation>تعذّرت استعادة التغييرات غير المحفوظة: لم تعد تطابق الملف.</translation>
    </message>
    <message>
        <source>Stops the merge and keeps the list as it was (Esc)</source>
        <translation>يوقف الدمج ويُبقي القائمة كما كانت (Esc)</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes…</source>
        <translation>جارٍ قراءة %1 لدمج تغييراتك…</translation>
    </message>
    <message>
        <source>Reading %1 to merge your changes… %2 of %3 MiB</source>
        <translation>جارٍ قراءة %1 لدمج تغييراتك… %2 من %3 MiB</translation>
    </message>
    <message numerus="yes">
        <source>Reading %1 to merge your changes… %2 articles</source>
        <translation>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
            <numerusform>جارٍ قراءة %1 لدمج تغييراتك… المقالات: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>The merge was stopped; the list is as it was.</source>
        <translation>أُوقف الدمج؛ القائمة كما كانت.</translation>
    </message>
    <message numerus="yes">
        <source>%1 items in news.txt</source>
        <translation>
            <numerusform>لا توجد عناصر في news.txt</numerusform>
            <numerusform>عنصر واحد في news.txt</numerusform>
            <numerusform>عنصران في news.txt</numerusform>
            <numerusform>%1 عناصر في news.txt</numerusform>
            <numerusform>%1 عنصرًا في news.txt</numerusform>
            <numerusform>%1 عنصر في news.txt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 items in %2</source>
        <translation>
            <numerusform>لا توجد عناصر في %2</numerusform>
            <numerusform>عنصر واحد في %2</numerusform>
            <numerusform>عنصران في %2</numerusform>
            <numerusform>%1 عناصر في %2</numerusform>
            <numerusform>%1 عنصرًا في %2</numerusform>
            <numerusform>%1 عنصر في %2</numerusform>
        </translation>
    </message>
    <message>
        <source>1 article would get a date outside the range that a news file can hold: row %1.</source>
        <translation>ستحصل مقالة واحدة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه، وهي في الصف %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold, the first at row %2.</source>
        <translation>
            <numerusform>لن تحصل أي مقالة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه (الصف %2).</numerusform>
            <numerusform>ستحصل مقالة واحدة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه، وهي في الصف %2.</numerusform>
            <numerusform>ستحصل مقالتان على تاريخين خارج النطاق الذي يمكن لملف الأخبار استيعابه، أولاهما في الصف %2.</numerusform>
            <numerusform>ستحصل %1 مقالات على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه، أولاها في الصف %2.</numerusform>
            <numerusform>ستحصل %1 مقالةً على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه، أولاها في الصف %2.</numerusform>
            <numerusform>ستحصل %1 مقالة على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه، أولاها في الصف %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Changes %1 articles: the new dates run from %2 to %3.</source>
        <translation>
            <numerusform>لن يشمل التغيير أي مقالة: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
            <numerusform>سيشمل التغيير مقالة واحدة: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
            <numerusform>سيشمل التغيير مقالتين: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
            <numerusform>سيشمل التغيير %1 مقالات: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
            <numerusform>سيشمل التغيير %1 مقالةً: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
            <numerusform>سيشمل التغيير %1 مقالة: تمتد التواريخ الجديدة من %2 إلى %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 articles would get a date outside the range that a news file can hold.</source>
        <translation>
            <numerusform>لن تحصل أي مقالة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
            <numerusform>ستحصل مقالة واحدة على تاريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
            <numerusform>ستحصل مقالتان على تاريخين خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
            <numerusform>ستحصل %1 مقالات على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
            <numerusform>ستحصل %1 مقالةً على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
            <numerusform>ستحصل %1 مقالة على تواريخ خارج النطاق الذي يمكن لملف الأخبار استيعابه.</numerusform>
        </translation>
    </message>
    <message>
        <source>It is row %1, which would be dated %2. A news file holds dates from %3 to %4. Nothing was changed.</source>
        <translation>وهي في الصف %1، وسيصبح تاريخها %2. يستوعب ملف الأخبار التواريخ من %3 إلى %4. لم يُغيَّر أي شيء.</translation>
    </message>
</context>
<context>
    <name>stampwright::TIncompleteBar</name>
    <message>
        <source>Open in &amp;Text Editor</source>
        <translation>فتح في محرر نصوص (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>إعادة التحميل (&amp;R)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Opens the file in your desktop&apos;s text editor, to correct the line</source>
        <translation>يفتح الملف في محرر النصوص الخاص بسطح المكتب لتصحيح السطر</translation>
    </message>
    <message>
        <source>Loads the file again</source>
        <translation>يحمّل الملف مرة أخرى</translation>
    </message>
    <message>
        <source>Incomplete list</source>
        <translation>قائمة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>stampwright::TListView</name>
    <message>
        <source>Articles</source>
        <translation>المقالات</translation>
    </message>
</context>
<context>
    <name>stampwright::TMergeConflictsDialog</name>
    <message>
        <source>Merge My Changes</source>
        <translation>دمج تغييراتي</translation>
    </message>
    <message numerus="yes">
        <source>%n of your date changes could not be merged into &quot;%1&quot; as it is now without a guess. Choose which date each article keeps.</source>
        <translation>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
            <numerusform>تعذّر دمج تغييرات التاريخ (%n) في &quot;%1&quot; بحالته الحالية دون تخمين. اختر التاريخ الذي يحتفظ به كل مقال.</numerusform>
        </translation>
    </message>
    <message>
        <source>Article</source>
        <translation>المقال</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>Mine</source>
        <translation>تاريخي</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>تاريخهم</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
            <numerusform>و%n غيرها</numerusform>
        </translation>
    </message>
    <message>
        <source>gone</source>
        <translation>محذوف</translation>
    </message>
    <message>
        <source>Use Mine</source>
        <translation>استخدام تاريخي</translation>
    </message>
    <message>
        <source>Use Theirs</source>
        <translation>استخدام تاريخهم</translation>
    </message>
    <message>
        <source>Before: %1. Mine: %2. Theirs: %3.</source>
        <translation>قبل: %1. تاريخي: %2. تاريخهم: %3.</translation>
    </message>
    <message>
        <source>Use Mine for %1</source>
        <translation>استخدام تاريخي لـ %1</translation>
    </message>
    <message>
        <source>Use Theirs for %1</source>
        <translation>استخدام تاريخهم لـ %1</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the article is gone.</source>
        <translation>&quot;استخدام تاريخي&quot; غير متاح: المقال لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>Use Mine is not offered: the text appears more than once.</source>
        <translation>&quot;استخدام تاريخي&quot; غير متاح: النص يظهر أكثر من مرة.</translation>
    </message>
    <message>
        <source>Use &amp;Mine for All</source>
        <translation>استخدام تاريخي للكل (&amp;M)</translation>
    </message>
    <message>
        <source>Use &amp;Theirs for All</source>
        <translation>استخدام تاريخهم للكل (&amp;T)</translation>
    </message>
</context>
<context>
    <name>stampwright::TQtDialogs</name>
    <message>
        <source>Save the changes to %1?</source>
        <translation>هل تريد حفظ التغييرات في %1؟</translation>
    </message>
    <message>
        <source>The changed dates are lost if you don&apos;t save them.</source>
        <translation>ستضيع التواريخ التي غيّرتها إن لم تحفظها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been removed or renamed by another program since it was loaded.</source>
        <translation>أزال برنامج آخر «%1» أو غيّر اسمه منذ تحميله.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed by another program since it was loaded.</source>
        <translation>غيّر برنامج آخر «%1» منذ تحميله.</translation>
    </message>
    <message>
        <source>Overwrite it with the list shown here? The other program&apos;s changes would be lost.</source>
        <translation>هل تريد الكتابة فوقه بالقائمة المعروضة هنا؟ ستضيع تغييرات البرنامج الآخر.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>الكتابة فوقه (&amp;O)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>The previous version of &quot;%1&quot; cannot be kept: its backup &quot;%2&quot; could not be made.</source>
        <translation>لا يمكن الاحتفاظ بالإصدار السابق من «%1»: تعذّر إنشاء نسخته الاحتياطية «%2».</translation>
    </message>
    <message>
        <source>Save anyway? The previous version would be lost.</source>
        <translation>هل تريد الحفظ على أي حال؟ سيضيع الإصدار السابق.</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>حفظ دون نسخة احتياطية (&amp;W)</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was cut short while it wrote into the file, which may hold part of the new text. Its previous text is kept in &quot;%2&quot;.</source>
        <translation>انقطع حفظ «%1» أثناء الكتابة في الملف، وقد يحوي الملف جزءًا من النص الجديد. النص السابق محفوظ في «%2».</translation>
    </message>
    <message>
        <source>Put the previous text back into the file and read it again?</source>
        <translation>هل تريد استعادة النص السابق إلى الملف وقراءته مرة أخرى؟</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>استعادة (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Discard the Copy</source>
        <translation>التخلص من النسخة (&amp;D)</translation>
    </message>
    <message>
        <source>Decide &amp;Later</source>
        <translation>اتخاذ القرار لاحقًا (&amp;L)</translation>
    </message>
    <message>
        <source>The authenticity of the server %1 cannot be established: its key is not among the known hosts.</source>
        <translation>لا يمكن التحقق من هوية الخادم %1: مفتاحه ليس بين المضيفين المعروفين.</translation>
    </message>
    <message>
        <source>Its %1 key fingerprint is:
%2

Connect only if this is the fingerprint your server&apos;s administrator or hosting company gives for it.</source>
        <translation>بصمة مفتاحه %1 هي:
%2

لا تتصل إلا إذا كانت هذه هي البصمة التي يذكرها مسؤول خادمك أو شركة الاستضافة.</translation>
    </message>
    <message>
        <source>Connect &amp;Once</source>
        <translation>الاتصال مرة واحدة (&amp;O)</translation>
    </message>
    <message>
        <source>Connect and &amp;Remember</source>
        <translation>الاتصال وحفظ المفتاح (&amp;R)</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified: %2</source>
        <translation>تعذّر التحقق من شهادة %1: %2</translation>
    </message>
    <message>
        <source>%1 uses plain FTP: your password and the file travel unencrypted, and anyone on the way can read them or change the file.</source>
        <translation>يستخدم %1 بروتوكول FTP العادي: تنتقل كلمة مرورك والملف دون تشفير، ويمكن لأي أحد على الطريق قراءتهما أو تغيير الملف.</translation>
    </message>
    <message>
        <source>Use an sftp:// or ftps:// address if the server offers one.</source>
        <translation>استخدم عنوان sftp:// أو ftps:// إن كان الخادم يوفّره.</translation>
    </message>
    <message>
        <source>Connect &amp;Unencrypted</source>
        <translation>الاتصال دون تشفير (&amp;U)</translation>
    </message>
    <message>
        <source>The server of %1 cannot put the new file in the old one&apos;s place in one step: for a moment, the site may find no news file.</source>
        <translation>لا يستطيع خادم %1 وضع الملف الجديد مكان القديم في خطوة واحدة: قد لا يجد الموقع ملف أخبار للحظة.</translation>
    </message>
    <message>
        <source>Save anyway?</source>
        <translation>هل تريد الحفظ على أي حال؟</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>الحفظ على أي حال (&amp;S)</translation>
    </message>
    <message>
        <source>Another certificate of this server is trusted now, with the fingerprint:
%1
Trusting this one replaces it. A server&apos;s certificate changes when it is renewed, but also when someone intercepts the connection.</source>
        <translation>تثق الآن بشهادة أخرى لهذا الخادم، بصمتها:
%1
الثقة بهذه الشهادة تستبدلها. تتغيّر شهادة الخادم عند تجديدها، ولكن أيضًا عندما يعترض أحدٌ الاتصال.</translation>
    </message>
    <message>
        <source>Its SHA-256 fingerprint is:
%1

Trust this certificate only if this is the fingerprint of your server&apos;s own certificate: once, until this window closes, or remembered for this server from now on.</source>
        <translation>بصمة SHA-256 الخاصة بها هي:
%1

لا تثق بهذه الشهادة إلا إذا كانت هذه بصمة شهادة خادمك نفسه: مرة واحدة حتى تُغلق هذه النافذة، أو مع حفظها لهذا الخادم من الآن فصاعدًا.</translation>
    </message>
    <message>
        <source>Trust &amp;Once</source>
        <translation>الوثوق مرة واحدة (&amp;O)</translation>
    </message>
    <message>
        <source>Trust and &amp;Remember</source>
        <translation>الوثوق وحفظ الشهادة (&amp;R)</translation>
    </message>
    <message>
        <source>Reload %1 and drop your unsaved date change?</source>
        <translation>هل تريد إعادة تحميل %1 وتجاهل تغيير التاريخ غير المحفوظ؟</translation>
    </message>
    <message numerus="yes">
        <source>Reload %1 and drop your %n unsaved date changes?</source>
        <translation>
            <numerusform>هل تريد إعادة تحميل %1؟</numerusform>
            <numerusform>هل تريد إعادة تحميل %1 وتجاهل تغيير التاريخ غير المحفوظ؟</numerusform>
            <numerusform>هل تريد إعادة تحميل %1 وتجاهل تغييري التاريخ غير المحفوظين؟</numerusform>
            <numerusform>هل تريد إعادة تحميل %1 وتجاهل %n تغييرات غير محفوظة في التواريخ؟</numerusform>
            <numerusform>هل تريد إعادة تحميل %1 وتجاهل %n تغييرًا غير محفوظ في التواريخ؟</numerusform>
            <numerusform>هل تريد إعادة تحميل %1 وتجاهل %n تغيير غير محفوظ في التواريخ؟</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>إعادة التحميل (&amp;R)</translation>
    </message>
    <message>
        <source>Restore them? They come back unsaved, and can be undone.</source>
        <translation>هل تريد استعادتها؟ ستعود غير محفوظة، ويمكن التراجع عنها.</translation>
    </message>
    <message>
        <source>Their record was cut off as it was written, so none of them is restored.</source>
        <translation>انقطع سجلّها أثناء كتابته، لذا لن يُستعاد أيٌّ منها.</translation>
    </message>
    <message>
        <source>Their record is damaged or does not fit the file, so none of them is restored.</source>
        <translation>سجلّها تالف أو لا يطابق الملف، لذا لن يُستعاد أيٌّ منها.</translation>
    </message>
    <message>
        <source>&amp;Restore My Changes</source>
        <translation>استعادة تغييراتي (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>تجاهل (&amp;D)</translation>
    </message>
    <message>
        <source>Keep for &amp;Later</source>
        <translation>الاحتفاظ بها لوقت لاحق (&amp;L)</translation>
    </message>
    <message>
        <source>Changes to &quot;%1&quot; had not been saved when %2 last ended.</source>
        <translation>لم تكن التغييرات على «%1» محفوظة عندما أُغلق %2 آخر مرة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed on the server since it was loaded.</source>
        <translation>تغيّر &quot;%1&quot; على الخادم منذ تحميله.</translation>
    </message>
    <message>
        <source>Merge your date changes into the file as it is now? Overwriting it with the list shown here would lose the other changes.</source>
        <translation>دمج تغييرات التاريخ في الملف بحالته الحالية؟ الكتابة فوقه بالقائمة المعروضة هنا ستُضيع التغييرات الأخرى.</translation>
    </message>
    <message>
        <source>&amp;Merge My Changes</source>
        <translation>دمج تغييراتي (&amp;M)</translation>
    </message>
    <message>
        <source>The file has changed since. Restore them into it as it is now? Any that no longer fit are shown to you first; they come back unsaved, and can be undone.</source>
        <translation>تغيّر الملف منذ ذلك الحين. هل تريد استعادتها في الملف كما هو الآن؟ تُعرض عليك أولًا التغييرات التي لم تعد تناسبه؛ وتعود غير محفوظة ويمكن التراجع عنها.</translation>
    </message>
</context>
<context>
    <name>stampwright::TSaveNoteBar</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Save note</source>
        <translation>ملاحظة الحفظ</translation>
    </message>
</context>
<context>
    <name>stampwright::TShiftDialog</name>
    <message>
        <source>Shift dates</source>
        <translation>إزاحة التواريخ</translation>
    </message>
    <message>
        <source>Move the date of the selected article by:</source>
        <translation>أزِح تاريخ المقالة المحدّدة بمقدار:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>أيام (&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Hours:</source>
        <translation>ساعات (&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>دقائق (&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>ثوانٍ (&amp;S):</translation>
    </message>
    <message>
        <source>Negative numbers move the dates back.</source>
        <translation>تُرجِع الأعداد السالبة التواريخ إلى الوراء.</translation>
    </message>
    <message numerus="yes">
        <source>Move the dates of the %1 selected articles by:</source>
        <translation>
            <numerusform>أزِح تواريخ المقالات المحدّدة بمقدار:</numerusform>
            <numerusform>أزِح تاريخ المقالة المحدّدة بمقدار:</numerusform>
            <numerusform>أزِح تاريخَي المقالتين المحدّدتين بمقدار:</numerusform>
            <numerusform>أزِح تواريخ %1 مقالات محدّدة بمقدار:</numerusform>
            <numerusform>أزِح تواريخ %1 مقالةً محدّدةً بمقدار:</numerusform>
            <numerusform>أزِح تواريخ %1 مقالة محدّدة بمقدار:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stampwright::TSshQuestionText</name>
    <message>
        <source>The passphrase did not unlock the key %1. Type it again, or cancel.</source>
        <translation>لم تفتح عبارة المرور المفتاح %1. اكتبها مرة أخرى، أو ألغِ.</translation>
    </message>
    <message>
        <source>To connect to %1, ssh needs the passphrase of your key %2.</source>
        <translation>للاتصال بـ %1، يحتاج ssh إلى عبارة مرور مفتاحك %2.</translation>
    </message>
    <message>
        <source>The security key %1 did not accept the PIN. Type it again, or cancel.</source>
        <translation>لم يقبل مفتاح الأمان %1 رمز PIN. اكتبه مرة أخرى، أو ألغِ.</translation>
    </message>
    <message>
        <source>To connect to %1, type the PIN of your security key %2.</source>
        <translation>للاتصال بـ %1، اكتب رمز PIN لمفتاح الأمان %2.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the password for user %2. Type it again, or cancel.</source>
        <translation>لم يقبل الخادم %1 كلمة مرور المستخدم %2. اكتبها مرة أخرى، أو ألغِ.</translation>
    </message>
    <message>
        <source>The server %1 asks for the password of user %2.</source>
        <translation>يطلب الخادم %1 كلمة مرور المستخدم %2.</translation>
    </message>
    <message>
        <source>The password of user %2 on %1 has expired: type the current one first.</source>
        <translation>انتهت صلاحية كلمة مرور المستخدم %2 على %1: اكتب الحالية أولًا.</translation>
    </message>
    <message>
        <source>Choose a new password for user %2 on %1.</source>
        <translation>اختر كلمة مرور جديدة للمستخدم %2 على %1.</translation>
    </message>
    <message>
        <source>Type the new password for user %2 on %1 once more.</source>
        <translation>اكتب كلمة المرور الجديدة للمستخدم %2 على %1 مرة أخرى.</translation>
    </message>
    <message>
        <source>The server %1 did not accept the answer for user %2. Answer again, or cancel.</source>
        <translation>لم يقبل الخادم %1 إجابة المستخدم %2. أجب مرة أخرى، أو ألغِ.</translation>
    </message>
    <message>
        <source>The server %1 asks user %2, in its own words:</source>
        <translation>يسأل الخادم %1 المستخدم %2 بكلماته هو:</translation>
    </message>
    <message>
        <source>That answer was not accepted. Try again, or cancel.</source>
        <translation>لم تُقبل تلك الإجابة. حاول مرة أخرى، أو ألغِ.</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks:</source>
        <translation>أثناء الاتصال بـ %1، يسأل ssh:</translation>
    </message>
    <message>
        <source>&amp;Allow</source>
        <translation>السماح (&amp;A)</translation>
    </message>
    <message>
        <source>Allow ssh to use your key %1 to connect to %2?</source>
        <translation>هل تسمح لـ ssh باستخدام مفتاحك %1 للاتصال بـ %2؟</translation>
    </message>
    <message>
        <source>The %1 host key of %2 differs from the one known for its IP address %3. Someone may be intercepting the connection.</source>
        <translation>يختلف مفتاح المضيف %1 للخادم %2 عن المعروف لعنوان IP الخاص به %3. ربما يعترض أحدهم الاتصال.</translation>
    </message>
    <message>
        <source>Connect &amp;Anyway</source>
        <translation>الاتصال على أي حال (&amp;A)</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh asks for your consent:</source>
        <translation>جارٍ الاتصال بـ %1: يطلب ssh موافقتك:</translation>
    </message>
    <message>
        <source>To connect to %1, touch your security key (its %2 key %3).</source>
        <translation>للاتصال بـ %1، المس مفتاح الأمان (مفتاحه %2 ‏%3).</translation>
    </message>
    <message>
        <source>Connecting to %1, ssh tells:</source>
        <translation>أثناء الاتصال بـ %1، يُخبر ssh:</translation>
    </message>
</context>
<context>
    <name>stampwright::TZoneDialog</name>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>&amp;Find a zone:</source>
        <translation>ابحث عن منطقة (&amp;F):</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
</TS>
