#pragma once
#include <QAbstractTableModel>

#include <functional>

#include "news/list_items.h"
#include "news/news_lines.h"
#include "time/regional_settings.h"

namespace stampwright {

// The article list as a table of three columns (date text, stamp text, tail).
// It owns the rows; views read only the rows they show.
class TArticleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const TListItems& Items() const { return items_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    // Appends a row per line; rows made before a failure stay (see AppendArticleRows).
    void AppendRows(NewsLines&& lines, const RegionalSettings& settings);
    // Runs a change that may alter texts and the order of rows; selections and
    // the current row follow their rows.
    bool Reorder(const std::function<bool(TListItems&)>& change);

private:
    TListItems items_;
};

}  // namespace stampwright
