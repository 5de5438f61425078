// The window opens wholly inside the screen's available area at any scale,
// remembered place or not: run on a 1280x1024 screen at twice the scale
// (QT_SCALE_FACTOR=2), where the designed place and size do not fit.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/Unit1.h"
#include "ui/error_display.h"

using namespace stampwright;

namespace {
QRect Shown(TForm1& form) {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return form.frameGeometry();
}
}  // namespace

TEST(ScreenFit, TheWindowOpensInsideTheScreenAtTwiceTheScale) {
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(area.height(), 550);  // the designed size does not fit at this scale
    QSettings().clear();
    {
        TForm1 form;
        const QRect frame = Shown(form);
        EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        form.close();  // remembers its place
    }
    // A place remembered from a screen that is not there any more.
    {
        TForm1 form;
        form.setGeometry(3000, 2500, 600, 500);
        QSettings().setValue(QStringLiteral("window/geometry"), form.saveGeometry());
    }
    TForm1 form;
    const QRect frame = Shown(form);
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    ::testing::InitGoogleTest(&argc, argv);
    TApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
