/*
 * Owns one large allocation as a pointer, its size and a file-backed flag; moves hand over all
 * three together, so ReleaseLarge gets the size that was allocated and an emptied source passes it
 * null and 0.
 */
#include "news/byte_buffer.h"

#include <utility>

namespace stampwright {

ByteBuffer::ByteBuffer(std::size_t size) : data_(static_cast<char*>(AllocateLarge(size))), size_(size) {}

ByteBuffer::~ByteBuffer() { ReleaseLarge(data_, size_); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      inFile_(std::exchange(other.inFile_, false)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        ReleaseLarge(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        inFile_ = std::exchange(other.inFile_, false);
    }
    return *this;
}

bool ByteBuffer::LeaveMemory(const char* folder, const std::atomic<bool>* stop) noexcept {
    const bool left = MoveLargeToFile(data_, size_, inFile_, folder, stop);
    // Once set it stays set: a later call that fails does not undo an earlier move into a file.
    inFile_ = inFile_ || left;
    return left;
}

}  // namespace stampwright
