/*
 * Compares two files chunk by chunk through 64 KiB buffers; one that cannot be opened makes them
 * differ.
 */
#include "remote/local_files.h"

#include <cstring>
#include <fstream>

namespace stampwright::remote {

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    if (!x || !y) return false;
    static thread_local char bx[65536], by[65536];
    for (;;) {
        x.read(bx, sizeof bx);
        y.read(by, sizeof by);
        if (x.gcount() != y.gcount() || std::memcmp(bx, by, static_cast<std::size_t>(x.gcount())) != 0) return false;
        // Files of exactly 65536 bytes take a second pass: both read 0 bytes and end there.
        if (!x || !y) return !x && !y;
    }
}

}  // namespace stampwright::remote
