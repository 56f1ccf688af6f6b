#pragma once
// Grid model over the rows of one report: any table declaration, the cross mark shown as "X",
// every committed edit written straight into the table.
#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

namespace pelt::framework::report::ui {

struct GridColumn {
    std::string field;
    QString header;
    bool editable = true;
};

class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // Every field of the table, editable, when `columns` is empty.
    ReportGridModel(db::Table& table, std::vector<GridColumn> columns = {}, QObject* parent = nullptr);

    // Reads the rows of the condition again, ordered by row number (nord when `byNord`).
    void reload(const ReportCondition& condition, bool byNord = false);
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the typed value into the table at once; text the field cannot take changes nothing.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    const db::Record* recordAt(int row) const;
    const GridColumn& column(int section) const { return columns_.at(static_cast<std::size_t>(section)); }
    // The column's data source as "table.field".
    std::string source(int section) const;

signals:
    // An edit was refused: the message for the user.
    void editRefused(const QString& message);

private:
    db::Table& table_;
    std::vector<GridColumn> columns_;
    std::vector<db::Record> rows_;
    ReportCondition condition_;
    bool byNord_ = false;
};

}  // namespace pelt::framework::report::ui
