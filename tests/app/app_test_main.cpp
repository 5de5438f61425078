// The application layer's tests run with an event loop and no window.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

#include "app/background.h"

int main(int argc, char** argv) {
    // The journals of unsaved changes go to a folder of the tests' own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QCoreApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Quorvel-tests"));
    testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // No thread of ours still runs while the statics go.
    stampwright::TBackground::WaitForThreads(std::chrono::seconds(30));
    return failed;
}
