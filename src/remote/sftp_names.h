#pragma once
#include <string>

// Paths on an SFTP server: names joined with "/", as the server takes them.
namespace stampwright::remote::sftp {

// "dir/news.txt" -> "dir", "/news.txt" -> "/", "news.txt" -> "".
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
std::string Join(const std::string& folder, const std::string& name);

}  // namespace stampwright::remote::sftp
