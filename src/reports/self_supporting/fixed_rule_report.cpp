/*
 * Assembles one open statement in dependency order: the host's tables, the row book from one of
 * two places, then the form, opened last.
 */
#include "reports/self_supporting/fixed_rule_report.h"

#include "framework/two_part/two_part_session.h"
#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

FixedRuleReport::FixedRuleReport(const FixedRuleForm& declaration, const report::ReportIdentity& id,
                                 report::ReportEnv env, report::ReportPlaces places,
                                 const std::filesystem::path& bookFolder)
    : host_(declaredTable(declaration.table), std::move(places)) {
    if (bookFolder.empty()) {
        book_.emplace(storedBook(host_.reports(), declaration.book));
    } else {
        // The container is a member because book_ is a table inside it and the form keeps reading
        // that book.
        books_ = std::make_unique<db::Container>(framework::two_part::existingReportDatabase(bookFolder),
                                                 db::OpenMode::ReadOnly);
        book_.emplace(*books_, framework::two_part::existingTable(*books_, declaredTable(declaration.book)));
    }
    // The declaration's address picks the class, so a copy of annexSix() would get the general
    // form.
    if (&declaration == &annexSix())
        form_ = std::make_unique<AnnexSixForm>(host_.tables(), std::move(env), *book_, host_.reportTypes());
    else
        form_ = std::make_unique<FixedRuleStatementForm>(declaration, host_.tables(), std::move(env), *book_);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
