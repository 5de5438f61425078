#pragma once
#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/user_questions.h"
#include "remote/secret.h"

class QMessageBox;
class QWidget;

namespace stampwright {

enum class TMomentAnswer { Earlier, Later, Cancel };

class TZoneCatalog;

// The modal dialogs the window asks the user with. The window takes a stand-in
// in their place, so that tests can answer them.
class TDialogs {
public:
    virtual ~TDialogs() = default;
    // The file-open dialog: one file, no filter, no check that the file exists.
    // Returns the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const QString& proposal) = 0;
    // A one-line input of at most 255 characters, shown fully selected; returns
    // the text on OK and nothing when cancelled or closed.
    virtual std::optional<QString> InputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                              const QString& initial) = 0;
    // The simple message dialog: the application title, no icon, one "OK";
    // an explanation, when there is one, under the text.
    virtual void ShowMessage(QWidget* parent, const QString& text, const QString& informative) = 0;
    // Asks what to do with unsaved edits of the named file before they would
    // be lost; Escape and closing the question mean Cancel.
    virtual TUnsavedAnswer AskSaveChanges(QWidget* parent, const QString& fileName) = 0;
    // Asks whether to overwrite a file that another program changed, replaced
    // or removed since it was read; Escape and closing mean no.
    virtual bool AskOverwrite(QWidget* parent, const QString& path, bool removed) = 0;
    // The same, for the list's own file still there, also offering to merge
    // the unsaved date changes into it. A stand-in that does not answer it
    // answers the question above.
    virtual TOverwriteAnswer AskOverwriteOrMerge(QWidget* parent, const QString& path, bool removed) {
        return AskOverwrite(parent, path, removed) ? TOverwriteAnswer::Overwrite : TOverwriteAnswer::Cancel;
    }
    // A stamp's date as the list shows it.
    using DateOfStamp = std::function<QString(std::int64_t stamp)>;
    // Asks, for each date change that could not be merged into path without
    // a guess, which date to keep: one choice each, or nothing when cancelled.
    // A stand-in that does not answer cancels.
    virtual std::optional<std::vector<MergeChoice>> AskMergeConflicts(QWidget*, const QString& /*path*/,
                                                                      const std::vector<MergeConflict>&,
                                                                      const DateOfStamp&) {
        return std::nullopt;
    }
    // The save dialog: returns the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> SaveFile(QWidget* parent, const QString& proposal) = 0;
    // Asks by how much to move the dates of rowCount articles; preview says
    // what an offset (in seconds) would do. Returns the offset in seconds, or
    // nothing when cancelled.
    using ShiftPreview = std::function<QString(std::int64_t seconds)>;
    // again: asked once more after the offset was refused; the fields show it as typed.
    virtual std::optional<std::int64_t> AskShift(QWidget* parent, int rowCount, const ShiftPreview& preview,
                                                 bool again) = 0;
    // Asks whether to save the file although its previous version cannot be
    // kept as the backup, saying why not; Escape and closing mean no.
    virtual bool AskSaveWithoutBackup(QWidget* parent, const QString& path, const QString& backupPath,
                                      const QString& reason) = 0;
    // Opens a file in the desktop's default application for it; false when
    // none could be started.
    virtual bool OpenInDefaultApplication(const QString& path) = 0;
    // Help > About: the program's name and version, its licence and where it lives.
    virtual void ShowAbout(QWidget* parent, const QString& title, const QString& richText) = 0;
    // Asks for a zone of the database by name, proposing current; nothing when
    // cancelled. A stand-in that does not answer cancels.
    virtual std::optional<QString> AskTimeZone(QWidget*, const TZoneCatalog&, const QString&) { return std::nullopt; }
    // Asks which of two moments a time shown twice means (text says why),
    // each given as its date with its offset. A stand-in that does not answer cancels.
    virtual TMomentAnswer AskWhichMoment(QWidget*, const QString&, const QString&, const QString&) {
        return TMomentAnswer::Cancel;
    }
    // Asks what to do with the copy of a file's previous text that a save,
    // cut short while it wrote into the file, left at copyPath. Enter,
    // Escape and closing mean Later, which changes no file. A stand-in that
    // does not answer decides later.
    virtual TLeftCopyAnswer AskInterruptedSave(QWidget*, const QString&, const QString&) {
        return TLeftCopyAnswer::Later;
    }
    // Offers back the changes to a file left unsaved when the program last
    // ended (see TUserQuestions::AskRestoreChanges). Escape and closing keep
    // them for later. A stand-in that does not answer keeps them.
    virtual TJournalAnswer AskRestoreChanges(QWidget*, const QString&, TJournalOffer, int) {
        return TJournalAnswer::Later;
    }

    // The questions of a connection to a server; see server_dialogs.cpp. A
    // stand-in that does not answer them cancels, and so connects nowhere.
    // The server's host key is not known: show its fingerprint and ask.
    virtual THostKeyAnswer AskHostKey(QWidget*, const QString& /*host*/, const QString& /*keyType*/,
                                      const QString& /*fingerprint*/) {
        return THostKeyAnswer::Cancel;
    }
    // A password or passphrase, typed unseen, as UTF-8; again: the last one
    // was refused. It never passes through a QString, whose freed copies a
    // core dump would hold.
    virtual std::optional<remote::Secret> AskSecret(QWidget*, const QString& /*address*/, const QString& /*prompt*/,
                                                    bool /*again*/) {
        return std::nullopt;
    }
    // The server's certificate failed verification: trust it by its fingerprint,
    // while the window is open or from now on? trusted: the fingerprint of another certificate of the
    // server's that is trusted now, which this one would replace; empty: none.
    virtual TCertificateAnswer AskTrustCertificate(QWidget*, const QString& /*host*/, const QString& /*fingerprint*/,
                                                   const QString& /*reason*/, const QString& /*trusted*/) {
        return TCertificateAnswer::Cancel;
    }
    // Plain ftp:// sends the password and the file unencrypted: connect anyway?
    virtual bool AskPlainFtp(QWidget*, const QString& /*address*/) { return false; }
    // Asks whether to load the named file again and drop the list's unsaved
    // changes, as many as changes; Escape and closing mean no.
    virtual bool AskReloadDropping(QWidget*, const QString& /*fileName*/, int /*changes*/) { return false; }
    // The server cannot replace the file in one step: save anyway?
    virtual bool AskReplaceInTwoSteps(QWidget*, const QString& /*address*/) { return false; }
    // ssh asks for a yes or no (prompt, its own words): allow?
    virtual bool AskSshConfirm(QWidget*, const QString& /*address*/, const QString& /*prompt*/) { return false; }
    // ssh tells something that needs no answer: shown, not waited for, until EndSshNotice.
    virtual void ShowSshNotice(QWidget*, const QString& /*address*/, const QString& /*prompt*/) {}
    virtual void EndSshNotice() {}
};

// The real dialogs.
class TQtDialogs : public TDialogs {
    Q_DECLARE_TR_FUNCTIONS(stampwright::TQtDialogs)

public:
    std::optional<QString> OpenFile(QWidget* parent, const QString& proposal) override;
    std::optional<QString> InputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                      const QString& initial) override;
    void ShowMessage(QWidget* parent, const QString& text, const QString& informative) override;
    TUnsavedAnswer AskSaveChanges(QWidget* parent, const QString& fileName) override;
    bool AskOverwrite(QWidget* parent, const QString& path, bool removed) override;
    TOverwriteAnswer AskOverwriteOrMerge(QWidget* parent, const QString& path, bool removed) override;
    std::optional<std::vector<MergeChoice>> AskMergeConflicts(QWidget* parent, const QString& path,
                                                              const std::vector<MergeConflict>& conflicts,
                                                              const DateOfStamp& dateOf) override;
    std::optional<QString> SaveFile(QWidget* parent, const QString& proposal) override;
    std::optional<std::int64_t> AskShift(QWidget* parent, int rowCount, const ShiftPreview& preview,
                                         bool again) override;
    bool AskSaveWithoutBackup(QWidget* parent, const QString& path, const QString& backupPath,
                              const QString& reason) override;
    bool OpenInDefaultApplication(const QString& path) override;
    void ShowAbout(QWidget* parent, const QString& title, const QString& richText) override;
    std::optional<QString> AskTimeZone(QWidget* parent, const TZoneCatalog& catalog, const QString& current) override;
    TMomentAnswer AskWhichMoment(QWidget* parent, const QString& text, const QString& earlier,
                                 const QString& later) override;
    TLeftCopyAnswer AskInterruptedSave(QWidget* parent, const QString& path, const QString& copyPath) override;
    TJournalAnswer AskRestoreChanges(QWidget* parent, const QString& path, TJournalOffer offer, int steps) override;
    THostKeyAnswer AskHostKey(QWidget* parent, const QString& host, const QString& keyType,
                              const QString& fingerprint) override;
    std::optional<remote::Secret> AskSecret(QWidget* parent, const QString& address, const QString& prompt,
                                            bool again) override;
    TCertificateAnswer AskTrustCertificate(QWidget* parent, const QString& host, const QString& fingerprint,
                                           const QString& reason, const QString& trusted) override;
    bool AskPlainFtp(QWidget* parent, const QString& address) override;
    bool AskReloadDropping(QWidget* parent, const QString& fileName, int changes) override;
    bool AskReplaceInTwoSteps(QWidget* parent, const QString& address) override;
    bool AskSshConfirm(QWidget* parent, const QString& address, const QString& prompt) override;
    void ShowSshNotice(QWidget* parent, const QString& address, const QString& prompt) override;
    void EndSshNotice() override;

private:
    QPointer<QMessageBox> notice_;  // what ssh tells, while it is shown
    std::array<int, 4> lastShift_{};  // days, hours, minutes, seconds, as last typed
};

}  // namespace stampwright
