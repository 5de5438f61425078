// The child the permission tests run as "nobody" is nobody and nothing more,
// and a child that could not change fails the test rather than answering.
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "as_nobody.h"

namespace {

// Real, effective and saved ids, and every supplementary group, as the child has them.
std::string Ids() {
    uid_t ruid, euid, suid;
    gid_t rgid, egid, sgid;
    if (::getresuid(&ruid, &euid, &suid) != 0 || ::getresgid(&rgid, &egid, &sgid) != 0) return "<cannot>";
    std::string text = "uid " + std::to_string(ruid) + " " + std::to_string(euid) + " " + std::to_string(suid) +
                       ", gid " + std::to_string(rgid) + " " + std::to_string(egid) + " " + std::to_string(sgid) +
                       ", groups";
    std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
    if (!groups.empty()) groups.resize(static_cast<std::size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
    for (const gid_t g : groups) text += " " + std::to_string(g);
    return text;
}

TEST(AsNobody, TheChildIsNobodyWithNoOtherGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may become nobody";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const std::string u = std::to_string(nobody->pw_uid), g = std::to_string(nobody->pw_gid);
    const std::string alone = "uid " + u + " " + u + " " + u + ", gid " + g + " " + g + " " + g + ", groups";
    EXPECT_EQ(child::AsNobody(Ids), alone);
    // Root's own groups (root's 0 among them) must not come along: a root
    // that has some, as a login's has, becomes a nobody without them.
    const auto withGroups = [] {
        const gid_t groups[] = {0, 4321};
        return ::setgroups(2, groups) == 0 ? std::string() : std::string("setgroups: ") + std::strerror(errno);
    };
    EXPECT_EQ(child::Run(withGroups, Ids), "uid 0 0 0, gid 0 0 0, groups 0 4321");
    EXPECT_EQ(child::Run(withGroups, [] { return child::AsNobody(Ids); }), alone);
    // Nor may it get them back.
    EXPECT_EQ(child::AsNobody([] { return std::to_string(::setgroups(0, nullptr)) + " " + std::to_string(::setuid(0)); }),
              "-1 -1");
}

TEST(AsNobody, AChildThatCannotChangeFailsTheTest) {
    std::string out;
    if (::geteuid() == 0) {
        // Once nobody, the child may not become nobody again: setgroups is refused.
        EXPECT_EQ(child::AsNobody(child::BecomeNobody), "setgroups: Operation not permitted");
    } else {
        EXPECT_NONFATAL_FAILURE(out = child::AsNobody(Ids), "could not change: setgroups: Operation not permitted");
        EXPECT_EQ(out, "<could not change: setgroups: Operation not permitted>");
    }
    // What the test would have taken for the save's answer never comes.
    EXPECT_NONFATAL_FAILURE(out = child::Run([] { return std::string("setresgid: refused"); },
                                             [] { return std::string("in place"); }),
                            "could not change: setresgid: refused");
    EXPECT_EQ(out, "<could not change: setresgid: refused>");
    EXPECT_NONFATAL_FAILURE(out = child::Run([] { return std::string(); },
                                             [] {
                                                 ::raise(SIGKILL);
                                                 return std::string("in place");
                                             }),
                            "the child died");
    EXPECT_EQ(out, "<child died>");
}

}  // namespace
