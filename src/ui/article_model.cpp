#include "ui/article_model.h"

#include "news/article_rows.h"
#include "ui/display_text.h"

namespace stampwright {

int TArticleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.Count());
}

int TArticleModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QVariant TArticleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    const TListItem& row = items_[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) return DisplayText(row.Caption());
    if (index.column() > row.SubItemCount()) return QString();
    return DisplayText(row.SubItems(index.column() - 1));
}

QVariant TArticleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    static const char* const titles[] = {"Datetime", "Unix time", "+ data string"};
    return section >= 0 && section < 3 ? QString::fromLatin1(titles[section]) : QVariant();
}

void TArticleModel::Clear() {
    beginResetModel();
    items_.Clear();
    endResetModel();
}

void TArticleModel::AppendRows(NewsLines&& lines, const RegionalSettings& settings) {
    // The reset ends also when reading stops at a bad stamp, so the view shows
    // the rows read so far.
    struct ResetGuard {
        TArticleModel& m;
        ~ResetGuard() { m.endResetModel(); }
    };
    beginResetModel();
    ResetGuard guard{*this};
    AppendArticleRows(items_, std::move(lines), settings);
}

bool TArticleModel::Reorder(const std::function<bool(TListItems&)>& change) {
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& i : before) ids.push_back(items_[static_cast<std::size_t>(i.row())].Id());

    struct LayoutGuard {
        TArticleModel& m;
        const QModelIndexList& before;
        const std::vector<std::uint32_t>& ids;
        ~LayoutGuard() {
            const std::vector<std::size_t> rows = m.items_.IndexesOfIds(ids);
            QModelIndexList after;
            after.reserve(before.size());
            for (qsizetype k = 0; k < before.size(); ++k)
                after.push_back(m.index(static_cast<int>(rows[static_cast<std::size_t>(k)]), before[k].column()));
            m.changePersistentIndexList(before, after);
            emit m.layoutChanged();
        }
    } guard{*this, before, ids};
    return change(items_);
}

}  // namespace stampwright
