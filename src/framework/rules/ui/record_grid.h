#pragma once
// A grid over the rows of one table: chosen fields as columns, every edit written into the table at
// once. Numbers that do not parse are refused and the cell shows the stored value again.
#include <QTableWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/table.h"

namespace pelt::framework::rules {

struct GridField {
    std::string name;
    QString caption;
};

class RecordGrid : public QTableWidget {
    Q_OBJECT
public:
    RecordGrid(std::vector<GridField> fields, QWidget* parent = nullptr);

    // Shows `rows` of `table`; the table must outlive the rows shown or the next show().
    void show(db::Table& table, const std::vector<db::Record>& rows);
    // Record number of the current row; nullopt without one.
    std::optional<std::int64_t> currentRecno() const;
    std::optional<db::Record> currentRecord() const;
    const std::vector<GridField>& fields() const { return fields_; }

private:
    void write(QTableWidgetItem* item);

    std::vector<GridField> fields_;
    db::Table* table_ = nullptr;
    std::vector<std::int64_t> recnos_;
    bool filling_ = false;
};

}  // namespace pelt::framework::rules
