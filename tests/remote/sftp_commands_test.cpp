/*
 * Feeds fixed samples of ssh's host key question and of its printed configuration to the two
 * parsers and checks the fields they pick out.
 */
#include <gtest/gtest.h>

#include "remote/remote_file.h"
#include "remote/sftp_commands.h"

namespace stampwright::remote::sftp {
namespace {

TEST(SftpHostKeyPrompt, ReadsTypeAndFingerprint) {
    const char* prompt =
        "The authenticity of host '[127.0.0.1]:22999 ([127.0.0.1]:22999)' can't be established.\n"
        "ED25519 key fingerprint is SHA256:7RxkYk3BlnnnCc6O6P4p+jgdhTaTfgfWXeAS0UrWGQ0.\n"
        "This key is not known by any other names.\n"
        "Are you sure you want to continue connecting (yes/no/[fingerprint])? ";
    auto question = ParseHostKeyPrompt(prompt);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->keyType, "ED25519");
    // The full stop that ends ssh's sentence is not part of the fingerprint.
    EXPECT_EQ(question->fingerprint, "SHA256:7RxkYk3BlnnnCc6O6P4p+jgdhTaTfgfWXeAS0UrWGQ0");
    // Password and passphrase prompts must give nothing, or they would be answered as a host key
    // question.
    EXPECT_FALSE(ParseHostKeyPrompt("root@127.0.0.1's password: "));
    EXPECT_FALSE(ParseHostKeyPrompt("Enter passphrase for key '/root/.ssh/id_ed25519': "));
}

TEST(SftpSshConfig, ReadsKnownHostsAndChecking) {
    auto config = ParseSshG(
        "user root\nstricthostkeychecking true\nconnecttimeout none\nserveraliveinterval 30\n"
        "userknownhostsfile /root/.ssh/known_hosts /root/.ssh/known_hosts2\n");
    EXPECT_EQ(config.strictHostKeyChecking, "true");
    EXPECT_EQ(config.userKnownHostsFiles, (std::vector<std::string>{"/root/.ssh/known_hosts", "/root/.ssh/known_hosts2"}));
    // A value of "none" counts as not set, whereas the interval of 30 counts as set.
    EXPECT_FALSE(config.connectTimeoutSet);
    EXPECT_TRUE(config.serverAliveSet);
}

}  // namespace
}  // namespace stampwright::remote::sftp
