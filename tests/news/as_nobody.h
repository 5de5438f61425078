#pragma once
// Runs a part of a test in a child process, changed first: as "nobody", say,
// so that a permission test sees what an unprivileged user would.
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace child {

// Runs fn in a child once become() has changed it; returns what fn returned.
// become() returns why it failed, or "" when it did not. A failed change or
// a child that died is a test failure, never an answer fn might have given.
inline std::string Run(const std::function<std::string()>& become, const std::function<std::string()>& fn) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return "<no pipe>";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string why = become();
        const std::string out = why.empty() ? fn() : why;
        (void)!::write(fds[1], out.data(), out.size());
        ::_exit(why.empty() ? 0 : 3);
    }
    ::close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return out;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        ADD_FAILURE() << "the child could not change: " << out;
        return "<could not change: " + out + ">";
    }
    ADD_FAILURE() << "the child died (status " << status << ")";
    return "<child died>";
}

// Makes this process "nobody" with no supplementary groups: root's groups
// kept would let it write where nobody may not. "" or why not.
inline std::string BecomeNobody() {
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return "no user nobody";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    if (::setgroups(0, nullptr) != 0) return std::string("setgroups: ") + std::strerror(errno);
    if (::setresgid(gid, gid, gid) != 0) return std::string("setresgid: ") + std::strerror(errno);
    if (::setresuid(uid, uid, uid) != 0) return std::string("setresuid: ") + std::strerror(errno);
    if (::getgroups(0, nullptr) != 0) return "supplementary groups remain";
    return "";
}

// Runs fn in a child that has become "nobody", with nobody's group alone.
inline std::string AsNobody(const std::function<std::string()>& fn) { return Run(BecomeNobody, fn); }

}  // namespace child
