/*
 * Lets a connection's thread ask the user: Ask() posts a question to the window's thread and
 * blocks until the answer comes back through a promise. The dialogs and the settings are used
 * inside the posted calls, while known_ is used from the calling thread under its mutex. For()
 * makes one object per piece of work, each with its own stop flag but all with the same known_, so
 * a secret typed for one is found by the others. A question whose work has stopped gets its
 * "otherwise" value, which is the refusing one in each method here.
 */
#include "ui/server_questions.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <chrono>
#include <future>
#include <memory>

#include "ui/dialogs.h"

namespace stampwright {

namespace {
QString Text(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
QString AddressOf(const remote::Address& address) { return Text(remote::AddressText(address)); }
// The port is always written, so host "box" on port 990 gives "box:990", and servers on two ports
// of one host have separate certificate entries.
QString HostOf(const remote::Address& address) {
    return Text(address.host) + QStringLiteral(":") + QString::number(address.PortOrDefault());
}
QString CertificateKey(const remote::Address& address) {
    // Settings keys treat '/' and '\' specially; a host has neither.
    return QStringLiteral("servers/certificate/") + HostOf(address);
}
// While a question is up, looks at its work's stop flag, and once it is set
// closes the dialogs opened since: the question then answers no.
class StopWatch {
public:
    // A modal widget that was up before the question is remembered, so as not to be closed with
    // it. Without a stop flag the timer never starts.
    explicit StopWatch(const std::atomic<bool>* stop) : before_(QApplication::activeModalWidget()) {
        if (!stop) return;
        QObject::connect(&timer_, &QTimer::timeout, [this, stop] {
            if (!stop->load()) return;
            // Set even when there is no dialog to close, since Ask() reads it once the question
            // returns.
            stopped_ = true;
            QWidget* shown = QApplication::activeModalWidget();
            // One dialog goes per tick: if it covered another, the timer finds that one 50 ms
            // later, down to before_.
            if (!shown || shown == before_) return;
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
            else
                shown->close();
        });
        // Ticks in the event loop that the dialog's exec() runs.
        timer_.start(std::chrono::milliseconds(50));
    }
    bool Stopped() const { return stopped_; }

private:
    // Becomes null by itself if that widget is destroyed meanwhile.
    QPointer<QWidget> before_;
    QTimer timer_;
    bool stopped_ = false;
};

}  // namespace

TServerQuestions::TServerQuestions(Post post, TDialogs& dialogs, QSettings& settings, QWidget* dialogParent)
    : post_(std::move(post)), dialogs_(dialogs), settings_(settings), dialogParent_(dialogParent) {}

TServerQuestions::~TServerQuestions() = default;

// The flag is kept by pointer, so it must outlive the returned object. Null means work that cannot
// be stopped this way.
std::unique_ptr<remote::Questions> TServerQuestions::For(const std::atomic<bool>* stop) const {
    auto questions = std::make_unique<TServerQuestions>(post_, dialogs_, settings_, dialogParent_);
    questions->stop_ = stop;
    questions->known_ = known_;
    return questions;
}

// For the connection's thread: on the window's thread, with a post_ that queues, it would wait for
// a call that only this same thread could run.
template <typename T>
T TServerQuestions::Ask(std::function<T()> question, T otherwise) {
    if (Stopped()) return otherwise;
    // None: not asked, or asked and taken back, since the work stopped.
    auto answer = std::make_shared<std::promise<std::optional<T>>>();
    std::future<std::optional<T>> answered = answer->get_future();
    // The questions capture their caller's locals by reference, which holds because that caller
    // waits in get() below while they run.
    const auto ask = [answer, question = std::move(question), stop = stop_] {
        // The work may have stopped while this waited for its turn.
        if (stop && stop->load()) return answer->set_value(std::nullopt);
        const StopWatch watch(stop);
        T given = question();
        // The flag is read once more because it may have been set since the last tick; an answer
        // given by then is dropped.
        if (watch.Stopped() || (stop && stop->load())) return answer->set_value(std::nullopt);
        answer->set_value(std::move(given));
    };
    if (!post_(ask)) return otherwise;
    try {
        // For a secret, T is itself an optional: a cancelled dialog gives a full outer value with
        // an empty inner one, stopped work an empty outer one. Secret() sees nothing in both
        // cases.
        std::optional<T> given = answered.get();
        if (!given) return otherwise;
        return std::move(*given);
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
    // The prompt is part of the key, so two prompts for one address keep separate secrets.
    const std::string key = remote::AddressText(address) + '\n' + prompt;
    {
        // Held for the lookup only: an open dialog must not block other threads that need known_.
        std::lock_guard lock(known_->mutex);
        const auto known = known_->secrets.find(key);
        if (known != known_->secrets.end()) {
            // Given before and refused now: it is not asked with again.
            if (!again) return known->second.Copy();
            known_->secrets.erase(known);
        }
    }
    std::optional<remote::Secret> typed = Ask<std::optional<remote::Secret>>(
        [&] { return dialogs_.AskSecret(dialogParent_, AddressOf(address), Text(prompt), again); }, std::nullopt);
    if (!typed) return std::nullopt;
    std::lock_guard lock(known_->mutex);
    // The map keeps its own copy, and the caller gets the typed one. Another thread may have
    // stored the same key during the dialog; the later answer wins.
    known_->secrets.insert_or_assign(key, typed->Copy());
    return typed;
}

bool TServerQuestions::Confirm(const remote::Address& address, const std::string& prompt) {
    return Ask<bool>([&] { return dialogs_.AskSshConfirm(dialogParent_, AddressOf(address), Text(prompt)); }, false);
}

// Looks only at what was typed before: it neither asks nor forgets an entry.
std::optional<remote::Secret> TServerQuestions::KnownSecret(const remote::Address& address, const std::string& prompt) {
    std::lock_guard lock(known_->mutex);
    const auto known = known_->secrets.find(remote::AddressText(address) + '\n' + prompt);
    if (known == known_->secrets.end()) return std::nullopt;
    return known->second.Copy();
}

bool TServerQuestions::TrustCertificate(const remote::Address& address, const std::string& fingerprint,
                                        const std::string& reason) {
    return Ask<bool>(
        [&] {
            // Read inside the question, hence on the window's thread. A stored fingerprint equal
            // to this one answers yes without a dialog; an empty value means none is stored and
            // never matches.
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
        std::lock_guard lock(known_->mutex);
        if (known_->twoStepsAllowed.count(key)) return true;  // asked before the first save only
    }
    // A no is not stored, so the next call asks again.
    if (!Ask<bool>([&] { return dialogs_.AskReplaceInTwoSteps(dialogParent_, AddressOf(address)); }, false))
        return false;
    std::lock_guard lock(known_->mutex);
    known_->twoStepsAllowed.insert(key);
    return true;
}

}  // namespace stampwright
