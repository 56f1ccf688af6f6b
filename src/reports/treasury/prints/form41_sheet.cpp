/*
 * Describes the sheet of Form 4-1 for the shared sheet generator: template, heading texts, heading
 * line number and the function that makes the fields of a row. rowFields asks isHeadRow which pair
 * of columns takes the code and number, then adds the amounts in the order of kAmounts.
 */
#include <set>

#include "framework/report/list_helpers.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

const std::vector<std::string> kAmounts = {"zat",  "ostn", "pzal", "zal",   "ndoch", "finans",
                                           "rasx", "kvpz", "fakt", "faktz", "ostkr"};

bool isHeadRow(const FormPrintRow& row) {
    static const std::set<std::int64_t> heads = {10, 20,  30,  40,  50,  60,  70,
                                                 90, 360, 370, 450, 460, 610, 630};
    // A bold row is a head row whatever its number; the list adds rows that count as such without
    // being bold.
    return row.lbold || heads.contains(row.nstr);
}

// Head rows show their code and number in columns of their own; row 80 names its part after the
// words "у тому числі:"; with NL 1 the heading line shows its zeros.
SheetFields rowFields(const FormPrintRow& row, int nl, bool sub) {
    const bool head = isHeadRow(row);
    const std::string number = framework::report::gen_nstr_str(row.nstr);
    using dbf::FieldType;
    // A number goes into one column of the pair: row 90 fills nstr1 and leaves nstr empty, while a
    // plain row 80 does the reverse.
    SheetFields fields = {{{"cname", FieldType::Character, 254}, row.lbold ? "" : row.cname},
                          {{"cname1", FieldType::Character, 254}, cname1Of(row, 80)},
                          {{"kekv1", FieldType::Character, 4}, head ? sheetKekvText(row.kekv) : ""},
                          {{"kekv", FieldType::Character, 4}, head || sub ? "" : sheetKekvText(row.kekv)},
                          {{"nstr1", FieldType::Character, 4}, head ? number : ""},
                          {{"nstr", FieldType::Character, 4}, head || sub ? "" : number}};
    // The row must hold all these amounts, as at() throws on a missing one.
    for (const std::string& f : kAmounts)
        fields.push_back(
            {{f, FieldType::Character, 17}, sub && nl != 1 ? "" : sheetAmountText(row.amounts.at(f), nl)});
    return fields;
}

}  // namespace

const GeneratorSheet& form41Sheet() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const GeneratorSheet sheet{
        .form = form41Layout(),
        .templateName = "4_1km.sbx",
        .heading = {.stateNumber = "№4-1д", .localNumber = "№4-1м", .periods = kQuarterlyPeriods},
        .subRow = 71,
        .rowFields = rowFields};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
