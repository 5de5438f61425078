/*
 * Builds the help text as a single translated string, with three values from the credits filled in
 * at the end. It holds no state: each call looks the text up again in the translators installed at
 * that moment and returns a fresh string. The text is laid out for a plain-text display, since its
 * line breaks are bare newlines and the contact stands in angle brackets, which a rich-text view
 * would collapse or take for a tag.
 */
#include "ui/help_text.h"

#include <QCoreApplication>

#include "ui/credits.h"

namespace stampwright {

// Called before InstallTranslations, this gives the English text; main installs the translations
// before it creates the window. The text quotes menu labels such as "View > Time Zone" and the
// --time-zone option by hand, so renaming one of them means editing it here and in the
// translations too.
QString HelpText() {
    // A free function has no tr(), so the context is spelled out. The joined literals are one
    // message and its lookup key: changing a single character leaves existing translations
    // unmatched, and the English shows. One arg() call fills all markers in a single pass, so a
    // "%2" inside an inserted value stays as it is. Values go to the markers in rising order, so a
    // translation may move them but must keep all three: without %2, the name would land in %3.
    return QCoreApplication::translate("stampwright::HelpText",
               "Quorvel Stampwright changes the date and time of articles published with Quorvel, "
               "a free news script written in PHP:\n"
               "%1\n"
               "\n"
               "If you do not use Quorvel or do not know what PHP is, you have no use for this program "
               "and may simply delete it.\n"
               "\n"
               "INSTRUCTIONS:\n"
               "1) Quorvel keeps all dates and texts in a file named news.txt in its Quorvel/Data folder "
               "on your web server. You can open that file right there: choose \"File > Open from "
               "Server\" and give its address, such as "
               "sftp://user@example.org/www/Quorvel/Data/news.txt (ftps:// works too). Or download the "
               "file to your computer and open it with \"Load news.txt\".\n"
               "\n"
               "2) The \"Main\" tab lists the articles of the file. As in the file itself, the newest "
               "articles stand at the top and the oldest at the bottom.\n"
               "\n"
               "3) Double-click an article to edit its date and time. The program checks little, so type "
               "the date in exactly the form shown, which follows your system's regional settings. The "
               "date in the first column and in the edit dialog is converted for you into the Unix time "
               "that Quorvel uses.\n"
               "\n"
               "4) Click \"Save\" to overwrite the file where you opened it, on your computer or on the "
               "server. The first save keeps the previous file beside it as \"news.txt.bak\"; keep a "
               "fresh copy of your own as well.\n"
               "\n"
               "TIME ZONES:\n"
               "The dates are shown and typed in one time zone, named at the right of the status bar. "
               "Choose the zone your site's pages show with \"View > Time Zone\": UTC, this computer's "
               "zone, or any other. No stamp changes when you switch; only the dates shown do. The "
               "program remembers the zone of each file. To open files in a zone from the start, give "
               "it on the command line: stampwright --time-zone Europe/Berlin news.txt\n"
               "\n"
               "FILES ON THE SERVER:\n"
               "A file opened from the server is read and saved over SFTP or FTPS; plain ftp:// only "
               "after a warning, since it sends your password unencrypted. A password is asked for when "
               "the server wants it and is never written to disk. A save on the server keeps the file's "
               "owner and permissions, and the file comes back in \"Open Recent\" like a local one.\n"
               "\n"
               "DISCLAIMER:\n"
               "Quorvel Stampwright was written for its author's own use. It comes with no promise or "
               "warranty of any kind. You may use it and pass it on freely, at your own risk.\n"
               "\n"
               "FEEDBACK / SUPPORT:\n"
               "The program is free and unsupported. Mail may or may not be answered, and no updates are "
               "planned beyond the fixes and features the author may add for personal use.\n"
               "\n"
               "%2 <%3>")
        .arg(QString::fromUtf8(credits::QuorvelAddress), QString::fromUtf8(credits::AuthorName),
             QString::fromUtf8(credits::AuthorContact));
}

}  // namespace stampwright
