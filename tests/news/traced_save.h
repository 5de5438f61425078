#pragma once
// Runs save_once, under strace where a test needs its system calls, and as
// another user where it needs one.

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace traced {

struct Run {
    int exitCode = -1;  // -1: it did not exit (killed)
    std::string out;
};

inline Run RunProgram(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(-1)) return run;
    run.out = process.readAllStandardOutput().toStdString();
    if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
    return run;
}

// Runs a program with its output dropped; its exit code, or -1 when it did not exit.
inline int RunQuietly(const QString& program, const QStringList& arguments) {
    return RunProgram(program, arguments).exitCode;
}

// Why strace cannot run here, or nothing when it can. Under qemu-user no
// child starts (qemu refuses the clone QProcess asks for), and strace would
// follow the emulator's system calls rather than the save's anyway.
inline std::optional<std::string> WhyNoStrace() {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start("strace", {"-V"});
    if (process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) {
        return std::nullopt;
    }
    if (QStandardPaths::findExecutable("strace").isEmpty()) return "strace is not installed";
    return "strace cannot be started here: " + process.errorString().toStdString();
}

// save_once where any user may run it: the build folder may lie where only
// its owner can enter (a clone in root's 0700 home, say).
inline QString SaveOnceForAnyone() {
    static QTemporaryDir dir;
    static const QString copy = [] {
        const QString path = dir.filePath("save_once");
        if (!QFile::copy(SAVE_ONCE_PATH, path)) return QString();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                        QFile::ReadGroup | QFile::ExeGroup);
        return path;
    }();
    return copy;
}

}  // namespace traced
