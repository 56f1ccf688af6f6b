#pragma once
// A report form run from its declaration whose consolidation hooks add the subordinates' reports into
// its own, carry the totals up the organisation tree and mark the parent's copy, for the organisation
// the application has open.
#include <functional>
#include <string>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/report/declared_form.h"

namespace pelt::framework::consolidation {

class ConsolidatingReportForm : public report::DeclaredReportForm {
public:
    ConsolidatingReportForm(report::FormDeclaration declaration, report::FormHooks hooks,
                            report::ReportTables tables, report::ReportEnv env);
    // A form that runs its operations itself: declared by the base form's flags alone.
    ConsolidatingReportForm(const report::ReportFormDecl& flags, report::ReportTables tables,
                            report::ReportEnv env);

    void do_sum_uorg(int op) override;
    void do_sum_org_all() override;
    void do_corr_for_x_parent() override;

    // Adds (op 0) or subtracts the direct subordinates of `tree` and re-totals; a subordinate that cannot
    // be read throws ConsolidationError naming it, with nothing written.
    void sumSubordinates(const OrgTree& tree, int op);
    // Adding (op 0) when the current organisation has subordinates but none of them holds the report: says
    // so and, where adding re-totals the report, re-totals its own rows; true then, and nothing else is to
    // be done. A subordinate that cannot be read throws ConsolidationError naming it.
    bool addsNoSubordinateReport(const OrgTree& tree, int op);
    // Runs `step` over the tree of the current organisation; a failure is shown and gives false.
    bool withTree(const std::function<void(const OrgTree&)>& step);
    // The end message of a consolidation that left subordinates' rows out (ConsolidationResult::message());
    // nothing when `text` is empty.
    static void showNotAdded(const std::string& text);

protected:
    // do_uorg_sum_repl for rows of these layouts: combines a subordinate's row into the report row it
    // belongs to (op 0 adds, any other value subtracts); by default rows of the same carry-up key are
    // one row and the columns of uorg_sum_fields merge by the declared rule.
    virtual RowMerge do_uorg_sum_repl(const db::Layout& target, const db::Layout& source) const;
    // The fields of the subordinates' rows do_uorg_sum_repl reads besides the key (the declared merge
    // list, or every amount column without one); only these are read. Empty: every field.
    virtual std::vector<std::string> uorg_sum_fields() const;
    // True when the form selects its rows by a condition of its own: the subordinates' replacement
    // pairs then apply.
    virtual bool uorg_with_pairs() const { return false; }
    // The rows read from the subordinates' copies; unset: those of the form's condition.
    virtual std::optional<report::ReportCondition> uorg_condition() const { return std::nullopt; }
    // Keys each database's rows by a book of that database; none: by the carry-up's key fields.
    virtual KeyHook uorg_row_keys() const { return {}; }
    // The book naming the report's rows by number (nstr, cname), which names the rows the carry-up makes;
    // none: the rows keep the name of the subordinate's row they are made for.
    virtual const db::Table* uorg_row_names() const { return nullptr; }
    // What adding or subtracting the subordinates does after the merge: re-total the report; show the
    // subordinates' rows no report row took (carrying up too).
    struct UorgSteps {
        bool totals = true;
        bool listsUnmatched = true;
    };
    virtual UorgSteps uorg_steps() const { return {}; }

private:
    // Runs `run` over the open report with the form's row hook and shows the rows it could not place.
    ConsolidationResult consolidate(
        const std::function<ConsolidationResult(OpenReport&, const RowHook&)>& run);
};

}  // namespace pelt::framework::consolidation
