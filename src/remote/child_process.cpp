/*
 * Starts a program through posix_spawnp with its process group and signal state set explicitly
 * instead of inherited.
 */
#include "remote/child_process.h"

#include <signal.h>

namespace stampwright::remote {

int SpawnInOwnGroup(pid_t& pid, const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const posix_spawn_file_actions_t* actions) {
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, pipeSignal;
    sigemptyset(&none);
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Group 0 makes the child lead a new group numbered by its own pid.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &pipeSignal);
    // Without these flags the three settings above would be ignored.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> args, envs;
    // The pointers borrow from argv and env; argv must hold at least the program.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : env) envs.push_back(const_cast<char*>(e.c_str()));
    envs.push_back(nullptr);
    const int rc = ::posix_spawnp(&pid, args[0], actions, &attr, args.data(), envs.data());
    posix_spawnattr_destroy(&attr);
    return rc;
}

}  // namespace stampwright::remote
