#pragma once
#include <QAbstractTableModel>

#include <optional>

#include "news/news_document.h"
#include "time/regional_settings.h"

namespace stampwright {

// The article list as a table of three columns (date text, stamp text, tail)
// over the document that owns the rows; views read only the rows they show.
class TArticleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const TNewsDocument& Document() const { return document_; }
    const TListItems& Items() const { return document_.Items(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Clear();
    // Reads a file into the list; rows read before a failure stay (see TNewsDocument::Load).
    void Load(const QString& path, const RegionalSettings& settings, int currentYear,
              const TNewsDocument::LoadProgress& progress = {});
    // Runs a change of the document that may alter texts and the order of rows;
    // selections and the current row follow their rows.
    template <typename Change>
    auto Rearrange(Change&& change) {
        LayoutScope scope(*this);
        return change(document_);
    }
    // Writing the file leaves the rows as they are.
    std::optional<SaveReport> SaveAs(const QString& path, const AskSaveWithoutBackup& ask) {
        return document_.SaveAs(path, ask);
    }

private:
    class LayoutScope {
    public:
        explicit LayoutScope(TArticleModel& model);
        ~LayoutScope();
        LayoutScope(const LayoutScope&) = delete;
        LayoutScope& operator=(const LayoutScope&) = delete;

    private:
        TArticleModel& model_;
        QModelIndexList before_;
        std::vector<std::uint32_t> ids_;
    };

    TNewsDocument document_;
};

}  // namespace stampwright
