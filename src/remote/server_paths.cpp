/*
 * Splits and joins server paths as plain text, at the last slash, without resolving "." or "..".
 */
#include "remote/server_paths.h"

namespace stampwright::remote {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Join(const std::string& folder, const std::string& name) {
    // No slash is added to an empty folder: "/news.txt" would name a file in the root.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace stampwright::remote
