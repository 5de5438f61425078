// A Secret's bytes: kept whole through growth, moves and copies, always
// NUL-terminated, and in pages of their own that a core dump leaves out and
// that are gone once the Secret is.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "remote/secret.h"

namespace stampwright::remote {
namespace {

struct Mapping {
    bool found = false;
    bool dontDump = false;
    std::string name;  // "[heap]", a file, or empty for anonymous pages
};

// The mapping that holds address, as /proc/self/smaps tells it.
Mapping MappingOf(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    Mapping mapping;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream fields(line);
        if (fields >> std::hex >> start >> dash >> end && dash == '-') {
            if (mapping.found) break;
            inside = start <= at && at < end;
            if (inside) {
                mapping.found = true;
                std::string perms, offset, device, inode;
                fields >> perms >> offset >> device >> inode;
                std::getline(fields >> std::ws, mapping.name);
            }
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            mapping.dontDump = line.find(" dd") != std::string::npos;
        }
    }
    return mapping;
}

TEST(Secret, KeepsItsBytesThroughGrowthMovesAndCopies) {
    Secret secret;
    EXPECT_TRUE(secret.empty());
    EXPECT_STREQ(secret.data(), "");
    std::string expected;
    // Past several pages, a byte at a time as typing adds them.
    for (int i = 0; i < 20000; ++i) {
        const char c = static_cast<char>('!' + i % 90);
        secret.Append(c);
        expected += c;
    }
    secret.Append(std::string_view("\xc3\xa9", 2));
    expected += "\xc3\xa9";
    EXPECT_EQ(secret.view(), expected);
    EXPECT_EQ(secret.data()[secret.size()], '\0');

    secret.PopBack(2);
    expected.resize(expected.size() - 2);
    EXPECT_EQ(secret.view(), expected);
    EXPECT_EQ(secret.data()[secret.size()], '\0');

    Secret copy = secret.Copy();
    EXPECT_NE(copy.data(), secret.data());
    Secret moved = std::move(secret);
    EXPECT_TRUE(secret.empty());  // what a move leaves behind is empty, not a second copy
    EXPECT_EQ(moved.view(), expected);
    EXPECT_EQ(copy.view(), expected);
    moved = std::move(copy);
    EXPECT_EQ(moved.view(), expected);

    moved.PopBack(moved.size() + 5);
    EXPECT_TRUE(moved.empty());
    EXPECT_STREQ(moved.data(), "");
}

TEST(Secret, LivesInPagesOfItsOwnLeftOutOfCoreDumpsAndGoneAfter) {
    const void* first = nullptr;
    const void* grown = nullptr;
    {
        Secret secret("hunter2");
        first = secret.data();
        const Mapping small = MappingOf(first);
        ASSERT_TRUE(small.found);
        EXPECT_TRUE(small.name.empty()) << "in " << small.name;
        EXPECT_TRUE(small.dontDump) << "a core dump would hold it";
        secret.Append(std::string(3 * 4096, 'x'));
        grown = secret.data();
        const Mapping large = MappingOf(grown);
        ASSERT_TRUE(large.found);
        EXPECT_TRUE(large.dontDump) << "a core dump would hold it once grown";
        if (grown != first) {
            EXPECT_FALSE(MappingOf(first).found) << "its first pages stayed behind";
        }
    }
    EXPECT_FALSE(MappingOf(grown).found) << "its pages stayed after it went";
}

}  // namespace
}  // namespace stampwright::remote
