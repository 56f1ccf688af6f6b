/*
 * Checks the emptying of ticked report tables and the removal of rows with foreign kpk codes, run
 * on three tables of six rows each and judged by the kpk values left.
 */
#include "schema/maintenance/report_zap.h"

#include <gtest/gtest.h>

#include "maintenance_fixture.h"
#include "schema/maintenance/maintenance_error.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

class ReportZap : public ::testing::Test {
protected:
    ReportZap() : report(dir / "kazna.db", db::OpenMode::Create) {
        for (const char* name : {"form2", "form_dod20", "koshto"}) {
            db::ensureTable(report, test::reportTable(name));
            db::Table table = db::Table::stored(report, name);
            for (const int kpk : {-1, 2301, 2301020, 230, 24, 1101})
                table.insert(db::FieldValues{{"kpk", kpk}, {"zat", db::Decimal(5)}});
        }
    }
    std::vector<std::int64_t> kpks(const char* table) {
        return test::column(db::Table::stored(report, table), "kpk", true);
    }

    test::TempDir dir;
    db::Container report;
    ZapTicks ticks{};
};

TEST_F(ReportZap, NothingTickedShowsReminderAndKeepsRows) {
    EXPECT_EQ(zapTables(report, ticks), kZapReminder);
    // ticks counts from 0 and the boxes from 1. With only these two ticked, the cleaning answers
    // as if nothing were ticked.
    ticks[7] = ticks[13] = true;  // boxes 8 and 14 are not cleaned
    EXPECT_EQ(cleanForeignKpk(report, ticks, 230), kZapReminder);
    EXPECT_EQ(kpks("form_dod20").size(), 6u);
    EXPECT_EQ(kpks("koshto").size(), 6u);
}

TEST_F(ReportZap, ZapEmptiesTickedTablesAndListsThem) {
    ticks[0] = ticks[13] = true;
    EXPECT_EQ(zapTables(report, ticks), "ZAP:\nZAP IN form2  (1)\nZAP IN koshto  (14)\n\n Всего отчищено: 2");
    EXPECT_TRUE(kpks("form2").empty());
    EXPECT_TRUE(kpks("koshto").empty());
    EXPECT_EQ(kpks("form_dod20").size(), 6u);
}

// Code 230 keeps each kpk that begins with 230, so 2301 and 2301020 stay while 24 and 1101 go; -1
// stays as well. The total of 1 counts tables, not rows, and box 8 is ticked but left out.
TEST_F(ReportZap, CleanKeepsAllKpkRowsAndOwnCodeOnly) {
    db::Table form2 = db::Table::stored(report, "form2");
    form2.markDeleted(form2.fetch().back().recno());  // an earlier mark goes with the pack
    ticks[0] = ticks[7] = true;
    EXPECT_EQ(cleanForeignKpk(report, ticks, 230),
              "Очистка таблиц от записей с КПК несовпадающим с КВК:\nОчищена от лишних КПК form2  (1)\n\n"
              " Всего отчищено: 1");
    EXPECT_EQ(kpks("form2"), (std::vector<std::int64_t>{-1, 2301, 2301020, 230}));
    EXPECT_EQ(kpks("form_dod20").size(), 6u);
}

// Box 2 names a table that is not in this database. form2 has the first box, so its six rows show
// that a missing table is noticed before an earlier one is emptied.
TEST_F(ReportZap, MissingTickedTableStopsBeforeAnyChange) {
    EXPECT_FALSE(zapBoxUnavailable(report, kZapBoxes[1]).empty());
    EXPECT_TRUE(zapBoxUnavailable(report, kZapBoxes[0]).empty());
    ticks[0] = ticks[1] = true;
    EXPECT_THROW(zapTables(report, ticks), MaintenanceError);
    EXPECT_EQ(kpks("form2").size(), 6u);
}

}  // namespace
}  // namespace pelt::schema::maintenance
