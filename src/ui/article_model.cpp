#include "ui/article_model.h"

#include "ui/display_text.h"
#include "ui/tip_text.h"

namespace stampwright {

int TArticleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Items().Count());
}

int TArticleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

namespace {
// Enough to fill the widest screen; a longer line is shown shortened, and its
// tooltip shows a few lines of it, never the megabytes a line may hold.
constexpr qsizetype kShownCharacters = 1000;
constexpr qsizetype kTipCharacters = 1000;
}  // namespace

QVariant TArticleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    qsizetype limit;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        limit = kShownCharacters;
    else if (role == Qt::ToolTipRole)
        limit = kTipCharacters;
    else
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    StampScratch scratch;
    const QString text = index.column() == 0   ? DisplayText(Items().ShownCaption(row), limit)
                         : index.column() == 1 ? DisplayText(Items().StampText(row, scratch), limit)
                                               : DisplayText(Items().Tail(row), limit);
    return role == Qt::ToolTipRole ? TipText(text) : text;
}

QVariant TArticleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    static const char* const titles[] = {QT_TR_NOOP("Datetime"), QT_TR_NOOP("Unix time"), QT_TR_NOOP("+ data string")};
    return section >= 0 && section < 3 ? tr(titles[section]) : QVariant();
}

TArticleModel::TArticleModel(TNewsSession* session, QObject* parent) : QAbstractTableModel(parent), session_(session) {
    connect(session, &TNewsSession::rowsAboutToBeReplaced, this, &TArticleModel::beginResetModel);
    connect(session, &TNewsSession::rowsReplaced, this, &TArticleModel::endResetModel);
    connect(session, &TNewsSession::rowsAboutToBeRearranged, this, &TArticleModel::BeginRearrange);
    connect(session, &TNewsSession::rowsRearranged, this, &TArticleModel::EndRearrange);
}

const TListItems& TArticleModel::Items() const {
    static const TListItems none;
    return session_ ? session_->Items() : none;
}

void TArticleModel::BeginRearrange() {
    // Rows move, columns do not: the selection then keeps one index per row, not one per cell.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    before_ = persistentIndexList();
    ids_.clear();
    ids_.reserve(static_cast<std::size_t>(before_.size()));
    for (const QModelIndex& i : before_) ids_.push_back(Items()[static_cast<std::size_t>(i.row())].Id());
}

void TArticleModel::EndRearrange() {
    const std::vector<std::size_t> rows = Items().IndexesOfIds(ids_);
    QModelIndexList after;
    after.reserve(before_.size());
    for (qsizetype k = 0; k < before_.size(); ++k)
        after.push_back(index(static_cast<int>(rows[static_cast<std::size_t>(k)]), before_[k].column()));
    changePersistentIndexList(before_, after);
    before_.clear();
    ids_.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace stampwright
