/*
 * Shows one link's expression as a list of operands and signs, with the property values of the
 * current row in a second list, and edits it through the metadata session. An edit is written to
 * the metadata first; refresh_grd1 then reads the rows again and ends in refresh_grd2 for the
 * values. The list and rows_ share indexes, so a list row number leads to the stored row's id.
 * Choices come through the replaceable pickers, whose -1 ends an edit before anything is written.
 */
#include "schema/admin/ui/expression_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "schema/admin/ui/metadata_dialogs.h"
#include "shell/core/messages.h"

namespace pelt::schema::admin::ui {

namespace {

QTableWidget* readOnlyList(const QStringList& columns, QWidget* parent) {
    auto* list = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    list->setHorizontalHeaderLabels(columns);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    return list;
}

}  // namespace

// The lambdas keep the bare `parent` pointer, so the widget must outlive the pickers. SysEx1Window
// passes itself and holds the result as a member, which keeps this true.
ExpressionPickers dialogPickers(QWidget* parent) {
    return {
        .chooseForm = [parent](const ReportMetadata& meta) { return sys_sel_frm(meta, parent); },
        .chooseColumn = [parent](const ReportMetadata& meta,
                                 std::int64_t form) { return sys_sel_fld(meta, form, parent); },
        .typeValues = [parent](std::vector<PropertyValue>& values) { return sys_sel_prop(values, parent); },
        .askOrder = [parent](std::int64_t ord) { return sys_get_ordnum(ord, parent); }};
}

SysEx1Window::SysEx1Window(MetadataSession session, std::int64_t link, QWidget* parent)
    : vqform(parent), session_(std::move(session)), link_(link), pickers_(dialogPickers(this)) {
    setWindowTitle("Выражение 1");
    const auto text = session_.metadata->linkText(link);
    // A number without a stored link leaves the expression empty and the five editing buttons
    // disabled. It must be set before the buttons are made, because the helper below reads it.
    found_ = text.has_value();
    linkText_ = new QLabel(framework::qText(text.value_or("")), this);
    list_ = readOnlyList({"Порядок", "Форма ", "Столбец", "Знак"}, this);
    values_ = readOnlyList({"Свойство", "Значение"}, this);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, auto slot) {
        auto* b = new QPushButton(caption, this);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, slot);
        b->setEnabled(found_);
    };
    button("+", [this] { addSign('+'); });
    button("-", [this] { addSign('-'); });
    button("Добавить", [this] { addOperand(); });
    button("Изменить", [this] { changeOrder(); });
    button("Удалить", [this] { removeCurrent(); });
    auto* apply = new QPushButton("Применить", this);
    auto* cancel = new QPushButton("Отмена", this);
    buttons->addWidget(apply);
    buttons->addWidget(cancel);
    // Both buttons just hide the window: each edit is stored when it is made, so nothing is left
    // here to apply or take back.
    connect(apply, &QPushButton::clicked, this, &QWidget::hide);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(linkText_);
    layout->addWidget(list_);
    layout->addWidget(values_);
    layout->addLayout(buttons);

    connect(list_, &QTableWidget::currentCellChanged, this, [this] { refresh_grd2(); });
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
        if (column == 0) changeOrder();
    });
    // Comes last because it fills both lists, which must exist by now.
    refresh_grd1();
}

// The pointer leads into rows_ and is dead once refresh_grd1 replaces that vector. The upper bound
// matters during a refresh, when rows_ may already be shorter than the list; the lower one covers
// a list with no current row, which gives -1.
const ExpressionRow* SysEx1Window::currentRow() const {
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

void SysEx1Window::refresh_grd1() {
    // Taken before rows_ is replaced, since currentRow points into the old vector.
    const std::int64_t keep = currentRow() ? currentRow()->id : 0;
    rows_ = found_ ? session_.metadata->expression(link_) : std::vector<ExpressionRow>{};
    list_->setRowCount(static_cast<int>(rows_.size()));
    // The first row is the fallback when the kept id is gone. With ids 7, 9, 12 and 9 current,
    // moving 9 to the end makes current 2; removing it leaves current 0.
    int current = rows_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const ExpressionRow& row = rows_[i];
        const QStringList cells{QString::number(row.ord), framework::qText(row.form),
                                framework::qText(row.column), framework::qText(row.sign)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // QColor built from a QRgb ignores the alpha byte, so the six-digit sign colour is
            // still opaque.
            item->setBackground(row.isSign ? QColor(kSignRowColour) : QColor(Qt::white));
            list_->setItem(static_cast<int>(i), column, item);
        }
        if (row.id == keep) current = static_cast<int>(i);
    }
    if (current >= 0) list_->setCurrentCell(current, 0);
    // Called directly because setCurrentCell emits nothing when the cell stays the same. After the
    // first row is removed, cell 0 may be current again but stand for another operand; an empty
    // list needs its old values cleared too.
    refresh_grd2();
}

void SysEx1Window::refresh_grd2() {
    const ExpressionRow* row = currentRow();
    const auto values = row ? session_.metadata->operandValues(row->id) : std::vector<NamedValue>{};
    values_->setRowCount(static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        values_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(framework::qText(values[i].property)));
        values_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(framework::qText(values[i].value)));
    }
}

void SysEx1Window::addSign(char sign) {
    session_.metadata->addSign(link_, sign);
    refresh_grd1();
    // Overrides the row refresh_grd1 went back to and moves to the end of the list.
    list_->setCurrentCell(list_->rowCount() - 1, 0);
    list_->setFocus();
}

// The order of the questions is fixed: the column list depends on the form, and so do the
// properties. Nothing is stored until all three are answered, so a cancel at any step leaves the
// expression as it was.
void SysEx1Window::addOperand() {
    ReportMetadata& meta = *session_.metadata;
    const std::int64_t form = pickers_.chooseForm(meta);
    if (form == -1) return;
    const std::int64_t column = pickers_.chooseColumn(meta, form);
    if (column == -1) return;
    std::vector<PropertyValue> properties = meta.propertiesOf(form);
    // Fills the values in place. It is asked even when the form has no property fields, and must
    // be confirmed then as well.
    if (pickers_.typeValues(properties) == -1) return;
    meta.addOperand(link_, form, column, properties);
    refresh_grd1();
}

void SysEx1Window::changeOrder() {
    const ExpressionRow* row = currentRow();
    if (!row) return;
    const std::int64_t ord = pickers_.askOrder(row->ord);
    if (ord == -1) return;
    session_.metadata->setOrder(row->id, ord);
    refresh_grd1();
}

void SysEx1Window::removeCurrent() {
    const ExpressionRow* row = currentRow();
    // Without a current row the question is not even shown.
    if (!row || !shell::messages().ask("Удаление", "Удалить?")) return;
    session_.metadata->removeExpressionRow(row->id);
    refresh_grd1();
}

SysEx2Window::SysEx2Window(std::int64_t link, QWidget* parent) : vqform(parent), link_(link) {
    setWindowTitle("Выражение 2");
}

}  // namespace pelt::schema::admin::ui
