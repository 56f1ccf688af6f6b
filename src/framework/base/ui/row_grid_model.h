#pragma once
// A grid model over the rows a source gives (rows marked deleted, when the source gives them, in grey
// and struck through); columns are declared as a table, and an edit of an editable column is written
// through at once.
#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/cell_text.h"
#include "platform/db/record.h"
#include "platform/db/table.h"

class QTableView;

namespace pelt::framework {

struct GridColumnDecl {
    std::string field;  // the field shown and edited; empty for a computed column
    QString caption;
    int width = 80;
    bool editable = true;
    // The shown text, in place of the field's own (computed or derived columns).
    std::function<std::string(const db::Record&)> text = {};
    // The column's name on one line, as messages give it; empty: columnTitle() of the caption.
    std::string title = {};
    // A logical field shown as a check box in every row, ticked to set it.
    bool checkBox = false;
};

struct GridOptions {
    CellRule cells = kFormCells;
    bool numberedRows = false;  // the vertical header counts the rows from 1
};

class RowGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using RowSource = std::function<std::vector<db::Record>()>;
    // Stores a typed value of one field of a shown row; the row as stored afterwards, or nullopt when it
    // has gone. Throws std::runtime_error with the user's message when the value is refused.
    using RowWriter =
        std::function<std::optional<db::Record>(const db::Record&, const std::string&, const db::Value&)>;

    // Edits are written into `table`.
    RowGridModel(db::Table& table, std::vector<GridColumnDecl> columns, RowSource rows,
                 QObject* parent = nullptr);
    // Rows that are no table's: `decl` (which must outlive the model) declares their fields.
    RowGridModel(const db::TableDecl& decl, std::vector<GridColumnDecl> columns, RowSource rows,
                 RowWriter write, QObject* parent = nullptr);

    void setColumns(std::vector<GridColumnDecl> columns);
    // Whether a column is editable now (a window locks some columns in some of its states).
    void setEditableTest(std::function<bool(const GridColumnDecl&)> test) { editableNow_ = std::move(test); }
    // Reads the rows of the source again.
    void reload();

    const std::vector<GridColumnDecl>& columns() const { return columns_; }
    const GridColumnDecl& column(int section) const { return columns_.at(static_cast<std::size_t>(section)); }
    const db::Record* rowAt(int row) const;
    // The field a column shows as the rule shows it; nullptr for a computed or a check-box column.
    const db::FieldDecl* shownField(int section) const;
    const CellRule& cellRule() const { return options_.cells; }
    std::optional<std::int64_t> recnoAt(int row) const;
    // -1 for a record that is not shown.
    int rowOf(std::int64_t recno) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Writes the typed value at once; a text that is no value of the field changes nothing and is refused
    // through refuseLater.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // An edit of the cell at `row`, `column` was refused: the message the user is shown, once the commit
    // has finished.
    void editRefused(const QString& message, int row, int column);

protected:
    // Before a view shows the model.
    void setOptions(const GridOptions& options) { options_ = options; }
    void setRowSource(RowSource rows) { source_ = std::move(rows); }
    // The rows shown, moved out, for a source to read the next rows into their storage: called by the
    // source while reload() runs, it leaves the model without rows until the source's rows come.
    std::vector<db::Record> releaseRows();
    const db::TableDecl& decl() const { return *decl_; }
    // The field of a column, nullptr for a computed one.
    const db::FieldDecl* fieldOf(int section) const { return fields_.at(static_cast<std::size_t>(section)); }
    // The value of a column's field in `row`, by the field's position in the rows' layout.
    const db::Value& shownValue(const db::Record& row, int section) const;

private:
    bool editable(const GridColumnDecl& column) const;
    bool store(const QModelIndex& index, const GridColumnDecl& edited, const db::Value& value);
    void refuse(const QModelIndex& index, const QString& message);
    // The fields `columns` show, resolved once; an unknown field fails here.
    std::vector<const db::FieldDecl*> resolvedFields(const std::vector<GridColumnDecl>& columns) const;
    static constexpr std::size_t kNotInRows = static_cast<std::size_t>(-1);

    const db::TableDecl* decl_;
    std::vector<GridColumnDecl> columns_;
    RowSource source_;
    RowWriter write_;
    GridOptions options_;
    std::function<bool(const GridColumnDecl&)> editableNow_;
    std::vector<db::Record> rows_;
    std::vector<const db::FieldDecl*> fields_;  // by column; nullptr for a computed one
    // The columns' positions in the layout of the rows last shown.
    mutable const db::Layout* layout_ = nullptr;
    mutable std::vector<std::size_t> at_;
};

// Gives each column of `grid` the width its declaration asks for, widened to what its header needs, so
// that no caption is clipped.
void applyColumnWidths(QTableView& grid, const RowGridModel& model);

// Gives each column of `grid` its declared width and the header the height that every caption needs
// wrapped, centred, into its column; cells wrap too.
void wrapColumnHeaders(QTableView& grid, const RowGridModel& model);

}  // namespace pelt::framework
