/*
 * Carries a journal's changes to a file that may have changed since. NetChanges folds the steps
 * into one change for each line; PlanJournalMerge then looks for those articles by digest among
 * the file's rows. What it finds goes to PlanMerge as text and stamps, and what it does not find
 * is added to the plan as Gone.
 */
#include "app/journal_merge.h"

#include <QCoreApplication>
#include <map>
#include <optional>
#include <unordered_map>

#include "time/stamp_text.h"

namespace stampwright {

namespace {

struct NetChange {
    std::uint64_t tail = 0;
    std::int32_t was = 0;
    std::int32_t now = 0;
    std::optional<std::string> typed;
};

// Undo and redo rows say what they left, as edits do: the last one counts.
std::map<std::uint32_t, NetChange> NetChanges(const JournalContents& journal) {
    // Ordered by line, so the changes and the Gone conflicts come out in the order of the old
    // file.
    std::map<std::uint32_t, NetChange> net;
    for (const JournalEntry& entry : journal.entries)
        for (const JournalRow& row : entry.rows) {
            // The first row for a line sets was, later ones only now and typed: 10 to 20, then 20
            // to 35, is net 10 to 35.
            auto [at, added] = net.try_emplace(row.line, NetChange{row.tail, row.was, row.now, row.typed});
            if (!added) {
                at->second.now = row.now;
                at->second.typed = row.typed;
            }
        }
    // An edit from 10 to 20 that was undone ends at 10 again and has nothing to carry over.
    for (auto at = net.begin(); at != net.end();)
        at = at->second.was == at->second.now ? net.erase(at) : std::next(at);
    return net;
}

}  // namespace

MergePlan PlanJournalMerge(TNewsDocument::LoadedFile&& now, const JournalContents& journal,
                           const QString& fileName) {
    // An article missing from a part-read file might stand in the unread part, and would wrongly
    // count as gone.
    if (now.unreadLine) throw EMergeIncomplete(*now.unreadLine);
    const std::map<std::uint32_t, NetChange> net = NetChanges(journal);
    // The article texts the digests stand for, as the file holds them now.
    std::unordered_map<std::uint64_t, std::optional<std::string>> articleOf;
    // An empty slot for each digest wanted; one still empty after the pass over the rows means the
    // text is gone.
    for (const auto& [line, change] : net) articleOf.try_emplace(change.tail);
    const TListItems& items = now.items;
    for (std::size_t row = 0; row < items.Count(); ++row) {
        const std::string_view tail = items.Tail(row);
        const auto at = articleOf.find(TailDigest(tail));
        // The digest covers the whole tail, but the article starts after its first byte. The test
        // for empty is needed because substr(1) throws on an empty view. The first row with a
        // digest fills the slot.
        if (at != articleOf.end() && !at->second) at->second = std::string(tail.empty() ? tail : tail.substr(1));
    }
    std::vector<StampChange> carried;
    std::vector<MergeConflict> gone;
    for (const auto& [line, change] : net) {
        StampChange stamp{{}, StampNumberText(change.was), StampNumberText(change.now), change.typed};
        const std::optional<std::string>& article = articleOf.at(change.tail);
        if (article) {
            stamp.article = *article;
            carried.push_back(std::move(stamp));
            continue;
        }
        // Shown in place of the text, which only its digest kept.
        stamp.article = QCoreApplication::translate("stampwright::TFileFlow",
                                                    "(the article on line %1 of %2 when the changes were made)")
                            .arg(line + 1)
                            .arg(fileName)
                            .toStdString();
        MergeConflict conflict;
        conflict.kind = MergeConflict::Kind::Gone;
        conflict.change = std::move(stamp);
        gone.push_back(std::move(conflict));
    }
    // Moves the file's rows away, so items must not be used after this; the article texts were
    // copied out before.
    MergePlan plan = PlanMerge(std::move(now), carried);
    for (MergeConflict& conflict : gone) plan.conflicts.push_back(std::move(conflict));
    return plan;
}

}  // namespace stampwright
