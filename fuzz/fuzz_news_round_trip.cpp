// Any bytes that load without error save back as the same lines with CR LF
// breaks, checked against an independent reading of the break rules.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "news/article_rows.h"
#include "news/news_writer.h"
#include "time/convert_error.h"

using namespace stampwright;

namespace {
// Every CR LF, lone CR and lone LF becomes CR LF; a last line gets one too.
std::string Expected(const std::uint8_t* data, std::size_t size) {
    std::string out;
    bool open = false;  // a line has started and not ended
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            open = false;
            if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        } else {
            out += c;
            open = true;
        }
    }
    if (open) out += "\r\n";
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    NewsLines lines;
    lines.bytes = ByteBuffer(size);
    if (size) std::memcpy(lines.bytes.data(), data, size);
    lines.size = size;
    TListItems items;
    try {
        AppendArticleRows(items, std::move(lines), RegionalSettings{}, 2026);
    } catch (const EConvertError&) {
        return 0;
    }
    std::string saved;
    ForEachSavedPiece(items, [&](std::string_view piece, bool) { saved += piece; });
    if (saved != Expected(data, size)) std::abort();
    return 0;
}
