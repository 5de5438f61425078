#pragma once
#include <atomic>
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
    // The bytes leave memory until they are touched again, from then on
    // read-only (see MoveLargeToFile). For a buffer nothing writes any more,
    // called by one thread at a time.
    bool LeaveMemory(const char* folder, const std::atomic<bool>* stop = nullptr) noexcept;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    bool inFile_ = false;
};

}  // namespace stampwright
