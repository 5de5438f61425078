#pragma once
#include <cstddef>

namespace stampwright {

// Memory for large arrays: on Linux on huge pages where the system offers
// them, since each first touch of a small page costs a fault and a million rows
// touch tens of thousands of them; elsewhere the usual heap.
void* AllocateLarge(std::size_t bytes);
void ReleaseLarge(void* p, std::size_t bytes) noexcept;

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
