/*
 * Builds a function that turns one print row into sheet fields, padding number, code and amounts
 * to the middle of fixed widths. The settings are captured once by centredRowFields, and
 * amountText then picks the text of each amount for the NL mode in use.
 */
#include "reports/treasury/prints/centred_rows.h"

#include <algorithm>
#include <array>

#include "framework/report/list_helpers.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::array<std::int64_t, 10> kLimitCodes = {2110, 2120, 2220, 2230, 2270,
                                                      2281, 2282, 2700, 5000, 0};

std::string amountText(const CentredRows& rows, const std::string& field, const FormPrintRow& row, int nl) {
    const db::Decimal& amount = row.amounts.at(field);
    // In the limit field a row with another code shows a zero even if it holds an amount: code
    // 2210 gives "0.00" with NL 1 and "----" with NL 2. The 0 in the list lets rows without a code
    // show theirs.
    if (field == rows.limitField && std::ranges::find(kLimitCodes, row.kekv) == kLimitCodes.end())
        return nl == 1 ? "0.00" : nl == 2 ? "----" : "";  // the zero's form only
    return sheetAmountText(amount, nl, !rows.form || isAmountOf(*rows.form, field) ? 2 : 0);
}

}  // namespace

SheetRowFields centredRowFields(CentredRows rows) {
    // The function owns its copy of the settings, but form is a plain pointer, so the layout must
    // outlive it.
    return [rows = std::move(rows)](const FormPrintRow& row, int nl, bool sub) {
        // Working on a copy lets the second name reach both cname and cname1.
        FormPrintRow named = row;
        if (rows.secondName && !row.cnamem.empty()) named.cname = row.cnamem;
        const bool blankAmounts = sub && !(rows.subZerosOnNl1 && nl == 1);
        using dbf::FieldType;
        SheetFields fields = {
            {{"cname", FieldType::Character, 254}, row.lbold ? "" : named.cname},
            {{"cname1", FieldType::Character, 254}, cname1Of(named, rows.partRow, rows.trimPart)},
            {{"nstr", FieldType::Character, 5},
             sub ? "" : centred(framework::report::gen_nstr_str(row.nstr), 5)},
            {{"kekv", FieldType::Character, 4}, sub ? "" : centred(sheetKekvText(row.kekv), 4)}};
        for (const std::string& f : rows.fields)
            fields.push_back({{f, FieldType::Character, 17},
                              blankAmounts ? "" : centred(amountText(rows, f, row, nl), 17)});
        return fields;
    };
}

}  // namespace pelt::reports::treasury::prints
