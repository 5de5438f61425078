#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace stampwright {

// Append-only storage for many small texts: one allocation per block instead of
// one per text, and the views it hands out stay valid until Clear().
class TextArena {
public:
    std::string_view Store(std::string_view text);
    void Clear();
    std::size_t BytesReserved() const { return reserved_; }

private:
    static constexpr std::size_t kBlockSize = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;  // the last one is being filled
    std::vector<std::unique_ptr<char[]>> large_;
    std::size_t used_ = kBlockSize;  // no open block yet
    std::size_t reserved_ = 0;
};

}  // namespace stampwright
