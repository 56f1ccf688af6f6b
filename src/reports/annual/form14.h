#pragma once
// Annual Form 14 (execution of a fund's estimate): one table d_26y_n of the rows zachto numbers in its
// column d_26y_n, for all programmes; the amount `n1` entered or computed by the formulas the rows took
// from the book d_26y_n_spr. It writes no treasury file.
#include <string_view>

#include "framework/formula/run.h"
#include "framework/report/form_declaration.h"
#include "reports/annual/annual_form.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm14Name = "d_26y_n";
inline constexpr std::string_view kForm14Caption = "Звіт про виконання кошторису Фонду (Додаток 14)";
inline constexpr std::string_view kForm14Book = "d_26y_n_spr";
inline constexpr std::string_view kForm14Table = "d_26y_n";

framework::report::FormDeclaration form14Declaration();

// The formulas the rows hold (taken from the book only by "Взять. Формул.") compute `n1`: three cycles
// of two passes by row number; for the all-types report (type 3) the sums of `n1` over the other types
// follow. One transaction; the rows not computed are listed in the result.
framework::formula::RunResult form14Totals(db::Table& report, const framework::report::ReportCondition& shown,
                                           const db::Table& book, const db::Table& adiTp,
                                           const framework::report::ReportIdentity& id);

AnnualFormDecl form14();

}  // namespace pelt::reports::annual
