/*
 * Sets up one generator sheet on the first call, the one here that asks for fund texts, which
 * needs the signatures to stay before the row's fields.
 */
#include "reports/treasury/prints/centred_rows.h"
#include "reports/treasury/prints/generator_sheet.h"

namespace pelt::reports::treasury::prints {

const GeneratorSheet& form7Sheet() {
    // p2 names the report's own period in each of the three word rows. With trimPart false the
    // blank after "у тому числі:" is to stay in the text of row 30.
    static const GeneratorSheet sheet{
        .form = form7Layout(),
        .templateName = "7km.sbx",
        .heading = {.stateNumber = "№7д",
                    .localNumber = "№7м",
                    .caption = SheetCaption::shortDate,
                    .periods = {{{"місячна, ", "квартальна, ", "річна"},
                                 {"", "місячна, ", "квартальна, річна"},
                                 {"місячна, квартальна, ", "річна", ""}}},
                    .fundTexts = true},
        .subRow = 21,
        .rowFields =
            centredRowFields({.fields = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f10", "f11", "f12",
                                         "f13", "f14", "f15", "ff1", "ff2", "ff3", "f2r", "f9r"},
                              .partRow = 30,
                              .trimPart = false})};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
