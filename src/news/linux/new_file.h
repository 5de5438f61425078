#pragma once
#include <sys/types.h>

#include <string>

#include "news/linux/dir_entry.h"

namespace stampwright {

// How new files are made: unnamed where the file system has them, or always
// under a temporary name, as on a file system without them.
enum class Naming { UnnamedWherePossible, TemporaryName };

// A file being made in a folder that gets its name only once it is complete:
// an unnamed file (O_TMPFILE) where the file system has them, so that a crash
// leaves nothing behind, else a temporary name that is removed again unless
// the file was given its own name.
class NewFile {
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Creates the file, open for reading and writing; returns the system's
    // error code, 0 on success.
    int Create(const DirEntry& folder, mode_t mode, Naming naming = Naming::UnnamedWherePossible);
    bool Valid() const { return fd_.valid(); }
    int Handle() const { return fd_.get(); }

    // Gives the file `name`, which must be free (EEXIST otherwise); returns the error code.
    int Link(const std::string& name);
    // Gives the file a fresh temporary name beside `like`, stored in name.
    int LinkTemporary(const std::string& like, std::string& name);
    // Gives the file `name` in one step, replacing what has it; returns the error code.
    int Replace(const std::string& name);
    // Closes the file; an unnamed one is gone, a named temporary one removed.
    void Discard();

private:
    int LinkUnnamed(const std::string& name);

    int dir_ = -1;
    UniqueFd fd_;
    bool unnamed_ = false;
    std::string tempName_;  // the named fallback's name until it has its own
};

// A fresh name beside the file: the file's own name with a suffix where that
// fits in one name, else a short one.
std::string TemporaryName(const std::string& name);

}  // namespace stampwright
