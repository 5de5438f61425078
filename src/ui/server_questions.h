#pragma once
#include <QString>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "remote/remote_file.h"

class QSettings;
class QWidget;

namespace stampwright {

class TDialogs;

// Answers a connection's questions by asking the user on the window's thread,
// while the connection's thread waits. Passwords and passphrases are kept in
// memory only, so that a save does not ask again what the open asked, and are
// wiped when this goes (with the window); trusted certificates are
// remembered in the settings by their fingerprint.
class TServerQuestions : public remote::Questions {
public:
    // Runs a call on the window's thread; false when it cannot (the window is
    // going), and the question is then answered no.
    using Post = std::function<bool(std::function<void()>)>;
    TServerQuestions(Post post, TDialogs& dialogs, QSettings& settings, QWidget* dialogParent);
    ~TServerQuestions() override;

    remote::HostKeyAnswer UnknownHostKey(const remote::Address& address, const std::string& keyType,
                                         const std::string& fingerprint) override;
    std::optional<remote::Secret> Secret(const remote::Address& address, const std::string& prompt, bool again) override;
    std::optional<remote::Secret> KnownSecret(const remote::Address& address, const std::string& prompt) override;
    bool Confirm(const remote::Address& address, const std::string& prompt) override;
    bool TrustCertificate(const remote::Address& address, const std::string& fingerprint,
                          const std::string& reason) override;
    bool ReplaceWithoutAtomicRename(const remote::Address& address) override;

private:
    // Asks on the window's thread and waits here for the answer; otherwise when it cannot be asked.
    template <typename T>
    T Ask(std::function<T()> question, T otherwise);

    Post post_;
    TDialogs& dialogs_;
    QSettings& settings_;
    QWidget* dialogParent_;
    std::mutex mutex_;
    std::map<std::string, remote::Secret> secrets_;  // by address and prompt
    std::set<std::string> twoStepsAllowed_;       // addresses
};

}  // namespace stampwright
