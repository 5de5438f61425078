#include "ui/dialog_questions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <chrono>

#include "ui/components.h"
#include "ui/dialogs.h"

namespace stampwright {

namespace {
// While a question is up, looks at its work's stop flag, and once it is set
// closes the dialogs opened since: the question then answers no.
class StopWatch {
public:
    explicit StopWatch(const std::atomic<bool>* stop) : before_(QApplication::activeModalWidget()) {
        if (!stop) return;
        QObject::connect(&timer_, &QTimer::timeout, [this, stop] {
            if (!stop->load()) return;
            stopped_ = true;
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown || shown == before_) return;
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                dialog->reject();
            else
                shown->close();
        });
        timer_.start(std::chrono::milliseconds(50));
    }
    bool Stopped() const { return stopped_; }

private:
    QPointer<QWidget> before_;
    QTimer timer_;
    bool stopped_ = false;
};
}  // namespace

TDialogQuestions::TDialogQuestions(std::shared_ptr<TDialogs> dialogs, TOpenDialog* openDialog, QWidget* window,
                                   TDialogs::DateOfStamp dateOf)
    : dialogs_(std::move(dialogs)), openDialog_(openDialog), window_(window), dateOf_(std::move(dateOf)) {}

std::optional<QString> TDialogQuestions::ChooseFileToOpen() {
    if (!openDialog_ || !openDialog_->Execute()) return std::nullopt;
    return openDialog_->FileName();
}

void TDialogQuestions::ProposeToOpen(const QString& path) {
    if (openDialog_) openDialog_->SetFileName(path);
}

std::optional<QString> TDialogQuestions::ChooseFileToSave(const QString& proposal) {
    // A list never saved proposes the file the open dialog would.
    return dialogs_->SaveFile(window_, proposal.isEmpty() && openDialog_ ? openDialog_->FileName() : proposal);
}

std::optional<QString> TDialogQuestions::AskServerAddress(const QString& proposal, const QString& problem) {
    QString prompt = QCoreApplication::translate("stampwright::TForm1",
                                                 "Address of the news file, as sftp://user@server/folder/news.txt or "
                                                 "ftps://user@server/folder/news.txt:");
    if (!problem.isEmpty()) prompt = problem + QStringLiteral("\n\n") + prompt;
    return dialogs_->InputQuery(window_, QCoreApplication::translate("stampwright::TForm1", "Open from Server"), prompt,
                                proposal);
}

void TDialogQuestions::Tell(const QString& text, const QString& detail) { dialogs_->ShowMessage(window_, text, detail); }

TUnsavedAnswer TDialogQuestions::AskSaveChanges(const QString& fileName) {
    return dialogs_->AskSaveChanges(window_, fileName);
}

bool TDialogQuestions::AskOverwrite(const QString& path, bool removed) {
    return dialogs_->AskOverwrite(window_, path, removed);
}

TOverwriteAnswer TDialogQuestions::AskOverwriteOrMerge(const QString& path, bool removed) {
    return dialogs_->AskOverwriteOrMerge(window_, path, removed);
}

std::optional<std::vector<MergeChoice>> TDialogQuestions::AskMergeConflicts(
    const QString& path, const std::vector<MergeConflict>& conflicts) {
    return dialogs_->AskMergeConflicts(window_, path, conflicts, dateOf_);
}

bool TDialogQuestions::AskSaveWithoutBackup(const QString& path, const QString& backupPath, const QString& reason) {
    return dialogs_->AskSaveWithoutBackup(window_, path, backupPath, reason);
}

TLeftCopyAnswer TDialogQuestions::AskInterruptedSave(const QString& path, const QString& copyPath) {
    return dialogs_->AskInterruptedSave(window_, path, copyPath);
}

TJournalAnswer TDialogQuestions::AskRestoreChanges(const QString& path, TJournalOffer offer, int steps) {
    return dialogs_->AskRestoreChanges(window_, path, offer, steps);
}

bool TDialogQuestions::AskPlainFtp(const QString& address) { return dialogs_->AskPlainFtp(window_, address); }

THostKeyAnswer TDialogQuestions::AskHostKey(const QString& host, const QString& keyType, const QString& fingerprint) {
    return dialogs_->AskHostKey(window_, host, keyType, fingerprint);
}

std::optional<remote::Secret> TDialogQuestions::AskSecret(const QString& address, const QString& prompt, bool again) {
    return dialogs_->AskSecret(window_, address, prompt, again);
}

TCertificateAnswer TDialogQuestions::AskTrustCertificate(const QString& host, const QString& fingerprint,
                                                         const QString& reason, const QString& trusted) {
    return dialogs_->AskTrustCertificate(window_, host, fingerprint, reason, trusted);
}

bool TDialogQuestions::AskReplaceInTwoSteps(const QString& address) {
    return dialogs_->AskReplaceInTwoSteps(window_, address);
}

bool TDialogQuestions::AskSshConfirm(const QString& address, const QString& prompt) {
    return dialogs_->AskSshConfirm(window_, address, prompt);
}

void TDialogQuestions::ShowSshNotice(const QString& address, const QString& prompt) {
    dialogs_->ShowSshNotice(window_, address, prompt);
}

void TDialogQuestions::EndSshNotice() { dialogs_->EndSshNotice(); }

bool TDialogQuestions::AskUnlessStopped(const std::atomic<bool>* stop, const std::function<void()>& ask) {
    const StopWatch watch(stop);
    ask();
    return watch.Stopped();
}

}  // namespace stampwright
