// The Help tab's text names the commands as the menus show them, in every
// shipped language, so that a command renamed or translated anew fails here.
#include <QMenuBar>
#include <QRegularExpression>

#include "ui/translations.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// A menu's text as a sentence quotes it: without its mnemonic ("&File",
// "ファイル(&F)") and its ellipsis.
QString MenuName(QString text) {
    text.remove(QRegularExpression(QStringLiteral(" ?\\(&.\\)")));
    return text.remove(u'&').remove(QChar(0x2026));
}

// The menu of the bar that holds a command.
QString MenuOf(const QMenuBar* bar, const QAction* command) {
    for (const QAction* entry : bar->actions())
        if (entry->menu() && entry->menu()->actions().contains(command)) return MenuName(entry->text());
    return QStringLiteral("<no menu>");
}

}  // namespace

class HelpText : public WindowTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        InstallTranslations(QLocale(GetParam()));
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale::c());
    }
};

// The help names the server open and the zone menu by the texts the menus
// show in its language, and its first instruction no longer starts from a download.
TEST_P(HelpText, NamesTheServerOpenAndTheZoneMenuAsTheMenusDo) {
    const QString help = form->Memo1->toPlainText();
    const QString open = MenuOf(form->menuBar(), form->actOpenServer) + " > " + MenuName(form->actOpenServer->text());
    const QString zone = MenuOf(form->menuBar(), form->ZoneMenu->menuAction()) + " > " + MenuName(form->ZoneMenu->title());
    const qsizetype first = help.indexOf(QStringLiteral("1) ")), second = help.indexOf(QStringLiteral("2) "));
    ASSERT_TRUE(first >= 0 && second > first);
    EXPECT_TRUE(help.mid(first, second - first).contains(open)) << open.toStdString();
    EXPECT_TRUE(help.mid(first, second - first).contains(QStringLiteral("sftp://")));
    EXPECT_TRUE(help.contains(zone)) << zone.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--time-zone")));
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HelpText,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN", "ar"),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
