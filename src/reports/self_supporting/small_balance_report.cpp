/*
 * Opens the tables of one Form 1-m and then the form over them. The form keeps a reference to the
 * book and a pointer to the groups held here, so both are filled before it is built and must stay
 * in place while it lives.
 */
#include "reports/self_supporting/small_balance_report.h"

#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

SmallBalanceReport::SmallBalanceReport(const report::ReportIdentity& id, report::ReportEnv env,
                                       report::ReportPlaces places)
    : host_(declaredTable(kSmallBalanceTable), std::move(places)) {
    db::Container& reports = host_.reports();
    book_.emplace(storedBook(reports, kSmallBalanceBook));
    if (reports.hasTable("bal_type")) groups_.emplace(db::Table::stored(reports, "bal_type"));
    form_ = std::make_unique<SmallBalanceForm>(host_.tables(), std::move(env), *book_,
                                               groups_ ? &*groups_ : nullptr);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
