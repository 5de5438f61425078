#include "time/zone_search.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <mutex>

namespace stampwright {

namespace {

// Made once, as it is costly to make, and kept for the run: it is not to go
// while a thread that ends with the program folds. One thread folds at a time.
std::mutex& FoldingMutex() {
    static std::mutex mutex;
    return mutex;
}

// Null where ICU lacks the rules; the text is then only lower-cased.
const icu::Transliterator* Folding() {
    static const icu::Transliterator* const folding = []() -> const icu::Transliterator* {
        UErrorCode status = U_ZERO_ERROR;
        icu::Transliterator* t = icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("Any-Latin; Latin-ASCII; Lower"), UTRANS_FORWARD, status);
        if (U_SUCCESS(status)) return t;
        delete t;
        return nullptr;
    }();
    return folding;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string ZoneSearchKey(std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    {
        const std::lock_guard<std::mutex> lock(FoldingMutex());
        if (const icu::Transliterator* folding = Folding())
            folding->transliterate(unicode);
        else
            unicode.toLower();
    }
    std::string folded;
    unicode.toUTF8String(folded);

    std::string key;
    bool space = false;
    for (std::size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (c == '.' || c == '\'') continue;
        const bool joins = c == '-' && i > 0 && IsLetter(folded[i - 1]) && i + 1 < folded.size() && IsLetter(folded[i + 1]);
        if (c == ' ' || c == '/' || c == '_' || c == ',' || c == '\t' || joins) {
            space = !key.empty();
            continue;
        }
        if (space) key += ' ';
        space = false;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

bool ZoneSearchFinds(std::string_view zoneKey, std::string_view searchKey) {
    if (searchKey.empty()) return true;
    for (std::size_t at = zoneKey.find(searchKey); at != std::string_view::npos; at = zoneKey.find(searchKey, at + 1))
        if (at == 0 || zoneKey[at - 1] == ' ') return true;
    return false;
}

}  // namespace stampwright
