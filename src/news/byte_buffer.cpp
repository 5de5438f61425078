#include "news/byte_buffer.h"

#include <utility>

namespace stampwright {

ByteBuffer::ByteBuffer(std::size_t size) : data_(static_cast<char*>(AllocateLarge(size))), size_(size) {}

ByteBuffer::~ByteBuffer() { ReleaseLarge(data_, size_); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        ReleaseLarge(data_, size_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

}  // namespace stampwright
