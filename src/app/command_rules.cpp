#include "app/command_rules.h"

#include <QCoreApplication>

#include "app/news_session.h"

namespace stampwright {

TCommandRules TCommandRules::For(const TNewsSession& session, bool selected) {
    TCommandRules rules;
    // While a file is read or written, only what leaves the list alone can act.
    const bool idle = !session.Busy();
    const bool loaded = idle && !session.Path().isEmpty();
    // A list that lacks lines may be neither saved nor changed: the lines after it would be lost.
    const bool whole = !session.Document().UnreadLine();
    rules.open = idle;
    rules.reload = loaded;
    rules.save = loaded && whole;
    rules.editRows = idle && selected && whole;
    rules.copy = idle && selected;
    rules.find = idle && session.Items().Count() > 0;
    rules.undo = idle && session.CanUndo();
    rules.redo = idle && session.CanRedo();
    if (!whole)
        rules.incomplete = QCoreApplication::translate("stampwright::TForm1",
                                                       "The list is incomplete: a line of the file could not be read.");
    return rules;
}

}  // namespace stampwright
