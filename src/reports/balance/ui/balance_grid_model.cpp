/*
 * Feeds the balance grid from a BalanceForm. Four caption columns are worked out per row from the
 * form's book and group lookups and are not editable; the last two are bound to the fields beg and
 * endr. The base model does the row handling, and the overrides add the background and the lock on
 * beg, both decided by the form's paintOf. The form is held by reference, so it must outlive the
 * model.
 */
#include "reports/balance/ui/balance_grid_model.h"

#include <QColor>

namespace pelt::reports::balance::ui {

namespace {

// The text lambdas run later, when a cell is drawn, and look the row up again each time. A row
// without a book row or group gives an empty string, since the lookup result is tested before it
// is dereferenced.
std::vector<framework::GridColumnDecl> columnsOf(const BalanceForm& form) {
    const auto book = [&form](const db::Record& r) { return form.bookRowOf(r); };
    const auto group = [&form](const db::Record& r) { return form.groupOf(r); };
    return {
        {.field = {},
         .caption = QStringLiteral("Актив / Пассив"),
         .width = 90,
         .editable = false,
         .text =
             [group](const db::Record& r) { return group(r) ? kindCaption(group(r)->kind) : std::string(); }},
        {.field = {},
         .caption = QStringLiteral("Группа"),
         .width = 160,
         .editable = false,
         .text = [group](const db::Record& r) { return group(r) ? group(r)->name : std::string(); }},
        {.field = {},
         .caption = QStringLiteral("Наименование\n- - - - -\n1"),
         .width = 300,
         .editable = false,
         .text = [book](const db::Record& r) { return book(r) ? book(r)->name : std::string(); }},
        {.field = {},
         .caption = QStringLiteral("Код рядка\n- - - - -\n2"),
         .width = 60,
         .editable = false,
         .text =
             [book](const db::Record& r) { return book(r) ? std::to_string(book(r)->nstr) : std::string(); }},
        {.field = "beg",
         .caption = QStringLiteral("На початок звітного року\n- - - - -\n3"),
         .width = 130,
         .title = "На початок звітного року"},
        {.field = "endr",
         .caption = QStringLiteral("На кінець звітного періоду (року)\n- - - - -\n4"),
         .width = 130,
         .title = "На кінець звітного періоду (року)"},
    };
}

}  // namespace

BalanceGridModel::BalanceGridModel(BalanceForm& form, QObject* parent)
    : RowGridModel(
          form.table(), columnsOf(form), [&form] { return form.rows(); }, parent),
      form_(form) {
    setOptions({.cells = framework::kReportCells, .numberedRows = false});
    reload();
}

// Other roles, and a background asked for an index without a row, go to the base.
QVariant BalanceGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::BackgroundRole) {
        if (const db::Record* row = rowAt(index.row())) {
            switch (form_.paintOf(*row)) {
                case RowPaint::Group:
                    return QColor(126, 190, 190);
                case RowPaint::Liability:
                    return QColor(233, 233, 233);
                case RowPaint::Plain:
                    return QColor(Qt::white);
            }
        }
    }
    return RowGridModel::data(index, role);
}

Qt::ItemFlags BalanceGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = RowGridModel::flags(index);
    const db::Record* row = rowAt(index.row());
    // The column is recognised by its field name, not its position, so the lock survives a
    // reordering of the columns. endr keeps the base flags on group rows.
    if (row != nullptr && column(index.column()).field == "beg" && form_.paintOf(*row) == RowPaint::Group)
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

}  // namespace pelt::reports::balance::ui
