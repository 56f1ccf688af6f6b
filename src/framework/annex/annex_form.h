#pragma once
// An annex report form run from its declaration: the opening by filter kind, totals, column
// operations, seeds, the consolidation of its kind, the push-up and the row insertion variant.
#include <functional>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/cross_rule.h"
#include "framework/annex/list_consolidation.h"
#include "framework/consolidation/consolidating_report_form.h"

namespace pelt::framework::annex {

class AnnexForm;

// The report-form declaration an annex runs on: its form with the opening row mode and the carry-up of
// its push-up or of its merge.
report::FormDeclaration annexFormDeclaration(const AnnexDeclaration& annex);

// What the declaration cannot say; an empty hook does nothing.
struct AnnexHooks {
    std::function<void(AnnexForm&)> totals;  // after the declared totals
    // After the declared totals over any copy of the report: the open one and each ancestor's that the
    // push-up rebuilt.
    std::function<void(db::Table&, const report::ReportCondition&)> totalsOver;
    // "Коректувати" after the missing parent codes are in.
    std::function<void(AnnexForm&)> correct;
    // The subordinates added (op 0) or taken back in place of the declared consolidation; false when
    // nothing changed.
    std::function<bool(AnnexForm&, const consolidation::OrgTree&, int op)> consolidate;
    // "КПК+" in place of the row-number sum.
    std::function<void(AnnexForm&)> allKpk;
    // The last opening step.
    std::function<void(AnnexForm&)> opened;
};

class AnnexForm : public consolidation::ConsolidatingReportForm {
public:
    AnnexForm(AnnexDeclaration declaration, AnnexHooks hooks, report::ReportTables tables,
              report::ReportEnv env);

    const AnnexDeclaration& annex() const { return annex_; }
    // Shows the end message of `result`, naming the subordinates' rows it left out (nothing when there are
    // none), and gives whether it changed the report: what a consolidate hook answers.
    static bool shownOutcome(const consolidation::ConsolidationResult& result);
    CrossRule crossRule() const { return {.crosses = !annex_.minusOneIsAmount}; }

    // The opening steps with (report date, KPK, report type, budget kind, period kind).
    void open(const report::ReportIdentity& id);

    void DoSum() override;
    void DoSumOver(db::Table& table, const report::ReportCondition& condition) override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    void set_null() override;
    void do_sum_uorg(int op) override;
    // "КПК+": the programmes' reports of the date summed row by row into the all-programme report,
    // seeded first when it is empty.
    void do_sum_for_all_kpk() override;
    void DoCorrect() override;
    void do_sum_org_all() override;

    // "Додати одну" by the declared variant; the picker variant inserts what was picked. True when a
    // row was inserted.
    bool insertRow(const report::RowPick& pick = {});
    // The declared seed rows the report lacks, then the cross marks.
    void seed();
    // "Видалити один запис": the report does not count as changed by it.
    bool deleteOneRow(std::int64_t recno);
    // The delete-all button; the seeds come back where the annex says so.
    bool deleteAllRows();
    // The delete-all button has been pressed, whatever the answer: the only change the push-up follows.
    bool deleteAllPressed() const { return deleteAllPressed_; }

protected:
    consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                             const db::Layout& source) const override;
    std::vector<std::string> uorg_sum_fields() const override { return annex_.form.mergeFields; }

private:
    bool isList() const;
    ListAppend listAppend() const;
    void mergeSubordinates(int op);
    void mergeIntoEveryRow(int op);
    void listSubordinates(int op);

    AnnexDeclaration annex_;
    AnnexHooks hooks_;
    bool totalsHeld_ = false;
    bool deleteAllPressed_ = false;
};

}  // namespace pelt::framework::annex
