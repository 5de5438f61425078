#pragma once
#include <QUndoCommand>

#include "news/edit_record.h"
#include "ui/article_model.h"

namespace stampwright {

// One change of the document on the undo stack. The change has already been
// made when the command is pushed; undo and redo replay its record.
class TEditCommand : public QUndoCommand {
public:
    TEditCommand(TArticleModel& model, EditRecord record, const QString& text);
    void undo() override;
    void redo() override;

private:
    TArticleModel& model_;
    EditRecord record_;
    bool done_ = true;
};

}  // namespace stampwright
