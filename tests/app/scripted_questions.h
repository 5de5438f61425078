#pragma once
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "app/user_questions.h"

namespace stampwright::testing {

// Answers the application's questions from a script, and keeps what was asked.
class ScriptedQuestions : public TUserQuestions {
public:
    std::deque<QString> files;           // chosen in the open and save dialogs
    std::deque<bool> overwrites;         // a missing answer is no
    std::deque<TOverwriteAnswer> overwriteOrMerge;  // first, when there is one; else overwrites
    // Merge conflicts: a missing answer is Cancel; each list asked is kept.
    std::deque<std::optional<std::vector<MergeChoice>>> conflictAnswers;
    std::vector<std::vector<MergeConflict>> conflictsAsked;
    std::deque<TUnsavedAnswer> unsaved;  // a missing answer is Cancel
    std::function<void()> whileAsked;    // runs inside every question, before its answer
    QStringList asked;                   // which questions came, in order
    QStringList told;                    // the messages' texts
    QStringList proposals, problems;     // what each address prompt offered, and why it came again

    std::optional<QString> ChooseFileToOpen() override { return Next("open"); }
    void ProposeToOpen(const QString&) override {}
    std::optional<QString> ChooseFileToSave(const QString&) override { return Next("save as"); }
    std::optional<QString> AskServerAddress(const QString& proposal, const QString& problem) override {
        proposals << proposal;
        problems << problem;
        return Next("address");
    }
    void Tell(const QString& text, const QString&) override {
        told << text;
        Asked("tell");
    }
    TUnsavedAnswer AskSaveChanges(const QString&) override {
        Asked("unsaved");
        return Take(unsaved, TUnsavedAnswer::Cancel);
    }
    bool AskOverwrite(const QString&, bool) override {
        Asked("overwrite");
        return Take(overwrites, false);
    }
    TOverwriteAnswer AskOverwriteOrMerge(const QString& path, bool removed) override {
        if (overwriteOrMerge.empty()) return TUserQuestions::AskOverwriteOrMerge(path, removed);
        Asked("overwrite");
        return Take(overwriteOrMerge, TOverwriteAnswer::Cancel);
    }
    std::optional<std::vector<MergeChoice>> AskMergeConflicts(const QString&,
                                                              const std::vector<MergeConflict>& conflicts) override {
        conflictsAsked.push_back(conflicts);
        Asked("conflicts");
        return Take(conflictAnswers, std::optional<std::vector<MergeChoice>>());
    }
    bool AskSaveWithoutBackup(const QString&, const QString&, const QString&) override { return Asked("no backup"), false; }
    std::deque<TLeftCopyAnswer> leftCopyAnswers;  // a missing answer is Later
    TLeftCopyAnswer AskInterruptedSave(const QString&, const QString&) override {
        return Asked("left copy"), Take(leftCopyAnswers, TLeftCopyAnswer::Later);
    }
    std::deque<TJournalAnswer> journalAnswers;  // a missing answer is Later
    std::vector<TJournalOffer> journalOffers;   // what each journal question offered
    TJournalAnswer AskRestoreChanges(const QString&, TJournalOffer offer, int) override {
        journalOffers.push_back(offer);
        Asked("journal");
        return Take(journalAnswers, TJournalAnswer::Later);
    }
    bool AskPlainFtp(const QString&) override { return Asked("plain ftp"), false; }
    THostKeyAnswer AskHostKey(const QString&, const QString&, const QString&) override {
        return Asked("host key"), THostKeyAnswer::Cancel;
    }
    std::optional<remote::Secret> AskSecret(const QString&, const QString&, bool) override {
        return Asked("secret"), std::nullopt;
    }
    std::deque<TCertificateAnswer> certificateAnswers;  // a missing answer is Cancel
    TCertificateAnswer AskTrustCertificate(const QString&, const QString&, const QString&, const QString&) override {
        return Asked("certificate"), Take(certificateAnswers, TCertificateAnswer::Cancel);
    }
    bool AskReplaceInTwoSteps(const QString&) override { return Asked("two steps"), false; }
    bool AskSshConfirm(const QString&, const QString&) override { return Asked("confirm"), false; }
    bool AskUnlessStopped(const std::atomic<bool>* stop, const std::function<void()>& ask) override {
        ask();
        return stop && stop->load();
    }

private:
    void Asked(const char* what) {
        asked << QString::fromLatin1(what);
        if (whileAsked) whileAsked();
    }
    std::optional<QString> Next(const char* what) {
        Asked(what);
        if (files.empty()) return std::nullopt;
        QString file = files.front();
        files.pop_front();
        return file;
    }
    template <typename T>
    static T Take(std::deque<T>& answers, T otherwise) {
        if (answers.empty()) return otherwise;
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace stampwright::testing
