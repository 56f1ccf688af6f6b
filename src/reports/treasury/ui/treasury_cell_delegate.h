#pragma once
// The cells of a treasury report grid: which cell accepts typing at a click, a key press or when it
// is left, what is stored, the changed mark, the KEKV shown as "X" and the bold rows painted grey.
#include <QStyledItemDelegate>

#include "framework/report/ui/report_grid_model.h"
#include "reports/treasury/treasury_form.h"
#include "reports/treasury/ui/cell_rules.h"

namespace pelt::reports::treasury::ui {

class TreasuryCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    TreasuryCellDelegate(TreasuryForm& form, framework::report::ui::ReportGridModel& model,
                         QObject* parent = nullptr);

    // The cell received the focus: Forms 2 and 4-1 remember whether it held the cross mark.
    void enter(const QModelIndex& index);
    // Evaluates the rule of the cell at a click or at a leave without an editor (nothing typed);
    // sets the changed mark when the rule says so.
    CellVerdict evaluate(const QModelIndex& index, CellEvent event) const;

    // The cell lost the focus; a leave that an edit has just stored is not evaluated twice.
    void leave(const QModelIndex& index);

    // A cell that the rule finds closed gets no editor: the key or click that would start the edit is
    // refused.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The leave of an edited cell: stores the typed value when the cell is open at that moment.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // Leaving the row-code column of Form 2 in currency totals the report.
    void totalsRequested() const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CellVerdict judge(const QModelIndex& index, CellEvent event, bool crossedNow) const;
    bool crossedInModel(const QModelIndex& index) const;

    TreasuryForm& form_;
    framework::report::ui::ReportGridModel& model_;
    bool crossedOnEnter_ = false;
    mutable QPersistentModelIndex storedLeave_;
};

}  // namespace pelt::reports::treasury::ui
