#include "reports/self_supporting/report_tables.h"

#include "framework/report/report_host.h"
#include "schema/report_schema.h"

namespace pelt::reports::self_supporting {

const db::TableDecl& declaredTable(const std::string& name) {
    const db::TableDecl* decl = schema::reportSchema().find(name);
    if (decl == nullptr) throw framework::report::ReportOpenError("Таблицю «" + name + "» не оголошено.");
    return *decl;
}

db::Table storedBook(db::Container& reports, const std::string& name) {
    if (!reports.hasTable(name))
        throw framework::report::ReportOpenError("У базі звітів немає довідника «" + name + "».");
    return db::Table::stored(reports, name);
}

}  // namespace pelt::reports::self_supporting
