#pragma once
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "news/stamp_merge.h"

#include "remote/secret.h"

namespace stampwright {

enum class TUnsavedAnswer { Save, Discard, Cancel };
enum class TLeftCopyAnswer { PutBack, Discard, Later };
enum class THostKeyAnswer { ConnectOnce, Remember, Cancel };
enum class TOverwriteAnswer { Overwrite, Merge, Cancel };
// TrustOnce: for as long as the window is open, never written anywhere.
enum class TCertificateAnswer { TrustOnce, Remember, Cancel };
enum class TJournalAnswer { Restore, Discard, Later };
// What a journal of changes left unsaved allows: restoring them, or not, and why not.
enum class TJournalOffer { Restorable, FileChanged, CutOff, Damaged };

// What the file commands and the connections to servers ask the user, and
// tell them, named by the question and the file it is about, never by a
// widget: the window answers with its dialogs, a test with a script. Every
// call comes on the window's thread and may wait for the user there.
class TUserQuestions {
public:
    virtual ~TUserQuestions() = default;

    // The open dialog, proposing the file last chosen or opened (see
    // ProposeToOpen); the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> ChooseFileToOpen() = 0;
    // The file the open dialog proposes next time.
    virtual void ProposeToOpen(const QString& path) = 0;
    // The save dialog: the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> ChooseFileToSave(const QString& proposal) = 0;
    // The address of a file on a server, proposing proposal; nothing when
    // cancelled. problem: why the address typed last was not taken, a
    // sentence shown above the prompt, or empty.
    virtual std::optional<QString> AskServerAddress(const QString& proposal, const QString& problem) = 0;
    // A message with the application's title and one OK; detail, when there is one, under it.
    virtual void Tell(const QString& text, const QString& detail) = 0;

    // Unsaved edits of the named file would be lost: save them first?
    virtual TUnsavedAnswer AskSaveChanges(const QString& fileName) = 0;
    // path changed (or, removed, went) since it was read or saved here: write anyway?
    virtual bool AskOverwrite(const QString& path, bool removed) = 0;
    // As AskOverwrite, also offering, for a file still there, to carry the
    // unsaved date changes over to it as it is now.
    virtual TOverwriteAnswer AskOverwriteOrMerge(const QString& path, bool removed) {
        return AskOverwrite(path, removed) ? TOverwriteAnswer::Overwrite : TOverwriteAnswer::Cancel;
    }
    // The date changes that could not be carried over to path without a
    // guess: a choice for each, or nothing to cancel the merge. Where no one
    // can be asked, the merge is cancelled and the list stays as it was.
    virtual std::optional<std::vector<MergeChoice>> AskMergeConflicts(const QString& /*path*/,
                                                                      const std::vector<MergeConflict>& /*conflicts*/) {
        return std::nullopt;
    }
    // The previous version of path cannot be kept as backupPath (reason says why): save anyway?
    virtual bool AskSaveWithoutBackup(const QString& path, const QString& backupPath, const QString& reason) = 0;
    // A save of path was cut short while it wrote into the file and left its
    // previous text at copyPath: put it back, remove it, or decide later?
    virtual TLeftCopyAnswer AskInterruptedSave(const QString& path, const QString& copyPath) = 0;
    // Changes to path were left unsaved when the program last ended (steps:
    // how many): restore them, remove them, or keep them for later? Restore
    // is offered only when offer is Restorable; otherwise it says why not.
    virtual TJournalAnswer AskRestoreChanges(const QString& path, TJournalOffer offer, int steps) = 0;
    // Plain ftp:// sends the password and the file unencrypted: connect anyway?
    virtual bool AskPlainFtp(const QString& address) = 0;

    // A connection's questions. host: name and port; address: the file's.
    virtual THostKeyAnswer AskHostKey(const QString& host, const QString& keyType, const QString& fingerprint) = 0;
    // A password or passphrase, typed unseen; again: the last one was refused.
    virtual std::optional<remote::Secret> AskSecret(const QString& address, const QString& prompt, bool again) = 0;
    // The certificate failed verification (reason): trust it by its
    // fingerprint, once or remembered? trusted: the fingerprint trusted so far, or empty.
    virtual TCertificateAnswer AskTrustCertificate(const QString& host, const QString& fingerprint, const QString& reason,
                                     const QString& trusted) = 0;
    // The server cannot replace the file in one step: save anyway?
    virtual bool AskReplaceInTwoSteps(const QString& address) = 0;
    // ssh asks for a yes or no, in its own words.
    virtual bool AskSshConfirm(const QString& address, const QString& prompt) = 0;
    // ssh tells something that needs no answer (touch your security key):
    // shown, without waiting, until EndSshNotice.
    virtual void ShowSshNotice(const QString& /*address*/, const QString& /*prompt*/) {}
    virtual void EndSshNotice() {}

    // Runs ask, a question of work that may be stopped meanwhile (stop set):
    // then the question goes away as if cancelled. True when it went so.
    virtual bool AskUnlessStopped(const std::atomic<bool>* stop, const std::function<void()>& ask) = 0;
};

}  // namespace stampwright
