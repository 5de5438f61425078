#pragma once
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "remote/remote_file.h"

namespace stampwright {

class TSettings;

class TUserQuestions;

// Answers a connection's questions by asking the user on the window's thread,
// while the connection's thread waits. Passwords and passphrases are kept in
// memory only, so that a save does not ask again what the open asked, and are
// wiped when the last copy of this goes (with the window); certificates
// trusted and remembered are kept in the settings by their fingerprint, those
// trusted once in memory as the passwords are. A
// question of a piece of work that stopped is not asked, and goes away if
// it is being asked: the answer is then no.
class TServerQuestions : public remote::Questions {
public:
    // Runs a call on the window's thread; false when it cannot (the window is
    // going), and the question is then answered no.
    using Post = std::function<bool(std::function<void()>)>;
    TServerQuestions(Post post, std::shared_ptr<TUserQuestions> user, TSettings& settings);
    ~TServerQuestions() override;
    // The questions of one piece of work, whose stop flag (or none) stop is;
    // what one answers, all know.
    std::unique_ptr<remote::Questions> For(const std::atomic<bool>* stop) const;

    remote::HostKeyAnswer UnknownHostKey(const remote::Address& address, const std::string& keyType,
                                         const std::string& fingerprint) override;
    std::optional<remote::Secret> Secret(const remote::Address& address, const std::string& prompt, bool again) override;
    std::optional<remote::Secret> KnownSecret(const remote::Address& address, const std::string& prompt) override;
    // From memory alone: it runs on a worker thread, where the settings are not to be read.
    bool KnownCertificate(const remote::Address& address, const std::string& fingerprint) override;
    bool Confirm(const remote::Address& address, const std::string& prompt) override;
    void Notice(const remote::Address& address, const std::string& prompt) override;
    void NoticeEnded(const remote::Address& address) override;
    bool TrustCertificate(const remote::Address& address, const std::string& fingerprint,
                          const std::string& reason) override;
    bool ReplaceWithoutAtomicRename(const remote::Address& address) override;

private:
    // Asks on the window's thread and waits here for the answer; otherwise when it cannot be asked.
    template <typename T>
    T Ask(std::function<T()> question, T otherwise);

    bool Stopped() const { return stop_ && stop_->load(); }

    struct Known {
        std::mutex mutex;
        std::map<std::string, remote::Secret> secrets;  // by address and prompt
        std::set<std::string> twoStepsAllowed;       // addresses
        std::map<std::string, std::string> trustedOnce;  // fingerprints by host and port
        // Every fingerprint trusted in this run (once, remembered, or from the settings), by host and port.
        std::map<std::string, std::set<std::string>> trusted;
    };
    Post post_;
    std::shared_ptr<TUserQuestions> user_;
    TSettings& settings_;
    const std::atomic<bool>* stop_ = nullptr;
    std::shared_ptr<Known> known_ = std::make_shared<Known>();
};

}  // namespace stampwright
