// What opening and saving a news file on a server costs the real window
// (offscreen), beside the same file on the local disk:
//  - over SFTP to OpenSSH's sshd and over FTPS to pyftpdlib (itself in
//    Python), both on 127.0.0.1, against OpenSSH's own sftp client getting
//    and putting the same file on the same server (a fresh process each, as a
//    user would run it), as ratios;
//  - the bytes read and written and the requests each step asked of the
//    server, from the log of its sftp-server;
//  - the same over a slow path: a proxy of this benchmark's own that holds
//    every chunk for half a round trip, with the round trips the clients
//    waited for as the proxy saw them.
// The SFTP figures are the best of three rounds (one for files of 128 MiB
// and more). The file is copied to the server right before each opening, so
// the first save finds it written in the second it was read and reads it
// once more to compare; a later save does not.
//   bench_server <news file> [slow round trip in ms; 0: none]   (the file is
//   copied; it is left as it is. Default round trip: 150 ms for a file under
//   4 MiB, else 50 ms.)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "bench_answers.h"
#include "bench_util.h"
#include "delay_proxy.h"
#include "ftps_server.h"
#include "remote/clients.h"
#include "sshd_server.h"
#include "ui/Unit1.h"
#include "ui/error_display.h"

extern char** environ;

using namespace stampwright;
namespace fs = std::filesystem;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::SshdServer;

namespace {

// The servers to end with a failed or stuck run: exit skips their destructors.
std::atomic<SshdServer*> watchedSshd{nullptr};
std::atomic<FtpsTestServer*> watchedFtps{nullptr};

[[noreturn]] void Fail(int code) {
    if (FtpsTestServer* ftps = watchedFtps.load()) ftps->Kill();
    if (SshdServer* sshd = watchedSshd.load()) sshd->Stop();
    std::_Exit(code);
}

// Ends a run that takes far longer than it should, since a stuck connection
// would otherwise hold it for good.
void Watch(std::chrono::seconds limit) {
    std::thread([limit] {
        std::this_thread::sleep_for(limit);
        std::fprintf(stderr, "bench_server: gave up after %lld s\n", static_cast<long long>(limit.count()));
        Fail(3);
    }).detach();
}

// Answers a connection's questions as the user would for the test's servers.
class ServerAnswers : public BenchAnswers {
public:
    THostKeyAnswer AskHostKey(QWidget*, const QString&, const QString&, const QString&) override {
        return THostKeyAnswer::ConnectOnce;
    }
    std::optional<remote::Secret> AskSecret(QWidget*, const QString&, const QString&, bool again) override {
        if (again) Fail(1);
        return remote::Secret(FtpsTestServer::kPassword);
    }
    TCertificateAnswer AskTrustCertificate(QWidget*, const QString&, const QString&, const QString&,
                                           const QString&) override {
        return TCertificateAnswer::TrustOnce;
    }
};

struct Figures {
    double open = 0, save = 0, laterSave = 0;
};

// Opens path (a file or an address) in a fresh window, sets one row's date to
// now and saves, then another row's and saves again. mark is called before
// the opening and after each step, outside the timings.
Figures RoundTrip(const QString& path, const std::function<std::unique_ptr<remote::Client>(remote::Protocol)>& make,
                  const std::function<void()>& mark = [] {}) {
    auto answers = std::make_shared<ServerAnswers>();
    TForm1 form(answers);
    form.show();
    if (make) form.Session1->SetClientMaker(make);
    const auto waitForFiles = [&] {
        while (form.Files1->Busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
    };
    const auto setAndSave = [&](int row) {
        form.ListView1->selectRow(row);
        form.actSetNow->trigger();
        QCoreApplication::processEvents();
        Stopwatch clock;
        form.actSave->trigger();
        waitForFiles();
        const double seconds = clock.Lap();
        if (form.isWindowModified()) {
            std::fprintf(stderr, "%s was not saved\n", qPrintable(path));
            Fail(1);
        }
        mark();
        return seconds;
    };
    Figures figures;
    mark();
    Stopwatch clock;
    form.LoadFile(path);
    waitForFiles();
    figures.open = clock.Lap();
    mark();
    const int rows = form.ListView1->Model().rowCount();
    if (rows == 0) {
        std::fprintf(stderr, "nothing was read from %s\n", qPrintable(path));
        Fail(1);
    }
    figures.save = setAndSave(rows / 2);
    figures.laterSave = setAndSave(rows / 4);
    return figures;
}

// Runs a program with stdin from input, its output appended to log; the
// seconds until it ended. Any failure ends the benchmark.
double Run(const std::vector<std::string>& args, const fs::path& input, const fs::path& log) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Stopwatch clock;
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (rc != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::ifstream said(log);
        std::stringstream text;
        text << said.rdbuf();
        std::fprintf(stderr, "%s failed:\n%s\n", args[0].c_str(), text.str().c_str());
        Fail(1);
    }
    return clock.Lap();
}

// What the server's sftp-server logged for one step: the bytes it read and
// wrote in files, and the requests, the version exchange among them.
struct AtServer {
    std::uint64_t bytes = 0, requests = 0;
};

AtServer Tally(const std::string& log) {
    AtServer tally;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("received client version", 0) == 0) ++tally.requests;
        const auto request = line.find(": request ");
        if (request != std::string::npos && line.rfind("debug", 0) == 0) {
            const auto colon = line.find(": ", request + 10);
            if (colon != std::string::npos && line.compare(colon + 2, 5, "sent ") != 0) ++tally.requests;
        }
        unsigned long long read = 0, written = 0;
        const auto close = line.find("\" bytes read ");
        if (line.rfind("close \"", 0) == 0 && close != std::string::npos &&
            std::sscanf(line.c_str() + close, "\" bytes read %llu written %llu", &read, &written) == 2)
            tally.bytes += read + written;
    }
    return tally;
}

// The log and the proxy's counts at the boundaries of steps.
struct Snapshot {
    std::size_t logSize = 0;
    DelayProxy::Counts proxy;
};

struct Step {
    AtServer server;
    DelayProxy::Counts proxy;  // differences
};

class Tracker {
public:
    Tracker(const SshdServer& sshd, DelayProxy* proxy) : sshd_(sshd), proxy_(proxy) {}
    void Mark() {
        marks_.push_back({sshd_.sftpLog().size(), proxy_ ? proxy_->counts() : DelayProxy::Counts{}});
        if (proxy_) proxy_->NewStep();
    }
    // The step between the mark before last and the last one.
    Step Last() const { return Between(marks_.size() - 2); }
    Step Between(std::size_t first) const {
        const Snapshot& a = marks_[first];
        const Snapshot& b = marks_[first + 1];
        Step step;
        step.server = Tally(sshd_.sftpLog().substr(a.logSize, b.logSize - a.logSize));
        step.proxy.connections = b.proxy.connections - a.proxy.connections;
        step.proxy.waits = b.proxy.waits - a.proxy.waits;
        step.proxy.bytesUp = b.proxy.bytesUp - a.proxy.bytesUp;
        step.proxy.bytesDown = b.proxy.bytesDown - a.proxy.bytesDown;
        return step;
    }
    std::size_t size() const { return marks_.size(); }

private:
    const SshdServer& sshd_;
    DelayProxy* proxy_;
    std::vector<Snapshot> marks_;
};

// The program's three steps and OpenSSH's own client's, through one port.
struct Comparison {
    double login = 0, get = 0, put = 0;
    Figures program;
    Step loginStep, getStep, putStep, openStep, saveStep, laterSaveStep;
};

Comparison Compare(SshdServer& sshd, const fs::path& source, int port, DelayProxy* proxy) {
    Comparison c;
    const fs::path remote = sshd.files() / "news.txt";
    fs::copy_file(source, remote, fs::copy_options::overwrite_existing);
    // Written an hour ago, as a site's file usually is when it is opened: one
    // written in the second it is read is compared by its bytes at the save.
    fs::last_write_time(remote, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::remove(sshd.files() / "news.txt.bak");
    remote::SftpSetup sftp;
    sftp.askpassProgram = STAMPWRIGHT_ASKPASS;
    sftp.extraOptions = sshd.clientOptions();
    // The program keeps its connections for later work: an option of no
    // effect here makes each round's a new one, so that its open logs in as
    // in a program just started, and its saves use the open's connection.
    static int round = 0;
    sftp.extraOptions.insert(sftp.extraOptions.end(), {"-o", "ConnectionAttempts=" + std::to_string(++round)});
    const std::string address =
        "sftp://" + sshd.user() + "@127.0.0.1:" + std::to_string(port) + remote.string();
    Tracker tracker(sshd, proxy);
    c.program = RoundTrip(QString::fromStdString(address),
                          [sftp](remote::Protocol) { return remote::MakeSftpClient(sftp); },
                          [&] { tracker.Mark(); });
    c.openStep = tracker.Between(0);
    c.saveStep = tracker.Between(1);
    c.laterSaveStep = tracker.Between(2);

    const fs::path folder = sshd.folder(), log = folder / "cli.log", got = folder / "cli-got.txt";
    const std::string config = sshd.clientConfig().string(), portText = std::to_string(port);
    std::ofstream(folder / "get.batch") << "get " << remote.string() << " " << got.string() << "\n";
    std::ofstream(folder / "put.batch") << "put -f " << got.string() << " " << remote.string() << "\n";
    tracker.Mark();
    c.login = Run({"ssh", "-F", config, "-p", portText, "127.0.0.1", "true"}, "/dev/null", log);
    tracker.Mark();
    c.loginStep = tracker.Last();
    c.get = Run({"sftp", "-F", config, "-P", portText, "-b", "-", "127.0.0.1"}, folder / "get.batch", log);
    tracker.Mark();
    c.getStep = tracker.Last();
    if (fs::file_size(got) != fs::file_size(remote)) {
        std::fprintf(stderr, "sftp got %llu bytes\n", static_cast<unsigned long long>(fs::file_size(got)));
        Fail(1);
    }
    c.put = Run({"sftp", "-F", config, "-P", portText, "-b", "-", "127.0.0.1"}, folder / "put.batch", log);
    tracker.Mark();
    c.putStep = tracker.Last();
    fs::remove(got);
    return c;
}

// Each time at its best over the rounds; the counts are the first round's,
// the same in every round but for the proxy's waits, which vary by one or two.
Comparison Best(SshdServer& sshd, const fs::path& source, int port, DelayProxy* proxy, int rounds) {
    Comparison best = Compare(sshd, source, port, proxy);
    for (int round = 1; round < rounds; ++round) {
        const Comparison c = Compare(sshd, source, port, proxy);
        for (auto [to, from] : {std::pair{&best.login, c.login}, {&best.get, c.get}, {&best.put, c.put},
                                {&best.program.open, c.program.open}, {&best.program.save, c.program.save},
                                {&best.program.laterSave, c.program.laterSave}})
            *to = std::min(*to, from);
    }
    return best;
}

void Count(const std::string& name, std::uint64_t value) {
    std::printf("%s %llu\n", name.c_str(), static_cast<unsigned long long>(value));
}

void Ratio(const std::string& name, double value, const char* target) {
    std::printf("%s %.2f%s\n", name.c_str(), value, target);
}

void Bytes(const std::string& name, std::uint64_t value, std::uintmax_t fileBytes) {
    std::printf("%s %llu (%.2f x the file)\n", name.c_str(), static_cast<unsigned long long>(value),
                static_cast<double>(value) / static_cast<double>(fileBytes));
}

void ReportComparison(const std::string& prefix, const Comparison& c, std::uintmax_t fileBytes, bool slow) {
    const auto name = [&](const char* what) { return prefix + what; };
    Report(name("_ssh_login").c_str(), c.login);
    Report(name("_cli_get").c_str(), c.get);
    Report(name("_cli_put").c_str(), c.put);
    if (slow) {
        Report(name("_sftp_open").c_str(), c.program.open);
        Report(name("_sftp_save").c_str(), c.program.save);
        Report(name("_sftp_later_save").c_str(), c.program.laterSave);
    }
    Ratio(name("_sftp_open_per_get"), c.program.open / c.get, " (at most 1.20)");
    Ratio(name("_sftp_save_per_put"), c.program.save / c.put, " (at most 1.30)");
    Ratio(name("_sftp_later_save_per_put"), c.program.laterSave / c.put, " (at most 1.30)");
    const std::pair<const char*, const Step*> steps[] = {
        {"_sftp_open", &c.openStep}, {"_sftp_save", &c.saveStep}, {"_sftp_later_save", &c.laterSaveStep},
        {"_cli_get", &c.getStep},    {"_cli_put", &c.putStep}};
    if (!slow) {
        for (const auto& [what, step] : steps) Bytes(name(what) + "_bytes", step->server.bytes, fileBytes);
        for (const auto& [what, step] : steps) Count(name(what) + "_requests", step->server.requests);
        return;
    }
    // The waits of a login alone, to tell the connection's part from the requests'.
    Count(name("_ssh_login_waits"), c.loginStep.proxy.waits);
    for (const auto& [what, step] : steps) Count(name(what) + "_waits", step->proxy.waits);
    for (const auto& [what, step] : steps)
        Bytes(name(what) + "_wire_bytes", step->proxy.bytesUp + step->proxy.bytesDown, fileBytes);
    for (const auto& [what, step] : steps) Count(name(what) + "_connections", step->proxy.connections);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    if (argc != 2 && argc != 3) return 2;
    SetErrorSink([](const QString& text, const QString& detail) {
        std::fprintf(stderr, "error: %s\n%s\n", qPrintable(text), qPrintable(detail));
        Fail(1);
    });
    const fs::path source = argv[1];
    const std::uintmax_t fileBytes = fs::file_size(source);
    const int roundTripMs = argc == 3 ? std::atoi(argv[2]) : fileBytes < (4u << 20) ? 150 : 50;
    // Other work on the machine shifts single runs.
    const int rounds = fileBytes < (128u << 20) ? 3 : 1;
    // Far beyond what a healthy run takes at any size.
    Watch(std::chrono::seconds(120 + fileBytes / (1 << 20) * (roundTripMs > 0 ? 2 : 1) * rounds));

    SshdServer::Options options;
    options.separateSftpServer = true;  // its log tells the bytes and requests
    SshdServer sshd(options);
    watchedSshd = &sshd;
    // Known to both clients alike, so that neither asks.
    sshd.TrustHostKey();
    const Comparison fast = Best(sshd, source, sshd.port(), nullptr, rounds);
    const Figures& overSftp = fast.program;

    FtpsTestServer ftps;
    watchedFtps = &ftps;
    fs::copy_file(source, ftps.root() / "news.txt");
    fs::last_write_time(ftps.root() / "news.txt", fs::file_time_type::clock::now() - std::chrono::hours(1));
    const Figures overFtps =
        RoundTrip(QString::fromStdString(remote::AddressText(ftps.AddressOf("/news.txt"))), nullptr);
    watchedFtps = nullptr;

    const fs::path local = sshd.folder() / "local-news.txt";
    fs::copy_file(source, local);
    const Figures onDisk = RoundTrip(QString::fromStdString(local.string()), nullptr);
    fs::remove(local);
    fs::remove(sshd.folder() / "local-news.txt.bak");

    Report("server_local_open", onDisk.open);
    Report("server_local_save", onDisk.save);
    Report("server_sftp_open", overSftp.open);
    Report("server_sftp_save", overSftp.save);
    Report("server_ftps_open", overFtps.open);
    Report("server_ftps_save", overFtps.save);
    std::printf("server_file_bytes %llu\n", static_cast<unsigned long long>(fileBytes));
    Report("server_local_later_save", onDisk.laterSave);
    Report("server_sftp_later_save", overSftp.laterSave);
    Report("server_ftps_later_save", overFtps.laterSave);
    Count("server_best_of", static_cast<std::uint64_t>(rounds));
    ReportComparison("server", fast, fileBytes, false);
    std::fflush(stdout);

    if (roundTripMs > 0) {
        std::optional<Comparison> slow;
        {
            DelayProxy proxy(sshd.port(), std::chrono::milliseconds(roundTripMs));
            std::string key;
            std::getline(std::ifstream(sshd.knownHosts()), key);
            const std::string sshdName = "[127.0.0.1]:" + std::to_string(sshd.port());
            std::ofstream(sshd.knownHosts(), std::ios::app)
                << "[127.0.0.1]:" << proxy.port() << key.substr(sshdName.size()) << "\n";
            slow = Best(sshd, source, proxy.port(), &proxy, rounds);
        }
        Count("slow_round_trip_ms", static_cast<std::uint64_t>(roundTripMs));
        ReportComparison("slow", *slow, fileBytes, true);
    }
    watchedSshd = nullptr;
    return 0;
}
