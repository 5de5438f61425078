#pragma once
// The SFTP client's parts, shared by the files that make it up: the open, the
// save and its steps that write, replace and clean up.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "remote/clients.h"
#include "remote/sftp_session.h"

namespace stampwright::remote::sftp_save {

namespace fs = std::filesystem;
using Kind = RemoteError::Kind;
using sftp::Attrs;
using sftp::Channel;
using sftp::ConnectionLost;
using sftp::Session;
using sftp::StatusError;
namespace OpenFlag = sftp::OpenFlag;

constexpr std::uint32_t kTypeMask = 0170000, kRegular = 0100000, kLink = 0120000;

inline bool IsRegular(const Attrs& a) { return a.permissions && (*a.permissions & kTypeMask) == kRegular; }
inline bool IsLink(const Attrs& a) { return a.permissions && (*a.permissions & kTypeMask) == kLink; }
inline bool SameAttrs(const Attrs& a, const Attrs& b) { return a.size == b.size && a.mtime == b.mtime; }
// Where a save writing into the file itself keeps the old text meanwhile.
inline std::string LeftCopyOf(const std::string& path) { return path + ".before-save"; }

// The attributes of path, or none where there is no such file.
std::optional<Attrs> Look(Channel& channel, const std::string& path, bool follow = true);

// The attributes as a later save compares them; seen: when they were taken,
// by our clock, which may be a little off the server's.
FileState StateOf(const Attrs& a, std::int64_t seen);

void Report(Work& work, std::uint64_t done, std::uint64_t total);

class LocalFile {
public:
    LocalFile(const fs::path& path, int flags, mode_t mode = 0600)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {
        if (fd_ < 0) throw RemoteError(Kind::Failed, "Cannot open " + path.string() + ": " + std::strerror(errno));
    }
    ~LocalFile() { ::close(fd_); }
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;
    int fd() const { return fd_; }
    std::uint64_t Size() const {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
    }
    void Write(const char* data, std::size_t size, const fs::path& path) {
        while (size > 0) {
            const ssize_t n = ::write(fd_, data, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw RemoteError(Kind::Failed, "Cannot write " + path.string() + ": " + std::strerror(errno));
            data += n;
            size -= static_cast<std::size_t>(n);
        }
    }

private:
    int fd_;
};

// The server's file, read whole into local (0600), at most bound bytes, and
// into work.memory's room where it gives one.
std::uint64_t DownloadTo(Channel& channel, const std::string& path, const fs::path& local, std::uint64_t bound,
                         Work& work);

// Moves a downloaded file to where the caller wants it, as 0600.
void Deliver(const fs::path& from, const fs::path& to);

// What a Put did on the server so far, for the clean-up and the outcome.
struct PutState {
    std::vector<std::string> leftovers;  // our temporary files there
    bool pastNoReturn = false;
    bool backupIsLink = false;  // news.txt.bak is the old file itself, so shows what was written into it
};

// The new text, complete on the server under a temporary name.
struct Uploaded {
    std::string temporary;
    Attrs sent;          // its attributes as it takes the file's place
    bool inPlace = false;  // to be copied into the file, which keeps its owner
    std::vector<std::string> warnings;
};

// An upload that found the file changed at the last look, kept for the
// Overwrite the user may answer with, so that the text goes up only once.
struct Parked {
    std::string target;
    Uploaded uploaded;
    Attrs forFile;  // the file it was made for: its owner and mode
    struct stat from{};  // the local text it holds
};

bool SameLocalFile(const struct stat& a, const struct stat& b);

class SftpClient : public Client {
public:
    explicit SftpClient(SftpSetup setup) : setup_(std::move(setup)) {}

    FileState Fetch(const Address& address, const fs::path& local, Work& work) override;

    void SettleLeftCopy(const Address& address, bool putBack, Work& work) override;

    void Abandon(const Address& address, Work& work) override;

    std::optional<FileState> LookWithoutAsking(const Address& address, Work& work) override;

    PutResult Put(const Address& address, const PutRequest& request, Work& work) override;

private:
    // A kept connection, or a new one, and the first look at paths on it
    // (LSTAT, or STAT for one path when follow): a kept connection the
    // server has dropped meanwhile is replaced, since nothing was asked of it yet.
    std::vector<std::optional<Attrs>> FirstLook(std::unique_ptr<Session>& session, const Address& address, Work& work,
                                                const std::vector<std::string>& paths, bool follow);

    PutResult PutOn(std::unique_ptr<Session>& connection, const Address& address, const PutRequest& request,
                    Work& work, PutState& put);

    // The new text, complete and on the server's disk under a name of our
    // own, open to the login alone until it takes the file's place.
    static Uploaded UploadNew(Session& session, const std::string& folder, const std::string& name,
                              const std::optional<Attrs>& old, unsigned mode, LocalFile& text, std::uint64_t size,
                              Work& work, PutState& put);

    // A kept upload serves only the same local text, for the same file with
    // the same owner and mode, and only while nobody touched it.
    static bool Reusable(Channel& channel, const Parked& parked, const std::string& target,
                         const std::optional<Attrs>& old, const struct stat& from);

    static void RemoveQuietly(Channel& channel, const std::string& path);

    // A write refused for want of room (a full disk, a hosting quota the file
    // system shows) is said so, with the room the save needs.
    static void ThrowIfNoRoom(Session& session, const std::string& folder, const std::string& name,
                              std::uint64_t needed);

    static std::string Bytes(std::uint64_t n);

    // Throws ChangedOnServer unless the server's file is still the one read.
    void CheckUnchanged(Session& session, const Address& address, const std::string& target,
                        const std::optional<Attrs>& now, const PutRequest& request);

    // The new file gets the old one's owner and group where the login may
    // give them (root may; an owner may give a group of theirs). False where
    // it may not: the file would change hands by the rename.
    static bool KeepOwner(Channel& channel, const std::string& handle, const Attrs& mine, const Attrs& old);

    // For a file the login may write but not give away: a complete, synced
    // copy of the old text first (news.txt.before-save, which is also the
    // backup when one is asked for), then the new text, already complete on
    // the server, copied into the file itself, which so stays the same file
    // with its owner, group and mode.
    void WriteInPlace(Session& session, const Address& address, const std::string& temporary,
                      const std::string& target, const Attrs& old, std::uint64_t size, const std::string* backup,
                      PutState& put, PutResult& result);

    // Copies from's bytes into the file to itself, which so keeps its inode,
    // owner and mode, cut to size and on the disk before this returns.
    static void CopyInto(Session& session, const std::string& from, const std::string& to, std::uint64_t size,
                         std::uint64_t oldSize);

    // The old file under the backup's name: a second name for the checked
    // file itself where the server can link, since the new text then takes
    // the file's place by rename and the link keeps the old text. Never
    // replaces an existing backup.
    PutResult::Backup MakeBackup(Session& session, const std::string& target, const std::string& backup,
                                 const fs::path& asRead, unsigned mode, PutState& put);

    // The point of no return: the rename that puts the new text in place.
    void Replace(Session& session, const Address& address, const std::string& temporary, const std::string& target,
                 const Attrs& sent, Work& work, PutState& put, PutResult& result);

    // The rename went out and its answer never came: a new connection looks.
    // Removing the temporary settles it: once that succeeds a rename still
    // on its way can no longer happen; if it is gone, the rename did.
    void LookAfterLostRename(const Address& address, const std::string& temporary, const std::string& target,
                             const Attrs& sent, Work& work, PutResult& result);

    // For servers without posix-rename: the old file aside, the new one in
    // its name, the old one removed; the old one put back if the second step fails.
    void ReplaceInTwoSteps(Session& session, const Address& address, const std::string& temporary,
                           const std::string& target, bool exists, Work& work, PutState& put);

    bool PutBack(Session& session, const Address& address, const std::string& aside, const std::string& target,
                 Work& work);

    // Earlier saves' temporary files that a cut-off connection left: only
    // our own names, and only those untouched for minutes, so that an upload
    // under way elsewhere is never disturbed.
    static void RemoveOldLeftovers(Channel& channel, const std::string& folder, const std::string& name);

    // Best effort: on the same connection while it works, else on a new one
    // that uses only the answers already given.
    void RemoveLeftovers(std::unique_ptr<Session>& session, const Address& address, Work& work,
                         const std::vector<std::string>& leftovers, bool reuse);

    SftpSetup setup_;
    std::optional<Parked> parked_;
};

}  // namespace stampwright::remote::sftp_save
