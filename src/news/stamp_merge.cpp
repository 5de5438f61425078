#include "news/stamp_merge.h"

#include <algorithm>
#include <unordered_map>

#include "news/new_order.h"
#include "news/newest_first.h"
#include "time/stamp_text.h"

namespace stampwright {

namespace {

// The article: the line after its first bar.
std::string_view Article(const TListItems& items, std::size_t row) {
    const std::string_view tail = items.Tail(row);
    return tail.empty() ? tail : tail.substr(1);
}

}  // namespace

SavedStamps SavedStampsOf(const TListItems& items) {
    SavedStamps saved;
    StampScratch scratch;
    for (std::size_t row = 0; row < items.Count(); ++row)
        if (items[row].SubItemCount() > 0 && items.StampText(row, scratch) != items.ReadStampText(row))
            saved.emplace_back(items[row].Id(), static_cast<std::int32_t>(items[row].Stamp()));
    std::sort(saved.begin(), saved.end());
    return saved;
}

std::vector<StampChange> NetStampChanges(const TListItems& items, const SavedStamps& saved) {
    std::vector<StampChange> changes;
    StampScratch scratch;
    for (std::size_t row = 0; row < items.Count(); ++row) {
        if (items[row].SubItemCount() == 0) continue;
        const std::string_view now = items.StampText(row, scratch);
        std::string disk(items.ReadStampText(row));
        if (!saved.empty()) {
            const auto at = std::lower_bound(saved.begin(), saved.end(), std::pair{items[row].Id(), INT32_MIN});
            if (at != saved.end() && at->first == items[row].Id()) disk = StampNumberText(at->second);
        }
        if (now != disk) changes.push_back({std::string(Article(items, row)), std::move(disk), std::string(now)});
    }
    return changes;
}

MergePlan PlanMerge(TNewsDocument::LoadedFile&& now, const std::vector<StampChange>& mine) {
    if (now.unreadLine) throw EMergeIncomplete(*now.unreadLine);
    MergePlan plan;
    plan.file = std::move(now);
    const TListItems& items = plan.file.items;

    // What each change finds there, in one pass over the file: only the
    // changed articles are looked up, so memory grows with them, not the file.
    struct Found {
        std::size_t lines = 0;
        std::size_t withBefore = 0;  // lines that still hold the old stamp
        std::size_t row = 0;         // the last of them, or the last line at all
        std::vector<std::string> theirs;
    };
    std::unordered_map<std::string_view, std::vector<std::size_t>> byArticle;
    for (std::size_t k = 0; k < mine.size(); ++k) byArticle[mine[k].article].push_back(k);
    std::vector<Found> found(mine.size());
    // A stamp written otherwise there ("200" for "$C8") is the same moment: unchanged.
    std::vector<std::int32_t> before(mine.size());
    for (std::size_t k = 0; k < mine.size(); ++k) before[k] = ParseStampText(mine[k].before);
    StampScratch scratch;
    for (std::size_t row = 0; row < items.Count(); ++row) {
        const auto at = byArticle.find(Article(items, row));
        if (at == byArticle.end()) continue;
        const std::string_view stamp = items.StampText(row, scratch);
        for (const std::size_t k : at->second) {
            Found& f = found[k];
            ++f.lines;
            if (items[row].Stamp() == before[k]) {
                ++f.withBefore;
                f.row = row;
            } else if (f.withBefore == 0) {
                f.row = row;
            }
            if (f.theirs.size() < MergeConflict::kTheirsShown) f.theirs.emplace_back(stamp);
        }
    }

    for (std::size_t k = 0; k < mine.size(); ++k) {
        Found& f = found[k];
        const StampChange& change = mine[k];
        const std::int32_t stamp = ParseStampText(change.mine);
        const bool alone = byArticle[change.article].size() == 1;
        if (f.lines == 1 && alone) {
            if (f.withBefore == 1) {
                plan.carried.emplace_back(f.row, stamp);
                continue;
            }
            if (items[f.row].Stamp() == stamp) {  // the same date was given there
                ++plan.agreed;
                continue;
            }
        }
        MergeConflict conflict;
        conflict.change = change;
        conflict.lines = f.lines;
        conflict.theirs = std::move(f.theirs);
        if (f.lines == 0) {
            conflict.kind = MergeConflict::Kind::Gone;
        } else if (f.lines == 1 && alone) {
            conflict.kind = MergeConflict::Kind::ChangedThere;
            conflict.mineRow = f.row;
        } else {
            conflict.kind = MergeConflict::Kind::Repeated;
            if (alone && f.withBefore == 1) conflict.mineRow = f.row;
        }
        plan.conflicts.push_back(std::move(conflict));
    }
    return plan;
}

EditRecord ApplyMerge(MergePlan& plan, const std::vector<MergeChoice>& choices) {
    TListItems& items = plan.file.items;
    std::vector<std::pair<std::size_t, std::int32_t>> given = plan.carried;
    for (std::size_t k = 0; k < plan.conflicts.size() && k < choices.size(); ++k) {
        const MergeConflict& conflict = plan.conflicts[k];
        if (choices[k] == MergeChoice::Mine && conflict.mineRow)
            given.emplace_back(*conflict.mineRow, ParseStampText(conflict.change.mine));
    }
    std::sort(given.begin(), given.end());
    EditRecord record;
    record.rows.reserve(given.size());
    for (const auto& [row, stamp] : given) {
        const auto index = static_cast<std::uint32_t>(row);
        record.rows.push_back({index, index, items.Texts(row), items.Prepared(row, stamp, std::nullopt)});
    }
    for (const RowChange& change : record.rows) items.SetTexts(change.before, change.now);
    // The file as it is now may not be newest first either: the merge leaves it so.
    if (!IsNewestFirst(items)) {
        NewOrder order(items);
        order.Describe(items, record);
        std::vector<std::uint32_t> ids(record.rows.size());
        for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = items[record.rows[k].before].Id();
        const std::vector<std::size_t> after = order.IndexesOf(ids);
        for (std::size_t k = 0; k < ids.size(); ++k) record.rows[k].after = static_cast<std::uint32_t>(after[k]);
        order.Commit(items);
    }
    return record;
}

}  // namespace stampwright
