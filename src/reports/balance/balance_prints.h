#pragma once
// The data of the balance prints: the balance itself (balance, balanceM, balance_2), its off-balance
// sheet (obor13_2, obor13_22) from the in-memory table bbb, and the listings of the subordinates and of
// the KPKs (a_balance).
#include <array>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/report/form_declaration.h"
#include "reports/balance/balance_form.h"
#include "reports/balance/balance_merge.h"

namespace pelt::reports::balance {

// The fields of bbb in their order; 690 and 750 always hold 0.
inline constexpr std::array<int, 31> kSheetRows = {490, 500, 510, 520, 530, 540, 550, 560, 570, 571, 572,
                                                   580, 590, 600, 610, 620, 640, 630, 650, 660, 670, 680,
                                                   690, 700, 710, 720, 730, 740, 750, 760, 770};

// "Звіт": layout balance (kind 1, rows up to 480) or balance_2 (kind 2, every row); only rows whose book
// row has a group. `layout` replaces the name (the launcher's balanceM).
print::PrintJob balancePrintJob(const BalanceForm& form, std::string_view layout = {});
// Form 1 over its stored table as a declaration, for a print of the table that heads its amounts as the
// form's grid does.
const framework::report::FormDeclaration& balanceDeclaration();
// bbb: the one row of the sheet's values from the report's endr.
print::PrintTable sheetTable(const BalanceForm& form);
// obor13_2 over bbb.
print::PrintJob sheetPrintJob(const BalanceForm& form);

// "СводСтр": a row per subordinate's row whose own book gives it a number; `keepEmpty` false drops the
// rows whose three amounts are each 0 or -1.
print::PrintJob subordinatesListingJob(const BalanceForm& form,
                                       const std::vector<SubordinateBalance>& subordinates,
                                       std::string_view typeName, bool keepEmpty);
// "СводКпк": the rows of the kind and date of every KPK above 0 that the KPK book holds; `keepEmpty` false
// drops the rows whose three amounts are all 0.
print::PrintJob kpkListingJob(const BalanceForm& form, const db::Table& kpkBook, std::string_view typeName,
                              bool keepEmpty);

// The launcher's print of the budget balance: the balance (layout balance for 31 December, balanceM for
// any other date) and then the breakdown of the off-balance accounts with the sheet bbb (obor13_22).
struct LauncherPrint {
    print::PrintJob balance, breakdown;
    bool breakdownEmpty = true;  // the breakdown has no rows: the user is told, the print goes on
};
LauncherPrint do_rep_bal(const BalanceForm& form, const db::Table& pbalance);

class PozaForm;

// The breakdown's print through poza_balance: its rows in ascending number with f4 holding the closing
// balance f4r, the day and year right-aligned in ten characters, the month's name in the nominative and
// the largest row number.
print::PrintJob pozaPrintJob(const PozaForm& form);
// "Січень" ... "Грудень" for 1 to 12.
std::string nominativeMonth(int month);

}  // namespace pelt::reports::balance
