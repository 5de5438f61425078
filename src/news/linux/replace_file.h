#pragma once
#include <string>

#include "news/linux/dir_entry.h"
#include "news/file_identity.h"

namespace stampwright {

// A new file written beside the one it is to replace, put in its place in one
// step once complete. A symbolic link is followed: the file it names is
// replaced and the link stays. Until Replace() succeeds the old file is
// untouched, and the new one is removed when this goes out of scope.
class ReplacementFile {
public:
    // Throws EFCreateError, with the system's reason, when the file may not be
    // written or the new one cannot be created.
    explicit ReplacementFile(const std::string& path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int Handle() const { return fd_.get(); }
    // The file that Replace() takes the place of.
    const DirEntry& Target() const { return target_; }
    // Waits until the new text is on the disk; throws EWriteError.
    void Sync();
    // Gives the new file the old one's name; throws EWriteError. Returns what
    // the file on disk now is.
    FileIdentity Replace();

private:
    DirEntry target_;
    std::string tempName_;
    UniqueFd fd_;
    bool placed_ = false;
};

}  // namespace stampwright
