#pragma once
#include <QString>

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace stampwright {

// A whole file's bytes and its lines as views into them.
struct NewsLines {
    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::vector<std::string_view> lines;
};

// CR LF, a lone LF and a lone CR each end a line (LF CR is two breaks); a break
// at the very end makes no extra empty line. Every other byte, NUL included,
// belongs to its line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Reads the file whole; throws EFOpenError "Cannot open file "<path>". <reason>".
NewsLines ReadNewsLines(const QString& path);

}  // namespace stampwright
