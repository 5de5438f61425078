#pragma once
#include <cstddef>
#include <string_view>

namespace stampwright::remote {

// A password or passphrase. Its bytes live in pages of their own, left out of
// core dumps and kept out of swap where the system allows, and are wiped
// whenever they move or go. Move it; Copy() only where a second holder is
// meant. data() is always NUL-terminated, for C interfaces.
class Secret {
public:
    Secret() = default;
    // For answers that are no secret ("yes"), and for tests.
    explicit Secret(std::string_view bytes) { Append(bytes); }
    Secret(Secret&& other) noexcept;
    Secret& operator=(Secret&& other) noexcept;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret();

    Secret Copy() const;
    void Append(std::string_view bytes);
    void Append(char byte) { Append(std::string_view(&byte, 1)); }
    // Drops the last count bytes (all when fewer).
    void PopBack(std::size_t count = 1);
    void Clear();

    const char* data() const { return data_ ? data_ : ""; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data(), size_}; }
    bool operator==(std::string_view other) const { return view() == other; }

private:
    void Grow(std::size_t needed);
    void Release();

    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mapped_ = 0;  // bytes mapped at data_, a whole number of pages
};

}  // namespace stampwright::remote
