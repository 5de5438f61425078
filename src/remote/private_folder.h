#pragma once
#include <filesystem>
#include <string_view>

// Folders for local files that only this user may read: a server file's
// text, ssh's sockets and logs.
namespace stampwright::remote {

// A new folder, mode 0700, named prefix-XXXXXX in $TMPDIR (else /tmp).
// Throws RemoteError when it cannot be made.
std::filesystem::path MakePrivateFolder(std::string_view prefix);

// Removes folder with all it holds; one already gone is no error.
void RemovePrivateFolder(const std::filesystem::path& folder) noexcept;

}  // namespace stampwright::remote
