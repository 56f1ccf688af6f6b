/*
 * Applies a form's column operations to the columns its part declares, and hands totals to a
 * callback that covers the whole report.
 */
#include "framework/two_part/part_form.h"

#include "framework/report/column_operations.h"

namespace pelt::framework::two_part {

// The base class is initialised first, so it reads part.form before `part` is moved into part_.
PartForm::PartForm(PartDecl part, report::ReportTables tables, report::ReportEnv env,
                   std::function<void()> totals)
    : ConsolidatingReportForm(part.form, {}, tables, std::move(env)),
      part_(std::move(part)),
      totals_(std::move(totals)) {
    // Reads part_, since `part` has been moved from by now.
    l_set_null = !part_.form.nullFields.empty();
}

void PartForm::DoSum() {
    if (totals_) totals_();
}

void PartForm::do_round(int decimals) {
    report::roundColumns(table(), condition(), part_.form.roundFields, decimals);
}

void PartForm::do_div_1000() { report::divideColumnsBy1000(table(), condition(), part_.form.div1000Fields); }

void PartForm::set_null() { report::zeroColumns(*this, part_.form.nullFields); }

}  // namespace pelt::framework::two_part
