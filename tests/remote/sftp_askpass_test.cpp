// stampwright-askpass and our end of its socket: what ssh asks reaches us with
// its kind, and ssh gets back the answer it expects for that kind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "remote/sftp_askpass.h"
#include "sftp_support.h"

namespace stampwright::testing {
namespace {

using remote::sftp::AskpassChannel;

struct Asked {
    int status = -1;      // askpass's exit status
    std::string printed;  // what it printed for ssh
};

// Reads to end of file first, which comes once no process holds the write end, so the caller must
// have closed its own. Waiting only afterwards means askpass cannot block on a full pipe while we
// wait for it.
Asked Finish(int out, pid_t pid) {
    Asked asked;
    char chunk[256];
    for (ssize_t n; (n = ::read(out, chunk, sizeof chunk)) > 0;) asked.printed.append(chunk, static_cast<std::size_t>(n));
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An askpass ended by a signal gives -1, which matches no expected status.
    asked.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return asked;
}

// An answer is printed with a newline and exit status 0, a refusal prints nothing and exits with
// 1. A confirmation carries an empty answer, so only the newline appears.
TEST(Askpass, EachKindOfQuestionGetsTheAnswerSshExpects) {
    LocalFolder folder;
    const std::string socket = (folder / "askpass").string();
    struct Case {
        const char* promptKind;  // as ssh sets SSH_ASKPASS_PROMPT
        AskpassChannel::Kind kind;
        std::optional<std::string> answer;
        int status;
        std::string printed;
    } cases[] = {
        {nullptr, AskpassChannel::Kind::Secret, "hunter2", 0, "hunter2\n"},
        {nullptr, AskpassChannel::Kind::Secret, std::nullopt, 1, ""},
        {"confirm", AskpassChannel::Kind::Confirm, std::string(), 0, "\n"},
        {"confirm", AskpassChannel::Kind::Confirm, std::nullopt, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.promptKind ? c.promptKind : "(unset)") + (c.answer ? " answered" : " refused"));
        // Made before the spawn, so that the channel is there when askpass starts.
        AskpassChannel channel(socket);
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Standard output becomes the pipe's write end; the child drops the read end, which only
        // the test uses.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // This is the child's whole environment, so an SSH_ASKPASS_PROMPT set around the test
        // cannot slip into the unset case.
        std::vector<std::string> env{"STAMPWRIGHT_ASKPASS_SOCKET=" + socket};
        if (c.promptKind) env.push_back(std::string("SSH_ASKPASS_PROMPT=") + c.promptKind);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string program = STAMPWRIGHT_ASKPASS, prompt = "Allow use of key /root/.ssh/id_ed25519?";
        char* argv[] = {program.data(), prompt.data(), nullptr};
        pid_t pid = -1;
        ASSERT_EQ(::posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        pollfd p{channel.fd(), POLLIN, 0};
        // An askpass that never makes contact fails the test after ten seconds instead of hanging
        // it.
        ASSERT_EQ(::poll(&p, 1, 10000), 1);
        std::vector<std::pair<AskpassChannel::Kind, std::string>> asked;
        channel.Serve([&](AskpassChannel::Kind kind, const std::string& text) {
            asked.emplace_back(kind, text);
            // The optional is spelled out because a Secret and nullopt have no common type. An
            // empty Secret is still an answer; only nullopt refuses.
            return c.answer ? std::optional<remote::Secret>(remote::Secret(*c.answer)) : std::nullopt;
        });
        // Finish comes before the checks, so the child is reaped even if the ASSERT below leaves
        // the test early.
        const Asked result = Finish(out[0], pid);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, c.kind);
        EXPECT_EQ(asked[0].second, prompt);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.printed, c.printed);
    }
}

// A notice has no answer: it lasts until ssh ends its askpass, as ssh does
// once it goes on (here the test ends it so), and not a moment longer.
TEST(Askpass, ANoticeLastsUntilSshEndsItsAskpass) {
    LocalFolder folder;
    const std::string socket = (folder / "askpass").string();
    AskpassChannel channel(socket);
    std::vector<std::string> env{"STAMPWRIGHT_ASKPASS_SOCKET=" + socket, "SSH_ASKPASS_PROMPT=none"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = STAMPWRIGHT_ASKPASS, prompt = "Confirm user presence for key ED25519-SK SHA256:abc";
    char* argv[] = {program.data(), prompt.data(), nullptr};
    pid_t pid = -1;
    // No file actions here: a notice has no answer to read back, so askpass keeps the test's own
    // output.
    ASSERT_EQ(::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, envp.data()), 0);
    pollfd p{channel.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1);
    std::vector<AskpassChannel::Kind> told;
    channel.Serve([&](AskpassChannel::Kind kind, const std::string& text) {
        told.push_back(kind);
        EXPECT_EQ(text, prompt);
        // An empty Secret is returned only because the callback needs a result; askpass must keep
        // running after it.
        return std::optional<remote::Secret>(remote::Secret());
    });
    ASSERT_EQ(told, std::vector<AskpassChannel::Kind>{AskpassChannel::Kind::Notice});
    EXPECT_TRUE(channel.ShowsNotice());
    // Shown for as long as askpass runs.
    ::usleep(200000);
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child still runs and its pid once it has ended.
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "askpass ended by itself";
    EXPECT_FALSE(channel.NoticeEnded());
    ::kill(pid, SIGTERM);
    ::waitpid(pid, &status, 0);
    bool ended = false;
    // Asks up to 500 times, 10 ms apart, which gives the channel about five seconds to notice that
    // askpass is gone.
    for (int i = 0; i < 500 && !ended; ++i) {
        ended = channel.NoticeEnded();
        if (!ended) ::usleep(10000);
    }
    EXPECT_TRUE(ended);
    // Once NoticeEnded has reported the end, the channel must no longer count the notice as shown.
    EXPECT_FALSE(channel.ShowsNotice());
}

}  // namespace
}  // namespace stampwright::testing
