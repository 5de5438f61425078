#pragma once
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "news/news_lines.h"
#include "news/news_writer.h"
#include "remote/remote_file.h"

namespace stampwright {

class TListItems;

// How a session reaches servers: the client for each protocol, and who
// answers a connection's questions.
struct TServerAccess {
    std::function<std::unique_ptr<remote::Client>(remote::Protocol)> makeClient = remote::MakeClient;
    // Who answers one piece of work's questions; stop: its stop flag (or
    // none), set once it was cancelled or given up. None: every question is answered no.
    std::function<std::unique_ptr<remote::Questions>(const std::atomic<bool>* stop)> questions;
};

// The local copy of a file on a server: the bytes last read from it or
// written to it, in a private folder of its own. A load reads the list from
// it; a save compares the server's file with it and keeps it as the backup.
struct TServerCopy {
    std::string folder;
    std::string local;
    remote::FileState state;
};

// Whether path names a file on a server rather than on this computer.
bool IsServerPath(const QString& path);
// The address path names; throws remote::RemoteError (Failed) saying why it is none.
remote::Address ServerAddress(const QString& path);

// Both run on a worker thread. The copy's folder is made here; RemoveServerCopy drops it.
// lines, when given, gets the copy's bytes where the client kept them in
// memory while it wrote them, so that they need not be read back; it stays
// empty otherwise.
TServerCopy FetchServerCopy(const QString& path, const TServerAccess& access, remote::Work& work,
                            std::optional<NewsLines>* lines = nullptr);
void RemoveServerCopy(const TServerCopy& copy);
// The copy of the old text a save cut off on the server left beside the
// file (remote::FileState::leftCopy): written back into it, or removed.
void SettleServerLeftCopy(const QString& path, const TServerAccess& access, bool putBack);

// Writes items to the server's file in copy's place (see remote::Client::Put),
// its previous version kept there as the backup. overwrite: asked when the
// server's file changed or went since copy was made; no is a save declined
// (nullopt). updated becomes the copy of what the server now holds.
std::optional<SaveReport> PutServerCopy(const QString& path, const TServerCopy& copy, const TListItems& items,
                                        const TServerAccess& access, remote::Work& work,
                                        const std::function<bool(bool removed)>& overwrite, TServerCopy& updated);

}  // namespace stampwright
