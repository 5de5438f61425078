// A save over FTP stopped, cut off or robbed of an answer at every one of
// its commands never loses news.txt or its backup, says what truly became of
// it, and leaves nothing of ours once the next save ran.
//
// pyftpdlib itself holds or cuts the k-th command of a verb (ftps_server.py's
// --control): a proxy could not read the commands inside TLS, and the
// server's side sees the commands of every connection of the save, the
// quiet ones that tidy up included.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"
#include "sweep_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::FileState;
using remote::PutRequest;
using remote::PutResult;
using remote::RemoteError;

const std::string kOld = Text("1600000000|old article|body\n", 6000);
const std::string kNew = Text("1700000000|new article, longer|body\n", 7000);
const std::string kNext = Text("1700000001|a later save|body\n", 3000);
constexpr std::int64_t kReadAt = 1600000000;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The name a command's path had, without the random part of ours.
std::string Kind(const std::string& name) {
    if (name.empty() || name == "news.txt" || name == "news.txt.bak") return name;
    if (name.rfind(kTemporary, 0) != 0) return "folder";
    const std::string rest = name.substr(std::string(kTemporary).size());
    return rest.rfind("bak-", 0) == 0 ? "tmp-bak" : rest.rfind("old-", 0) == 0 ? "tmp-old" : "tmp";
}

struct Login {
    const char* name;
    bool tls;
    bool verified;  // else the certificate is trusted by its fingerprint on the first connection
    bool replace;   // else the server will not rename onto an existing file: the two-step replace
    bool everyRow;  // else only the stops
};
void PrintTo(const Login& login, std::ostream* out) { *out << login.name; }

// A command of a clean save: the k-th of its verb.
struct Step {
    std::string verb;
    unsigned k;
    std::string label;
};

enum class Action { Stop, Cut, Lost };
const char* NameOf(Action action) { return action == Action::Stop ? "stop" : action == Action::Cut ? "cut" : "answer lost"; }

struct Outcome {
    bool saved = false;
    bool unknown = false;
    std::string said;  // for the table
    std::string message;
};

class Sweep {
public:
    explicit Sweep(const Login& login)
        : login_(login), server_(FtpsTestServer::Options{.tls = login.tls, .replace = login.replace, .steered = true}),
          news_(server_.root() / "news.txt") {
        questions_.password = FtpsTestServer::kPassword;
        questions_.trust = !login.verified;
        questions_.replace = true;
        work_.questions = &questions_;
        work_.stop = &stop_;
        client_ = remote::MakeFtpClient(login.tls ? remote::Protocol::Ftps : remote::Protocol::Ftp,
                                        {login.verified ? server_.certificate().string() : ""});
    }

    // The commands of a clean save, as the server saw them.
    std::vector<Step> CountSteps() {
        Reset();
        Clear();
        fs::remove(control("commands"));
        const Outcome clean = Save(kNew);
        EXPECT_EQ(clean.said, "saved") << clean.message;
        EXPECT_EQ(ReadText(news_), kNew);
        EXPECT_TRUE(Temporaries().empty());
        std::vector<Step> steps;
        std::map<std::string, unsigned> seen;
        std::istringstream lines(ReadText(control("commands")));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t space = line.find(' ', line.rfind("SITE ", 0) == 0 ? 5 : 0);
            const std::string verb = line.substr(0, space);
            const std::string name = space == std::string::npos ? "" : Kind(line.substr(space + 1));
            steps.push_back({verb, ++seen[verb], std::to_string(steps.size() + 1) + " " + verb + " " + name});
        }
        return steps;
    }

    // Runs one row and prints its line; false where an invariant broke.
    bool Run(const Step& step, Action action) {
        violations_.clear();
        stop_ = false;
        Reset();
        Clear();
        std::string faults;
        for (unsigned i = 1; i < step.k; ++i) faults += step.verb + ":pass\n";
        faults += step.verb + ":" + (action == Action::Stop ? "hold" : action == Action::Cut ? "drop" : "done-drop") + "\n";
        WriteText(control("faults"), faults);
        auto put = std::async(std::launch::async, [&] { return Save(kNew); });
        const auto finished = [&] { return put.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        const bool reached = WaitFor([&] { return fs::exists(control("at")) || finished(); }, std::chrono::seconds(20)) &&
                             fs::exists(control("at"));
        if (!reached) violations_.push_back("the save never reached the command");
        bool released = false;
        if (reached && action == Action::Stop) {
            stop_ = true;
            // A stop that is heeded hangs up at once; one past the point of no
            // return is not heeded, and the command goes on.
            const auto pressed = std::chrono::steady_clock::now();
            const bool gone = WaitFor([&] { return fs::exists(control("gone")) || finished(); }, kStopWait);
            stopWaits_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count());
            if (!gone || !fs::exists(control("gone"))) {
                WriteText(control("release"), "");
                released = true;
            }
        }
        const Outcome outcome = put.get();
        // The server's hold ends only after the save did: the next row clears
        // the signals once it has, or a late "gone" of this one would stand
        // for the next.
        if (reached && action == Action::Stop)
            WaitFor([&] { return fs::exists(control("gone")) || (released && !fs::exists(control("release"))); },
                    std::chrono::seconds(5));
        // What a fault never reached must not reach the next save.
        WriteText(control("faults"), "");
        Check(outcome, action);
        return Report(step.label, action, (reached ? "" : "(not reached) ") + outcome.said +
                                              (outcome.message.empty() ? "" : ": " + outcome.message));
    }

    // One line per action: how many rows, and what they said.
    void PrintCounts() const {
        for (const auto& [action, said] : counts_) {
            std::string line;
            for (const auto& [what, n] : said) line += (line.empty() ? "" : ", ") + std::to_string(n) + " " + what;
            std::printf("%-12s | %-12s | %s\n", login_.name, action.c_str(), line.c_str());
        }
        if (!stopWaits_.empty()) {
            std::vector<double> waits = stopWaits_;
            std::sort(waits.begin(), waits.end());
            std::printf("%-12s | stop to hang-up or release: median %.3f s, longest %.3f s\n", login_.name,
                        waits[waits.size() / 2], waits.back());
        }
    }

private:
    static constexpr std::chrono::milliseconds kStopWait{600};

    fs::path control(const std::string& name) const { return server_.control() / name; }
    // Whole or not at all: the server may look at any moment.
    static void WriteText(const fs::path& file, const std::string& text) {
        const fs::path part = file.string() + ".part";
        std::ofstream(part, std::ios::binary | std::ios::trunc) << text;
        fs::rename(part, file);
    }
    void Clear() {
        for (const char* name : {"at", "gone", "release"}) fs::remove(control(name));
    }

    // The site's news.txt as the server's disk has it: 0664, long unchanged.
    void Reset() {
        for (const auto& entry : fs::directory_iterator(server_.root())) fs::remove_all(entry.path());
        server_.Write("news.txt", kOld, 0664);
        SetTime(news_, kReadAt);
        WriteText(local_.path / "read", kOld);
    }
    static void SetTime(const fs::path& file, std::int64_t when) {
        const utimbuf times{static_cast<std::time_t>(when), static_cast<std::time_t>(when)};
        ::utime(file.c_str(), &times);
    }

    std::vector<std::string> Temporaries() const { return stampwright::testing::Temporaries(server_.Names()); }

    // A save of text over news.txt as Reset left it, as the window would
    // after opening it.
    Outcome Save(const std::string& text, std::optional<FileState> read = std::nullopt) {
        WriteText(local_.path / "new", text);
        Outcome outcome;
        try {
            const PutRequest request{local_.path / "new", local_.path / "read",
                                     read ? *read : FileState{kOld.size(), kReadAt, 0664u, false}, true};
            const PutResult result = client_->Put(server_.AddressOf("news.txt"), request, work_);
            outcome.saved = true;
            outcome.said = result.warnings.empty() ? "saved" : "saved, warned";
            outcome.message = Joined(result.warnings);
        } catch (const RemoteError& e) {
            static const char* const kinds[] = {"Stopped",  "HostKeyChanged",  "LoginRefused", "CertificateRefused",
                                                "NotFound", "ChangedOnServer", "Failed"};
            outcome.unknown = e.outcomeUnknown();
            outcome.said = e.outcomeUnknown() ? "unknown" : kinds[static_cast<int>(e.kind())];
            outcome.message = e.what();
        }
        return outcome;
    }

    void Check(const Outcome& outcome, Action action) {
        std::vector<std::string>& v = violations_;
        std::optional<std::string> text;
        if (fs::exists(news_)) text = ReadText(news_);
        if (!text) v.push_back("news.txt is missing");
        else if (*text != kOld && *text != kNew) v.push_back("news.txt is neither the old nor the new text");
        const fs::path backup = server_.root() / "news.txt.bak";
        if (fs::exists(backup) && ReadText(backup) != kOld) v.push_back("news.txt.bak is not the original");
        if (text && server_.ModeOf("news.txt") != 0664)
            v.push_back("news.txt has mode " + std::to_string(server_.ModeOf("news.txt")));
        if (outcome.saved && text != kNew) v.push_back("said saved, but the new text is not there");
        if (outcome.saved && text == kNew && outcome.message.find("other than it was saved") != std::string::npos)
            v.push_back("warned of a news.txt other than saved, but it is just as saved");
        if (!outcome.saved && !outcome.unknown && text != kOld) v.push_back("said not saved, but the file changed");
        if (outcome.unknown && outcome.message.find("check news.txt on the server") == std::string::npos)
            v.push_back("an unknown outcome that does not say to check news.txt on the server");
        // A stop is said as such, or not heeded at all.
        if (action == Action::Stop && !outcome.saved && outcome.said != "Stopped")
            v.push_back("a stop said " + outcome.said);

        const std::vector<std::string> left = Temporaries();
        if (left.empty()) return;
        // Left where the clean-up could not reach: the next save removes
        // them once they are old enough never to be an upload under way.
        ++counts_[NameOf(action)]["left for the next save"];
        for (const std::string& name : left) SetTime(server_.root() / name, std::time(nullptr) - 11 * 60);
        stop_ = false;
        try {
            const FileState read = client_->Fetch(server_.AddressOf("news.txt"), local_.path / "read", work_);
            const Outcome next = Save(kNext, read);
            if (!next.saved) v.push_back("the next save: " + next.message);
            else if (ReadText(news_) != kNext) v.push_back("the next save did not write news.txt");
        } catch (const RemoteError& e) {
            v.push_back(std::string("the next save could not read: ") + e.what());
        }
        if (const auto after = Temporaries(); !after.empty()) v.push_back("after the next save " + Joined(after) + " remain");
    }

    bool Report(const std::string& step, Action action, const std::string& outcome) {
        char line[400];
        std::snprintf(line, sizeof line, "%-12s | %-12s | %-24s | %-6s | %s", login_.name, NameOf(action),
                      step.c_str(), violations_.empty() ? "held" : "BROKEN", outcome.substr(0, 150).c_str());
        std::string entry = line;
        for (const auto& violation : violations_) entry += "\n    violation: " + violation;
        std::printf("%s\n", entry.c_str());
        std::fflush(stdout);
        const std::string said = outcome.substr(0, outcome.find(':'));
        ++counts_[NameOf(action)][said];
        if (!violations_.empty()) ++counts_[NameOf(action)]["BROKEN"];
        return violations_.empty();
    }

    Login login_;
    FtpsTestServer server_;
    fs::path news_;
    LocalFolder local_;
    ScriptedQuestions questions_;
    std::atomic<bool> stop_{false};
    remote::Work work_;
    std::unique_ptr<remote::Client> client_;
    std::vector<std::string> violations_;
    std::map<std::string, std::map<std::string, int>> counts_;
    std::vector<double> stopWaits_;
};

class FtpSweep : public ::testing::TestWithParam<Login> {};

TEST_P(FtpSweep, EveryInterruptionKeepsTheFileAndTellsTheTruth) {
    const Login& login = GetParam();
    Sweep sweep(login);
    const std::vector<Step> steps = sweep.CountSteps();
    ASSERT_GT(steps.size(), 20u) << "the server saw no save";
    for (const char* verb : {"STOR", "RNFR", "RNTO", "SITE CHMOD", "MFMT", "SIZE"})
        ASSERT_TRUE(std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.verb == verb; }))
            << "no " << verb << " among the steps";
    // The two-step replace: its steps from the refused rename onto news.txt on.
    auto first = steps.begin();
    if (!login.replace) {
        first = std::find_if(steps.begin(), steps.end(), [](const Step& s) {
            return s.verb == "RNTO" && s.label.ends_with(" news.txt");
        });
        ASSERT_NE(first, steps.end());
    }

    std::printf("%-12s | %-12s | %-24s | %-6s | %s\n", "login", "interruption", "command", "kept", "outcome");
    std::vector<std::string> broken;
    unsigned rows = 0;
    for (auto step = first; step != steps.end(); ++step) {
        std::vector<Action> actions{Action::Stop};
        if (login.everyRow) actions.insert(actions.end(), {Action::Cut, Action::Lost});
        for (const Action action : actions) {
            ++rows;
            if (!sweep.Run(*step, action)) broken.push_back(std::string(NameOf(action)) + " at " + step->label);
        }
    }
    sweep.PrintCounts();
    EXPECT_TRUE(broken.empty()) << broken.size() << " of " << rows << " rows broke an invariant: " << Joined(broken);
}

INSTANTIATE_TEST_SUITE_P(Logins, FtpSweep,
                         ::testing::Values(Login{"verified", true, true, true, true},
                                           Login{"trusted", true, false, true, false},
                                           Login{"plain", false, true, true, false},
                                           Login{"no_replace", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stampwright::testing
