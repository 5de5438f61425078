#include "news/text_arena.h"

#include <cstring>

namespace stampwright {

std::string_view TextArena::Store(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kBlockSize / 4) {  // large texts get a block of their own
        large_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        std::memcpy(large_.back().get(), text.data(), text.size());
        reserved_ += text.size();
        return {large_.back().get(), text.size()};
    }
    if (kBlockSize - used_ < text.size()) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
        reserved_ += kBlockSize;
        used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

void TextArena::Clear() {
    blocks_.clear();
    large_.clear();
    used_ = kBlockSize;
    reserved_ = 0;
}

}  // namespace stampwright
