#include "framework/report/ui/report_grid_model.h"

#include <algorithm>

#include <stdexcept>
#include "framework/report/cell_text.h"
#include "framework/report/cells.h"

namespace pelt::framework::report::ui {

ReportGridModel::ReportGridModel(db::Table& table, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)) {
    if (columns_.empty())
        for (const db::FieldDecl& f : table_.decl().fields)
            columns_.push_back({f.name, QString::fromStdString(f.name), true});
    for (const GridColumn& c : columns_) table_.decl().field(c.field);  // an unknown field fails here
}

void ReportGridModel::reload(const ReportCondition& condition, bool byNord) {
    condition_ = condition;
    byNord_ = byNord;
    reload();
}

void ReportGridModel::reload() {
    beginResetModel();
    rows_ = table_.fetch(condition_.toQuery(table_.decl()));
    if (byNord_ && table_.decl().find("nord") != nullptr) {
        std::stable_sort(rows_.begin(), rows_.end(), [](const db::Record& a, const db::Record& b) {
            return wholeOf(a["nord"]) < wholeOf(b["nord"]);
        });
    } else if (table_.decl().find("nstr") != nullptr) {
        sortByRowNumber(rows_);
    }
    endResetModel();
}

int ReportGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const db::Record& r = rows_.at(static_cast<std::size_t>(index.row()));
    const GridColumn& c = column(index.column());
    return QString::fromStdString(displayText(table_.decl().field(c.field), r[c.field]));
}

QVariant ReportGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return column(section).header;
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column(index.column()).editable) f |= Qt::ItemIsEditable;
    return f;
}

bool ReportGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !column(index.column()).editable) return false;
    db::Record& r = rows_.at(static_cast<std::size_t>(index.row()));
    const db::FieldDecl& field = table_.decl().field(column(index.column()).field);
    const auto parsed = parseCellText(field, value.toString().toStdString());
    if (!parsed) {
        emit editRefused(QStringLiteral("Невірне значення «%1» для поля %2")
                             .arg(value.toString(), QString::fromStdString(field.name)));
        return false;
    }
    try {
        table_.update(r.recno(), {{field.name, *parsed}});
        r = *table_.get(r.recno());
    } catch (const std::runtime_error& e) {
        emit editRefused(QString::fromUtf8(e.what()));
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

const db::Record* ReportGridModel::recordAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

std::string ReportGridModel::source(int section) const {
    return table_.decl().name + "." + column(section).field;
}

}  // namespace pelt::framework::report::ui
