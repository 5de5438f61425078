/*
 * Keeps a secret's bytes in anonymous pages mapped for it alone. Append makes room through Grow,
 * which maps a larger block, copies the text over and then wipes and unmaps the old one. Release
 * and the moves hand the pages on or give them back, so one object at a time owns them.
 */
#include "remote/secret.h"

#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <utility>

namespace stampwright::remote {

namespace {

std::size_t PageSize() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

char* Map(std::size_t bytes) {
    void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    ::madvise(pages, bytes, MADV_DONTDUMP);
    // Out of swap where the limit on locked memory allows; without it the
    // secret still stays out of core dumps.
    ::mlock(pages, bytes);
    return static_cast<char*>(pages);
}

void Unmap(char* pages, std::size_t bytes) {
    // Wiped before unmapping, over the whole mapping; a plain memset here could be optimized away.
    explicit_bzero(pages, bytes);
    ::munlock(pages, bytes);
    ::munmap(pages, bytes);
}

}  // namespace

// The source is left empty, so its destructor does not unmap pages that now belong here.
Secret::Secret(Secret&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapped_(std::exchange(other.mapped_, 0)) {}

Secret& Secret::operator=(Secret&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

Secret::~Secret() { Release(); }

void Secret::Release() {
    if (data_) Unmap(data_, mapped_);
    data_ = nullptr;
    size_ = mapped_ = 0;
}

Secret Secret::Copy() const {
    Secret copy;
    copy.Append(view());
    return copy;
}

void Secret::Grow(std::size_t needed) {
    // One byte more for the terminating NUL.
    if (needed + 1 <= mapped_) return;
    // With 4096-byte pages, 4095 bytes and the NUL fit in one page; 4096 bytes need 8192.
    std::size_t bytes = mapped_ ? mapped_ : PageSize();
    while (bytes < needed + 1) bytes *= 2;
    char* pages = Map(bytes);
    if (data_) {
        std::memcpy(pages, data_, size_);
        Unmap(data_, mapped_);
    }
    data_ = pages;
    mapped_ = bytes;
}

// bytes must not point into this Secret: Grow may unmap the old pages before the copy.
void Secret::Append(std::string_view bytes) {
    if (bytes.empty()) return;
    Grow(size_ + bytes.size());
    std::memcpy(data_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    data_[size_] = '\0';
}

void Secret::PopBack(std::size_t count) {
    if (!data_) return;
    const std::size_t dropped = count < size_ ? count : size_;
    size_ -= dropped;
    // The zeros also leave the NUL that must stand at data_[size_].
    explicit_bzero(data_ + size_, dropped);
}

void Secret::Clear() { PopBack(size_); }

}  // namespace stampwright::remote
