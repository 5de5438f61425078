#pragma once
#include <QPointer>

#include <memory>

#include "app/user_questions.h"
#include "ui/dialogs.h"

class QWidget;

namespace stampwright {

class TOpenDialog;

// The application's questions, asked with the window's dialogs over it.
class TDialogQuestions : public TUserQuestions {
public:
    // dateOf: a stamp's date as the window's list shows it.
    TDialogQuestions(std::shared_ptr<TDialogs> dialogs, TOpenDialog* openDialog, QWidget* window,
                     TDialogs::DateOfStamp dateOf);

    std::optional<QString> ChooseFileToOpen() override;
    void ProposeToOpen(const QString& path) override;
    std::optional<QString> ChooseFileToSave(const QString& proposal) override;
    std::optional<QString> AskServerAddress(const QString& proposal, const QString& problem) override;
    void Tell(const QString& text, const QString& detail) override;
    TUnsavedAnswer AskSaveChanges(const QString& fileName) override;
    bool AskOverwrite(const QString& path, bool removed) override;
    TOverwriteAnswer AskOverwriteOrMerge(const QString& path, bool removed) override;
    std::optional<std::vector<MergeChoice>> AskMergeConflicts(const QString& path,
                                                              const std::vector<MergeConflict>& conflicts) override;
    bool AskSaveWithoutBackup(const QString& path, const QString& backupPath, const QString& reason) override;
    TLeftCopyAnswer AskInterruptedSave(const QString& path, const QString& copyPath) override;
    TJournalAnswer AskRestoreChanges(const QString& path, TJournalOffer offer, int steps) override;
    bool AskPlainFtp(const QString& address) override;
    THostKeyAnswer AskHostKey(const QString& host, const QString& keyType, const QString& fingerprint) override;
    std::optional<remote::Secret> AskSecret(const QString& address, const QString& prompt, bool again) override;
    TCertificateAnswer AskTrustCertificate(const QString& host, const QString& fingerprint, const QString& reason,
                                           const QString& trusted) override;
    bool AskReplaceInTwoSteps(const QString& address) override;
    bool AskSshConfirm(const QString& address, const QString& prompt) override;
    void ShowSshNotice(const QString& address, const QString& prompt) override;
    void EndSshNotice() override;
    bool AskUnlessStopped(const std::atomic<bool>* stop, const std::function<void()>& ask) override;

private:
    std::shared_ptr<TDialogs> dialogs_;
    QPointer<TOpenDialog> openDialog_;
    QPointer<QWidget> window_;
    TDialogs::DateOfStamp dateOf_;
};

}  // namespace stampwright
