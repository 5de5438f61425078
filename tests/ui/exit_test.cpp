// The program itself, ended as a desktop ends it (SIGTERM) while it works on
// a server's file: its threads stop, and nothing of ours stays in the
// temporary folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Takes connections on 127.0.0.1 and never says a word.
class SilentServer {
public:
    SilentServer() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof at;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(fd_, 4) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size) == 0)
            port_ = ntohs(at.sin_port);
    }
    ~SilentServer() {
        if (taken_ >= 0) ::close(taken_);
        ::close(fd_);
    }
    int port() const { return port_; }
    bool Accept(int milliseconds) {
        pollfd wait{fd_, POLLIN, 0};
        if (::poll(&wait, 1, milliseconds) != 1) return false;
        taken_ = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        return taken_ >= 0;
    }

private:
    int fd_;
    int port_ = 0;
    int taken_ = -1;
};

QStringList OursIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("stampwright*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(Exit, AnOpenFromAServerThatNeverAnswersIsStoppedAndLeavesNoCopyBehind) {
    QTemporaryDir tmp, home;
    ASSERT_TRUE(tmp.isValid() && home.isValid());
    SilentServer silent;
    ASSERT_NE(silent.port(), 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(STAMPWRIGHT_BINARY),
                  {QStringLiteral("ftps://anonymous@127.0.0.1:%1/news.txt").arg(silent.port())});
    ASSERT_TRUE(program.waitForStarted(20000));
    ASSERT_TRUE(silent.Accept(20000)) << "the program did not connect";
    // The local copy's folder is made before the connection.
    EXPECT_FALSE(OursIn(tmp.path()).isEmpty());
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(OursIn(tmp.path()), QStringList()) << "left in the temporary folder";
}
