/*
 * Carries a connection's questions from its own thread to the window's thread and the answers
 * back. Ask posts a question as a call and blocks on a future until that call has filled in an
 * answer or a refusal. The objects that For makes share one Known, so a password or certificate
 * accepted in one piece of work serves the next. Its mutex is held for lookups and stores but not
 * while a question is open, so a user who takes long does not block other connections' lookups.
 */
#include "app/server_questions.h"

#include <chrono>
#include <future>
#include <memory>

#include "app/settings_store.h"
#include "app/user_questions.h"

namespace stampwright {

namespace {
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString AddressOf(const remote::Address& address) { return Text(remote::AddressText(address)); }
// The port is spelled out even where the address leaves it to the default, so both spellings give
// the same key for certificates.
QString HostOf(const remote::Address& address) {
    return Text(address.host) + QStringLiteral(":") + QString::number(address.PortOrDefault());
}
QString CertificateKey(const remote::Address& address) {
    // Settings keys treat '/' and '\' specially; a host has neither.
    return QStringLiteral("servers/certificate/") + HostOf(address);
}
}  // namespace

TServerQuestions::TServerQuestions(Post post, std::shared_ptr<TUserQuestions> user, TSettings& settings)
    : post_(std::move(post)), user_(std::move(user)), settings_(settings) {}

TServerQuestions::~TServerQuestions() = default;

// The new object drops the Known it was made with and takes this one's. The stop flag is kept as a
// bare pointer, so it must outlive the object and its posted calls.
std::unique_ptr<remote::Questions> TServerQuestions::For(const std::atomic<bool>* stop) const {
    auto questions = std::make_unique<TServerQuestions>(post_, user_, settings_);
    questions->stop_ = stop;
    questions->known_ = known_;
    return questions;
}

// Blocks the calling thread, so it belongs on a connection's thread: on the window's thread it
// would hold up the very call it waits for. A question may refer to the caller's arguments, since
// Ask stays until the posted call has answered.
template <typename T>
T TServerQuestions::Ask(std::function<T()> question, T otherwise) {
    if (Stopped()) return otherwise;
    // None: not asked, or asked and taken back, since the work stopped.
    auto answer = std::make_shared<std::promise<std::optional<T>>>();
    std::future<std::optional<T>> answered = answer->get_future();
    // std::function needs a callable that can be copied and a promise can only be moved, hence the
    // shared pointer to it.
    const auto ask = [answer, question = std::move(question), stop = stop_, user = user_] {
        // The work may have stopped while this waited for its turn.
        if (stop && stop->load()) return answer->set_value(std::nullopt);
        std::optional<T> given;
        const bool gone = user->AskUnlessStopped(stop, [&] { given = question(); });
        // The flag is read once more, so an answer given just as the work stopped is dropped too.
        if (gone || (stop && stop->load())) given.reset();
        answer->set_value(std::move(given));
    };
    if (!post_(ask)) return otherwise;
    try {
        std::optional<T> given = answered.get();
        // For a secret there are two layers of optional: the outer one is empty when the work
        // stopped, the inner one when the user cancelled. Both reach the caller as nothing.
        if (!given) return otherwise;
        return std::move(*given);
    } catch (const std::future_error&) {
        return otherwise;  // dropped unasked: the window went
    }
}

// Nothing is stored here: Remember is handed on as ConnectAndRemember, and the caller has to act
// on it.
remote::HostKeyAnswer TServerQuestions::UnknownHostKey(const remote::Address& address, const std::string& keyType,
                                                       const std::string& fingerprint) {
    const THostKeyAnswer answer = Ask<THostKeyAnswer>(
        [&] { return user_->AskHostKey(HostOf(address), Text(keyType), Text(fingerprint)); },
        THostKeyAnswer::Cancel);
    switch (answer) {
    case THostKeyAnswer::ConnectOnce:
        return remote::HostKeyAnswer::ConnectOnce;
    case THostKeyAnswer::Remember:
        return remote::HostKeyAnswer::ConnectAndRemember;
    case THostKeyAnswer::Cancel:
        break;
    }
    return remote::HostKeyAnswer::Cancel;
}

std::optional<remote::Secret> TServerQuestions::Secret(const remote::Address& address, const std::string& prompt,
                                                       bool again) {
    // The prompt is part of the key, so two prompts for one address, say for a password and for a
    // key's passphrase, keep separate answers. KnownSecret must build the key the same way.
    const std::string key = remote::AddressText(address) + '\n' + prompt;
    {
        std::lock_guard lock(known_->mutex);
        const auto known = known_->secrets.find(key);
        if (known != known_->secrets.end()) {
            // Given before and refused now: it is not asked with again.
            if (!again) return known->second.Copy();
            // Dropped before asking, so if the user now cancels, the refused secret is not offered
            // again by KnownSecret.
            known_->secrets.erase(known);
        }
    }
    std::optional<remote::Secret> typed = Ask<std::optional<remote::Secret>>(
        [&] { return user_->AskSecret(AddressOf(address), Text(prompt), again); }, std::nullopt);
    if (!typed) return std::nullopt;
    std::lock_guard lock(known_->mutex);
    // Stored before the server has judged it. A wrong one stays until the next call with again
    // set, which removes it.
    known_->secrets.insert_or_assign(key, typed->Copy());
    return typed;
}

bool TServerQuestions::Confirm(const remote::Address& address, const std::string& prompt) {
    return Ask<bool>([&] { return user_->AskSshConfirm(AddressOf(address), Text(prompt)); }, false);
}

// A notice is no question: nothing here waits for it.
void TServerQuestions::Notice(const remote::Address& address, const std::string& prompt) {
    // The texts are captured by value, as this call may return before the posted one runs.
    post_([user = user_, address = AddressOf(address), prompt = Text(prompt)] { user->ShowSshNotice(address, prompt); });
}

// The notice is taken down after it was shown only if Post runs its calls in the order given.
void TServerQuestions::NoticeEnded(const remote::Address&) {
    post_([user = user_] { user->EndSshNotice(); });
}

std::optional<remote::Secret> TServerQuestions::KnownSecret(const remote::Address& address, const std::string& prompt) {
    std::lock_guard lock(known_->mutex);
    const auto known = known_->secrets.find(remote::AddressText(address) + '\n' + prompt);
    if (known == known_->secrets.end()) return std::nullopt;
    return known->second.Copy();
}

// A certificate remembered in the settings is unknown here until TrustCertificate has accepted it
// once in this run.
bool TServerQuestions::KnownCertificate(const remote::Address& address, const std::string& fingerprint) {
    std::lock_guard lock(known_->mutex);
    const auto known = known_->trusted.find(HostOf(address).toStdString());
    return known != known_->trusted.end() && known->second.count(fingerprint) > 0;
}

// Looks first at what was trusted once, then at the settings, and asks the user last. Whatever way
// it is accepted, the fingerprint joins trusted, where KnownCertificate finds it.
bool TServerQuestions::TrustCertificate(const remote::Address& address, const std::string& fingerprint,
                                        const std::string& reason) {
    const std::string host = HostOf(address).toStdString();
    std::string once;
    {
        std::lock_guard lock(known_->mutex);
        if (const auto known = known_->trustedOnce.find(host); known != known_->trustedOnce.end()) once = known->second;
    }
    if (!once.empty() && once == fingerprint) return true;
    const TCertificateAnswer answer = Ask<TCertificateAnswer>(
        [&] {
            // Read inside the question because TSettings belongs to the window's thread. With A in
            // the settings and B presented, the user sees B next to A, and Remember replaces A.
            const QString known = settings_.value(CertificateKey(address)).toString();
            if (!known.isEmpty() && known == Text(fingerprint)) return TCertificateAnswer::Remember;
            const TCertificateAnswer given = user_->AskTrustCertificate(
                HostOf(address), Text(fingerprint), Text(reason), known.isEmpty() ? Text(once) : known);
            if (given == TCertificateAnswer::Remember) settings_.setValue(CertificateKey(address), Text(fingerprint));
            return given;
        },
        TCertificateAnswer::Cancel);
    if (answer == TCertificateAnswer::Cancel) return false;
    std::lock_guard lock(known_->mutex);
    known_->trusted[host].insert(fingerprint);
    // Trusting once leaves a remembered fingerprint in the settings, so either is then accepted.
    // Remembering clears the one trusted once.
    if (answer == TCertificateAnswer::TrustOnce)
        known_->trustedOnce.insert_or_assign(host, fingerprint);
    else
        known_->trustedOnce.erase(host);
    return true;
}

bool TServerQuestions::ReplaceWithoutAtomicRename(const remote::Address& address) {
    const std::string key = remote::AddressText(address);
    {
        std::lock_guard lock(known_->mutex);
        if (known_->twoStepsAllowed.count(key)) return true;  // asked before the first save only
    }
    // A no is not stored, so the next save asks again.
    if (!Ask<bool>([&] { return user_->AskReplaceInTwoSteps(AddressOf(address)); }, false))
        return false;
    std::lock_guard lock(known_->mutex);
    known_->twoStepsAllowed.insert(key);
    return true;
}

}  // namespace stampwright
