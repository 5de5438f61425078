// A file's bytes that leave memory while a list is read to replace them: they
// stay the same bytes at the same place, or stay where they were.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>

#include "mapping_kind.h"
#include "news/byte_buffer.h"

using namespace stampwright;

namespace {
ByteBuffer Filled(std::size_t size) {
    ByteBuffer buffer(size);
    for (std::size_t k = 0; k < size; ++k) buffer.data()[k] = static_cast<char>(k * 7 + k / 4096);
    return buffer;
}
}  // namespace

TEST(LeaveMemory, TheBytesStayTheSameWhetherTheyLeaveOrNot) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::atomic<bool> stopped{true};
    struct Case {
        const char* name;
        std::size_t size;
        std::string folder;
        const std::atomic<bool>* stop;
        bool leaves;
    } const cases[] = {
        {"a large buffer", (std::size_t{6} << 20) + 123, folder, nullptr, true},
        {"one too small for pages of its own", std::size_t{1} << 20, folder, nullptr, false},
        {"stopped", std::size_t{6} << 20, folder, &stopped, false},
        {"a folder that is not there", std::size_t{6} << 20, folder + "/none", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteBuffer buffer = Filled(c.size);
        const ByteBuffer expected = Filled(c.size);
        const char* const at = buffer.data();
        EXPECT_EQ(buffer.LeaveMemory(c.folder.c_str(), c.stop), c.leaves);
        EXPECT_EQ(InFileMapping(at), c.leaves);
        EXPECT_EQ(buffer.data(), at);
        EXPECT_EQ(std::memcmp(buffer.data(), expected.data(), c.size), 0);
        if (c.leaves) {  // again, from the file it is in now
            EXPECT_TRUE(buffer.LeaveMemory(c.folder.c_str()));
            EXPECT_EQ(std::memcmp(buffer.data(), expected.data(), c.size), 0);
        }
        // The file has no name: nothing of ours is left in the folder.
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
}
