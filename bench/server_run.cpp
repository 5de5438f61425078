// The real window opening, editing and saving a news file on servers started
// on 127.0.0.1, beside the same file on the local disk: what the round trip
// through a server costs. The FTPS server is pyftpdlib, itself in Python.
//   bench_server <news file>   (copied; the file itself is left as it is)
#include <QFile>
#include <QTest>

#include <cstdio>
#include <filesystem>

#include "bench_answers.h"
#include "bench_util.h"
#include "ftps_server.h"
#include "remote/clients.h"
#include "sshd_server.h"
#include "ui/Unit1.h"
#include "ui/error_display.h"

using namespace stampwright;
namespace fs = std::filesystem;

namespace {

// Answers a connection's questions as the user would for the test's servers.
class ServerAnswers : public BenchAnswers {
public:
    THostKeyAnswer AskHostKey(QWidget*, const QString&, const QString&, const QString&) override {
        return THostKeyAnswer::ConnectOnce;
    }
    std::optional<QString> AskSecret(QWidget*, const QString&, const QString&, bool again) override {
        if (again) std::exit(1);
        return QString::fromUtf8(stampwright::testing::FtpsTestServer::kPassword);
    }
    bool AskTrustCertificate(QWidget*, const QString&, const QString&, const QString&) override { return true; }
};

struct Figures {
    double open = 0, save = 0;
};

// Opens path (a file or an address) in a fresh window, sets one row's date to now and saves.
Figures RoundTrip(const QString& path, const std::function<std::unique_ptr<remote::Client>(remote::Protocol)>& make) {
    auto answers = std::make_shared<ServerAnswers>();
    TForm1 form(answers);
    form.show();
    if (make) form.Session1->SetClientMaker(make);
    const auto waitForFiles = [&] {
        while (form.Files1->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
    };
    Figures figures;
    Stopwatch clock;
    form.LoadFile(path);
    waitForFiles();
    figures.open = clock.Lap();
    if (form.ListView1->Model().rowCount() == 0) {
        std::fprintf(stderr, "nothing was read from %s\n", qPrintable(path));
        std::exit(1);
    }
    form.ListView1->selectRow(form.ListView1->Model().rowCount() / 2);
    form.actSetNow->trigger();
    QCoreApplication::processEvents();
    clock.Lap();
    form.actSave->trigger();
    waitForFiles();
    figures.save = clock.Lap();
    if (form.isWindowModified()) {
        std::fprintf(stderr, "%s was not saved\n", qPrintable(path));
        std::exit(1);
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2) return 2;
    SetErrorSink([](const QString& text, const QString& detail) {
        std::fprintf(stderr, "error: %s\n%s\n", qPrintable(text), qPrintable(detail));
        std::exit(1);
    });
    const fs::path source = argv[1];

    stampwright::testing::SshdServer sshd;
    fs::copy_file(source, sshd.files() / "news.txt");
    remote::SftpSetup sftp;
    sftp.askpassProgram = STAMPWRIGHT_ASKPASS;
    sftp.extraOptions = sshd.clientOptions();
    const Figures overSftp = RoundTrip(QString::fromStdString(sshd.AddressOf("news.txt")),
                                       [sftp](remote::Protocol) { return remote::MakeSftpClient(sftp); });

    stampwright::testing::FtpsTestServer ftps;
    fs::copy_file(source, ftps.root() / "news.txt");
    const Figures overFtps =
        RoundTrip(QString::fromStdString(remote::AddressText(ftps.AddressOf("/news.txt"))), nullptr);

    const fs::path local = sshd.folder() / "local-news.txt";
    fs::copy_file(source, local);
    const Figures onDisk = RoundTrip(QString::fromStdString(local.string()), nullptr);

    Report("server_local_open", onDisk.open);
    Report("server_local_save", onDisk.save);
    Report("server_sftp_open", overSftp.open);
    Report("server_sftp_save", overSftp.save);
    Report("server_ftps_open", overFtps.open);
    Report("server_ftps_save", overFtps.save);
    std::printf("server_file_bytes %lld\n", static_cast<long long>(fs::file_size(source)));
    return 0;
}
