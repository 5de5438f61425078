#pragma once
#include <string>

// Paths on a server: names joined with "/", as SFTP and FTP servers take them.
namespace stampwright::remote {

// "dir/news.txt" -> "dir", "/news.txt" -> "/", "news.txt" -> "".
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
std::string Join(const std::string& folder, const std::string& name);

}  // namespace stampwright::remote
