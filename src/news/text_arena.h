#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "news/byte_buffer.h"

namespace stampwright {

// Append-only storage for many small texts: one allocation per block instead of
// one per text, and the views it hands out stay valid until Clear().
class TextArena {
public:
    std::string_view Store(std::string_view text);
    void Clear();

private:
    // Blocks grow from small (a list of a few rows stays small) to this size.
    static constexpr std::size_t kFirstBlock = 4096;
    static constexpr std::size_t kLargestBlock = std::size_t{4} << 20;  // big enough for huge pages
    std::vector<ByteBuffer> blocks_;  // the last one is being filled
    std::vector<ByteBuffer> large_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
};

}  // namespace stampwright
