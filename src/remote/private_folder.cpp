/*
 * Makes and removes temporary folders, mkdtemp filling in the end of the name in place.
 */
#include "remote/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "remote/remote_file.h"

namespace stampwright::remote {

std::filesystem::path MakePrivateFolder(std::string_view prefix) {
    const char* tmp = ::getenv("TMPDIR");
    // An empty TMPDIR counts as unset: prefix "ask" then gives "/tmp/ask-XXXXXX".
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + std::string(prefix) + "-XXXXXX";
    // mkdtemp makes it 0700 whatever the umask.
    if (!::mkdtemp(pattern.data()))
        throw RemoteError(RemoteError::Kind::Failed, "Cannot make a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

void RemovePrivateFolder(const std::filesystem::path& folder) noexcept {
    if (folder.empty()) return;
    // Without the error_code a failed removal would throw, and in a noexcept function that ends
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace stampwright::remote
