#include "reports/self_supporting/fixed_rule_report.h"

#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

FixedRuleReport::FixedRuleReport(const FixedRuleForm& declaration, const report::ReportIdentity& id,
                                 report::ReportEnv env, report::ReportPlaces places)
    : host_(declaredTable(declaration.table), std::move(places)) {
    book_.emplace(storedBook(host_.reports(), declaration.book));
    form_ = std::make_unique<FixedRuleStatementForm>(declaration, host_.tables(), std::move(env), *book_);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
