#include "ui/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>

#include "app/count_text.h"

namespace stampwright {

TFindBar::TFindBar(TNewsSession* session, TListView* list, QWidget* parent)
    : QWidget(parent), session_(session), list_(list), background_(new TBackground(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    auto* label = new QLabel(tr("F&ind:"), this);
    FindEdit = new QLineEdit(this);
    FindEdit->setAccessibleName(tr("Find"));
    FindEdit->setClearButtonEnabled(true);
    label->setBuddy(FindEdit);
    // Qt's clear button comes unnamed.
    if (auto* clear = FindEdit->findChild<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear"));
        clear->setAccessibleDescription(tr("Empties the find field"));
    }
    btnPrevious = new QPushButton(tr("&Previous"), this);
    btnNext = new QPushButton(tr("&Next"), this);
    CountLabel = new QLabel(this);
    CountLabel->setTextFormat(Qt::PlainText);
    CountLabel->setMinimumWidth(90);
    CountLabel->setAccessibleName(tr("Matches"));
    btnClose = new QToolButton(this);
    btnClose->setText(QStringLiteral("\u00D7"));
    btnClose->setAccessibleName(tr("Close the find bar"));
    btnClose->setAutoRaise(true);
    btnPrevious->setAccessibleDescription(tr("Goes to the previous matching article"));
    btnNext->setAccessibleDescription(tr("Goes to the next matching article"));
    setAccessibleName(tr("Find bar"));
    layout->addWidget(label);
    layout->addWidget(FindEdit, 1);
    layout->addWidget(btnPrevious);
    layout->addWidget(btnNext);
    layout->addWidget(CountLabel);
    layout->addWidget(btnClose);
    for (QPushButton* b : {btnPrevious, btnNext}) b->setAutoDefault(false);

    FindEdit->installEventFilter(this);
    connect(FindEdit, &QLineEdit::textChanged, this, [this] { StartSearch(true); });
    connect(btnNext, &QPushButton::clicked, this, &TFindBar::FindNext);
    connect(btnPrevious, &QPushButton::clicked, this, &TFindBar::FindPrevious);
    connect(btnClose, &QToolButton::clicked, this, &TFindBar::Close);
    // The search reads the rows' bytes: it stops before the list lets them go.
    // The session stops and forgets its search before rows change or go;
    // whatever count is shown or on its way is then of the rows before.
    connect(session_, &TNewsSession::rowsAboutToBeReplaced, this, &TFindBar::DropHits);
    connect(session_, &TNewsSession::rowsReplaced, this, &TFindBar::RowsChanged);
    connect(session_, &TNewsSession::rowsRearranged, this, &TFindBar::RowsChanged);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFindBar::ShowCount);
    hide();
}

void TFindBar::DropHits() {
    ++serial_;
    hits_.reset();
    searching_ = false;
}

void TFindBar::Open() {
    const bool wasHidden = isHidden();
    show();
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
    if (!wasHidden || hits_) return;
    if (FindEdit->text().isEmpty())
        background_->Run(session_->Search().Prepare(session_->Items()), [](bool, std::exception_ptr) {});
    else
        StartSearch(false);
}

void TFindBar::Close() {
    hide();
    list_->setFocus(Qt::OtherFocusReason);
}

void TFindBar::RowsChanged() {
    // A closed bar counts again only when asked to find, or when it was asked already.
    if (!FindEdit->text().isEmpty() && (isVisible() || searching_)) return StartSearch(false);
    ++serial_;  // a result already on its way is of the rows before the change
    session_->Search().Stop();
    searching_ = false;
    hits_.reset();
    ShowCount();
}

void TFindBar::StartSearch(bool followTyping) {
    const std::uint64_t serial = ++serial_;
    hits_.reset();
    followTyping_ = followTyping;
    if (FindEdit->text().isEmpty()) {
        session_->Search().Stop();
        searching_ = false;
        pendingMove_.reset();
        ShowCount();
        return;
    }
    searching_ = true;
    ShowCount();
    background_->Run(session_->Search().Search(session_->Items(), FindEdit->text()),
                     [this, serial](std::shared_ptr<const SearchHits> hits, std::exception_ptr error) {
                         if (error) return SearchFailed(serial);
                         if (hits) ShowHits(serial, std::move(hits));
                     });
}

void TFindBar::SearchFailed(std::uint64_t serial) {
    // No thread to search with, or no memory for the hits: no count, as for
    // an empty text; the next keystroke tries again.
    if (serial != serial_) return;
    searching_ = false;
    pendingMove_.reset();
    ShowCount();
}

void TFindBar::ShowHits(std::uint64_t serial, std::shared_ptr<const SearchHits> hits) {
    if (serial != serial_) return;  // a later keystroke started another search
    searching_ = false;
    hits_ = std::move(hits);
    if (pendingMove_) {
        const bool forward = *pendingMove_;
        pendingMove_.reset();
        Move(forward);
    } else if (followTyping_) {
        // As the text is typed, the list goes to the first match from where it is.
        const QModelIndex current = list_->currentIndex();
        const std::size_t from = current.isValid() ? static_cast<std::size_t>(current.row()) : list_->Items().Count() - 1;
        if (!current.isValid() || !hits_->Has(list_->Items()[from]))
            if (const auto row = NextHit(list_->Items(), *hits_, from, true)) list_->ShowRow(static_cast<int>(*row));
    }
    ShowCount();
}

QString TFindBar::CountText() const {
    if (FindEdit->text().isEmpty()) return QString();
    if (!hits_) return searching_ ? tr("Searching\u2026") : QString();
    if (hits_->count == 0) return tr("No matches");
    const QModelIndex current = list_->currentIndex();
    const TListItems& items = list_->Items();
    if (current.isValid() && hits_->Has(items[static_cast<std::size_t>(current.row())]))
        return tr("%1 of %2").arg(stampwright::CountText(HitsUpTo(items, *hits_, static_cast<std::size_t>(current.row()))),
                                  stampwright::CountText(hits_->count));
    return hits_->count == 1 ? tr("1 match")
                             : WithCount(tr("%1 matches", nullptr, static_cast<int>(hits_->count)), hits_->count);
}

void TFindBar::ShowCount() {
    const QString text = CountText();
    if (text == CountLabel->text()) return;
    CountLabel->setText(text);
    // The label keeps its name; the count is its description, and the find
    // field's, since a screen reader speaks a new description of the field
    // that has the focus. A search still running is not worth a word.
    CountLabel->setAccessibleDescription(text);
    if ((!searching_ || hits_) && FindEdit->accessibleDescription() != text) FindEdit->setAccessibleDescription(text);
}

void TFindBar::Move(bool forward) {
    if (FindEdit->text().isEmpty()) return Open();
    if (!hits_) {
        pendingMove_ = forward;
        if (!searching_) StartSearch(false);
        return;
    }
    const TListItems& items = list_->Items();
    const QModelIndex current = list_->currentIndex();
    // Without a current row, Next starts at the top and Previous at the bottom.
    const std::size_t from = current.isValid() ? static_cast<std::size_t>(current.row())
                             : forward           ? items.Count() - 1
                                                 : 0;
    if (const auto row = NextHit(items, *hits_, from, forward)) list_->ShowRow(static_cast<int>(*row));
    ShowCount();
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FindEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Move(!(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFindBar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return Close();
    QWidget::keyPressEvent(event);
}

}  // namespace stampwright
