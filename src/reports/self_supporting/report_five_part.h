#pragma once
// Parts 1 and 2 of annual report No. 5: the rows of one header (its key, date and KPK) listed from the
// part's row book, totalled into the row of the highest number, summed over every KPK of the date and
// merged with the direct subordinates' rows of the same date and KPK whatever their header.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/consolidation/consolidating_report_form.h"

namespace pelt::reports::self_supporting {

struct ReportFivePartDecl {
    std::string formName;  // the window's and the print layout's ("g1", "g2") by `layout`
    std::string table;
    std::string book;
    std::string caption;
    std::string layout;
    std::vector<std::string> amounts;  // in column order, the first printed as column 3
    // The grid's header of each amount, in the same order; a second line under "\n". Empty: none given.
    std::vector<std::string> headers = {};
    bool totals = true;  // the highest row takes the others' sums
    // The print table's rows: up to `printThrough` and those listed in `printedAlso`.
    std::int64_t printThrough = 0;
    std::vector<std::int64_t> printedAlso;
    // The single values s<row> of the print: the last amount of each of these rows.
    std::vector<std::int64_t> singles;
    // The columns the totals and the all-KPK sum write; empty: every amount.
    std::vector<std::string> totalAmounts = {};
    std::vector<std::string> allKpkAmounts = {};
    // The row types whose code and name the listed rows copy (tp, tpname); empty: none.
    std::string typeBook = {};
};

// Part 5: typed rows of one amount, no totals.
const ReportFivePartDecl& reportFivePartFive();

const ReportFivePartDecl& reportFivePartOne();
const ReportFivePartDecl& reportFivePartTwo();
// col<first> to col<last>.
std::vector<std::string> colColumns(int first, int last);
const std::vector<std::string>& partAmounts(const ReportFivePartDecl& decl);

// The part's rows of one header.
struct PartIdentity {
    std::string header;
    framework::report::ReportIdentity report;  // its date and KPK; the rows carry report type 2
};

class ReportFivePartForm : public framework::consolidation::ConsolidatingReportForm {
public:
    // `book` and `types` (when the declaration names a type book) outlive the form.
    ReportFivePartForm(const ReportFivePartDecl& declaration, framework::report::ReportTables tables,
                       framework::report::ReportEnv env, const db::Table& book,
                       const db::Table* types = nullptr);

    const ReportFivePartDecl& declaration() const { return declaration_; }
    const std::string& header() const { return header_; }
    void open(const PartIdentity& id);

    // "Додати списком": the unmarked book rows whose number the report lacks, the first of a number;
    // the numbers `refused` are not added.
    int addList(const std::set<std::int64_t>& refused = {});
    // The sum of each column's positive cells of the other rows into the first row of the highest
    // number; a negative total cell keeps its value, a total of nothing positive is 0. A report of one
    // row has nothing to total.
    void DoSum() override;
    void DoSumOver(db::Table& table, const framework::report::ReportCondition& condition) override;
    void do_sum_for_all_kpk() override;
    void do_round(int decimals) override;
    void do_div_1000() override;
    // The report listed first when empty; each subordinate's first row of a number, of the date and KPK
    // whatever its header, merged into the report's row of that number (a cell crossed on either side
    // keeps the report's), then is_sum flipped; one transaction, nothing written when a subordinate
    // cannot be read.
    void do_sum_uorg(int op) override;

protected:
    std::vector<std::string> uorg_sum_fields() const override;
    const db::Table* uorg_row_names() const override { return &book_; }
    std::optional<framework::report::ReportCondition> uorg_condition() const override;
    // No totals after the merge; a subordinate's row of a number the report lacks is left out silently.
    UorgSteps uorg_steps() const override { return {.totals = false, .listsUnmatched = false}; }
    framework::consolidation::RowMerge do_uorg_sum_repl(const db::Layout& target,
                                                        const db::Layout& source) const override;

private:
    const ReportFivePartDecl& declaration_;
    const db::Table& book_;
    const db::Table* types_;
    std::string header_;
};

}  // namespace pelt::reports::self_supporting
