#pragma once
#include <QAbstractTableModel>
#include <QPointer>

#include <cstdint>
#include <vector>

#include "app/news_session.h"

namespace stampwright {

// The article list as a table of three columns (date text, stamp text, tail),
// read only, over the session that owns the rows; views read only the rows
// they show. Selections and the current row follow their rows when the
// session rearranges them.
class TArticleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TArticleModel(TNewsSession* session, QObject* parent = nullptr);

    const TListItems& Items() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void BeginRearrange();
    void EndRearrange();

    QPointer<TNewsSession> session_;  // gone first when the window closes
    QModelIndexList before_;
    std::vector<std::uint32_t> ids_;
};

}  // namespace stampwright
