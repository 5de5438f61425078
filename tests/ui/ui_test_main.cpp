// Window tests run inside the program's own application object, so that errors
// leaving a handler take the same path as in the program.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

#include "app/background.h"
#include "ui/error_display.h"

int main(int argc, char** argv) {
    // Offscreen unless a platform is asked for (scripts/wayland_tests.sh runs them under Wayland).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window remembers its place and last folder; the tests keep theirs apart.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // and their journals of unsaved changes too.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    stampwright::TApplication app(argc, argv);
    const int failed = RUN_ALL_TESTS();
    // As the program does: no thread of ours still runs while the statics go.
    stampwright::TBackground::WaitForThreads(std::chrono::seconds(30));
    return failed;
}
