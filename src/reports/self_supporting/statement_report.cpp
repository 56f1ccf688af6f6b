/*
 * Assembles an open statement in dependency order: the host with the report table, the row book,
 * the row types if declared, then the form over them, which opens the report at once.
 */
#include "reports/self_supporting/statement_report.h"

#include "reports/self_supporting/report_tables.h"

namespace pelt::reports::self_supporting {
namespace report = framework::report;

StatementReport::StatementReport(const StatementDecl& declaration, const report::ReportIdentity& id,
                                 report::ReportEnv env, report::ReportPlaces places)
    : host_(declaredTable(declaration.table), std::move(places)) {
    book_.emplace(storedBook(host_.reports(), declaration.book));
    if (!declaration.typeBook.empty()) types_.emplace(storedBook(host_.reports(), declaration.typeBook));
    // The form keeps references into this object and to the declaration, so the declaration must
    // outlive the report. As the last member, the form is destroyed before the tables it points
    // to.
    form_ = std::make_unique<StatementForm>(declaration, host_.tables(), std::move(env), *book_,
                                            types_ ? &*types_ : nullptr);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
