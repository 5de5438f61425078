#pragma once
#include <atomic>
#include <cstddef>

namespace stampwright {

// Memory for large arrays: on Linux on huge pages where the system offers
// them, since each first touch of a small page costs a fault and a million rows
// touch tens of thousands of them; elsewhere the usual heap.
void* AllocateLarge(std::size_t bytes);
void ReleaseLarge(void* p, std::size_t bytes) noexcept;

// Lets memory from AllocateLarge that nothing writes any more leave memory:
// its bytes stay at their address and as they are, but become those of a
// private file in folder, which the kernel may drop and read back when they
// are touched. Memory that is in such a file already just leaves it. False
// when the bytes stay as they were: memory too small to have pages of its
// own, a folder that cannot take them, a write that failed, or stop set
// meanwhile. ReleaseLarge frees it either way.
bool MoveLargeToFile(void* p, std::size_t bytes, bool inFileAlready, const char* folder,
                     const std::atomic<bool>* stop) noexcept;

template <typename T>
struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ReleaseLarge(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const HugePageAllocator<U>&) const noexcept { return true; }
};

}  // namespace stampwright
