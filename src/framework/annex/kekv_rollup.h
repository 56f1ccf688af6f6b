#pragma once
// The KEKV roll-up of the annexes kept by programme and KEKV (33, 27, 15): each programme's codes summed into
// their parent codes through four levels, the codes that reach 0 and the KEKV-0 row making one programme
// total (KEKV 9999), a grand total over the programme totals and the row numbers KPK x 1000 + KEKV.
// The sums are plain: every cell as it stands.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::framework::annex {

struct KekvRollUp {
    std::vector<std::string> amounts;
    std::string bank = {};         // a text field a created row takes from the last row it sums; empty: none
    bool totalNeedsCodes = false;  // a programme whose codes reach no parent 0 gets no total row
};

inline constexpr std::int64_t kTotalKekv = 9999;

// Two rows are one row when programme and KEKV agree: the row numbers KPK x 1000 + KEKV do not tell them
// apart (1101 / 3210 and 1102 / 2210 are both 1104210).
inline const std::vector<std::string> kProgrammeKekv = {"kpk", "kekv"};

// For each programme of the report with a row other than its total rows, in ascending code: at the levels
// 10, 100, 1000 and 10000 the rows whose code is a multiple of a tenth of the level but not of the level
// are summed by parent code (code / level x level); a parent other than 0 replaces the programme's rows
// of that code by one row of the sums, without a name. The groups of parent 0 and the KEKV-0 rows make
// the programme total, written into the programme's first total row, or inserted as
// "Разом за програмою " + code + ": ". The caller holds the transaction.
void rollUpProgrammes(db::Table& table, const framework::report::ReportCondition& report,
                      const KekvRollUp& rollUp);

// Inserts the grand-total row: KPK 0, KEKV 9999, `name`, the sums of every total row of the report and of
// every row of a programme without a total row (a KEKV-0 debt of no programme), so that it sums every
// entered row; the bank of the last row summed.
void insertGrandTotal(db::Table& table, const framework::report::ReportCondition& report,
                      const KekvRollUp& rollUp, const std::string& name);

// Every row of the report numbered KPK x 1000 + KEKV; a row of KPK 0 `zeroKpkBase` + KEKV.
// Type 3: the report's rows replaced by the sums of the date's rows of types 1 and 2 by KEKV and programme
// (`amounts`), each numbered as the last of its rows by row number, without a name.
void combineFundTypes(db::Table& table, const framework::report::ReportCondition& report,
                      const text::Date& date, const std::vector<std::string>& amounts);

// The rows of KPK 0 (typed without a programme, or a grand total) become the whole institution's -1.
void wholeInstitution(db::Table& table, const framework::report::ReportCondition& report);

void renumberByProgramme(db::Table& table, const framework::report::ReportCondition& report,
                         std::int64_t zeroKpkBase);

}  // namespace pelt::framework::annex
