#include "framework/report/list_helpers.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

constexpr std::int64_t kNamedPart = 50;  // names its part after the words "у тому числі:"

// Bold rows' names go to cname1; number and code centred; the heading line has no number, code or
// amounts.
SheetFields rowFields(const FormPrintRow& row, int nl, bool sub) {
    using dbf::FieldType;
    SheetFields fields = {
        {{"cname", FieldType::Character, 254}, row.lbold ? "" : row.cname},
        {{"cname1", FieldType::Character, 254}, cname1Of(row, kNamedPart)},
        {{"nstr", FieldType::Character, 5}, sub ? "" : centred(framework::report::gen_nstr_str(row.nstr), 5)},
        {{"kekv", FieldType::Character, 4}, sub ? "" : centred(sheetKekvText(row.kekv), 4)}};
    for (const std::string& f : form44Layout().prints.fields)
        fields.push_back(
            {{f, FieldType::Character, 17}, sub ? "" : centred(sheetAmountText(row.amounts.at(f), nl), 17)});
    return fields;
}

}  // namespace

const GeneratorSheet& form44Sheet() {
    static const GeneratorSheet sheet{
        .form = form44Layout(),
        .templateName = "4_4km.sbx",
        .heading = {.stateNumber = "№4-4д", .localNumber = "№4-4м", .periods = kQuarterlyPeriods},
        .subRow = 41,
        .rowFields = rowFields};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
