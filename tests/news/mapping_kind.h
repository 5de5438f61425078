#pragma once
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

// Whether p lies in a mapping of a file (an inode of its own) rather than in
// anonymous memory, from /proc/self/maps.
inline bool InFileMapping(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::string mode, offset, device;
        unsigned long inode = 0;
        fields >> std::hex >> from >> dash >> to >> mode >> offset >> device >> std::dec >> inode;
        if (at >= from && at < to) return inode != 0;
    }
    return false;
}
