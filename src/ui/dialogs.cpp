/*
 * Builds and runs Qt dialogs, and turns what the user did in them into an enum, a bool or an
 * optional. The dialogs live on the stack of the method that shows them: it fills one in, exec()
 * blocks until the user ends it, and the result is read before the method returns and the dialog
 * is destroyed. The question boxes show file names and messages as plain text and fall back to
 * Cancel, Later or no when no other button was clicked. The input, message and custom dialogs are
 * centred last, just before exec(). The fields of an accepted date shift stay in lastShift_ for a
 * later call.
 */
#include "ui/dialogs.h"

#include <QDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "app/server_copy.h"
#include "ui/dialog_fit.h"
#include "ui/merge_conflicts_dialog.h"
#include "ui/shift_dialog.h"
#include "ui/zone_dialog.h"

namespace stampwright {

namespace {
// Qt's own words for its standard buttons, in the language of Qt's own translations.
QString StandardText(const char* text) { return QCoreApplication::translate("QPlatformTheme", text); }

// The size is settled first, because the position is worked out from it: on an available area of
// 1920 by 1040 at the origin the centre is (959, 519), that of a 400 by 200 dialog is (199, 99),
// so it moves to (760, 420). The parent's screen is preferred, so that the dialog appears on the
// monitor its window is on. Without a screen the dialog is resized but not moved.
void CentreOnScreen(QWidget& dialog, QWidget* parent) {
    dialog.adjustSize();
    QScreen* screen = parent && parent->screen() ? parent->screen() : dialog.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    dialog.move(area.center() - dialog.rect().center());
}
}  // namespace

// The proposal is preselected, and the user may replace it with a name that does not exist; the
// caller must be ready for a path that cannot be opened.
std::optional<QString> TQtDialogs::OpenFile(QWidget* parent, const QString& proposal) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name need not exist
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(proposal);
    // The list is checked as well as the result, since constFirst() must not be called on an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// QInputDialog offers no access to its line edit and label, so both are looked up as child widgets
// once the input mode and the texts are set. Each lookup is checked for null, and the dialog still
// works without the adjustment if nothing is found.
std::optional<QString> TQtDialogs::InputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                              const QString& initial) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(StandardText("OK"));
    dialog.setCancelButtonText(StandardText("Cancel"));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        // The limit comes before the selection: setMaxLength() cuts a longer initial text to 255
        // characters and drops any selection when it does. With the text selected, the first key
        // typed replaces it.
        edit->setMaxLength(255);
        edit->selectAll();
    }
    // A prompt with a reason above it wraps at a message's width rather than
    // widening the dialog across the screen.
    if (auto* label = dialog.findChild<QLabel*>()) {
        const int width = MessageWidth(&dialog, parent);
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList lines = prompt.split(u'\n');
        // Lines are measured one by one, as a label breaks at each newline: with a limit of 350
        // pixels, two lines of 300 and 80 fit, although together they would measure 380. A prompt
        // that fits is left untouched.
        const bool tooWide = std::any_of(lines.begin(), lines.end(),
                                         [&](const QString& line) { return metrics.horizontalAdvance(line) > width; });
        if (tooWide) {
            label->setText(Wrappable(prompt, metrics, width));
            label->setWordWrap(true);
            // A wrapped label's height depends on its width, so the width is fixed before
            // CentreOnScreen computes the dialog's size.
            label->setFixedWidth(width);
        }
    }
    KeepTitleWhole(dialog, parent);
    CentreOnScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

// The text and, unless it is empty, the informative text become two labels stacked above the
// button. The result of exec() is ignored, as there is nothing to choose.
void TQtDialogs::ShowMessage(QWidget* parent, const QString& text, const QString& informative) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(credits::ApplicationTitle));
    auto* layout = new QVBoxLayout(&dialog);
    const int width = MessageWidth(&dialog, parent);
    const auto addLine = [&](const QString& line) {
        // The dialog is the label's parent and deletes it, so no label outlives the call.
        auto* label = new QLabel(Wrappable(line, dialog.fontMetrics(), width), &dialog);
        // Without this QLabel guesses the format, and a text that looks like markup, such as a
        // file name with "<b>" in it, would be rendered instead of shown as it is.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMaximumWidth(width);
        layout->addWidget(label);
    };
    addLine(text);
    if (!informative.isEmpty()) addLine(informative);
    KeepTitleWhole(dialog, parent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(StandardText("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // Enter
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);  // Esc rejects, same end
    buttons->setCenterButtons(true);
    layout->addWidget(buttons);
    // The dialog is held at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOnScreen(dialog, parent);
    dialog.exec();
}

// With standard buttons alone, exec() returns the button itself and can be switched on. Discard is
// returned for its own button and nothing else; Escape and closing arrive as Cancel, through the
// escape button set below.
TUnsavedAnswer TQtDialogs::AskSaveChanges(QWidget* parent, const QString& fileName) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    tr("Save the changes to %1?").arg(Isolated(fileName)),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setInformativeText(tr("The changed dates are lost if you don't save them."));
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TUnsavedAnswer::Save;
    case QMessageBox::Discard:
        return TUnsavedAnswer::Discard;
    default:
        return TUnsavedAnswer::Cancel;
    }
}

// The removed flag changes the wording only; the choice and its result are the same for a changed
// file and a missing one.
bool TQtDialogs::AskOverwrite(QWidget* parent, const QString& path, bool removed) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    removed ? tr("\"%1\" has been removed or renamed by another program since it was "
                                             "loaded.").arg(Isolated(path))
                            : tr("\"%1\" has been changed by another program since it was "
                                             "loaded.").arg(Isolated(path)),
                    QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Overwrite it with the list shown here? The other program's changes "
                                          "would be lost."));
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::AcceptRole);
    // Cancel is both the default and the escape button, so neither Enter nor Escape overwrites the
    // file; that takes the Overwrite button itself.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // For a button added with its own text the return value of exec() is not one of the standard
    // buttons, so the clicked button is compared by pointer.
    return box.clickedButton() == overwrite;
}

// One change has a sentence of its own, because %n fills in the number but picks a plural form
// only through a translation. In the source text, 1 gives "drop your unsaved date change" and 3
// gives "drop your 3 unsaved date changes".
bool TQtDialogs::AskReloadDropping(QWidget* parent, const QString& fileName, int changes) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(credits::ApplicationTitle),
                    changes == 1 ? tr("Reload %1 and drop your unsaved date change?").arg(Isolated(fileName))
                                 : tr("Reload %1 and drop your %n unsaved date changes?", nullptr, changes)
                                       .arg(Isolated(fileName)),
                    QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    QPushButton* reload = box.addButton(tr("&Reload"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == reload;
}

TOverwriteAnswer TQtDialogs::AskOverwriteOrMerge(QWidget* parent, const QString& path, bool removed) {
    // A file that is gone leaves nothing to merge into, so the plain yes or no question is asked
    // and its answer mapped; Merge cannot come back on this path.
    if (removed) return AskOverwrite(parent, path, removed) ? TOverwriteAnswer::Overwrite : TOverwriteAnswer::Cancel;
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    IsServerPath(path)
                        ? tr("\"%1\" has been changed on the server since it was loaded.").arg(Isolated(path))
                        : tr("\"%1\" has been changed by another program since it was loaded.").arg(Isolated(path)),
                    QMessageBox::Cancel, parent);
    box.setInformativeText(tr("Merge your date changes into the file as it is now? Overwriting it with the list "
                              "shown here would lose the other changes."));
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    // Merging loses nobody's work: it is what Enter does.
    QPushButton* merge = box.addButton(tr("&Merge My Changes"), QMessageBox::AcceptRole);
    // Overwriting is neither the default nor the escape button, so it has to be chosen
    // deliberately.
    QPushButton* overwrite = box.addButton(tr("&Overwrite"), QMessageBox::DestructiveRole);
    box.setDefaultButton(merge);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == merge) return TOverwriteAnswer::Merge;
    if (box.clickedButton() == overwrite) return TOverwriteAnswer::Overwrite;
    return TOverwriteAnswer::Cancel;
}

// The choices are read only after the dialog was accepted. Cancelling returns nothing at all,
// which the caller can tell from an empty list of choices.
std::optional<std::vector<MergeChoice>> TQtDialogs::AskMergeConflicts(QWidget* parent, const QString& path,
                                                                      const std::vector<MergeConflict>& conflicts,
                                                                      const DateOfStamp& dateOf) {
    TMergeConflictsDialog dialog(parent, path, conflicts, dateOf);
    KeepTitleWhole(dialog, parent);
    CentreOnScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Choices();
}

// Qt's own confirmation is left switched on: in save mode QFileDialog asks before it accepts the
// name of an existing file.
std::optional<QString> TQtDialogs::SaveFile(QWidget* parent, const QString& proposal) {
    QFileDialog dialog(parent, tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The dialog is built anew on each call, so the earlier input has to be put back when the question
// is repeated. With again false it starts from its own initial fields.
std::optional<std::int64_t> TQtDialogs::AskShift(QWidget* parent, int rowCount, const ShiftPreview& preview,
                                                 bool again) {
    TShiftDialog dialog(parent, rowCount, preview);
    if (again) dialog.SetFields(lastShift_);
    KeepTitleWhole(dialog, parent);
    CentreOnScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Stored on acceptance only: a cancelled dialog leaves the fields of the last accepted one in
    // place. They are kept because the caller can refuse the offset only after this dialog is
    // gone.
    lastShift_ = dialog.Fields();
    return dialog.Seconds();
}

bool TQtDialogs::AskSaveWithoutBackup(QWidget* parent, const QString& path, const QString& backupPath,
                                      const QString& reason) {
    // Both paths go into one arg() call, which replaces the markers together. With two chained
    // calls, a path such as "a%2.txt" would have its own "%2" replaced by the backup's path.
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    tr("The previous version of \"%1\" cannot be kept: its backup \"%2\" could not be "
                                   "made.")
                        .arg(Isolated(path), Isolated(backupPath)),
                    QMessageBox::Cancel, parent);
    // The reason comes first, set off by a blank line, so that the question stands last, next to
    // the buttons.
    box.setInformativeText(reason + u'\n' + u'\n' + tr("Save anyway? The previous version would be lost."));
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    QPushButton* save = box.addButton(tr("Save &Without Backup"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == save;
}

// The box starts with NoButton because its three choices are all added below with their own texts.
// Closing it counts as Later, through the escape button.
TLeftCopyAnswer TQtDialogs::AskInterruptedSave(QWidget* parent, const QString& path, const QString& copyPath) {
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(credits::ApplicationTitle),
                    tr("A save of \"%1\" was cut short while it wrote into the file, which may hold part of the new "
                       "text. Its previous text is kept in \"%2\".")
                        .arg(Isolated(path), Isolated(copyPath)),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(tr("Put the previous text back into the file and read it again?"));
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    QPushButton* putBack = box.addButton(tr("&Put Back"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(tr("&Discard the Copy"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("Decide &Later"), QMessageBox::RejectRole);
    // The copy may be older than the file's newest text: a key pressed by habit changes no file.
    box.setDefaultButton(later);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == putBack) return TLeftCopyAnswer::PutBack;
    if (box.clickedButton() == discard) return TLeftCopyAnswer::Discard;
    return TLeftCopyAnswer::Later;
}

// The offer decides the icon, the explanation and whether Restore is there at all. For a record
// that was cut off or damaged, only Discard and Keep for Later remain, and the result can never be
// Restore.
TJournalAnswer TQtDialogs::AskRestoreChanges(QWidget* parent, const QString& path, TJournalOffer offer, int) {
    const bool restorable = offer == TJournalOffer::Restorable;
    QMessageBox box(restorable || offer == TJournalOffer::FileChanged ? QMessageBox::Question : QMessageBox::Warning,
                    QString::fromUtf8(credits::ApplicationTitle),
                    tr("Changes to \"%1\" had not been saved when %2 last ended.")
                        .arg(Isolated(path), QString::fromUtf8(credits::ApplicationTitle)),
                    QMessageBox::NoButton, parent);
    switch (offer) {
    case TJournalOffer::Restorable:
        box.setInformativeText(tr("Restore them? They come back unsaved, and can be undone."));
        break;
    case TJournalOffer::FileChanged:
        box.setInformativeText(tr("The file has changed since. Restore them into it as it is now? Any that no longer "
                                  "fit are shown to you first; they come back unsaved, and can be undone."));
        break;
    case TJournalOffer::CutOff:
        box.setInformativeText(tr("Their record was cut off as it was written, so none of them is restored."));
        break;
    case TJournalOffer::Damaged:
        box.setInformativeText(tr("Their record is damaged or does not fit the file, so none of them is restored."));
        break;
    }
    box.setTextFormat(Qt::PlainText);
    FitMessageBox(box, parent);
    // A changed file takes them by the merge's rule, which guesses nothing.
    const bool offered = restorable || offer == TJournalOffer::FileChanged;
    // Stays null when nothing can be restored; the uses below have to allow for that.
    QPushButton* restore = offered ? box.addButton(tr("&Restore My Changes"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("Keep for &Later"), QMessageBox::RejectRole);
    // Enter restores where that is possible and otherwise keeps the record, so it never discards
    // anything.
    box.setDefaultButton(restore ? restore : later);
    box.setEscapeButton(later);
    box.exec();
    // The null check matters: without it, a missing Restore button would compare equal to a null
    // clickedButton() and be reported as Restore.
    if (restore && box.clickedButton() == restore) return TJournalAnswer::Restore;
    if (box.clickedButton() == discard) return TJournalAnswer::Discard;
    return TJournalAnswer::Later;
}

// The text format is left to Qt's detection here, so markup in richText is rendered, unlike in the
// question boxes.
void TQtDialogs::ShowAbout(QWidget* parent, const QString& title, const QString& richText) {
    QMessageBox::about(parent, title, richText);
}

std::optional<QString> TQtDialogs::AskTimeZone(QWidget* parent, const TZoneCatalog& catalog, const QString& current) {
    TZoneDialog dialog(parent, catalog, current);
    KeepTitleWhole(dialog, parent);
    CentreOnScreen(dialog, parent);
    // An accepted dialog without a chosen zone counts as cancelled, so a returned name is never
    // empty.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty()) return std::nullopt;
    return dialog.Chosen();
}

// Both date buttons have the same role, so only the pointer comparison at the end tells them
// apart. Cancel is the default, so Enter picks neither date.
TMomentAnswer TQtDialogs::AskWhichMoment(QWidget* parent, const QString& text, const QString& earlier,
                                         const QString& later) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(credits::ApplicationTitle), text, QMessageBox::Cancel,
                    parent);
    box.setTextFormat(Qt::PlainText);
    // The dates are the buttons' texts: an "&" in them is no mnemonic.
    QPushButton* first = box.addButton(QString(earlier).replace(u'&', QStringLiteral("&&")), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(QString(later).replace(u'&', QStringLiteral("&&")), QMessageBox::AcceptRole);
    FitMessageBox(box, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == first) return TMomentAnswer::Earlier;
    if (box.clickedButton() == second) return TMomentAnswer::Later;
    return TMomentAnswer::Cancel;
}

bool TQtDialogs::OpenInDefaultApplication(const QString& path) {
    // fromLocalFile() takes the whole string as a path, so a "#" or "?" in a file name stays part
    // of the name instead of starting a fragment or query.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace stampwright
