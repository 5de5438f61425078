#pragma once
#include <QString>

#include "app/journal_format.h"
#include "news/stamp_merge.h"

namespace stampwright {

// A journal's changes carried over to its file as that reads now, by the
// merge's own rule. Each article the journal names comes to one net change
// (its stamp before the first step, after the last); it is found there by
// its text's digest, so an article whose text is gone is a conflict of its
// own, named by its line (from 1) in the file the changes were made to.
// Throws EMergeIncomplete for a file read in part, as PlanMerge does.
MergePlan PlanJournalMerge(TNewsDocument::LoadedFile&& now, const JournalContents& journal,
                           const QString& fileName);

}  // namespace stampwright
