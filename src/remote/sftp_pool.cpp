/*
 * Keeps sessions for reuse between pieces of work. Open first asks Kept for an idle session with
 * the same key and makes a new one if there is none; Keep puts a session back afterwards. A
 * session is either in idle_ or with one owner, and the mutex guards idle_ only.
 */
#include "remote/sftp_pool.h"

namespace stampwright::remote::sftp {

namespace {
// Servers end idle logins after a while; one kept longer is more likely dead.
constexpr auto kIdleLimit = std::chrono::minutes(5);
// Counts the sessions of all servers together.
constexpr std::size_t kMostKept = 4;
}  // namespace

SessionPool& SessionPool::Shared() {
    static SessionPool pool;
    return pool;
}

SessionPool::~SessionPool() {
    // The program is ending: a server that does not see the end at once is not waited for.
    for (auto& [key, entry] : idle_) entry.first->Finish(std::chrono::milliseconds(500));
}

std::string SessionPool::Key(const SftpSetup& setup, const Address& address) {
    std::string key = setup.sshProgram + '\n' + address.user + '\n' + address.host + '\n' +
                      std::to_string(address.PortOrDefault()) + '\n' + setup.onceKnownHosts.string();
    // A connection serves only work set up as it was.
    key += '\n' + setup.askpassProgram + '\n' + std::to_string(setup.replyTimeout.count());
    for (const auto& option : setup.extraOptions) key += '\n' + option;
    // The dash keeps a withheld extension from looking like an option of the same text.
    for (const auto& extension : setup.withoutExtensions) key += "\n-" + extension;
    return key;
}

std::unique_ptr<Session> SessionPool::Open(const SftpSetup& setup, const Address& address, Work& work, bool& reused) {
    std::unique_ptr<Session> kept = Kept(setup, address, work);
    // Set before the move below, which empties kept.
    reused = kept != nullptr;
    return kept ? std::move(kept) : std::make_unique<Session>(setup, address, work);
}

std::unique_ptr<Session> SessionPool::Kept(const SftpSetup& setup, const Address& address, Work& work) {
    const std::string key = Key(setup, address);
    // Each round that goes on removes one entry, so the loop ends with a usable session or when
    // none is left under the key.
    for (;;) {
        std::unique_ptr<Session> kept;
        {
            std::lock_guard lock(mutex_);
            const auto found = idle_.find(key);
            if (found == idle_.end()) break;
            const bool fresh = Clock::now() - found->second.second < kIdleLimit;
            kept = std::move(found->second.first);
            // Taken out under the lock, so no other thread can get the same session.
            idle_.erase(found);
            if (!fresh) kept.reset();
        }
        if (kept && kept->usable()) {
            kept->Rebind(work, Session::Mode::Normal);
            TellStage(work, Stage::Transferring);  // already logged in
            return kept;
        }
    }
    return nullptr;
}

void SessionPool::Keep(const SftpSetup& setup, const Address& address, std::unique_ptr<Session> session) {
    if (!session || !session->usable()) return;
    // Declared before the lock, so it is destroyed after the mutex is released, and closing an old
    // session does not hold up other threads.
    std::unique_ptr<Session> dropped;
    std::lock_guard lock(mutex_);
    if (idle_.size() >= kMostKept) {
        auto oldest = idle_.begin();
        for (auto it = idle_.begin(); it != idle_.end(); ++it)
            if (it->second.second < oldest->second.second) oldest = it;
        dropped = std::move(oldest->second.first);
        idle_.erase(oldest);
    }
    idle_.emplace(Key(setup, address), std::make_pair(std::move(session), Clock::now()));
}

}  // namespace stampwright::remote::sftp
