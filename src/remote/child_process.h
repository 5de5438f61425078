#pragma once
#include <spawn.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace stampwright::remote {

// Starts argv (found on PATH) with env and actions, in a process group of its
// own, so that a stop can end its helpers too, and with default signals and
// none blocked, since the caller may ignore or block SIGPIPE. Returns
// posix_spawn's result: 0, or the error.
int SpawnInOwnGroup(pid_t& pid, const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const posix_spawn_file_actions_t* actions);

}  // namespace stampwright::remote
