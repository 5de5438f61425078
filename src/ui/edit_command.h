#pragma once
#include <QUndoCommand>

#include <functional>
#include <vector>

#include "news/edit_record.h"
#include "ui/article_model.h"

namespace stampwright {

// One change of the document on the undo stack. The change has already been
// made when the command is pushed; undo and redo replay its record and show
// the rows it changed where they then stand.
class TEditCommand : public QUndoCommand {
public:
    using ShowRows = std::function<void(const std::vector<std::size_t>& rows)>;
    TEditCommand(TArticleModel& model, EditRecord record, const QString& text, ShowRows show);
    void undo() override;
    void redo() override;

private:
    TArticleModel& model_;
    EditRecord record_;
    void Show(bool undone) const;

    ShowRows show_;
    bool done_ = true;
};

}  // namespace stampwright
