#pragma once
#include <cstddef>

#include "news/large_memory.h"

namespace stampwright {

// Uninitialised bytes for a whole file. Large buffers sit on huge pages where
// the system offers them: a news file of hundreds of megabytes then costs a few
// hundred page faults instead of a hundred thousand.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size);
    ~ByteBuffer();
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace stampwright
