/*
 * Puts the grid's cell events to the form's cell rule through judge, which gathers the row's keys
 * and the cross state and sets the form's changed mark. createEditor asks it before an edit opens,
 * setModelData when an edited cell is left, and evaluate for clicks and for leaves without an
 * edit. crossedOnEnter_ is set by enter and read by later judgements, while storedLeave_ passes
 * from setModelData to leave so that an edited cell is judged once.
 */
#include "framework/report/ui/report_cell_delegate.h"

#include <QColor>
#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "framework/report/cell_text.h"
#include "framework/report/cells.h"

namespace pelt::framework::report::ui {
namespace {

const QColor kBoldRow(233, 233, 233);

}  // namespace

ReportCellDelegate::ReportCellDelegate(ReportForm& form, ReportGridModel& model, CellRule rule,
                                       QObject* parent)
    : QStyledItemDelegate(parent), form_(form), model_(model), rule_(std::move(rule)) {}

bool ReportCellDelegate::crossedInModel(const QModelIndex& index) const {
    const db::Record* r = model_.recordAt(index.row());
    return r != nullptr && isCrossCell((*r)[model_.column(index.column()).field]);
}

void ReportCellDelegate::enter(const QModelIndex& index) {
    if (index.isValid()) crossedOnEnter_ = crossedInModel(index);
}

CellVerdict ReportCellDelegate::judge(const QModelIndex& index, CellEvent event, bool crossedNow) const {
    const db::Record* r = model_.recordAt(index.row());
    if (r == nullptr) return {};
    const GridRowKeys keys{.kekv = wholeOf((*r)["kekv"]), .nstr = wholeOf((*r)["nstr"])};
    const std::string& field = model_.column(index.column()).field;
    // The cross state remembered at entering decides, except in the columns of
    // crossTestNowColumns, which go by the state at the event itself.
    const bool onEnter = rule_.crossTestOnEnter && std::ranges::find(rule_.crossTestNowColumns, field) ==
                                                       rule_.crossTestNowColumns.end();
    const bool crossed = onEnter ? crossedOnEnter_ : crossedNow;
    const CellVerdict verdict = rule_.evaluate(field, keys, crossed, event);
    if (verdict.marksSaved) form_.is_save = true;
    return verdict;
}

CellVerdict ReportCellDelegate::evaluate(const QModelIndex& index, CellEvent event) const {
    const CellVerdict verdict = judge(index, event, crossedInModel(index));
    if (verdict.totals) emit totalsRequested();
    return verdict;
}

void ReportCellDelegate::leave(const QModelIndex& index) {
    if (storedLeave_.isValid() && storedLeave_ == index) {
        // Used up at the first match, so a later leave of the same cell without an edit is judged
        // again.
        storedLeave_ = QPersistentModelIndex();
        return;
    }
    evaluate(index, CellEvent::Leave);
}

QWidget* ReportCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    // Calls judge rather than evaluate: a key press can set the changed mark here but asks for no
    // totals.
    if (!judge(index, CellEvent::KeyPress, crossedInModel(index)).open) return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // An amount is typed where it is shown.
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && alignment.isValid())
        line->setAlignment(Qt::Alignment(alignment.toInt()));
    return editor;
}

void ReportCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const db::FieldDecl& field = form_.table().decl().field(model_.column(index.column()).field);
    bool typedCross = false;
    if (line != nullptr) {
        const auto typed = parseCellText(field, line->text().toStdString());
        // Text that does not parse counts as no cross.
        typedCross = typed && isCrossCell(*typed);
    }
    // The rule is given the typed value, as the model still holds the old one at this point.
    const CellVerdict verdict = judge(index, CellEvent::Leave, typedCross);
    // Set whether or not the verdict stores the value, since the leave has been judged here either
    // way.
    storedLeave_ = index;
    if (verdict.stores) QStyledItemDelegate::setModelData(editor, model, index);
    if (verdict.totals) emit totalsRequested();
}

void ReportCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const db::Record* r = model_.recordAt(index.row());
    if (r == nullptr) return;
    if (model_.column(index.column()).field == "kekv") {
        // Only the drawn text changes; the record keeps its code.
        if (rule_.kekvShownAsX(wholeOf((*r)["kekv"]))) {
            option->text = QStringLiteral("X");
            option->displayAlignment = Qt::AlignCenter;
        }
    }
    if ((*r)["lbold"].logical()) option->backgroundBrush = kBoldRow;
}

}  // namespace pelt::framework::report::ui
