/*
 * Replays a journal's steps into a freshly read session, so that its undo history comes back along
 * with its dates. PlanRestore runs the steps on a copy of the stamps and picks an action for each,
 * without touching the session. RestoreJournal then carries the actions out and has Shows compare
 * the rows after each one. The plan holds one action for each entry and fits only the journal and
 * the untouched session it was made for. A journal is restored whole, or the steps already made
 * are taken back.
 */
#include "app/journal_restore.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "app/news_session.h"

namespace stampwright {

namespace {

using Action = TRestoreAction;

// The undo must name the same lines in the same order with the stamps swapped: 10 to 20 is undone
// by 20 to 10. Two entries without rows match, as a Sort and its undo do.
bool Undoes(const JournalEntry& step, const JournalEntry& undo) {
    if (step.rows.size() != undo.rows.size()) return false;
    for (std::size_t k = 0; k < step.rows.size(); ++k) {
        const JournalRow& a = step.rows[k];
        const JournalRow& b = undo.rows[k];
        if (a.line != b.line || a.was != b.now || a.now != b.was) return false;
    }
    return true;
}

// Here the stamps must run the same way as in the step, not swapped.
bool Redoes(const JournalEntry& step, const JournalEntry& redo) {
    if (step.rows.size() != redo.rows.size()) return false;
    for (std::size_t k = 0; k < step.rows.size(); ++k) {
        const JournalRow& a = step.rows[k];
        const JournalRow& b = redo.rows[k];
        if (a.line != b.line || a.was != b.was || a.now != b.now) return false;
    }
    return true;
}

// Makes the entry's change as the user's edit made it; false when it did not give the journal's rows.
bool Apply(TNewsSession& session, const JournalEntry& entry) {
    const QString name = QString::fromStdString(entry.name);
    const CaptionFormat format = session.Items().Format();
    std::optional<EditRecord> record;
    // A step without rows is a Sort, which changes the order but no stamp.
    if (entry.rows.empty()) {
        record = session.Rearrange([](TNewsDocument& document) { return document.Sort(); });
    } else if (entry.rows.size() == 1) {
        const JournalRow& row = entry.rows.front();
        // A row's id is its line in the file as read, and its place may have changed through a
        // Sort restored earlier, so it is looked up for each step.
        const std::size_t at = session.Items().IndexesOfIds({row.line}).front();
        TNewsDocument::DateEdit edit = session.Rearrange([&](TNewsDocument& document) {
            return row.typed ? document.SetRowDateAt(at, *row.typed, row.now)
                             : document.SetRowStamp(at, row.now, format.settings, format.currentYear);
        });
        record = std::move(edit.record);
    } else {
        std::vector<std::uint32_t> lines;
        // Old stamp to new one, since SetRowStamps asks by stamp and not by row. This works
        // because PlanRestore refuses a step that gives one old stamp two new ones.
        std::unordered_map<std::int64_t, std::int64_t> newStamps;
        newStamps.reserve(entry.rows.size());
        for (const JournalRow& row : entry.rows) {
            lines.push_back(row.line);
            newStamps.emplace(row.was, row.now);
        }
        const std::vector<std::size_t> at = session.Items().IndexesOfIds(lines);
        RowIndexes rows(at.begin(), at.end());
        // The lookup follows the journal's order of lines; sorting puts the places in ascending
        // order.
        std::sort(rows.begin(), rows.end());
        TNewsDocument::BatchEdit edit = session.Rearrange([&](TNewsDocument& document) {
            // An old stamp the step does not name makes at() throw, and RestoreJournal then takes
            // everything back.
            return document.SetRowStamps(
                rows, [&](std::int64_t old) { return newStamps.at(old); }, format.settings, format.currentYear);
        });
        record = std::move(edit.record);
    }
    // Without a record there is nothing to push, and the history would no longer keep step with
    // the plan.
    if (!record) return false;
    session.Push(std::move(*record), name);
    return true;
}

// Whether each row the entry names now shows what the entry says it did after it.
bool Shows(const TNewsSession& session, const JournalEntry& entry) {
    std::vector<std::uint32_t> lines;
    for (const JournalRow& row : entry.rows) lines.push_back(row.line);
    const std::vector<std::size_t> at = session.Items().IndexesOfIds(lines);
    for (std::size_t k = 0; k < at.size(); ++k) {
        const JournalRow& row = entry.rows[k];
        const TListItems& items = session.Items();
        // A place at or past the end stands for a row that was not found.
        if (at[k] >= items.Count() || items[at[k]].Stamp() != row.now) return false;
        // Both ways are checked: a typed date must show letter for letter, and a row without one
        // must not show typed text.
        if (row.typed && (!items.ShowsTyped(at[k]) || items.Caption(at[k]) != *row.typed)) return false;
        if (!row.typed && items.ShowsTyped(at[k])) return false;
    }
    return true;
}

}  // namespace

// A line past the end, or one whose row does not stand in its place, is left out; TailsMatch then
// answers false for it.
TailsOfLines TailsOfNamedLines(const JournalContents& journal, const TListItems& items) {
    TailsOfLines tails;
    for (const JournalEntry& entry : journal.entries)
        for (const JournalRow& row : entry.rows)
            if (row.line < items.Count() && items[row.line].Id() == row.line)
                tails.try_emplace(row.line, items.Tail(row.line));
    return tails;
}

bool TailsMatch(const JournalContents& journal, const TailsOfLines& tailOfLine) {
    std::unordered_map<std::uint32_t, std::uint64_t> digests;
    for (const JournalEntry& entry : journal.entries)
        for (const JournalRow& row : entry.rows) {
            const auto text = tailOfLine.find(row.line);
            if (text == tailOfLine.end()) return false;
            // Each line is hashed once, however many steps name it, but each row's digest is
            // compared. A journal that gives one line two different digests is therefore refused.
            auto [digest, added] = digests.try_emplace(row.line, 0);
            if (added) digest->second = TailDigest(text->second);
            if (digest->second != row.tail) return false;
        }
    return true;
}

std::optional<TRestorePlan> PlanRestore(const TNewsSession& session, const JournalContents& journal,
                                        bool tailsChecked) {
    // Only rows just read from the file stand as its lines: row id k is line k.
    if (session.Busy() || !session.IsClean() || session.Document().UnreadLine() || session.HistoryCount() != 0)
        return std::nullopt;
    const TListItems& items = session.Items();
    if (!tailsChecked && !TailsMatch(journal, TailsOfNamedLines(journal, items))) return std::nullopt;
    // The steps are tried on this copy, so a refusal halfway leaves the session as it was.
    std::vector<std::int32_t> stamps(items.Count());
    for (std::size_t k = 0; k < items.Count(); ++k) stamps[k] = std::int32_t(items[k].Stamp());
    std::vector<const JournalEntry*> steps;  // the history the restored steps make
    // How many of steps are done; those from here on are undone and can be redone. An edit from 10
    // to 20, its undo and its redo give Apply, Back, Forward, with index going 1, 0, 1.
    std::size_t index = 0;
    TRestorePlan plan;
    std::unordered_map<std::int32_t, std::int32_t> newStamps;
    for (const JournalEntry& entry : journal.entries) {
        newStamps.clear();
        newStamps.reserve(entry.rows.size());
        for (const JournalRow& row : entry.rows) {
            // Each row must start from the stamp the steps before it left; otherwise the journal
            // does not follow from this file.
            if (row.line >= stamps.size() || stamps[row.line] != row.was) return std::nullopt;
            stamps[row.line] = row.now;
            // A step of many rows gives each the stamp its old one makes.
            const auto [to, fresh] = newStamps.try_emplace(row.was, row.now);
            // Two rows at 10 going to 20 and 30 in one step cannot be made by Apply, which maps
            // old stamps to new ones.
            if (!fresh && to->second != row.now) return std::nullopt;
        }
        if (entry.step == JournalStep::Undo && index > 0 && Undoes(*steps[index - 1], entry)) {
            --index;
            plan.push_back(Action::Back);
        } else if (entry.step == JournalStep::Redo && index < steps.size() && Redoes(*steps[index], entry)) {
            ++index;
            plan.push_back(Action::Forward);
        } else if (entry.step != JournalStep::Edit && entry.rows.empty()) {
            return std::nullopt;  // the order a step before the journal made is not in it
        } else {
            // An edit, or the undo or redo of a step from before the journal: made again as an edit.
            steps.resize(index);
            // The undone steps were cut off just above, as a new edit ends what could be redone,
            // so this one becomes the last. The pointer stays good because the journal outlives
            // the call.
            steps.push_back(&entry);
            ++index;
            plan.push_back(Action::Apply);
        }
    }
    return plan;
}

bool RestoreJournal(TNewsSession& session, const JournalContents& journal, const TRestorePlan& given) {
    if (given.size() != journal.entries.size() || session.Busy() || !session.IsClean()) return false;
    const TRestorePlan* plan = &given;
    // Counts the steps that were both made and found right by Shows; it is needed after the loop,
    // so it lives outside the try.
    std::size_t k = 0;
    try {
        for (; k < plan->size(); ++k) {
            const JournalEntry& entry = journal.entries[k];
            bool done = true;
            if ((*plan)[k] == Action::Apply) {
                done = Apply(session, entry);
            } else {
                const bool back = (*plan)[k] == Action::Back;
                // Asked first, so a history that does not match the plan ends the restore instead
                // of stepping with nothing to step to.
                if (!(back ? session.CanUndo() : session.CanRedo())) done = false;
                else session.Step(back);
            }
            if (!done || !Shows(session, entry)) break;
        }
    } catch (...) {
        k = 0;  // below: every step restored is taken back
    }
    // Reached by a full run only: a failed step breaks out with k still on it. An empty journal is
    // restored at once.
    if (k == plan->size()) return true;
    // Taken back through the history, as far as the rows were read: back to clean.
    while (!session.IsClean() && session.CanUndo()) session.Step(true);
    // The history has run out and the rows still differ from the file, so taking steps back cannot
    // help further.
    if (!session.IsClean()) session.Clear();  // no row may stay unlike its file unasked
    return false;
}

}  // namespace stampwright
