#pragma once
// Annual Form 15 (shortages and thefts): one table form_dod2y of the rows zachto numbers in rad_dod2y,
// for all programmes; `sumr` entered or computed by the formulas of the book d_2y_spr.
#include <string_view>

#include "framework/formula/run.h"
#include "framework/report/form_declaration.h"
#include "reports/annual/annual_file.h"
#include "reports/annual/annual_form.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm15Name = "d_2y";
inline constexpr std::string_view kForm15Caption =
    "Форма №15 (про недостачі та крадіжки грошових коштів та матеріальних цінностей в бюджетних установах)";
inline constexpr std::string_view kForm15Book = "d_2y_spr";
inline constexpr std::string_view kForm15Table = "form_dod2y";

framework::report::FormDeclaration form15Declaration();

// The book's formulas copied, then `formula2` computes `sumr` in two passes by row number, a formula
// row's term starting at 0; for the all-types report (type 3) the sums of `sum` and `sumr` over the
// other types follow. One transaction; the rows not computed are listed in the result.
framework::formula::RunResult form15Totals(db::Table& report, const framework::report::ReportCondition& shown,
                                           const db::Table& book, const db::Table& adiTp,
                                           const framework::report::ReportIdentity& id);

AnnualFileDecl form15File();
AnnualFilePart form15FilePart(const db::Table& report, const framework::report::ReportCondition& shown);

// The whole declaration the window opens with.
AnnualFormDecl form15();

}  // namespace pelt::reports::annual
