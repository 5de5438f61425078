#include "news/text_arena.h"

#include <algorithm>
#include <cstring>

namespace stampwright {

std::string_view TextArena::Store(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > kLargestBlock / 4) {  // large texts get a block of their own
        large_.emplace_back(text.size());
        std::memcpy(large_.back().data(), text.data(), text.size());
        return {large_.back().data(), text.size()};
    }
    if (blockSize_ - used_ < text.size()) {
        const std::size_t size =
            std::max(text.size(), blockSize_ == 0 ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock));
        blocks_.emplace_back(size);  // first: should it fail, the last block is still the one being filled
        blockSize_ = size;
        used_ = 0;
    }
    char* at = blocks_.back().data() + used_;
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
