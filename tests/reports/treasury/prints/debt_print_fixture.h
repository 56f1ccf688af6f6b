/*
 * Gives debt report tests a database with the report's table and one named KPK, so that a test
 * supplies only the table declaration, the report identity and the names of two amount fields.
 * Records from row() take their date and m_k from that identity but are not stored; the test
 * inserts them itself, builds a print job and passes it to render() for the HTML.
 */
#pragma once
// A debt report's table and the KPK book beside the treasury tables, rows of the report laid out by
// their two shown cells, and a print rendered through the installed layouts.
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "reports/treasury/core/treasury_fixture.h"
#include "schema/reference_books.h"

namespace pelt::reports::treasury::prints {

struct DebtPrint : ::testing::Test {
    // The comma expressions create each table before a db::Table is opened on it. Both use t.db,
    // so t must stay declared above report and kpk.
    DebtPrint(const db::TableDecl& decl, framework::report::ReportIdentity identity, std::string first,
              std::string second)
        : id(identity),
          report((db::ensureTable(t.db, decl), db::Table(t.db, decl))),
          kpk((db::ensureTable(t.db, schema::kpk()), db::Table(t.db, schema::kpk()))),
          firstCell(std::move(first)),
          secondCell(std::move(second)) {
        kpk.insert({{"kpk", test::kKpk}, {"ckpk", "Освіта"}});
    }
    db::Record row(std::int64_t nstr, std::int64_t kekv, const char* first, const char* second) {
        db::Record r = report.blank();
        r["datvz"] = db::DateText{text::toStorageText(id.ddate)};
        r["kpk"] = test::kKpk;
        r["nstr"] = nstr;
        r["kekv"] = kekv;
        r["cname"] = "рядок " + std::to_string(nstr);
        r["p_adi_tp"] = 1;
        r["d_m"] = 1;
        r["m_k"] = id.mk;
        r[firstCell] = *db::Decimal::parse(first);
        r[secondCell] = *db::Decimal::parse(second);
        return r;
    }
    // EXPECT is used because ASSERT cannot return from a function with a result; after a failed
    // print the HTML is still handed back.
    static std::string render(const print::PrintJob& job) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        EXPECT_TRUE(result.ok) << result.error;
        return result.html;
    }

    framework::report::ReportIdentity id;
    test::TreasuryDb t;
    db::Table report;
    db::Table kpk;
    std::string firstCell, secondCell;
};

}  // namespace pelt::reports::treasury::prints
