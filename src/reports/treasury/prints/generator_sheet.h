#pragma once
// The spreadsheet prints through the report generator: the data table rep.dbf of the SAB folder, one
// record per printed row of the report plus the heading line "у тому числі:", each record carrying the
// heading texts, which the form's template fills. Each such form declares its sheet here.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/table.h"
#include "reports/treasury/prints/form_print_rows.h"
#include "reports/treasury/prints/sheet_heading.h"
#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kSheetData = "rep.dbf";
inline constexpr std::string_view kNoRowsMessage = "Немає даних!";
inline constexpr std::string_view kNoRowsTitle = "Увага";
inline constexpr std::string_view kSubRowName = "у тому числі:";

// What the caption text says.
enum class SheetCaption {
    monthDate,  // a monthly report "на 01 <місяця> <рік> року", another ZVIT_PERIOD
    period,     // ZVIT_PERIOD always
    shortDate,  // "на 01 <місяця> <рік> р." always
};

// The heading texts every record carries.
struct SheetHeading {
    std::string stateNumber, localNumber;  // "№4-1д", "№4-1м": c1 to c3 by budget kind
    SheetCaption caption = SheetCaption::monthDate;
    // The periodicity words p1 to p3 by period kind: quarter, month, year.
    std::array<std::array<std::string_view, 3>, 3> periods = {};
    bool wideBlankCodes = false;        // a blank k1 to k4 holds 254 blanks
    bool fundTexts = false;             // kk1 to kk3 name the funds by the report type's class
    bool signaturesAfterCells = false;  // the signature fields follow the row's own fields
};

// The periodicity words of the forms that go by quarter and year or by month.
inline constexpr std::array<std::array<std::string_view, 3>, 3> kQuarterlyPeriods = {
    {{"квартальна", "річна", ""}, {"місячна", "", ""}, {"", "квартальна", "річна"}}};

// A row's own fields and texts by NL; `sub` is the heading line.
using SheetRowFields = std::function<SheetFields(const FormPrintRow& row, int nl, bool sub)>;

struct GeneratorSheet {
    const TreasuryLayout& form;
    std::string templateName;  // in the SAB folder
    SheetHeading heading;
    std::int64_t subRow = 0;  // the row number the heading line "у тому числі:" takes
    SheetRowFields rowFields;
};

// The forms printed this way.
const GeneratorSheet& form41Sheet();
const GeneratorSheet& form44Sheet();
const GeneratorSheet& form7Sheet();
const GeneratorSheet& form42Sheet();
const GeneratorSheet& form43Sheet();
const GeneratorSheet& form431Sheet();
// The form's sheet; none: the form's workbook is its consolidated sheet.
const GeneratorSheet* generatorSheetOf(std::string_view formName);

// Where the sheet's data table and document go: the user's work folder.
std::filesystem::path sabFolder();

// cname1: the rest of row `partRow`'s name after the words "у тому числі:" where it begins with them
// (its blanks trimmed unless `trimPart` is false), a bold row's name, else blank.
std::string cname1Of(const FormPrintRow& row, std::int64_t partRow, bool trimPart = true);

// Deletes <folder>/rep.dbf and writes it anew from the report's rows of tens whose KPK the book holds,
// plus the heading line, in row-number order; `typeClass` (the report type's class) chooses the fund
// texts. Gives whether the report had such rows: only then the template is to run. Throws
// dbf::DbfError when the table cannot be written.
bool writeSheetData(const GeneratorSheet& sheet, const std::filesystem::path& folder, const db::Table& report,
                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                    const print::SettingLookup& setting, int typeClass);

}  // namespace pelt::reports::treasury::prints
