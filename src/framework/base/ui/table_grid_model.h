#pragma once
// An editable grid model over the rows a table shows (rows marked deleted hidden), one column per
// declared field; edits are written into the table as they are made.
#include <QAbstractTableModel>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework {

struct GridColumnDecl {
    std::string field;
    QString caption;
    int width = 80;
};

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // `alias` is the name the form set opened the table under, the grid's record source.
    TableGridModel(std::string alias, db::Table& table, std::vector<GridColumnDecl> columns,
                   QObject* parent = nullptr);

    const std::string& alias() const { return alias_; }
    db::Table& table() const { return *table_; }
    const std::vector<GridColumnDecl>& columns() const { return columns_; }
    // Reads the shown rows again.
    void reload();
    std::optional<std::int64_t> recnoAt(int row) const;
    // -1 for a record that is not shown.
    int rowOf(std::int64_t recno) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A text that is no value of the field writes nothing and gives false.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    std::string alias_;
    db::Table* table_;
    std::vector<GridColumnDecl> columns_;
    std::vector<db::Record> rows_;
};

}  // namespace pelt::framework
