#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "news/edit_record.h"
#include "news/list_items.h"
#include "news/news_document.h"

namespace stampwright {

// One article whose stamp the user changed since the file was last read or
// written here: the article is its line after the first bar; before is the
// stamp text as it is on disk, byte for byte; mine what a save would write;
// typed the date as the user typed it, where the row shows that.
struct StampChange {
    std::string article;
    std::string before;
    std::string mine;
    std::optional<std::string> typed = std::nullopt;
    bool operator==(const StampChange&) const = default;
};

// The stamp texts a save wrote over the ones read, by row id: after a save,
// the file on disk holds these where the rows' own texts differ.
using SavedStamps = std::vector<std::pair<std::uint32_t, std::int32_t>>;  // sorted by id
SavedStamps SavedStampsOf(const TListItems& items);

// The rows whose stamp text now differs from the file's (the text read, or
// the one saved), in list order. Undo and redo count only by where they left
// the rows.
std::vector<StampChange> NetStampChanges(const TListItems& items, const SavedStamps& saved);

// A change that cannot be carried over to the file as it is now without a
// guess. theirs: the stamp texts of the lines holding the article there, in
// file order (none when it is gone; at most kTheirsShown of them).
struct MergeConflict {
    enum class Kind {
        ChangedThere,  // the article is there once, with a stamp of its own
        Gone,          // the article is no longer there
        Repeated,      // the article is there more than once, or was changed more than once here
    };
    Kind kind = Kind::ChangedThere;
    StampChange change;
    std::vector<std::string> theirs;
    std::size_t lines = 0;  // how many lines hold the article there
    // Use Mine is offered only where it names one line: the changed one, or
    // of repeated ones the one still holding the old stamp. A gone article
    // stays gone (its line might have been removed on purpose).
    std::optional<std::size_t> mineRow;
    static constexpr std::size_t kTheirsShown = 5;
};

enum class MergeChoice { Mine, Theirs };

// The file as it is now with the changes that carry over found in it.
struct MergePlan {
    TNewsDocument::LoadedFile file;
    // Rows of file to take a new stamp without asking, and the change that gives it.
    struct Carried {
        std::size_t row = 0;
        std::size_t change = 0;  // in the changes planned
    };
    std::vector<Carried> carried;
    std::vector<StampChange> changes;  // those carried, by Carried::change
    std::size_t agreed = 0;  // changes the file holds already (the same stamp made there)
    std::vector<MergeConflict> conflicts;
};

// A file that was read only up to a bad stamp: merged, its lines from there
// on would be lost. line counts from 1.
class EMergeIncomplete : public std::runtime_error {
public:
    explicit EMergeIncomplete(std::size_t line)
        : std::runtime_error("line " + std::to_string(line) + " could not be read"), line_(line) {}
    std::size_t Line() const { return line_; }

private:
    std::size_t line_;
};

// Finds each change in now (the file as it reads now, in no document yet):
// exactly one line with the article and the old stamp carries it over;
// anything else is a conflict. Throws EMergeIncomplete for a file read in part.
MergePlan PlanMerge(TNewsDocument::LoadedFile&& now, const std::vector<StampChange>& mine);

// Gives the plan's file the carried stamps and, for each conflict whose
// choice is Mine and that offers it, mine; then orders the rows newest first
// (stably). choices: one per conflict, or none for all Theirs. Returns the
// record of that one change: reverted, the rows are the file as read.
EditRecord ApplyMerge(MergePlan& plan, const std::vector<MergeChoice>& choices);

}  // namespace stampwright
