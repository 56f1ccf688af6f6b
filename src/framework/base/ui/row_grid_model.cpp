/*
 * Serves a copy of the source's rows to Qt views and sends each accepted edit straight to the
 * writer. reload() fills rows_, data() turns a record's field into cell text, and setData() parses
 * typed text and passes the value to store(), which replaces the shown row with the one the writer
 * returns. Refusals from parsing and from the writer both go through refuse(), which waits until
 * the view's commit is over. Field declarations are resolved once per column set, and field
 * positions are cached per row layout.
 */
#include "framework/base/ui/row_grid_model.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <stdexcept>
#include <utility>

#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"

namespace pelt::framework {

RowGridModel::RowGridModel(db::Table& table, std::vector<GridColumnDecl> columns, RowSource rows,
                           QObject* parent)
    : RowGridModel(
          table.decl(), std::move(columns), std::move(rows),
          [&table](const db::Record& row, const std::string& field, const db::Value& value) {
              // The row is read back after the update, so the grid shows what the table stored and
              // not merely what was typed. The table is captured by reference and must outlive the
              // model.
              table.update(row.recno(), {{field, value}});
              return table.get(row.recno());
          },
          parent) {}

// resolvedFields() reads decl_, and its argument is columns_, so both members must stay declared
// before fields_ in the class.
RowGridModel::RowGridModel(const db::TableDecl& decl, std::vector<GridColumnDecl> columns, RowSource rows,
                           RowWriter write, QObject* parent)
    : QAbstractTableModel(parent),
      decl_(&decl),
      columns_(std::move(columns)),
      source_(std::move(rows)),
      write_(std::move(write)),
      fields_(resolvedFields(columns_)) {
    // The source already runs here, inside the constructor, so whatever it captures must be ready
    // by then.
    reload();
}

std::vector<const db::FieldDecl*> RowGridModel::resolvedFields(
    const std::vector<GridColumnDecl>& columns) const {
    std::vector<const db::FieldDecl*> fields;
    for (const GridColumnDecl& column : columns)  // an unknown field fails here
        fields.push_back(column.field.empty() ? nullptr : &decl_->field(column.field));
    return fields;
}

// Finds the value by position instead of by name. The positions in at_ are rebuilt only when a row
// brings another layout than the last one, so rows sharing a layout cost one name search per
// column.
const db::Value& RowGridModel::shownValue(const db::Record& row, int section) const {
    if (&row.layout() != layout_) {
        at_.clear();
        for (const GridColumnDecl& column : columns_)
            at_.push_back(row.layout().find(column.field).value_or(kNotInRows));
        layout_ = &row.layout();
    }
    const std::size_t at = at_[static_cast<std::size_t>(section)];
    return at == kNotInRows ? row[column(section).field] : row.at(at);  // a field the rows lack fails
}

void RowGridModel::setColumns(std::vector<GridColumnDecl> columns) {
    // Resolved before the reset begins, so an unknown field fails while the old columns are still
    // intact.
    std::vector<const db::FieldDecl*> fields = resolvedFields(columns);
    beginResetModel();
    columns_ = std::move(columns);
    fields_ = std::move(fields);
    layout_ = nullptr;
    endResetModel();
}

void RowGridModel::reload() {
    beginResetModel();
    rows_ = source_ ? source_() : std::vector<db::Record>{};
    // The cache is keyed by the layout's address, which a new layout could reuse once the old rows
    // are gone, so it is dropped with them.
    layout_ = nullptr;
    endResetModel();
}

// Sends no model signals of its own; the reset that reload() has open covers the rows'
// disappearance.
std::vector<db::Record> RowGridModel::releaseRows() {
    layout_ = nullptr;
    return std::exchange(rows_, {});
}

// The pointer leads into rows_: the next reload() invalidates it, and a stored edit overwrites the
// record behind it.
const db::Record* RowGridModel::rowAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

const db::FieldDecl* RowGridModel::shownField(int section) const {
    const GridColumnDecl& shown = column(section);
    if (shown.field.empty() || shown.text || shown.checkBox) return nullptr;
    return fields_.at(static_cast<std::size_t>(section));
}

std::optional<std::int64_t> RowGridModel::recnoAt(int row) const {
    if (const db::Record* record = rowAt(row)) return record->recno();
    return std::nullopt;
}

int RowGridModel::rowOf(std::int64_t recno) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].recno() == recno) return static_cast<int>(i);
    return -1;
}

int RowGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RowGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant RowGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const GridColumnDecl& shown = column(index.column());
    const db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::CheckStateRole:
            if (!shown.checkBox) return {};
            return shownValue(row, index.column()).logical() ? Qt::Checked : Qt::Unchecked;
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (shown.checkBox) return {};
            if (shown.text) return qText(shown.text(row));
            // fields_ holds nullptr for a column without a field, so such a column must be
            // declared with a text function to be shown.
            return qText(cellText(*fields_[static_cast<std::size_t>(index.column())],
                                  shownValue(row, index.column()), options_.cells));
        case Qt::ForegroundRole:
            return row.deleted() ? QVariant(QBrush(Qt::gray)) : QVariant();
        case Qt::FontRole: {
            if (!row.deleted()) return {};
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        case Qt::TextAlignmentRole:
            // Amounts stand to the right, as on paper, however many decimals the cells show.
            if (!shown.field.empty()) {
                const db::FieldDecl& field = *fields_[static_cast<std::size_t>(index.column())];
                // A scaled field with 2 decimals goes to the right, and so does one with 0
                // decimals and width 16; with 0 decimals and width 10 it keeps the view's default.
                if (field.isScaled() && (field.decimals > 0 || field.width >= 16))
                    return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
            }
            return {};
        case Qt::BackgroundRole:
            // A column locked by the window's state is greyed.
            if (shown.editable && editableNow_ && !editableNow_(shown)) return QBrush(QColor(212, 208, 200));
            return {};
        default:
            return {};
    }
}

QVariant RowGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return options_.numberedRows ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= columnCount()) return {};
    return column(section).caption;
}

// The window's test can only lock a column further: one declared read-only or without a field
// stays locked whatever the test says. With no test set, the declaration decides.
bool RowGridModel::editable(const GridColumnDecl& column) const {
    return column.editable && !column.field.empty() && (!editableNow_ || editableNow_(column));
}

Qt::ItemFlags RowGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !editable(column(index.column()))) return flags;
    // A check-box column is made checkable but not editable, so a click toggles it and no text
    // editor opens.
    return flags | (column(index.column()).checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

namespace {

std::string titleOf(const GridColumnDecl& column) {
    // simplified() turns line breaks and runs of blanks into single spaces, which keeps a title on
    // one line inside the message.
    return column.title.empty() ? columnTitle(utf8(column.caption)) : utf8(qText(column.title).simplified());
}

}  // namespace

bool RowGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    const GridColumnDecl& edited = column(index.column());
    // The role must fit the column: a check box takes only CheckStateRole, any other column only
    // EditRole.
    if (!editable(edited) || role != (edited.checkBox ? Qt::CheckStateRole : Qt::EditRole)) return false;
    if (edited.checkBox) return store(index, edited, db::Value(value.toInt() == Qt::Checked));
    const db::FieldDecl& field = decl_->field(edited.field);
    const std::string typed = utf8(value.toString());
    const CellRead read = readCell(field, typed, options_.cells);
    if (!read.value) {
        refuse(index, QString::fromStdString(refusalMessage(titleOf(edited), typed, read.refusal)));
        return false;
    }
    return store(index, edited, *read.value);
}

bool RowGridModel::store(const QModelIndex& index, const GridColumnDecl& edited, const db::Value& value) {
    db::Record& row = rows_[static_cast<std::size_t>(index.row())];
    try {
        // When the writer returns nullopt the record has gone; the old copy stays on show until
        // the next reload, and the edit still counts as done.
        if (auto stored = write_(row, edited.field, value)) row = std::move(*stored);
    } catch (const std::runtime_error& e) {
        refuse(index, QString::fromUtf8(e.what()));
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

void RowGridModel::refuse(const QModelIndex& index, const QString& message) {
    // Row and column are captured as plain numbers because a QModelIndex might not survive until
    // the queued call. The signal is sent as the restore step, so listeners can put the cell back
    // before the message appears. While one refusal is pending, a second is dropped together with
    // its signal.
    refuseLater(*this, message, [this, message, row = index.row(), column = index.column()] {
        emit editRefused(message, row, column);
    });
}

void applyColumnWidths(QTableView& grid, const RowGridModel& model) {
    const QHeaderView& header = *grid.horizontalHeader();
    // A declared width of 80 with a header hint of 95 gives 95; with a hint of 60 it stays 80.
    for (int c = 0; c < model.columnCount(); ++c)
        grid.setColumnWidth(c, std::max(model.column(c).width, header.sectionSizeHint(c)));
}

void wrapColumnHeaders(QTableView& grid, const RowGridModel& model) {
    constexpr int kMargin = 8;
    grid.setWordWrap(true);
    QHeaderView& header = *grid.horizontalHeader();
    header.setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Measured with the header's present font, so a font set later needs another call.
    const QFontMetrics metrics(header.font());
    int height = header.sizeHint().height();
    for (int c = 0; c < model.columnCount(); ++c) {
        const int width = model.column(c).width;
        grid.setColumnWidth(c, width);
        // A column 80 wide wraps its caption into 72 pixels; if the text then stands 45 high, the
        // header needs at least 53. The tallest caption decides, and the header's own size hint is
        // the lower limit.
        const QRect text = metrics.boundingRect(QRect(0, 0, width - kMargin, 0),
                                                Qt::AlignCenter | Qt::TextWordWrap, model.column(c).caption);
        height = std::max(height, text.height() + kMargin);
    }
    header.setFixedHeight(height);
}

}  // namespace pelt::framework
