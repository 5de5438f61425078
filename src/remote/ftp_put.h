#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "remote/clients.h"
#include "remote/ftp_session.h"

// The parts of an FTP save: what it has done so far on the server, and the
// steps that put the new file in place.
namespace stampwright::remote::ftp {

struct Saving {
    Saving(Protocol p, const FtpSetup& s, const Address& a, const PutRequest& r, Work& w)
        : protocol(p), setup(s), address(a), request(r), work(w) {}
    Protocol protocol;
    const FtpSetup& setup;
    const Address& address;
    const PutRequest& request;
    Work& work;
    std::optional<FileState> old;          // news.txt as this save first found it
    std::optional<std::string> pinned;    // the certificate the user trusted on the first connection
    std::vector<std::string> temporaries;  // ours on the server, removed if the save fails
    bool pastNoReturn = false;             // news.txt may have been replaced or moved aside
    PutResult result;

    // A new connection that asks nothing and is not stopped; throws RemoteError.
    std::unique_ptr<Session> Quiet() const;
    std::string FileName() const { return address.FileName(); }
};

// Renames from to to: RNFR's refusal, else RNTO's reply. Throws RemoteError
// when the connection fails.
Reply Rename(Session& session, const std::string& from, const std::string& to);
[[noreturn]] void Refused(const std::string& doing, const Reply& reply);

// Throws ChangedOnServer unless news.txt is still saving.old (its size and time).
void CheckStill(Session& session, const Saving& saving);

// The point of no return: renames the temporary, whose state is sent, over
// news.txt; where the server will not, and the user agrees, in two steps.
// Returns normally when the file is saved (warnings in saving.result);
// throws when it is not, or when that cannot be told.
void Replace(Session& session, Saving& saving, const std::string& temporary, const FileState& sent);

}  // namespace stampwright::remote::ftp
