/*
 * Exports the koshto table to a file, imports it again and fills in missing vuz_ links, checking
 * row counts, field values and keys against a fresh report database. Export and import meet only
 * through the file in the temporary folder, so an import needs an earlier export to the same
 * folder. The link test adds a second, system database, from which estimateLinks reads the keys
 * that correctEstimate then writes into koshto.
 */
#include "schema/maintenance/estimate_transfer.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/maintenance/estimate_correction.h"
#include "schema/maintenance/maintenance_error.h"
#include "schema/report_schema.h"
#include "schema/system_tables.h"
#include "support/temp_dir.h"

namespace pelt::schema::maintenance {
namespace {

class Estimate : public ::testing::Test {
protected:
    Estimate() : report(dir.path() / "kazna.db", db::OpenMode::Create) {
        // The declaration comes from the report schema, so the tests run on the real columns, pkey
        // included.
        db::ensureTable(report, *schema::reportSchema().find("koshto"));
    }
    db::Table koshto() { return db::Table::stored(report, "koshto"); }
    // Returns what insert gives back for the new row, which markDeleted takes to find it again.
    std::int64_t add(int type, const char* vuz, db::Decimal summe) {
        return koshto().insert(db::FieldValues{{"uid_adi_tp", type},
                                               {"vuz_", vuz},
                                               {"summe", summe},
                                               {"dataiz", db::DateText{"2024-02-29"}},
                                               {"pidstava", "Наказ №5"}});
    }

    test::TempDir dir;
    db::Container report;
};

TEST_F(Estimate, ExportThenImportAppendsCopiesWithNewKeys) {
    add(1, "F2", db::Decimal::fromMantissa(12345, 2));
    const auto marked = add(2, "", db::Decimal(7));
    // A marked row still goes out with the export, hence 2 and not 1 below.
    koshto().markDeleted(marked);
    const auto before = koshto().fetch({.withDeleted = true});

    // Blanks around the path must be ignored; the imports below take it both without and with a
    // closing slash.
    EXPECT_EQ(exportEstimate(report, "  " + dir.path().string() + "  "), 2);
    EXPECT_EQ(importEstimate(report, dir.path().string()), 2);
    EXPECT_EQ(importEstimate(report, dir.path().string() + "/"), 2);

    const auto after = koshto().fetch({.withDeleted = true});
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(koshto().count(), 5);  // the imported copies of the marked row are ordinary rows
    std::set<std::string> keys;
    for (std::size_t i = 2; i < after.size(); ++i) {
        // Rows 0 and 1 are the originals, followed by two imports of two rows: rows 2 and 4 copy
        // row 0, rows 3 and 5 copy row 1.
        const auto& original = before[(i - 2) % 2];
        for (const char* field : {"uid_adi_tp", "vuz_", "summe", "dataiz", "pidstava"})
            EXPECT_EQ(after[i][field], original[field]) << field;
        keys.insert(std::string(after[i]["pkey"].text()));
    }
    keys.insert(std::string(before[0]["pkey"].text()));
    keys.insert(std::string(before[1]["pkey"].text()));
    // Two old keys and four new ones; a key reused by an import would make the set smaller.
    EXPECT_EQ(keys.size(), 6u);
}

TEST_F(Estimate, RefusesMissingFolderAndFile) {
    EXPECT_THROW(exportEstimate(report, (dir.path() / "none").string()), MaintenanceError);
    // A failed export must not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none"));
    try {
        importEstimate(report, dir.path().string());
        FAIL();
    } catch (const MaintenanceError& error) {
        EXPECT_STREQ(error.what(), "Нет файла ex_koshto.dbf по указанному пути!");
    }
    EXPECT_EQ(koshto().count({.withDeleted = true}), 0);
}

TEST_F(Estimate, CorrectionLinksOnlyEmptyRowsOfTypesOneAndTwo) {
    db::Container system(dir.path() / "data_sys.db", db::OpenMode::Create);
    db::ensureTable(system, schema::vuz_info());
    db::Table vuz(system, schema::vuz_info());
    vuz.insert(db::FieldValues{{"pkey", "K41"}, {"c_tbl_name", "form41"}});
    vuz.insert(db::FieldValues{{"pkey", "K2"}, {"c_tbl_name", "form2"}});
    // A second row for form2: the link takes the first one, K2.
    vuz.insert(db::FieldValues{{"pkey", "K2B"}, {"c_tbl_name", "form2"}});
    const EstimateLinks links = estimateLinks(system);
    EXPECT_EQ(links.form2, "K2");
    EXPECT_EQ(links.form41, "K41");

    add(1, "", db::Decimal(1));
    add(2, "", db::Decimal(1));
    add(3, "", db::Decimal(1));
    add(1, "OLD", db::Decimal(1));
    koshto().markDeleted(add(1, "", db::Decimal(1)));
    // Three rows change: the first, the second and the one marked deleted. Type 3 has no link to
    // receive, and OLD is already filled in and stays.
    EXPECT_EQ(correctEstimate(report, links), 3);
    std::vector<std::string> vuzKeys;
    for (const auto& row : koshto().fetch({.withDeleted = true})) vuzKeys.emplace_back(row["vuz_"].text());
    EXPECT_EQ(vuzKeys, (std::vector<std::string>{"K2", "K41", "", "OLD", "K2"}));
    EXPECT_EQ(correctEstimate(report, {}), 0);
}

}  // namespace
}  // namespace pelt::schema::maintenance
