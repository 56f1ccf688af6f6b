#pragma once
// The cells of a report grid by the form's cell rule: which cell accepts typing at a click, a key press
// or when it is left, what is stored, the changed mark, the KEKV shown as "X" and the bold rows painted
// grey.
#include <QStyledItemDelegate>

#include "framework/report/cell_rule.h"
#include "framework/report/report_form.h"
#include "framework/report/ui/report_grid_model.h"

namespace pelt::framework::report::ui {

class ReportCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    ReportCellDelegate(ReportForm& form, ReportGridModel& model, CellRule rule, QObject* parent = nullptr);

    const CellRule& rule() const { return rule_; }

    // The cell received the focus: with the rule's crossTestOnEnter it remembers whether it held the
    // cross mark.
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
    // The rule asks for the report's totals.
    void totalsRequested() const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CellVerdict judge(const QModelIndex& index, CellEvent event, bool crossedNow) const;
    bool crossedInModel(const QModelIndex& index) const;

    ReportForm& form_;
    ReportGridModel& model_;
    CellRule rule_;
    bool crossedOnEnter_ = false;
    mutable QPersistentModelIndex storedLeave_;
};

}  // namespace pelt::framework::report::ui
