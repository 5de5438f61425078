// A private folder is the user's alone whatever the umask, lies where
// $TMPDIR says, and goes with all it holds.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "remote/private_folder.h"
#include "remote/remote_file.h"

using namespace stampwright::remote;
namespace fs = std::filesystem;

namespace {

// $TMPDIR as a test sets it, put back after.
class TmpDir {
public:
    // Null unsets the variable, which is a different case from an empty value. The old value is
    // copied because setenv may invalidate what getenv returned.
    explicit TmpDir(const char* value) {
        if (const char* now = ::getenv("TMPDIR")) before_ = now;
        value ? ::setenv("TMPDIR", value, 1) : ::unsetenv("TMPDIR");
    }
    ~TmpDir() { before_ ? ::setenv("TMPDIR", before_->c_str(), 1) : ::unsetenv("TMPDIR"); }

private:
    // Holds nothing if the variable was unset, so that the destructor unsets it again instead of
    // leaving it empty.
    std::optional<std::string> before_;
};

TEST(PrivateFolder, IsMadeWhereTmpdirSaysForThisUserAlone) {
    char pattern[] = "/tmp/stampwright-private-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path base = pattern;
    const mode_t umask = ::umask(0);  // a umask that would leave a new folder open to all
    struct Case {
        const char* name;
        const char* tmpdir;  // nullptr: unset
        fs::path parent;
    } const cases[] = {{"TMPDIR set", pattern, base}, {"TMPDIR empty", "", "/tmp"}, {"TMPDIR unset", nullptr, "/tmp"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends with each round, so the next case starts from the original value.
        const TmpDir tmpdir(c.tmpdir);
        const fs::path a = MakePrivateFolder("stampwright-test"), b = MakePrivateFolder("stampwright-test");
        EXPECT_NE(a, b);
        EXPECT_EQ(a.parent_path(), c.parent);
        EXPECT_EQ(a.filename().string().rfind("stampwright-test-", 0), 0u) << a;
        // The prefix with its dash is 17 characters and the varying part six, 23 in all.
        EXPECT_EQ(a.filename().string().size(), std::string("stampwright-test-XXXXXX").size()) << a;
        struct stat st {};
        // lstat does not follow links, so a link to a folder would fail the check below.
        ASSERT_EQ(::lstat(a.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // With the umask at 0 nothing is masked off, so 0700 must come from MakePrivateFolder
        // itself.
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, ::geteuid());
        RemovePrivateFolder(a);
        RemovePrivateFolder(b);
    }
    ::umask(umask);
    fs::remove_all(base);
}

TEST(PrivateFolder, GoesWithAllItHolds) {
    const fs::path folder = MakePrivateFolder("stampwright-test"), other = MakePrivateFolder("stampwright-test");
    std::ofstream(other / "kept.txt") << "text";
    fs::create_directories(folder / "a" / "b");
    std::ofstream(folder / "a" / "b" / "copy.txt") << "text";
    std::ofstream(folder / ".hidden") << "text";
    fs::create_symlink(other, folder / "link");
    RemovePrivateFolder(folder);
    // symlink_status looks at the path itself, so even a dangling link left there would count as
    // existing.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
    EXPECT_TRUE(fs::exists(other / "kept.txt"));  // what a link leads to stays
    RemovePrivateFolder(folder);  // once more, when it is gone: no error
    // An empty path has to be accepted too; an exception here would fail the test.
    RemovePrivateFolder({});
    RemovePrivateFolder(other);
    EXPECT_FALSE(fs::exists(other));
}

TEST(PrivateFolder, OneThatCannotBeMadeIsAnError) {
    // A parent that does not exist must give an error, with no falling back to /tmp as for an
    // empty or unset variable.
    const TmpDir tmpdir("/nonexistent-stampwright");
    try {
        const fs::path made = MakePrivateFolder("stampwright-test");
        ADD_FAILURE() << "made " << made;
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::Failed);
        EXPECT_STREQ(e.what(), "Cannot make a temporary folder: No such file or directory");
    }
}

}  // namespace
