/*
 * Shows records as an editable table and writes an edited cell straight back to its record.
 * Filling the grid stores the record number of each row, and an edit finds its record by row and
 * its field by column. The table is kept by pointer, so it must live as long as the grid may be
 * edited or asked for its current record.
 */
#include "framework/rules/ui/record_grid.h"

#include <QHeaderView>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"

namespace pelt::framework::rules {

namespace {

QString cellText(const db::Value& value) {
    if (const auto* amount = std::get_if<db::Decimal>(&value.variant())) return qText(amount->toString());
    return qText(value.toString());
}

}  // namespace

RecordGrid::RecordGrid(std::vector<GridField> fields, QWidget* parent)
    : QTableWidget(parent), fields_(std::move(fields)) {
    setColumnCount(static_cast<int>(fields_.size()));
    QStringList captions;
    for (const auto& field : fields_) captions << field.caption;
    setHorizontalHeaderLabels(captions);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The signal also fires when code sets a cell, not just on the user's edits, which is why
    // `write` checks filling_.
    connect(this, &QTableWidget::itemChanged, this, &RecordGrid::write);
}

void RecordGrid::show(db::Table& table, const std::vector<db::Record>& rows) {
    // Without this flag, each setItem below would write the value just read back to the table.
    filling_ = true;
    table_ = &table;
    clearContents();
    setRowCount(static_cast<int>(rows.size()));
    recnos_.clear();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        // Entry r belongs to grid row r. Reordering the rows, by sorting for example, would send
        // edits to the wrong records.
        recnos_.push_back(row.recno());
        for (int c = 0; c < columnCount(); ++c) {
            setItem(r, c, new QTableWidgetItem(cellText(row[fields_[static_cast<std::size_t>(c)].name])));
        }
    }
    filling_ = false;
    // With no rows there is no current cell, and currentRecno then gives nothing.
    if (!rows.empty()) setCurrentCell(0, 0);
}

std::optional<std::int64_t> RecordGrid::currentRecno() const {
    const int r = currentRow();
    if (r < 0 || r >= static_cast<int>(recnos_.size())) return std::nullopt;
    return recnos_[static_cast<std::size_t>(r)];
}

std::optional<db::Record> RecordGrid::currentRecord() const {
    const auto recno = currentRecno();
    // table_ is null until the first call of `show`.
    return recno && table_ ? table_->get(*recno) : std::nullopt;
}

void RecordGrid::write(QTableWidgetItem* item) {
    if (filling_ || !table_) return;
    const auto recno = recnos_.at(static_cast<std::size_t>(item->row()));
    const auto& field = fields_.at(static_cast<std::size_t>(item->column())).name;
    const std::string text = utf8(item->text());
    db::Value value = text;
    // Scaled fields take only text that parses as a number; for other fields the text is stored as
    // typed.
    if (table_->decl().field(field).isScaled()) {
        const auto number = db::Decimal::parse(text);
        if (!number) {
            // Puts the stored value back in place of the refused text. The flag keeps this setText
            // from entering `write` again.
            filling_ = true;
            item->setText(cellText((*table_->get(recno))[field]));
            filling_ = false;
            const auto& caption = fields_.at(static_cast<std::size_t>(item->column())).caption;
            refuseLater(*this, refusedNumber(utf8(caption), text));
            return;
        }
        value = *number;
    }
    table_->update(recno, {{field, value}});
}

}  // namespace pelt::framework::rules
