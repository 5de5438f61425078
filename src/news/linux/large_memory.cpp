#include "news/large_memory.h"

#include <sys/mman.h>

#include <new>

namespace stampwright {

namespace {
constexpr std::size_t kMapFrom = std::size_t{4} << 20;
}

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kMapFrom) return ::operator new(bytes == 0 ? 1 : bytes);
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    ::madvise(p, bytes, MADV_HUGEPAGE);  // a hint; without it the memory works the same
    return p;
}

void ReleaseLarge(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes < kMapFrom)
        ::operator delete(p);
    else
        ::munmap(p, bytes);
}

}  // namespace stampwright
