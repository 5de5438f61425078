#pragma once
#include <QString>

#include <cstddef>

namespace stampwright {

class TNewsSession;

// Which of the window's commands may act now, and why the ones a half-read
// list stops cannot: one rule for the menus, the buttons and the list's own
// menu, worked out from the session and the selection alone.
struct TCommandRules {
    bool open = false;       // load, open from server, open recent
    bool reload = false;
    bool save = false;       // save and save as
    bool editRows = false;   // change date, set to now, shift dates
    bool copy = false;
    bool find = false;
    bool undo = false;
    bool redo = false;
    // Why save and the row edits cannot act on a list that lacks lines; empty otherwise.
    QString incomplete;

    // selected: the list has a selected row.
    static TCommandRules For(const TNewsSession& session, bool selected);
};

}  // namespace stampwright
