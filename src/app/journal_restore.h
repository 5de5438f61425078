#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/journal_format.h"

namespace stampwright {

class TNewsSession;
class TListItems;

// What restoring does with each step: make it again as an edit, or undo or
// redo the step restored before it.
enum class TRestoreAction { Apply, Back, Forward };
using TRestorePlan = std::vector<TRestoreAction>;

// Works the journal through on the rows' stamps, changing nothing: nothing
// when a step does not fit them. tailsChecked: every row's digest was
// compared with its line's already (off the window's thread); else here.
std::optional<TRestorePlan> PlanRestore(const TNewsSession& session, const JournalContents& journal,
                                        bool tailsChecked);
// The lines a journal names, each with its text after the stamp as the rows hold it now.
using TailsOfLines = std::unordered_map<std::uint32_t, std::string_view>;
// Those of the rows just read from the file (row k is line k); a line past them is left out.
TailsOfLines TailsOfNamedLines(const JournalContents& journal, const TListItems& items);
// Whether each row a journal names has its line's text, as a digest; run off the window's thread.
bool TailsMatch(const JournalContents& journal, const TailsOfLines& tailOfLine);
// Applies a journal's steps to the session's rows, freshly read from the file
// the journal is about, through the session's own edits and its undo and
// redo, so that they are unsaved and can be undone as the user's own were.
// It is exact or nothing: plan comes from PlanRestore, which checked every
// step against the rows (each article's line, the digest of its text and its
// stamp before the step), and should a step still not give what the journal
// says, every step restored is taken back. False when nothing was restored.
bool RestoreJournal(TNewsSession& session, const JournalContents& journal, const TRestorePlan& plan);

}  // namespace stampwright
