#include "time/case_fold.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <string>

namespace stampwright {

namespace {

// The UTF-8 text case-folded into UTF-16; empty for text that is not UTF-8.
std::u16string Folded(std::string_view utf8) {
    if (utf8.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
    std::u16string utf16(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8(utf16.data(), length, nullptr, utf8.data(), static_cast<int32_t>(utf8.size()), &status);
    if (U_FAILURE(status)) return {};
    std::u16string folded(utf16.size() * 3 + 1, u'\0');  // folding at most triples a text
    status = U_ZERO_ERROR;
    const int32_t n = u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()), utf16.data(), length,
                                    U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) return {};
    folded.resize(static_cast<std::size_t>(n));
    return folded;
}

}  // namespace

std::size_t MatchFolded(std::string_view text, std::string_view word) {
    if (text.empty() || word.empty()) return 0;
    // Two ASCII characters fold to their lower case: most texts are told apart
    // at their first character without calling on ICU.
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const auto t0 = static_cast<unsigned char>(text[0]), w0 = static_cast<unsigned char>(word[0]);
    if (t0 < 0x80 && w0 < 0x80 && lower(t0) != lower(w0)) return 0;
    const auto ascii = [](std::string_view s) {
        for (const char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        return true;
    };
    if (text.size() >= word.size() && ascii(word) && ascii(text.substr(0, word.size()))) {
        for (std::size_t i = 0; i < word.size(); ++i)
            if (lower(static_cast<unsigned char>(text[i])) != lower(static_cast<unsigned char>(word[i]))) return 0;
        return word.size();
    }
    const std::u16string target = Folded(word);
    if (target.empty()) return 0;
    // Folding can change a text's length, so the candidate prefix grows one
    // character at a time until it folds to the word or past it.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto size = static_cast<int32_t>(text.size());
    int32_t end = 0;
    while (end < size) {
        UChar32 c;
        U8_NEXT(bytes, end, size, c);
        if (c < 0) return 0;
        const std::u16string prefix = Folded(text.substr(0, static_cast<std::size_t>(end)));
        if (prefix == target) return static_cast<std::size_t>(end);
        if (prefix.size() >= target.size() || target.compare(0, prefix.size(), prefix) != 0) return 0;
    }
    return 0;
}

}  // namespace stampwright
