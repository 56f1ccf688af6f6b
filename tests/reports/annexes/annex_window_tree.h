#pragma once
// The organisation tree for the annex windows' tests: every report table registered, organisation A
// current, its report database holding the report type "Бюджет" and one programme.
#include <cstdint>
#include <string>

#include "app/tables/all_report_tables.h"
#include "framework/consolidation/tree_fixture.h"
#include "schema/reference_books.h"

namespace pelt::test {

struct RegisteredReportTables {
    RegisteredReportTables() { app::registerAllReportTables(); }
};

struct AnnexWindowTree : RegisteredReportTables, OrgTreeFixture {
    AnnexWindowTree(std::int64_t kpk, const std::string& kpkName) {
        makeCurrent("A");
        db::Container reports(reportDb("A"));
        db::Table(reports, schema::adi_tp()).insert(db::FieldValues{{"uid", 1}, {"cname", "Бюджет"}, {"tp", 1}});
        db::Table(reports, schema::kpk()).insert(db::FieldValues{{"kpk", kpk}, {"ckpk", kpkName}});
    }
};

}  // namespace pelt::test
