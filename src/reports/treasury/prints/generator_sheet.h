#pragma once
// The spreadsheet prints through the report generator: the data table rep.dbf of the SAB folder, one
// record per printed row of the report plus the heading line "у тому числі:", each record carrying the
// heading texts, which the form's template (4_1km.sbx, 4_4km.sbx) fills.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/print/requisites.h"
#include "framework/report/report_form_decl.h"
#include "platform/db/decimal.h"
#include "platform/db/table.h"
#include "platform/dbf/field.h"
#include "reports/treasury/prints/form_print_rows.h"

namespace pelt::reports::treasury::prints {

inline constexpr std::string_view kSheetData = "rep.dbf";
inline constexpr std::string_view kNoRowsMessage = "Немає даних!";
inline constexpr std::string_view kNoRowsTitle = "Увага";
inline constexpr std::string_view kSubRowName = "у тому числі:";

using SheetFields = std::vector<std::pair<dbf::Field, std::string>>;

struct GeneratorSheet {
    const TreasuryLayout& form;
    std::string templateName;  // in the SAB folder
    std::string formNumber;    // "4-1": the c texts "№4-1д", "№4-1м"
    std::int64_t subRow = 0;   // the row number the heading line "у тому числі:" takes
    // A row's own fields and texts by NL; `sub` is the heading line.
    std::function<SheetFields(const FormPrintRow& row, int nl, bool sub)> rowFields;
};

// The forms printed this way.
const GeneratorSheet& form41Sheet();
const GeneratorSheet& form44Sheet();
// The form's sheet; none: the form's workbook is its consolidated sheet.
const GeneratorSheet* generatorSheetOf(std::string_view formName);

// The SAB folder beside the program.
std::filesystem::path sabFolder();

// An amount as the sheet shows it by NL: -1 "X"; a zero "0.00" with NL 1, blank with NL 0, "---" with
// NL 2; otherwise the plain number with two decimals.
std::string sheetAmountText(const db::Decimal& amount, int nl);
// A KEKV as the sheet shows it: "X" for the codes up to 11.
std::string sheetKekvText(std::int64_t kekv);
// The settings' CODE_SET and CODE_SET_NAME as the heading shows them ("05 Назва"; "0" for code 0).
std::string spendingUnitText(std::int64_t code, std::string_view name);
// cname1: the part of row `partRow`'s name after the words "у тому числі:" where it begins with them,
// a bold row's name, else blank.
std::string cname1Of(const FormPrintRow& row, std::int64_t partRow);
// `text` centred in `width` characters, the odd blank on the right.
std::string centred(std::string_view text, std::size_t width);
// The number of characters of a UTF-8 text.
std::size_t charCount(std::string_view utf8);

// Deletes <folder>/rep.dbf and writes it anew from the report's rows of tens whose KPK the book holds,
// plus the heading line, in row-number order. Gives whether the report had such rows: only then the
// template is to run. Throws dbf::DbfError when the table cannot be written.
bool writeSheetData(const GeneratorSheet& sheet, const std::filesystem::path& folder, const db::Table& report,
                    const db::Table& kpkBook, const framework::report::ReportIdentity& id,
                    const print::SettingLookup& setting);

}  // namespace pelt::reports::treasury::prints
