#include "news/text_arena.h"

#include <algorithm>
#include <cstring>

namespace stampwright {

std::string_view TextArena::Store(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kLargestBlock / 4) {  // large texts get a block of their own
        large_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        std::memcpy(large_.back().get(), text.data(), text.size());
        return {large_.back().get(), text.size()};
    }
    if (blockSize_ - used_ < text.size()) {
        blockSize_ = std::max(text.size(), blockSize_ == 0 ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock));
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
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
    blockSize_ = 0;
    used_ = 0;
}

}  // namespace stampwright
