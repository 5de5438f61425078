// A save interrupted at every one of its requests, and by the faults a real
// server has, never loses news.txt, its backup, its owner or the truth about
// whether it was saved, and leaves nothing of ours once the next save ran.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <future>
#include <thread>

#include "sftp_support.h"
#include "sweep_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::FileState;
using remote::HostKeyAnswer;
using remote::PutRequest;
using remote::PutResult;
using remote::RemoteError;

// Two pages each on a tmpfs, so that a small one fills at a known step.
const std::string kOld = Text("old article\n", 6000);
const std::string kNew = Text("new article, longer\n", 7000);
const std::string kOther = Text("the news script's article\n", 5000);
const std::string kNext = Text("a later save\n", 3000);
constexpr uid_t kOwner = 1234;
constexpr gid_t kGroup = 4321;

bool Root() { return ::geteuid() == 0; }

std::vector<std::string> Temporaries(const fs::path& folder) { return stampwright::testing::Temporaries(Names(folder)); }

// The ssh this process runs: the client's end of the connection.
std::vector<pid_t> OurSsh() {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const pid_t pid = std::atoi(entry.path().filename().c_str());
        if (pid <= 0) continue;
        const std::string stat = ReadFile(entry.path() / "stat");
        const auto open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream fields(stat.substr(close + 2));
        std::string state;
        pid_t parent = 0;
        fields >> state >> parent;
        if (parent == ::getpid() && stat.substr(open + 1, close - open - 1) == "ssh") found.push_back(pid);
    }
    return found;
}

// Answers as the program does: a quiet clean-up connection gets the secret
// the user gave before.
class Answers : public ScriptedQuestions {
public:
    std::optional<remote::Secret> KnownSecret(const remote::Address&, const std::string& prompt) override {
        for (const auto& call : secretCalls)
            if (call.first == prompt) return Given();
        return std::nullopt;
    }
};

struct Login {
    const char* name;
    std::string keyPassphrase;
    bool trusted;  // else the host key is accepted with Connect Once
    bool everyRow;  // else only the stops
};
void PrintTo(const Login& login, std::ostream* out) { *out << login.name; }

// A request of a clean save: the k-th of its name.
struct Step {
    std::string name;
    unsigned k;
    std::string label;
    std::string At(const std::string& action) const { return action + " " + name + " " + std::to_string(k); }
};

// One interruption of one save.
struct Row {
    std::string name{};
    std::string control{};  // for the proxy's first connection of the Put
    std::function<void()> act{};  // once the proxy reached the request
    bool release = false;  // let the held request go on after act
    // Our temporary file may outlive the save: the clean-up could not reach it.
    bool mayLeave = false;
    std::string mountOptions{};  // a tmpfs as the server's files folder
    bool withoutHardlink = false;
    bool notRoot = false;  // the server side runs as nobody
};

struct Outcome {
    bool saved = false;
    bool unknown = false;
    std::string said;  // for the table
    std::string message;
};

class Sweep {
public:
    explicit Sweep(const Login& login)
        : login_(login), server_(Options(login)), files_(server_.files()), news_(files_ / "news.txt") {
        if (login.trusted) server_.TrustHostKey();
        questions_.hostKeyAnswer = HostKeyAnswer::ConnectOnce;
        if (!login.keyPassphrase.empty()) questions_.secret = login.keyPassphrase;
        work_.stop = &stop_;
        remote::SftpSetup setup = SetupFor(server_);
        // A held rename, which a stop does not end, is given up after a while,
        // but not before a server slowed down by other tests answers.
        setup.replyTimeout = std::chrono::seconds(8);
        client_ = remote::MakeSftpClient(setup);
        setup.withoutExtensions = {"hardlink@openssh.com"};
        copyingClient_ = remote::MakeSftpClient(setup);
    }

    // The requests of a clean save, by name, as the proxy saw them.
    std::vector<Step> CountSteps(bool copyingBackup = false) {
        Reset();
        const FileState read = Read();
        // Each row then saves without reading first, a connection fewer.
        const FileState known = AsReset();
        EXPECT_TRUE(read.size == known.size && read.mtime == known.mtime && read.mode == known.mode &&
                    !read.recent && ReadFile(local_ / "read") == kOld);
        Control("count");
        WriteFile(server_.folder() / "proxy.counting", "");
        const Outcome clean = Save(copyingBackup ? *copyingClient_ : *client_, read, kNew);
        EXPECT_EQ(clean.said, "saved") << clean.message;
        EXPECT_TRUE(Temporaries(files_).empty());
        // Every request went out before its answer came: the list is whole.
        fs::remove(server_.folder() / "proxy.counting");
        std::vector<Step> steps;
        std::map<std::string, unsigned> seen;
        std::istringstream lines(ReadFile(server_.folder() / "proxy.steps"));
        for (std::string name; std::getline(lines, name);)
            steps.push_back({name, ++seen[name], std::to_string(steps.size() + 1) + " " + name});
        fs::remove(server_.folder() / "proxy.steps");
        return steps;
    }
    void Stop() { stop_ = true; }
    void KillOurSsh() {
        const std::vector<pid_t> ssh = OurSsh();
        if (ssh.empty()) violations_.push_back("no ssh of ours to kill");
        for (pid_t pid : ssh) ::kill(pid, SIGKILL);
    }
    void KillSessions() { server_.KillSessions(); }
    void ChangeNews() {
        WriteFile(news_, kOther);
        before_ = kOther;
    }

    // Runs row and prints its line; false where an invariant broke.
    bool Run(const Row& row, const std::string& step) {
        violations_.clear();
        stop_ = false;
        if (!Prepare(row)) return Report(row, step, "-");
        before_ = kOld;
        const FileState read = AsReset();
        WriteFile(local_ / "read", kOld);
        if (row.notRoot) {
            WriteFile(server_.folder() / "proxy.user", "65534 65534\n");
            // A kept connection's server runs as root still.
            server_.KillSessions();
        }
        Control(row.control);
        remote::Client& client = row.withoutHardlink ? *copyingClient_ : *client_;
        auto put = std::async(std::launch::async, [&] { return Save(client, read, kNew); });
        const bool reached = row.control.empty() ||
                             (WaitFor([&] {
                                  return fs::exists(server_.folder() / "proxy.at") ||
                                         put.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                              }) &&
                              fs::exists(server_.folder() / "proxy.at"));
        // A kept connection has no INIT of its own and knows its limits already.
        const bool perConnection =
            step.find(" INIT") != std::string::npos || step.find(" limits@") != std::string::npos;
        if (!reached && !perConnection) violations_.push_back("the save never reached the request");
        if (reached && row.act) row.act();
        if (row.release) WriteFile(server_.folder() / "proxy.release", "");
        const Outcome outcome = put.get();
        fs::remove(server_.folder() / "proxy.user");
        Check(outcome, row);
        Restore(row);
        return Report(row, step, (reached ? "" : "(not reached) ") + outcome.said +
                                     (outcome.message.empty() ? "" : ": " + outcome.message));
    }

    const std::vector<std::string>& table() const { return table_; }

private:
    static SshdServer::Options Options(const Login& login) {
        SshdServer::Options options;
        options.keyPassphrase = login.keyPassphrase;
        options.sftpProgram = STAMPWRIGHT_HOLD_PROXY;
        return options;
    }

    static FileState AsReset() { return FileState{kOld.size(), 1600000000, 0664u, false}; }

    FileState Read() { return client_->Fetch(AddressFor(server_, "news.txt"), local_ / "read", work_); }

    Outcome Save(remote::Client& client, const FileState& read, const std::string& text) {
        WriteFile(local_ / "new", text);
        Outcome outcome;
        try {
            const PutRequest request{local_ / "new", local_ / "read", read, true};
            const PutResult result = client.Put(AddressFor(server_, "news.txt"), request, work_);
            outcome.saved = true;
            outcome.said = result.warnings.empty() ? "saved" : "saved, warned";
            outcome.message = Joined(result.warnings);
        } catch (const RemoteError& e) {
            static const char* const kinds[] = {"Stopped",  "HostKeyChanged",  "LoginRefused", "CertificateRefused",
                                                "NotFound", "ChangedOnServer", "Failed"};
            outcome.unknown = e.outcomeUnknown();
            outcome.said = e.outcomeUnknown() ? "unknown" : kinds[static_cast<int>(e.kind())];
            outcome.message = e.what();
            // As the window answers when the user does not overwrite.
            if (e.kind() == RemoteError::Kind::ChangedOnServer) client.Abandon(AddressFor(server_, "news.txt"), work_);
        }
        return outcome;
    }

    void Control(const std::string& control) {
        for (const char* name : {"proxy.at", "proxy.release", "proxy.passed", "proxy.releaseon"})
            fs::remove(server_.folder() / name);
        if (!control.empty()) WriteFile(server_.folder() / "proxy.ctl", control + "\n");
    }

    static bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 3000; ++i) {
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    // The site's news.txt as root finds it: the site's, 0664, long unchanged.
    void Reset() {
        for (const auto& entry : fs::directory_iterator(files_)) fs::remove_all(entry.path());
        WriteFile(news_, kOld);
        if (Root()) ::chown(news_.c_str(), kOwner, kGroup);
        ::chmod(news_.c_str(), 0664);
        SetTime(news_, 1600000000);
    }

    bool Prepare(const Row& row) {
        if (!row.mountOptions.empty()) {
            if (::mount("tmpfs", files_.c_str(), "tmpfs", 0, row.mountOptions.c_str()) != 0) {
                violations_.push_back(std::string("cannot mount a tmpfs: ") + std::strerror(errno));
                return false;
            }
            mounted_ = true;
        }
        if (row.notRoot) fs::permissions(server_.folder(), fs::perms(0711));
        Reset();
        return true;
    }

    void Restore(const Row& row) {
        fs::remove(server_.folder() / "proxy.ctl");
        if (row.notRoot) fs::permissions(server_.folder(), fs::perms(0700));
        if (mounted_) ::umount2(files_.c_str(), MNT_DETACH);
        mounted_ = false;
    }

    void Check(const Outcome& outcome, const Row& row) {
        std::vector<std::string>& v = violations_;
        std::optional<std::string> text;
        if (fs::exists(news_)) text = ReadFile(news_);
        if (!text) v.push_back("news.txt is missing");
        else if (*text != before_ && *text != kNew) v.push_back("news.txt is neither the old nor the new text");
        const fs::path backup = files_ / "news.txt.bak";
        if (fs::exists(backup) && ReadFile(backup) != kOld) v.push_back("news.txt.bak is not the original");
        struct stat st {};
        if (text && ::stat(news_.c_str(), &st) == 0) {
            if (Root() && (st.st_uid != kOwner || st.st_gid != kGroup))
                v.push_back("news.txt belongs to " + std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid));
            if ((st.st_mode & 07777) != 0664) v.push_back("news.txt has mode " + std::to_string(st.st_mode & 07777));
        }
        if (outcome.saved && text != kNew) v.push_back("said saved, but the new text is not there");
        if (!outcome.saved && !outcome.unknown && text != before_) v.push_back("said not saved, but the file changed");
        if (row.notRoot && outcome.saved) v.push_back("saved by a login that may not create files there");
        if (outcome.unknown && outcome.message.find("check") == std::string::npos)
            v.push_back("an unknown outcome that does not say to check");

        const std::vector<std::string> left = Temporaries(files_);
        if (!left.empty() && !row.mayLeave) v.push_back("the save left " + Joined(left));
        // Left by a save cut off past reach: the next save removes them once
        // they are old enough never to be an upload under way.
        // Where nothing is left the next save has nothing to remove, and a
        // clean save leaves nothing (CountSteps): it runs only where it matters.
        if (left.empty()) return;
        for (const std::string& name : left) SetTime(files_ / name, std::time(nullptr) - 11 * 60);
        stop_ = false;
        if (mounted_ && ::mount("tmpfs", files_.c_str(), "tmpfs", MS_REMOUNT, "size=1m,mode=0755") != 0)
            v.push_back("cannot make the tmpfs bigger");
        try {
            const FileState read = Read();
            const Outcome next = Save(*client_, read, kNext);
            if (!next.saved) v.push_back("the next save: " + next.message);
            else if (ReadFile(news_) != kNext) v.push_back("the next save did not write news.txt");
        } catch (const RemoteError& e) {
            v.push_back(std::string("the next save could not read: ") + e.what());
        }
        const std::vector<std::string> after = Temporaries(files_);
        if (!after.empty()) v.push_back("after the next save " + Joined(after) + " remain");
    }

    bool Report(const Row& row, const std::string& step, const std::string& outcome) {
        char line[400];
        std::snprintf(line, sizeof line, "%-12s | %-15s | %-28s | %-9s | %s", login_.name, row.name.c_str(),
                      step.c_str(), violations_.empty() ? "held" : "BROKEN", outcome.substr(0, 150).c_str());
        std::string entry = line;
        for (const auto& violation : violations_) entry += "\n    violation: " + violation;
        table_.push_back(entry);
        std::printf("%s\n", entry.c_str());
        std::fflush(stdout);
        return violations_.empty();
    }

    Login login_;
    SshdServer server_;
    fs::path files_, news_;
    LocalFolder local_;
    Answers questions_;
    std::atomic<bool> stop_{false};
    remote::Work work_{nullptr, nullptr, &questions_};
    std::unique_ptr<remote::Client> client_, copyingClient_;
    std::string before_;  // news.txt's text before our rename
    bool mounted_ = false;
    std::vector<std::string> violations_;
    std::vector<std::string> table_;
};

class SftpSweep : public ::testing::TestWithParam<Login> {};

TEST_P(SftpSweep, EveryInterruptionKeepsTheFileAndTellsTheTruth) {
    Sweep sweep(GetParam());
    const std::vector<Step> steps = sweep.CountSteps();
    ASSERT_GT(steps.size(), 5u) << "the proxy saw no save";
    const auto write = std::find_if(steps.begin(), steps.end(), [](const Step& s) { return s.name == "WRITE"; });
    ASSERT_NE(write, steps.end()) << "no WRITE among the steps";
    const bool every = GetParam().everyRow;

    std::printf("%-12s | %-15s | %-28s | %-9s | %s\n", "login", "interruption", "request", "invariant", "outcome");
    std::vector<std::pair<Row, std::string>> rows;
    const auto stop = [&] { sweep.Stop(); };
    for (const Step& step : steps) {
        rows.push_back({Row{"stop", step.At("hold"), stop}, step.label});
        // The other logins differ only in how the clean-up connects again, which a stop covers.
        if (!every) continue;
        rows.push_back({Row{"cut before", step.At("cut")}, step.label});
        rows.push_back({Row{"answer lost", step.At("lose")}, step.label});
        // The rename given up on, reaching the server after all while a new connection looks.
        if (step.name == "posix-rename@openssh.com") rows.push_back({Row{"rename late", step.At("late")}, step.label});
    }
    // The backup copied where the server cannot link: its own temporary file and rename.
    const std::vector<Step> copying = every ? sweep.CountSteps(true) : std::vector<Step>{};
    for (const Step& step : copying) {
        if (step.name == "OPEN" && step.k < 2) continue;
        if (step.name != "OPEN" && (step.name != "WRITE" || step.k < 2) && step.name != "RENAME") continue;
        const std::string label = step.label + " (copied backup)";
        rows.push_back({Row{"stop", step.At("hold"), stop, false, false, "", true}, label});
        rows.push_back({Row{"answer lost", step.At("lose"), {}, false, false, "", true}, label});
    }

    // Faults of a real server and its disk, once each, mid-upload where they need a moment.
    const std::string hold = write->At("hold");
    std::vector<std::pair<Row, std::string>> faults = {
        {Row{"kill our ssh", hold, [&] { sweep.KillOurSsh(); }}, write->label},
        {Row{"kill session", hold, [&] { sweep.KillSessions(); }, false, true}, write->label},
        {Row{"changed", hold, [&] { sweep.ChangeNews(); }, true}, write->label},
    };
    if (Root()) {
        // 3 pages: the old text's 2 and 1 free; 4: the new text fits, its copied backup not.
        faults.push_back({Row{"disk full", "", {}, false, false, "size=12k,mode=0755"}, "upload"});
        faults.push_back({Row{"disk full", "", {}, false, false, "size=16k,mode=0755", true}, "copied backup"});
        faults.push_back({Row{"no new files", "", {}, false, false, "", false, true}, "as nobody"});
    }
    if (every) rows.insert(rows.end(), faults.begin(), faults.end());
    std::vector<std::string> broken;
    for (const auto& [row, step] : rows)
        if (!sweep.Run(row, step)) broken.push_back(row.name + " at " + step);
    EXPECT_TRUE(broken.empty()) << broken.size() << " of " << rows.size() << " rows broke an invariant: "
                                << Joined(broken);
}

INSTANTIATE_TEST_SUITE_P(Logins, SftpSweep,
                         ::testing::Values(Login{"key", "", true, true},
                                           Login{"passphrase", "sweep passphrase", true, false},
                                           Login{"connect-once", "", false, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace stampwright::testing
