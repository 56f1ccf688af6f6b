#include "framework/report/list_helpers.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "reports/treasury/prints/sheet_heading.h"

namespace pelt::reports::treasury::prints {

namespace {

const std::vector<std::string> kAmounts = {"f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",
                                           "f8",  "f10", "f11", "f12", "f13", "f14", "f15",
                                           "ff1", "ff2", "ff3", "f2r", "f9r"};

// Bold rows' names go to cname1, row 30 its part after the words "у тому числі:" with the blank; number, code
// and amounts centred; the caption line has none of them.
SheetFields rowFields(const FormPrintRow& row, int nl, bool caption) {
    using dbf::FieldType;
    SheetFields fields = {
        {{"cname", FieldType::Character, 254}, row.lbold ? "" : row.cname},
        {{"cname1", FieldType::Character, 254}, cname1Of(row, 30, false)},
        {{"nstr", FieldType::Character, 5},
         caption ? "" : centred(framework::report::gen_nstr_str(row.nstr), 5)},
        {{"kekv", FieldType::Character, 4}, caption ? "" : centred(sheetKekvText(row.kekv), 4)}};
    for (const std::string& f : kAmounts)
        fields.push_back({{f, FieldType::Character, 17},
                          caption ? "" : centred(sheetAmountText(row.amounts.at(f), nl), 17)});
    return fields;
}

}  // namespace

const GeneratorSheet& form7Sheet() {
    static const GeneratorSheet sheet{.form = form7Layout(),
                                      .templateName = "7km.sbx",
                                      .heading = {.stateNumber = "№7д",
                                                  .localNumber = "№7м",
                                                  .caption = SheetCaption::shortDate,
                                                  .periods = {{{"місячна, ", "квартальна, ", "річна"},
                                                               {"", "місячна, ", "квартальна, річна"},
                                                               {"місячна, квартальна, ", "річна", ""}}},
                                                  .fundTexts = true},
                                      .subRow = 21,
                                      .rowFields = rowFields};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
