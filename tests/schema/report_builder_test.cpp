/*
 * Builds the report and branch databases in temporary folders and checks the resulting tables by
 * opening the files anew. Two tests run a builder twice over the same folder with a row inserted
 * between the runs, so the second run has to update the existing file without losing data. The
 * remaining test opens no database and only looks names up in the shared report schema.
 */
#include <gtest/gtest.h>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/stored_structure.h"
#include "platform/db/table.h"
#include "schema/report_schema.h"
#include "support/temp_dir.h"

namespace pelt::schema {
namespace {

using namespace db::fields;

TEST(ReportBuilder, BuildsEveryDeclaredTableAndExtendsThemLater) {
    test::TempDir dir;
    ReportSchema schema;
    schema.add({.name = "zachto",
                .fields = {C("pkey", 10), N("kekv", 6, 0), C("cname", 40)},
                .generatedKey = "pkey"});
    db_regeneration(dir / "my", schema);
    {
        // The inner scope closes this container before the second build works on the same file.
        db::Container report(dir / "my" / "kazna.db");
        db::Table(report, *schema.find("zachto"))
            .insert(db::FieldValues{{"kekv", 2111}, {"cname", "Заробітна плата"}});
    }
    // A later report adds its row-number column and widens the name; the row stays.
    schema.add({.name = "zachto",
                .fields = {C("pkey", 10), N("kekv", 6, 0), C("cname", 254)},
                .generatedKey = "pkey"});
    schema.addField("zachto", N("rad2k", 6, 0), true);
    schema.add({.name = "form_x", .fields = {N("nstr", 6, 0)}});
    db_regeneration(dir / "my", schema);

    db::Container report(dir / "my" / "kazna.db");
    EXPECT_TRUE(report.hasTable("form_x"));
    const auto stored = db::storedDecl(report, "zachto");
    EXPECT_EQ(stored.field("cname").width, 254);
    ASSERT_NE(stored.find("rad2k"), nullptr);
    auto rows = db::Table(report, *schema.find("zachto")).fetch();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["cname"].text(), "Заробітна плата");
    EXPECT_EQ(rows[0]["kekv"].decimal(), db::Decimal(2111));
    // A column or width that the second build left out would count as a change here, and the
    // failure names the table.
    for (const auto& decl : schema.tables())
        EXPECT_FALSE(db::ensureTable(report, decl).changed()) << decl.name;
}

TEST(ReportBuilder, ProgramSchemaHoldsReferenceBooksAndTablesOfLaterOwners) {
    for (const char* table :
         {"zachto", "kpk", "adi_tp", "zam_kekv", "nal", "pred_tp", "koshto", "balance", "bal_spr", "m_1_spr"})
        EXPECT_NE(reportSchema().find(table), nullptr) << table;
}

TEST(BranchBuilder, CreatesTheBranchReportTablesAndKeepsTheirRows) {
    test::TempDir dir;
    db_regeneration_otr(dir / "data_otr");
    {
        db::Container branch(dir / "data_otr" / "data_otr.db");
        std::vector<std::string> declared;
        for (const auto& decl : branchSchema().tables()) declared.push_back(decl.name);
        // Whole lists are compared, so an extra table or a different order fails as well as a
        // missing table.
        EXPECT_EQ(branch.tables(), declared);
        db::Table::stored(branch, "work_zvit").insert(db::FieldValues{{"sum_plan", db::Decimal(5)}});
    }
    db_regeneration_otr(dir / "data_otr");
    db::Container branch(dir / "data_otr" / "data_otr.db", db::OpenMode::ReadOnly);
    // A second run that recreated the table would give 0 here.
    EXPECT_EQ(db::Table::stored(branch, "work_zvit").count(), 1);
}

}  // namespace
}  // namespace pelt::schema
