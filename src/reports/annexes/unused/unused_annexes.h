#pragma once
// The annexes that have left the reporting set, opened from the "Невживані звіти" submenus.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/annex/annex_declaration.h"
#include "framework/annex/annex_form.h"
#include "framework/print/print_job.h"
#include "framework/report/report_condition.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "schema/report_schema.h"

namespace pelt::reports::annexes::unused {

// Their report tables.
void addUnusedAnnexTables(schema::ReportSchema& schema);

// Annex 19 (form dov_21): the reasons for overdue payables, a list of ten rows by num added with
// "Додати списком", merged and carried up by num; the total row (num 11, row 9999) is rows 1 and 4.
framework::annex::AnnexDeclaration payablesReasons();
framework::annex::AnnexHooks payablesReasonsHooks();

// Annex 18 (form dov_20): the reasons for overdue receivables, eight rows by num added with
// "Додати списком"; row 6 totals rows 1 to 5; merged by num and programme, "КПК+" by num.
framework::annex::AnnexDeclaration receivablesReasons();
framework::annex::AnnexHooks receivablesReasonsHooks();

// Annex 47 (form d_47): credits granted and returned, ten rows by year added with "Додати списком",
// no totals; merged by row number, "КПК+" over every programme of the date and type.
framework::annex::AnnexDeclaration credits();
framework::annex::AnnexHooks creditsHooks();
// The form print with the basis of the credits, trimmed, as _pidstava of its values.
print::PrintJob withBasis(print::PrintJob job, std::string_view basis);

// Annex 15 (form dov_15): debts by bank institution, rows typed one by one for every programme of the
// date and type; its totals roll each programme's KEKV codes up; merged and carried up by row number, a
// row the report lacks appended. `year` heads the opening debt's column.
framework::annex::AnnexDeclaration bankDebts(int year);
framework::annex::AnnexHooks bankDebtsHooks();
// The row numbers of a row without programme (99999999999 + KEKV) and of the one-programme total.
inline constexpr std::int64_t kBankDebtsNoProgramme = 99'999'999'999;
inline constexpr std::int64_t kBankDebtsOneProgrammeTotal = 999'999'999'999'999'999;
// The totals in one transaction: the old total rows go; type 3 is the date's types 1 and 2 summed by KEKV
// and programme; any other type the KEKV roll-up by programme (a programme total only where its codes
// reach one, its KEKV-0 rows added), the grand total "Разом: " of every debt row, the row numbers
// programme x 1000 + KEKV and, where no programme has a total and the one programme's last row has no
// KEKV, a "Разом: " row of every debt row instead. Rows of programme 0 end as -1.
void bankDebtTotals(db::Table& table, const framework::report::ReportCondition& report,
                    std::int64_t reportType, const text::Date& date);

// Annex 43 (form d_43): the special fund by programme, two fixed rows of a date and type added with
// "Додати списком", no totals; merged by row number; closing rebuilds every ancestor's two rows from its
// children's.
framework::annex::AnnexDeclaration specialFund();

// Old annex 22 (frmdDod22, form_dod22): the reduction of the maintenance norms on the row book's lines of
// rad_dod22, row 7 their total; rounding and division leave the percentages alone. Old annex 23
// (frmdDod23, form_dod23): transfers for programmes, a row per programme chosen; no totals. Both merged by
// row number; no menu opens them.
framework::annex::AnnexDeclaration normsAnnex();
framework::annex::AnnexHooks normsAnnexHooks();
framework::annex::AnnexDeclaration programmeTransfers();
framework::annex::AnnexHooks programmeTransfersHooks();
// Row 7 takes, in each column whose cell there is not negative, the sum of the cells above 0 of the rows
// before it in row-number order, where that sum is above 0; one transaction. Nothing without row 7.
void totalRowSeven(db::Table& table, const framework::report::ReportCondition& report);

// The total row of a reason list: the old row numbered 9999 goes, a new one takes the sum of the rows
// whose num is in `summed`. One transaction.
void reasonTotal(db::Table& table, const framework::report::ReportCondition& report,
                 const std::vector<std::int64_t>& summed, std::int64_t totalNum, const std::string& name);

// An opening column of the report and the closing column of the year before it takes.
struct YearEndColumn {
    std::string opening, closing;
};

// The declarations are made for a period kind: the rows the carry-up seeds an ancestor with carry it.
// Annex 27/42 (form d_26 on dod_26_j): receivables and payables over the 28 regions, "Всього".
framework::annex::AnnexDeclaration annexByRegion(std::int64_t mk = 1);
// Annex 26/41 (form d_25): debts for budget funds over the 28 regions, "Усього" in oblast.
framework::annex::AnnexDeclaration budgetDebts(std::int64_t mk = 1);
// Annex 20/35 (form d_19_j on dod_19): general-fund receipts and use; zal_k = zal + nad - kas on every row.
framework::annex::AnnexDeclaration generalFund(std::int64_t mk = 1);
// Annex 21/36 (form dod_20): fees for services, "Всього"; zal = z_n - per + otr + nad - kas_u on every row.
framework::annex::AnnexDeclaration serviceFees(std::int64_t mk = 1);
// Annex 23/38 (form dod_22): other special-fund receipts; per_k not shown in the annual window.
framework::annex::AnnexDeclaration otherReceipts(std::int64_t mk = 1);
// Annex 25/40 (form d_24_j on dod_24): loans of international financial organisations, each figure in
// the loan's currency and in hryvnias; the checks of "Ув'язки".
framework::annex::AnnexDeclaration loans(std::int64_t mk = 1);
// Annex 24/39 (form dod_23): programmes; zal_k only on the rows of the window's period kind.
framework::annex::AnnexDeclaration programmes(std::int64_t mk = 1);
// Annex 24 (form d_7): deposit operations on five fixed rows of a date and type, no total row; the
// period kind is not used.
framework::annex::AnnexDeclaration deposits(std::int64_t mk = 1);

// The regional annexes with the columns "проставить на начало" fills (none: no such button).
struct RegionalAnnex {
    framework::annex::AnnexDeclaration (*declare)(std::int64_t mk);
    std::vector<YearEndColumn> yearEnd;
};
std::vector<RegionalAnnex> regionalAnnexes();

// "проставить на начало": the first row of the report with each row number takes, for each pair, the
// closing column of the row of that number in the report of the same KPK and type dated 31 December of
// the year before (any period kind; of two such rows the later in row order). Rows without a
// counterpart keep theirs. One transaction; gives the rows changed.
int takeYearEnd(db::Table& table, const framework::report::ReportCondition& report,
                const framework::report::ReportIdentity& id, std::span<const YearEndColumn> columns);

}  // namespace pelt::reports::annexes::unused
