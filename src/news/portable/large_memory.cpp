#include "news/large_memory.h"

#include <new>

namespace stampwright {

void* AllocateLarge(std::size_t bytes) { return ::operator new(bytes == 0 ? 1 : bytes); }

void ReleaseLarge(void* p, std::size_t) noexcept { ::operator delete(p); }

// Heap memory cannot be mapped over with a file.
bool MoveLargeToFile(void*, std::size_t, bool, const char*, const std::atomic<bool>*) noexcept { return false; }

}  // namespace stampwright
