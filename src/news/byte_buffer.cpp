#include "news/byte_buffer.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace stampwright {

namespace {
constexpr std::size_t kMapFrom = std::size_t{4} << 20;
}

ByteBuffer::ByteBuffer(std::size_t size) : size_(size) {
    if (size >= kMapFrom) {
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        ::madvise(p, size, MADV_HUGEPAGE);  // a hint; without it the buffer works the same
        data_ = static_cast<char*>(p);
        mapped_ = true;
    } else {
        data_ = new char[size == 0 ? 1 : size];
    }
}

ByteBuffer::~ByteBuffer() { Release(); }

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), mapped_(other.mapped_) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = other.mapped_;
    }
    return *this;
}

void ByteBuffer::Release() noexcept {
    if (!data_) return;
    if (mapped_)
        ::munmap(data_, size_);
    else
        delete[] data_;
    data_ = nullptr;
}

}  // namespace stampwright
