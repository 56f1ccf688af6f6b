#pragma once
// Parts 3 and 4 of annual report No. 5 for one header: five pages, each the rows of its own table from
// its own book. Some pages total into their highest row. A row number stands once on a page and on no
// other page.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/report_host.h"
#include "reports/self_supporting/report_five_part.h"

namespace pelt::reports::self_supporting {

inline constexpr std::size_t kPartPages = 5;

struct PagedPartDecl {
    std::string formName;
    std::string caption;
    std::string layout;
    std::string fieldSeparator;  // between a print field's column and row number: "r10", "col1_10"
    std::array<ReportFivePartDecl, kPartPages> pages;
};

// Part 3: capital investments, financial investments, income and expenses, cash, other rows.
const PagedPartDecl& reportFiveThirdPart();
// Part 4: provisions, inventories, receivables, shortages and losses, other rows.
const PagedPartDecl& reportFiveFourthPart();

class ReportFivePages {
public:
    // Throws framework::report::ReportOpenError when a database or a table is missing.
    ReportFivePages(const PagedPartDecl& declaration, const PartIdentity& id,
                    framework::report::ReportEnv env, framework::report::ReportPlaces places);

    const PagedPartDecl& declaration() const { return declaration_; }
    ReportFivePages(const ReportFivePages&) = delete;
    ReportFivePages& operator=(const ReportFivePages&) = delete;

    ReportFivePartForm& page(std::size_t index) { return *pages_.at(index); }
    framework::report::ReportHost& host() { return host_; }
    bool l_uorg_sum() { return page(0).l_uorg_sum; }
    bool l_sum_for_all_kpk() { return page(0).identity().nkpk == -1; }

    // The page's book rows it lacks; a number another page of the header holds is refused and listed in
    // one message. Gives how many were added.
    int addList(std::size_t index);
    void DoSum();
    // Every empty page listed first; a page still empty stops it; then page by page.
    void doSumUorg(int op);
    void doSumForAllKpk();

    // The print: "tmp", one record with, per page and row, a field of each amount named by the column
    // and the row number, then is_sum of page 1's first row; "lines", the same cells one a line
    // with their page, row and name, for the layout's table.
    print::PrintJob printJob(print::PrintRequisites requisites);

private:
    const PagedPartDecl& declaration_;
    framework::report::ReportHost host_;
    std::deque<db::Table> tables_, books_;  // the pages after the first, the books
    std::array<std::unique_ptr<ReportFivePartForm>, kPartPages> pages_;
};

}  // namespace pelt::reports::self_supporting
