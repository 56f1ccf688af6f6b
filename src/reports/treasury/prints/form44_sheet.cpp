#include "reports/treasury/prints/centred_rows.h"
#include "reports/treasury/prints/generator_sheet.h"

namespace pelt::reports::treasury::prints {

const GeneratorSheet& form44Sheet() {
    static const GeneratorSheet sheet{
        .form = form44Layout(),
        .templateName = "4_4km.sbx",
        .heading = {.stateNumber = "№4-4д", .localNumber = "№4-4м", .periods = kQuarterlyPeriods},
        .subRow = 41,
        .rowFields = centredRowFields({.fields = form44Layout().prints.fields, .partRow = 50})};
    return sheet;
}

}  // namespace pelt::reports::treasury::prints
