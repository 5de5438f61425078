#include "ui/server_questions.h"

#include <QSettings>

#include <future>
#include <memory>

#include "ui/dialogs.h"

namespace stampwright {

namespace {
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString AddressOf(const remote::Address& address) { return Text(remote::AddressText(address)); }
QString HostOf(const remote::Address& address) {
    return Text(address.host) + QStringLiteral(":") + QString::number(address.PortOrDefault());
}
QString CertificateKey(const remote::Address& address) {
    // Settings keys treat '/' and '\' specially; a host has neither.
    return QStringLiteral("servers/certificate/") + HostOf(address);
}
}  // namespace

TServerQuestions::TServerQuestions(Post post, TDialogs& dialogs, QSettings& settings, QWidget* dialogParent)
    : post_(std::move(post)), dialogs_(dialogs), settings_(settings), dialogParent_(dialogParent) {}

TServerQuestions::~TServerQuestions() = default;

template <typename T>
T TServerQuestions::Ask(std::function<T()> question, T otherwise) {
    auto answer = std::make_shared<std::promise<T>>();
    std::future<T> answered = answer->get_future();
    if (!post_([answer, question = std::move(question)] { answer->set_value(question()); })) return otherwise;
    try {
        return answered.get();
    } catch (const std::future_error&) {
        return otherwise;  // dropped unasked: the window went
    }
}

remote::HostKeyAnswer TServerQuestions::UnknownHostKey(const remote::Address& address, const std::string& keyType,
                                                       const std::string& fingerprint) {
    const THostKeyAnswer answer = Ask<THostKeyAnswer>(
        [&] { return dialogs_.AskHostKey(dialogParent_, HostOf(address), Text(keyType), Text(fingerprint)); },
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
    const std::string key = remote::AddressText(address) + '\n' + prompt;
    {
        std::lock_guard lock(mutex_);
        const auto known = secrets_.find(key);
        if (known != secrets_.end()) {
            // Given before and refused now: it is not asked with again.
            if (!again) return known->second.Copy();
            secrets_.erase(known);
        }
    }
    std::optional<remote::Secret> typed = Ask<std::optional<remote::Secret>>(
        [&] { return dialogs_.AskSecret(dialogParent_, AddressOf(address), Text(prompt), again); }, std::nullopt);
    if (!typed) return std::nullopt;
    std::lock_guard lock(mutex_);
    secrets_.insert_or_assign(key, typed->Copy());
    return typed;
}

bool TServerQuestions::Confirm(const remote::Address& address, const std::string& prompt) {
    return Ask<bool>([&] { return dialogs_.AskSshConfirm(dialogParent_, AddressOf(address), Text(prompt)); }, false);
}

std::optional<remote::Secret> TServerQuestions::KnownSecret(const remote::Address& address, const std::string& prompt) {
    std::lock_guard lock(mutex_);
    const auto known = secrets_.find(remote::AddressText(address) + '\n' + prompt);
    if (known == secrets_.end()) return std::nullopt;
    return known->second.Copy();
}

bool TServerQuestions::TrustCertificate(const remote::Address& address, const std::string& fingerprint,
                                        const std::string& reason) {
    return Ask<bool>(
        [&] {
            const QString known = settings_.value(CertificateKey(address)).toString();
            if (!known.isEmpty() && known == Text(fingerprint)) return true;
            if (!dialogs_.AskTrustCertificate(dialogParent_, HostOf(address), Text(fingerprint), Text(reason), known))
                return false;
            settings_.setValue(CertificateKey(address), Text(fingerprint));
            return true;
        },
        false);
}

bool TServerQuestions::ReplaceWithoutAtomicRename(const remote::Address& address) {
    const std::string key = remote::AddressText(address);
    {
        std::lock_guard lock(mutex_);
        if (twoStepsAllowed_.count(key)) return true;  // asked before the first save only
    }
    if (!Ask<bool>([&] { return dialogs_.AskReplaceInTwoSteps(dialogParent_, AddressOf(address)); }, false))
        return false;
    std::lock_guard lock(mutex_);
    twoStepsAllowed_.insert(key);
    return true;
}

}  // namespace stampwright
