#include "ui/help_text.h"

#include <QCoreApplication>

#include "ui/credits.h"

namespace stampwright {

QString HelpText() {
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
               "on your web server. Download that file to your computer to edit it.\n"
               "\n"
               "2) On the \"Main\" tab, click \"Load news.txt\" and open the file. As in the file itself, "
               "the newest articles stand at the top and the oldest at the bottom.\n"
               "\n"
               "3) Double-click an article to edit its date and time. The program checks little, so type "
               "the date in exactly the form shown, which follows your system's regional settings. The "
               "date in the first column and in the edit dialog is converted for you into the Unix time "
               "that Quorvel uses.\n"
               "\n"
               "4) Click \"Save\" to overwrite the file. The first save keeps the previous file as "
               "\"news.txt.bak\"; keep a fresh copy of your own before you upload the edited file.\n"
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
