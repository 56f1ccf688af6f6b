#include "reports/self_supporting/statement_report.h"

#include "schema/report_schema.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;

const db::TableDecl& declOf(const std::string& table) {
    const db::TableDecl* decl = schema::reportSchema().find(table);
    if (decl == nullptr) throw report::ReportOpenError("Таблицю «" + table + "» не оголошено.");
    return *decl;
}

db::Table storedTable(db::Container& reports, const std::string& name) {
    if (!reports.hasTable(name))
        throw report::ReportOpenError("У базі звітів немає довідника «" + name + "».");
    return db::Table::stored(reports, name);
}

}  // namespace

StatementReport::StatementReport(const StatementDecl& declaration, const report::ReportIdentity& id,
                                 report::ReportEnv env, report::ReportPlaces places)
    : host_(declOf(declaration.table), std::move(places)) {
    book_.emplace(storedTable(host_.reports(), declaration.book));
    if (!declaration.typeBook.empty()) types_.emplace(storedTable(host_.reports(), declaration.typeBook));
    form_ = std::make_unique<StatementForm>(declaration, host_.tables(), std::move(env), *book_,
                                            types_ ? &*types_ : nullptr);
    form_->open(id);
}

}  // namespace pelt::reports::self_supporting
