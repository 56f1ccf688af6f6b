/*
 * Opens one Form 4-n by building the host, then the staff table from the host's report database,
 * then the form that is handed that table; the order matters, since each step uses the one before.
 */
#include "reports/self_supporting/research_report.h"

#include "framework/two_part/two_part_session.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

ResearchReport::ResearchReport(const report::ReportIdentity& id, report::ReportEnv env,
                               report::ReportPlaces places)
    : host_(declaredTable(researchVolumes().table), std::move(places)) {
    staff_.emplace(host_.reports(),
                   framework::two_part::existingTable(host_.reports(), declaredTable(kResearchStaffTable)));
    form_ = std::make_unique<ResearchForm>(host_.tables(), std::move(env), *staff_);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
