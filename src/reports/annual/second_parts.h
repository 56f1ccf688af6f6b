#pragma once
// The second parts of Forms 5 and 6 in windows of their own (d_14y_2, d_15y_2): the part-2 table is the
// report, the part-1 table is only read by the totalling; no treasury file and no check on closing.
#include <filesystem>

#include "framework/formula/run.h"
#include "framework/report/report_condition.h"
#include "reports/annual/annual_form.h"
#include "reports/annual/form5_import.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm5SecondPartName = "d_14y_2";
inline constexpr std::string_view kForm6SecondPartName = "d_15y_2";

// Form 5: "s" of a part-1 row reads its closing amount sum_e (0 for a formula row), "s" of a part-2 row
// its sum (0 for a formula row); two passes over part 2 write `formula2` into sum; the all-types sums of
// part 2 for type 3. One transaction.
framework::formula::RunResult form5SecondPartTotals(db::Table& second,
                                                    const framework::report::ReportCondition& shown,
                                                    const db::Table& adiTp,
                                                    const framework::report::ReportIdentity& id);
// Form 6: "s" of a part-1 row reads its closing remainder zal_e, formula row or not; one pass over part 2.
framework::formula::RunResult form6SecondPartTotals(db::Table& second,
                                                    const framework::report::ReportCondition& shown,
                                                    const db::Table& adiTp,
                                                    const framework::report::ReportIdentity& id);

// Form 5's part-2 import: the postings file `balans` checked, then every row with a posting formula
// valued over its postings of `year`, in one transaction; the rows without one keep their amounts.
std::variant<Form5ImportResult, framework::imports::ImportStop> importForm5SecondPart(
    db::Table& second, const framework::report::ReportCondition& shown, int year,
    const std::filesystem::path& vuzIni);

// Book rows above 500 listed, formulas taken from row 220; the posting import.
AnnualFormDecl form5SecondPart();
// Book rows above 100 listed, formulas taken from row 141.
AnnualFormDecl form6SecondPart();

}  // namespace pelt::reports::annual
