#pragma once
#include <QUndoCommand>

#include <functional>

#include "news/edit_record.h"
#include "ui/article_model.h"

namespace stampwright {

// One change of the document on the undo stack. The change has already been
// made when the command is pushed; undo and redo replay its record and show
// the row it changed where that row then stands.
class TEditCommand : public QUndoCommand {
public:
    using ShowRow = std::function<void(std::size_t row)>;
    TEditCommand(TArticleModel& model, EditRecord record, const QString& text, ShowRow show);
    void undo() override;
    void redo() override;

private:
    TArticleModel& model_;
    EditRecord record_;
    ShowRow show_;
    bool done_ = true;
};

}  // namespace stampwright
