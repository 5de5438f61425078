#include "ui/article_model.h"

#include "ui/display_text.h"

namespace stampwright {

int TArticleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Items().Count());
}

int TArticleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

namespace {
// Enough to fill the widest screen; a longer line is shown shortened, and its
// tooltip shows more of it, but never the megabytes a line may hold.
constexpr qsizetype kShownCharacters = 1000;
constexpr qsizetype kTipCharacters = 10000;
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
    const TListItem& row = Items()[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) return DisplayText(row.Caption(), limit);
    if (index.column() > row.SubItemCount()) return QString();
    return DisplayText(row.SubItems(index.column() - 1), limit);
}

QVariant TArticleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    static const char* const titles[] = {QT_TR_NOOP("Datetime"), QT_TR_NOOP("Unix time"), QT_TR_NOOP("+ data string")};
    return section >= 0 && section < 3 ? tr(titles[section]) : QVariant();
}

void TArticleModel::Clear() {
    beginResetModel();
    document_.Clear();
    endResetModel();
}

void TArticleModel::Load(const QString& path, const RegionalSettings& settings, int currentYear,
                         const TNewsDocument::LoadProgress& progress) {
    // The reset ends also when reading stops at a bad stamp, so the view shows
    // the rows read so far.
    struct ResetGuard {
        TArticleModel& m;
        ~ResetGuard() { m.endResetModel(); }
    };
    beginResetModel();
    ResetGuard guard{*this};
    document_.Load(path, settings, currentYear, progress);
}

TArticleModel::LayoutScope::LayoutScope(TArticleModel& model) : model_(model) {
    // Rows move, columns do not: the selection then keeps one index per row, not one per cell.
    emit model_.layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    before_ = model_.persistentIndexList();
    ids_.reserve(static_cast<std::size_t>(before_.size()));
    for (const QModelIndex& i : before_) ids_.push_back(model_.Items()[static_cast<std::size_t>(i.row())].Id());
}

TArticleModel::LayoutScope::~LayoutScope() {
    const std::vector<std::size_t> rows = model_.Items().IndexesOfIds(ids_);
    QModelIndexList after;
    after.reserve(before_.size());
    for (qsizetype k = 0; k < before_.size(); ++k)
        after.push_back(model_.index(static_cast<int>(rows[static_cast<std::size_t>(k)]), before_[k].column()));
    model_.changePersistentIndexList(before_, after);
    emit model_.layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace stampwright
