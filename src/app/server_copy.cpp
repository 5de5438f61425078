#include "app/server_copy.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "news/list_items.h"
#include "remote/private_folder.h"

namespace stampwright {

namespace fs = std::filesystem;

namespace {
// An answer of no, given when nobody is there to ask.
class NoQuestions : public remote::Questions {
public:
    remote::HostKeyAnswer UnknownHostKey(const remote::Address&, const std::string&, const std::string&) override {
        return remote::HostKeyAnswer::Cancel;
    }
    std::optional<remote::Secret> Secret(const remote::Address&, const std::string&, bool) override {
        return std::nullopt;
    }
    bool TrustCertificate(const remote::Address&, const std::string&, const std::string&) override { return false; }
    bool ReplaceWithoutAtomicRename(const remote::Address&) override { return false; }
};

// A piece of work with its own questions, asked while it has not stopped.
struct Asking {
    NoQuestions none;
    std::unique_ptr<remote::Questions> questions;
    remote::Work work;
    Asking(const remote::Work& given, const TServerAccess& access) : work(given) {
        if (access.questions) questions = access.questions(given.stop);
        work.questions = questions ? questions.get() : &none;
    }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

}  // namespace

bool IsServerPath(const QString& path) { return remote::LooksLikeAddress(path.toStdString()); }

remote::Address ServerAddress(const QString& path) {
    std::string why;
    std::optional<remote::Address> address = remote::ParseAddress(path.toStdString(), &why);
    if (!address) throw remote::RemoteError(remote::RemoteError::Kind::Failed, "the address is not valid: " + why);
    return *address;
}

TServerCopy FetchServerCopy(const QString& path, const TServerAccess& access, remote::Work& work,
                            std::optional<NewsLines>* lines) {
    const remote::Address address = ServerAddress(path);
    TServerCopy copy;
    copy.folder = remote::MakePrivateFolder("stampwright").string();  // the text stays this user's
    // Named as on the server, so that messages about its lines name that file.
    copy.local = (fs::path(copy.folder) / address.FileName()).string();
    try {
        Asking asking(work, access);
        remote::Work& own = asking.work;
        NewsLines kept;
        remote::FetchedBytes memory;
        memory.room = [&kept](std::uint64_t size) {
            kept.bytes = ByteBuffer(static_cast<std::size_t>(size));
            return kept.bytes.data();
        };
        if (lines) own.memory = &memory;
        copy.state = access.makeClient(address.protocol)->Fetch(address, copy.local, own);
        if (lines && memory.filled) {
            // The copy as it is now: what a save to this computer would compare with.
            const std::optional<FileIdentity> identity = FileIdentity::Of(QString::fromStdString(copy.local));
            if (identity && identity->exists && static_cast<std::uint64_t>(identity->size) == memory.count) {
                kept.size = static_cast<std::size_t>(memory.count);
                kept.identity = *identity;
                *lines = std::move(kept);
            }
        }
    } catch (...) {
        RemoveServerCopy(copy);
        throw;
    }
    return copy;
}

void RemoveServerCopy(const TServerCopy& copy) {
    if (!copy.folder.empty()) remote::RemovePrivateFolder(copy.folder);
}

void SettleServerLeftCopy(const QString& path, const TServerAccess& access, bool putBack) {
    const remote::Address address = ServerAddress(path);
    Asking asking(remote::Work{}, access);
    access.makeClient(address.protocol)->SettleLeftCopy(address, putBack, asking.work);
}

std::optional<SaveReport> PutServerCopy(const QString& path, const TServerCopy& copy, const TListItems& items,
                                        const TServerAccess& access, remote::Work& work,
                                        const std::function<bool(bool removed)>& overwrite, TServerCopy& updated) {
    const remote::Address address = ServerAddress(path);
    // A name of its own each time: the copy may have had to keep an earlier one.
    const auto serial = std::chrono::steady_clock::now().time_since_epoch().count();
    const fs::path outgoing = fs::path(copy.folder) / ("outgoing-" + std::to_string(serial) + "-" + address.FileName());
    std::error_code ignored;
    // Written as any save writes it, byte for byte; a new file: nothing to back up here.
    SaveNewsFile(QString::fromStdString(outgoing.string()), items, {}, work.stop);

    Asking asking(work, access);
    remote::Work& own = asking.work;
    std::unique_ptr<remote::Client> client = access.makeClient(address.protocol);
    remote::PutRequest request{outgoing, copy.local, copy.state, true};
    remote::PutResult put;
    try {
        try {
            put = client->Put(address, request, own);
        } catch (const remote::RemoteError& e) {
            if (e.kind() != remote::RemoteError::Kind::ChangedOnServer) throw;
            if (!overwrite(e.removed())) {
                client->Abandon(address, own);
                fs::remove(outgoing, ignored);
                return std::nullopt;
            }
            request.expected.reset();
            put = client->Put(address, request, own);
        }
    } catch (...) {
        fs::remove(outgoing, ignored);
        throw;
    }
    // What the server holds now is what the next save compares with; the
    // server's file is saved whether or not the copy can take its usual name.
    updated = copy;
    updated.state = put.state;
    std::error_code renamed;
    fs::rename(outgoing, copy.local, renamed);
    if (renamed) updated.local = outgoing.string();

    SaveReport report;
    report.backup.path = path + QStringLiteral(".bak");
    switch (put.backup) {
    case remote::PutResult::Backup::Made:
        report.backup.kind = BackupResult::Made;
        break;
    case remote::PutResult::Backup::Existed:
        report.backup.kind = BackupResult::KeptExisting;
        break;
    case remote::PutResult::Backup::NotAsked:
        report.backup.kind = BackupResult::NothingToKeep;
        break;
    }
    for (const std::string& warning : put.warnings)
        report.syncWarning += (report.syncWarning.empty() ? "" : " ") + warning;
    if (const std::optional<FileIdentity> written = FileIdentity::Of(QString::fromStdString(copy.local)))
        report.written = *written;
    return report;
}

}  // namespace stampwright
