// The file flow's offer of the changes a window left unsaved when it ended.
#include "app/file_flow.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/change_journal.h"
#include "app/journal_merge.h"
#include "app/journal_restore.h"
#include "app/news_session.h"
#include "app/user_questions.h"

namespace stampwright {

void TFileFlow::OfferJournal(const QString& path) {
    journal_->FindLeft([this, path](std::optional<TChangeJournal::Left> left) {
        // The list changed meanwhile: that file's journal waits for its next opening.
        if (!left || Busy() || session_.Path() != path || !session_.IsClean() ||
            left->rows != session_.Items().Buffers())
            return;
        const std::optional<JournalContents>& contents = left->journal.contents;
        // Cut off before its first step was on the disk: nothing to offer.
        if (contents && contents->entries.empty()) return journal_->DropLeft(left->path);
        std::optional<TRestorePlan> plan;
        TJournalOffer offer = TJournalOffer::Restorable;
        if (left->journal.damage == DecodedJournal::Damage::Torn)
            offer = TJournalOffer::CutOff;
        else if (!contents)
            offer = TJournalOffer::Damaged;
        else if (!left->fileUnchanged)
            offer = TJournalOffer::FileChanged;  // restored by a merge into the file as it is now
        else if (!left->tailsMatch || !(plan = PlanRestore(session_, *contents, true)))
            offer = TJournalOffer::Damaged;
        const int steps = contents ? int(contents->entries.size()) : 0;
        const TJournalAnswer answer = questions_->AskRestoreChanges(path, offer, steps);
        if (answer == TJournalAnswer::Later) return;
        if (answer == TJournalAnswer::Restore && offer == TJournalOffer::FileChanged)
            return MergeJournal(path, *contents, left->path);
        if (answer == TJournalAnswer::Restore) {
            if (offer != TJournalOffer::Restorable) return;  // never offered: kept
            if (Busy() || session_.Path() != path || !RestoreJournal(session_, *contents, *plan)) {
                questions_->Tell(QCoreApplication::translate(
                                     "stampwright::TForm1",
                                     "The unsaved changes could not be restored: they no longer fit the file."),
                                 {});
                return;  // kept, as it was
            }
        }
        // Restored: this window's own journal now holds them, written before the old one goes.
        journal_->DropLeft(left->path);
    });
}

void TFileFlow::MergeJournal(const QString& path, const JournalContents& contents, const std::string& journal) {
    const QString name = QFileInfo(path).fileName();
    const bool started = !Busy() && session_.Path() == path &&
                         session_.StartMerge(
                             [this, path](const std::vector<MergeConflict>& conflicts) {
                                 return questions_->AskMergeConflicts(path, conflicts);
                             },
                             [contents, name](TNewsDocument::LoadedFile&& now) {
                                 return PlanJournalMerge(std::move(now), contents, name);
                             });
    if (!started) {
        questions_->Tell(QCoreApplication::translate(
                             "stampwright::TForm1",
                             "The unsaved changes could not be restored: they no longer fit the file."),
                         {});
        return;  // kept, as it was
    }
    working_ = path;
    mergedJournal_ = journal;
    emit workStarted(TFileWork::Merging);
}

}  // namespace stampwright
