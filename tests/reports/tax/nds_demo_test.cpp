// The demo's March turnovers fill the declaration made from the installed row book, and its totals.
#include "reports/tax/nds_demo.h"

#include "app/tables/all_report_tables.h"
#include "reports/tax/nds_filling.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/demo_state.h"
#include "tax_fixture.h"

namespace pelt::reports::tax {
namespace {

// Runs the whole path on a demo installation: postings are written, a declaration is created from
// the row book, the turnovers are imported, and the totals are computed from the imported lines.
// The year 2026 is repeated in the postings, the declaration date, the h3 box and the import call,
// and these have to agree, or the import would look in a different period.
TEST(NdsDemo, MarchImportsAndTotals) {
    app::registerAllReportTables();
    // Declared before the database container, so it is destroyed after it, when the container is
    // already closed.
    test::TempDir dir;
    test::openDemoInstallation(dir.path());
    const auto& state = shell::appState();
    writeDemoVatPostings(state.lcfileini, 2026);
    db::Container reports(shell::reportDatabaseOf(state.DB_R_PATH));
    db::Table heads = db::Table::stored(reports, "nds_main"), lines = db::Table::stored(reports, "nds_add"),
              book = db::Table::stored(reports, "nds_spr");
    const auto head = createDeclaration({heads, lines, book}, {2026, 3, 31});
    FillingPage page;
    page.boxes = {{"h3", "2026"}, {"h5", "3"}};
    const TakeResult taken = takeFromVorlen(page, heads, lines, head, state.lcfileini, 2026);
    // Stops the test here, since after a refusal the later figures would say nothing about the
    // import.
    ASSERT_FALSE(taken.refusal);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(taken.messages.empty()) << taken.messages.front();
    const std::string key((*heads.get(head))["pkey"].text());
    EXPECT_TRUE(totalDeclaration(lines, key).empty());
    // Read after totalDeclaration, because lines such as 17 and 43 get their values there.
    // Positions in the table below start at 1 and the vector at 0, so position 63 is read at index
    // 62. The cells hold whole numbers: the purchase of 300.40 is expected as 300.
    const auto rows = declarationLines(lines, key);
    // Sales 12000 with 2400 VAT and 500 at zero rate; purchases 6000 with 1200 VAT, 300.40 without VAT.
    // 7 and 8: 12000 + 500; 17: 2400; 41: 1200; 43, 48, 58, 62, 63: 2400 - 1200.
    for (auto [pos, col, value] :
         std::vector<std::tuple<int, const char*, const char*>>{{1, "col1", "12000"},
                                                                {1, "col2", "2400"},
                                                                {3, "col1", "500"},
                                                                {20, "col1", "6000"},
                                                                {20, "col2", "1200"},
                                                                {21, "col1", "300"},
                                                                {28, "col1", "300"},
                                                                {7, "col1", "12500"},
                                                                {8, "col1", "12500"},
                                                                {17, "col2", "2400"},
                                                                {41, "col2", "1200"},
                                                                {43, "col1", "1200"},
                                                                {48, "col1", "1200"},
                                                                {58, "col1", "1200"},
                                                                {62, "col1", "1200"},
                                                                {63, "col1", "1200"}})
        EXPECT_EQ(rows.at(std::size_t(pos - 1))[col].text(), value) << pos << col;
}

}  // namespace
}  // namespace pelt::reports::tax
