#pragma once
#include <QString>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>

#include "news/byte_buffer.h"
#include "news/file_identity.h"

namespace stampwright {

// A whole file's bytes; its lines are views into them.
struct NewsLines {
    ByteBuffer bytes;
    std::size_t size = 0;
    FileIdentity identity;  // the file as it was when reading began
    std::string_view Text() const { return {bytes.data(), size}; }
};

// Calls visit(line) for each line, first to last. CR LF, a lone LF and a lone
// CR each end a line (LF CR is two breaks); a break at the very end makes no
// extra empty line. Every other byte, NUL included, belongs to its line.
// Lines are visited while the scan is at them, so each byte is fetched once.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    const char* const base = text.data();
    const std::size_t n = text.size();
    // The offset of the first byte in [from, to), or to when there is none.
    const auto find = [base](char byte, std::size_t from, std::size_t to) {
        const void* hit = std::memchr(base + from, byte, to - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : to;
    };
    // The next LF is searched ahead once; a CR is looked for only up to it.
    std::size_t pos = 0;
    std::size_t nextLf = find('\n', 0, n);
    while (pos < n) {
        if (nextLf < pos) nextLf = find('\n', pos, n);
        const std::size_t brk = find('\r', pos, nextLf);
        visit(text.substr(pos, brk - pos));
        if (brk == n) break;
        pos = brk + 1;
        if (base[brk] == '\r' && pos < n && base[pos] == '\n') ++pos;
    }
}

// Told now and then how many of the file's bytes have been read.
using ByteProgress = std::function<void(std::size_t read, std::size_t size)>;

// Reads a regular file whole, in pieces, with progress told after each; lines
// added while it is read are kept up to where the file ended once the size
// it had at first was read. Throws EFOpenError "Cannot open file "<path>".
// <reason>", also for a file that is not a regular one (see OpenForReading).
NewsLines ReadNewsLines(const QString& path, const ByteProgress& progress = {});

}  // namespace stampwright
