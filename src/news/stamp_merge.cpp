#include "news/stamp_merge.h"

#include <algorithm>
#include <unordered_map>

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
        if (now == disk) continue;
        std::optional<std::string> typed;
        if (items.ShowsTyped(row)) typed = items.Caption(row);
        changes.push_back({std::string(Article(items, row)), std::move(disk), std::string(now), std::move(typed)});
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
                plan.carried.push_back({f.row, plan.changes.size()});
                plan.changes.push_back(change);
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
    std::vector<std::pair<std::size_t, const StampChange*>> given;
    for (const MergePlan::Carried& carried : plan.carried) given.emplace_back(carried.row, &plan.changes[carried.change]);
    for (std::size_t k = 0; k < plan.conflicts.size() && k < choices.size(); ++k) {
        const MergeConflict& conflict = plan.conflicts[k];
        if (choices[k] == MergeChoice::Mine && conflict.mineRow) given.emplace_back(*conflict.mineRow, &conflict.change);
    }
    std::sort(given.begin(), given.end());
    EditRecord record;
    record.rows.reserve(given.size());
    for (const auto& [row, change] : given) {
        const auto index = static_cast<std::uint32_t>(row);
        // A date typed reads back as typed, as it did before the merge.
        const std::optional<std::string_view> typed =
            change->typed ? std::optional<std::string_view>(*change->typed) : std::nullopt;
        record.rows.push_back({index, index, items.Texts(row), items.Prepared(row, ParseStampText(change->mine), typed)});
    }
    for (const RowChange& change : record.rows) items.SetTexts(change.before, change.now);
    if (IsNewestFirst(items)) return record;
    // Usually the rest of the file is newest first and only the changed rows
    // move: no copy of the list, so the merge needs no more memory than a reload.
    std::vector<std::size_t> rows(given.size());
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = given[k].first;
    if (const auto places = PlacesAmongOrdered(items, rows)) {
        std::vector<std::pair<std::size_t, std::size_t>> moves(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            record.rows[k].after = static_cast<std::uint32_t>((*places)[k]);
            moves[k] = {rows[k], (*places)[k]};
        }
        items.MoveRows(std::move(moves));
        record.changedRowsMoved = true;
        return record;
    }
    // The file as it is now is not newest first itself: the whole of it is
    // ordered, in place, as the plan's file is nobody's list yet.
    const std::vector<std::uint32_t> before = items.IdsInOrder(0, items.Count());
    SortNewestFirst(items);
    std::size_t first = 0, end = before.size();
    while (first < end && items[first].Id() == before[first]) ++first;
    while (end > first && items[end - 1].Id() == before[end - 1]) --end;
    if (first < end) {
        record.orderStart = first;
        record.orderBefore.assign(before.begin() + static_cast<std::ptrdiff_t>(first),
                                  before.begin() + static_cast<std::ptrdiff_t>(end));
        record.orderAfter = items.IdsInOrder(first, end - first);
    }
    std::unordered_map<std::uint32_t, std::size_t> changed;  // by id: few
    for (std::size_t k = 0; k < record.rows.size(); ++k) changed.emplace(before[record.rows[k].before], k);
    for (std::size_t row = 0; row < items.Count() && !changed.empty(); ++row)
        if (const auto at = changed.find(items[row].Id()); at != changed.end()) {
            record.rows[at->second].after = static_cast<std::uint32_t>(row);
            changed.erase(at);
        }
    return record;
}

}  // namespace stampwright
