/*
 * Declares the table model and the column description that steers it. One RequestColumn ties a
 * record field to its heading and width; the model uses the first two, while the view's builder
 * reads the width through column().
 */
#pragma once
// A grid over one working copy of a request's rows: every cell editable, amounts with two decimals.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "platform/db/record.h"
#include "platform/db/table_decl.h"

namespace pelt::reports::estimate::ui {

struct RequestColumn {
    std::string field;
    QString caption;
    int width = 80;
};

class RequestGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RequestGridModel(const db::TableDecl& decl, std::vector<db::Record>& rows,
                     std::vector<RequestColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // An index outside the column list throws std::out_of_range instead of reading past the end.
    const RequestColumn& column(int c) const { return columns_.at(static_cast<std::size_t>(c)); }
    // The working copy was read again.
    void reload();

private:
    const db::TableDecl* decl_;
    // Not owned, like the declaration: both must outlive the model. Pointing at the vector rather
    // than its elements lets it grow between reloads.
    std::vector<db::Record>* rows_;
    std::vector<RequestColumn> columns_;
};

}  // namespace pelt::reports::estimate::ui
