/*
 * Checks that is_zam_kekr_sv moves amounts between code rows by the replacement pairs of the rows'
 * kpk and then totals the upper levels again from the rows below them. The pairs lie in a table of
 * a temporary database, while the report rows are records in memory that the call changes in place
 * before they are compared with the expected table.
 */
#include "framework/consolidation/kekv_replacement.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::framework::consolidation {
namespace {

TEST(KekvReplacement, MovesTheReportKpkCodesAndReTotalsEveryLevel) {
    test::TempDir dir;
    db::Container db(dir / "kazna.db", db::OpenMode::Create);
    db::ensureTable(db, schema::zam_kekv());
    db::Table pairs(db, schema::zam_kekv());
    // The blank before the 1 must not keep this pair from matching the rows, whose kpk is the
    // number 1.
    pairs.insert(db::FieldValues{{"kpk", " 1"}, {"chto_kekv", 2111}, {"nachto_kekv", 2112}});
    // This pair runs the other way for kpk 2. The rows below all have kpk 1, so applying it as
    // well would bring amounts back from 2112 into 2111.
    pairs.insert(db::FieldValues{{"kpk", "2"}, {"chto_kekv", 2112}, {"nachto_kekv", 2111}});

    const auto layout = std::make_shared<const db::Layout>(
        "form7", std::vector<std::string>{"kekv", "kpk", "datvz", "p_adi_tp", "s1", "s2"});
    // kekv, s1, s2 as mantissas of two decimals; -100 is the cross mark.
    const std::vector<std::array<std::int64_t, 3>> input = {
        {2000, 9900, 9900}, {2100, 9900, 9900}, {2110, 9900, 9900}, {2111, 500, -100},
        {2112, 700, 400},   {2200, 9900, 0},    {3000, 9900, 9900}};
    std::vector<db::Record> rows;
    for (const auto& [kekv, s1, s2] : input) {
        db::Record r(layout);
        r["kekv"] = db::Decimal(kekv);
        r["kpk"] = db::Decimal(1);
        r["datvz"] = db::DateText{"2026-10-01"};
        r["p_adi_tp"] = db::Decimal(1);
        r["s1"] = db::Decimal::fromMantissa(s1, 2);
        r["s2"] = db::Decimal::fromMantissa(s2, 2);
        rows.push_back(std::move(r));
    }
    const std::vector<std::string> columns = {"s1", "s2"};
    // In s1, 2112 becomes 7.00 + 5.00 = 12.00, which replaces the 99.00 in 2110 and 2100; 2000
    // becomes 12.00 + 99.00 from 2200 = 111.00. In s2 the cross of 2111 adds nothing to the 4.00
    // of 2112.
    is_zam_kekr_sv(rows, pairs, columns);

    // 2111 moves into 2112 and keeps its cross where it is now 0; 2200 has nothing below it and keeps
    // its value as a hundred; the thousand 3000 with no row below ends at 0.
    const std::vector<std::array<std::string, 3>> expected = {
        {"2000", "111.00", "4.00"}, {"2100", "12.00", "4.00"}, {"2110", "12.00", "4.00"},
        {"2111", "0.00", "-1.00"},  {"2112", "12.00", "4.00"}, {"2200", "99.00", "0.00"},
        {"3000", "0.00", "0.00"}};
    // Rows are matched by position, so the call has to keep both their count and their order.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]["kekv"].decimal().toString(), expected[i][0]);
        EXPECT_TRUE(rows[i]["s1"].decimal() == *db::Decimal::parse(expected[i][1]))
            << expected[i][0] << " s1 " << rows[i]["s1"].decimal().toString();
        EXPECT_TRUE(rows[i]["s2"].decimal() == *db::Decimal::parse(expected[i][2]))
            << expected[i][0] << " s2 " << rows[i]["s2"].decimal().toString();
    }
}

}  // namespace
}  // namespace pelt::framework::consolidation
