#pragma once
// Annual Form 9 (results of financial activity): one table form_dod22y of the rows zachto numbers in
// rad_dod22Y, for all programmes and the organisation's budget kind; the reporting year computed by
// the formulas of the book d_22y_spr; the previous year entered or carried from last year's report.
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/formula/run.h"
#include "framework/report/form_declaration.h"
#include "reports/annual/annual_file.h"
#include "reports/annual/annual_form.h"

namespace pelt::reports::annual {

inline constexpr std::string_view kForm9Name = "d_22y";
inline constexpr std::string_view kForm9Caption = "про результати фінансової діяльності - Форма №9";
inline constexpr std::string_view kForm9Book = "d_22y_spr";
inline constexpr std::string_view kForm9Table = "form_dod22y";
// Heading rows without a code: shown without it and left out of the file.
inline constexpr std::array<std::int64_t, 2> kForm9Headings{99, 399};
// The rows of the amounts at the start of the year.
inline constexpr std::array<std::int64_t, 3> kForm9OpeningRows{52, 90, 900};

framework::report::FormDeclaration form9Declaration();

// The book's formulas (rows up to 1000) copied into the report, then `formula2` computes `now_y` (the
// term s): three cycles of two passes by row number, the terms loaded from the cells each cycle. One
// transaction for the computing; the rows not computed are listed in the result.
framework::formula::RunResult form9Totals(db::Table& report, const framework::report::ReportCondition& shown,
                                          const db::Table& book);

// `pred_y` of rows 52, 90 and 900 takes `now_y` of last year's report.
void form9Opening(db::Table& report, const framework::report::ReportCondition& shown,
                  const framework::report::ReportIdentity& id);

AnnualFileDecl form9File();
// kodr, zald = now_y as stored, zalr = pred_y with a cross as 0.00; rows 99 and 399 left out.
AnnualFilePart form9FilePart(const db::Table& report, const framework::report::ReportCondition& shown);

// The whole declaration the window opens with.
AnnualFormDecl form9();

}  // namespace pelt::reports::annual
