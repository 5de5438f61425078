#pragma once
#include <cstddef>
#include <string>
#include <vector>

// What the sweeps of a save over FTP and SFTP share: texts of a known size,
// lists told in one line, and which names in a folder are our temporaries.
namespace stampwright::testing {

// The start of every temporary name a save of news.txt gives its files.
inline constexpr const char* kTemporary = ".news.txt.stampwright-";

// line repeated as often as it fits in size bytes.
inline std::string Text(const std::string& line, std::size_t size) {
    std::string text;
    while (text.size() + line.size() <= size) text += line;
    return text;
}

// "a, b, c"
inline std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Ours among a folder's names, in their order.
inline std::vector<std::string> Temporaries(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const std::string& name : names)
        if (name.rfind(kTemporary, 0) == 0) found.push_back(name);
    return found;
}

}  // namespace stampwright::testing
