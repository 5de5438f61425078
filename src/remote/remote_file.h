#pragma once
#include <atomic>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "remote/address.h"
#include "remote/secret.h"

namespace stampwright::remote {

// What a file on a server was when it was read or written here: what the next
// save compares the server's file with.
struct FileState {
    std::uint64_t size = 0;
    std::int64_t mtime = 0;        // seconds since 1970, as the server gives it
    std::optional<unsigned> mode;  // permission bits (07777), where the server gives them
    // Written within a second or two of being read: a change in that same
    // second would keep size and time, so only the bytes can tell.
    bool recent = false;
    // A save that wrote into the file itself was cut short: the old text is
    // still in "<name>.before-save" beside it, and the file may hold part of
    // the new text. Found by an open; see Client::SettleLeftCopy.
    bool leftCopy = false;
};
// Whether the file is still the one read: same size and modification time.
inline bool SameFile(const FileState& a, const FileState& b) { return a.size == b.size && a.mtime == b.mtime; }
// Seconds since 1970 by our clock, to set beside a server's file times.
inline std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }
// FileState::recent for a file of modification time mtime whose attributes
// were taken at seen (our clock, which may be a little off the server's).
inline bool WrittenAsSeen(std::int64_t mtime, std::int64_t seen) { return mtime + 2 >= seen; }

enum class HostKeyAnswer { Cancel, ConnectOnce, ConnectAndRemember };

// What a connection needs the user to decide. Called on the working thread;
// each call waits there until the user has answered.
class Questions {
public:
    virtual ~Questions() = default;
    // The server's host key is not among the known hosts. keyType as OpenSSH
    // names it ("ED25519", "ECDSA", "RSA"), fingerprint "SHA256:…".
    virtual HostKeyAnswer UnknownHostKey(const Address& address, const std::string& keyType,
                                         const std::string& fingerprint) = 0;
    // A password, or a key's passphrase: prompt is the text the server or ssh
    // gives. again: an answer given in this connection was refused. nullopt:
    // the user cancelled. The answer is never written anywhere, nor copied
    // out of a Secret.
    virtual std::optional<remote::Secret> Secret(const Address& address, const std::string& prompt, bool again) = 0;
    // ssh asks for a yes or no (it was told to confirm, e.g. each use of a
    // key in the agent): prompt is ssh's text. True: yes.
    virtual bool Confirm(const Address&, const std::string& /*prompt*/) { return false; }
    // ssh tells something that needs no answer, e.g. to touch a security key,
    // until NoticeEnded: ssh went on. Neither waits for the user.
    virtual void Notice(const Address&, const std::string& /*prompt*/) {}
    virtual void NoticeEnded(const Address&) {}
    // The answer already given to prompt for this address, without asking:
    // for the quiet connections that clean up after a failed save, and looks.
    virtual std::optional<remote::Secret> KnownSecret(const Address&, const std::string&) { return std::nullopt; }
    // FTPS, without asking: whether the user trusted this certificate for
    // this address (host and port) earlier in this run.
    virtual bool KnownCertificate(const Address&, const std::string& /*fingerprint*/) { return false; }
    // FTPS: the server's certificate failed verification for reason; trust
    // this certificate, known by its SHA-256 fingerprint ("AB:CD:…"), from now on?
    virtual bool TrustCertificate(const Address& address, const std::string& fingerprint,
                                  const std::string& reason) = 0;
    // The server cannot put the new file in news.txt's place in one step:
    // for a moment the site may find no file. Save anyway?
    virtual bool ReplaceWithoutAtomicRename(const Address& address) = 0;
};

// A fetched file's bytes kept in memory as they are written to the local
// copy, so that whoever reads them need not read that copy back.
struct FetchedBytes {
    // Asked once, before the first byte, with the size the server gave: room
    // for that many, which is all that may come. nullptr: the file alone.
    std::function<char*(std::uint64_t size)> room;
    std::uint64_t count = 0;  // bytes put there, from its start
    bool filled = false;      // they are the whole local copy
};

// Where a piece of work is before its bytes move: told as it gets there, in
// this order (logging in only where it can be told apart); a connection made
// anew tells them again.
enum class Stage { Connecting, LoggingIn, Transferring };

// One piece of work's link with whoever started it.
struct Work {
    // Set from another thread: give up as soon as possible (RemoteError Stopped).
    const std::atomic<bool>* stop = nullptr;
    // Bytes moved of total (0 when not known).
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
    Questions* questions = nullptr;
    // Fetch: the bytes in memory too, where the client can (filled tells).
    FetchedBytes* memory = nullptr;
    // The connection's stage, on the working thread.
    std::function<void(Stage)> stage = nullptr;
};

inline void TellStage(Work& work, Stage stage) {
    if (work.stage) work.stage(stage);
}

class RemoteError : public std::runtime_error {
public:
    enum class Kind {
        Stopped,             // work.stop was set, or the user cancelled a question
        HostKeyChanged,      // the host key differs from the known one: refused, never offered
        LoginRefused,        // wrong password, no key the server takes: what the server said
        CertificateRefused,  // FTPS: the certificate failed verification and was not trusted
        NotFound,            // no such file on the server
        ChangedOnServer,     // Put: the server's file is not the one read (removed: it is gone)
        Failed,              // anything else: no connection, lost connection, server refusal…
    };
    RemoteError(Kind kind, const std::string& what, bool removed = false)
        : std::runtime_error(what), kind_(kind), removed_(removed) {}
    // A save whose request to replace the file went unanswered, and whose
    // outcome a new connection could not tell either.
    static RemoteError Unknown(const std::string& what) {
        RemoteError error(Kind::Failed, what);
        error.unknown_ = true;
        return error;
    }
    Kind kind() const { return kind_; }
    bool removed() const { return removed_; }
    // Whether the server's file may have been replaced: every other error
    // of a Put leaves it as it was.
    bool outcomeUnknown() const { return unknown_; }

private:
    Kind kind_;
    bool removed_;
    bool unknown_ = false;
};

struct PutRequest {
    std::filesystem::path newText;  // the bytes to put in the server file's place
    std::filesystem::path asRead;   // the bytes last read from (or written to) it
    // The file as last read or written here; none: replace whatever is there
    // (the user said so after ChangedOnServer).
    std::optional<FileState> expected;
    // Keep the previous version as <name>.bak beside it, from asRead's bytes,
    // unless such a file exists there already.
    bool keepBackup = false;
};

struct PutResult {
    FileState state;  // the new file's, as a later Put expects it
    enum class Backup { NotAsked, Made, Existed } backup = Backup::NotAsked;
    bool atomic = true;  // the new file took the old one's place in one step
    // The new text was copied into the file itself, which so keeps its owner
    // and group where a new file could not have had them.
    bool inPlace = false;
    // The file is saved, but something after that went wrong or is worth
    // knowing (another program wrote into the old file during the save, a
    // clean-up failed): one sentence each.
    std::vector<std::string> warnings;
};

// A server's files. Every call makes its own connection and ends it, and
// throws RemoteError. The server's file is changed only by Put's final
// rename, its point of no return: a Put that fails or is stopped before it
// leaves the file as it was, and removes its temporary file where it still
// can; from the rename on a stop is not heeded and a later failure is a
// warning of a saved file, but for a rename whose answer never came and whose
// outcome a new connection could not tell (RemoteError::outcomeUnknown).
class Client {
public:
    virtual ~Client() = default;
    // Copies the server's file into local (made, or replaced, with mode 0600).
    virtual FileState Fetch(const Address& address, const std::filesystem::path& local, Work& work) = 0;
    // Replaces the server's file with request.newText: checks that it is still
    // request.expected (else ChangedOnServer), keeps the backup, uploads to a
    // temporary name in the same folder, checks the size that arrived, gives
    // it the old file's permission bits, and renames it over the file.
    virtual PutResult Put(const Address& address, const PutRequest& request, Work& work) = 0;
    // After ChangedOnServer the user chose not to overwrite: removes what the
    // Put kept on the server for an Overwrite, so that nothing of ours stays.
    virtual void Abandon(const Address& /*address*/, Work& /*work*/) {}
    // The server's file's size and modification time, looked up without a
    // question: over a connection kept from earlier work, or one that logs in
    // with what work.questions knows already (KnownSecret, KnownCertificate).
    // None where that cannot be, or on any failure; a file gone is a size of
    // 0 and an mtime of -1. Heeds work.stop.
    virtual std::optional<FileState> LookWithoutAsking(const Address& /*address*/, Work& /*work*/) {
        return std::nullopt;
    }
    // For a file whose open found FileState::leftCopy: putBack writes the old
    // text back into the file itself (which keeps its owner), on the server's
    // disk before the copy goes; otherwise the copy is removed.
    virtual void SettleLeftCopy(const Address& address, bool putBack, Work& work);
};

// The client for an address's protocol.
std::unique_ptr<Client> MakeClient(Protocol protocol);

}  // namespace stampwright::remote
