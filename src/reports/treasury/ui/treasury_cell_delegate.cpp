/*
 * Applies the cell rules to the report grid: whether a cell opens for editing, whether typed text
 * is stored, and how it is painted. createEditor(), setModelData() and evaluate() all go through
 * judge(), which passes the row's keys and the cross state to evaluateCell(). enter() has to run
 * when a cell gets the focus, because judge() may use the cross state remembered there.
 * setModelData() and leave() share storedLeave_, so one departure from an edited cell is judged
 * once.
 */
#include "reports/treasury/ui/treasury_cell_delegate.h"

#include <QColor>
#include <QLineEdit>

#include "framework/report/cell_text.h"
#include "framework/report/cells.h"

namespace pelt::reports::treasury::ui {
namespace {

const QColor kBoldRow(233, 233, 233);

}  // namespace

TreasuryCellDelegate::TreasuryCellDelegate(TreasuryForm& form, framework::report::ui::ReportGridModel& model,
                                           QObject* parent)
    : QStyledItemDelegate(parent), form_(form), model_(model) {}

bool TreasuryCellDelegate::crossedInModel(const QModelIndex& index) const {
    const db::Record* r = model_.recordAt(index.row());
    return r != nullptr && framework::report::isCrossCell((*r)[model_.column(index.column()).field]);
}

void TreasuryCellDelegate::enter(const QModelIndex& index) {
    // An invalid index keeps the state remembered for the previous cell.
    if (index.isValid()) crossedOnEnter_ = crossedInModel(index);
}

CellVerdict TreasuryCellDelegate::judge(const QModelIndex& index, CellEvent event, bool crossedNow) const {
    const db::Record* r = model_.recordAt(index.row());
    // A row without a record gets the default verdict, and the form's changed mark stays as it
    // was.
    if (r == nullptr) return {};
    const TreasuryKind kind = form_.kind();
    const GridRowKeys keys{.kekv = framework::report::wholeOf((*r)["kekv"]),
                           .nstr = framework::report::wholeOf((*r)["nstr"])};
    // For kinds tested on entry, a cross typed or erased during the edit doesn't alter the
    // verdict; the others use the state the caller passes, from the model or from the typed text.
    const bool crossed = crossTestOnEnter(kind) ? crossedOnEnter_ : crossedNow;
    const CellVerdict verdict = evaluateCell(kind, model_.column(index.column()).field, keys, crossed, event);
    if (verdict.marksSaved) form_.is_save = true;
    return verdict;
}

CellVerdict TreasuryCellDelegate::evaluate(const QModelIndex& index, CellEvent event) const {
    const CellVerdict verdict = judge(index, event, crossedInModel(index));
    if (verdict.totals) emit totalsRequested();
    return verdict;
}

void TreasuryCellDelegate::leave(const QModelIndex& index) {
    // The mark is used up by one leave of the same cell, so the next leave without an edit is
    // judged again. A leave of another cell is judged at once.
    if (storedLeave_.isValid() && storedLeave_ == index) {
        storedLeave_ = QPersistentModelIndex();
        return;
    }
    evaluate(index, CellEvent::Leave);
}

QWidget* TreasuryCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const {
    if (!judge(index, CellEvent::KeyPress, crossedInModel(index)).open) return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // An amount is typed where it is shown.
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && alignment.isValid())
        line->setAlignment(Qt::Alignment(alignment.toInt()));
    return editor;
}

void TreasuryCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const db::FieldDecl& field = form_.table().decl().field(model_.column(index.column()).field);
    bool typedCross = false;
    if (line != nullptr) {
        // The typed text isn't in the model yet, so the cross is looked for in the text itself;
        // text that doesn't parse counts as not crossed.
        const auto typed = framework::report::parseCellText(field, line->text().toStdString());
        typedCross = typed && framework::report::isCrossCell(*typed);
    }
    const CellVerdict verdict = judge(index, CellEvent::Leave, typedCross);
    // Set even when the verdict stores nothing, since the Leave rule has already been judged here.
    storedLeave_ = index;
    if (verdict.stores) QStyledItemDelegate::setModelData(editor, model, index);
    // Emitted after the store, so that whoever totals the report finds the new value in the model.
    if (verdict.totals) emit totalsRequested();
}

void TreasuryCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const db::Record* r = model_.recordAt(index.row());
    if (r == nullptr) return;
    if (model_.column(index.column()).field == "kekv") {
        const std::int64_t kekv = framework::report::wholeOf((*r)["kekv"]);
        if (kekvShownAsX(form_.kind(), kekv)) {
            // Only the painted text changes; the record keeps its number, which judge() goes on
            // reading.
            option->text = QStringLiteral("X");
            option->displayAlignment = Qt::AlignCenter;
        }
    }
    if ((*r)["lbold"].logical()) option->backgroundBrush = kBoldRow;
}

}  // namespace pelt::reports::treasury::ui
