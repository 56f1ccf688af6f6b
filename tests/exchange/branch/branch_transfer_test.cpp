#include "exchange/branch/branch_transfer.h"

#include <gtest/gtest.h>

#include "exchange/transfer/transfer_send.h"
#include "platform/db/table.h"
#include "platform/dbf/reader.h"
#include "schema/report_schema.h"
#include "shell/core/data_folders.h"
#include "support/temp_dir.h"

namespace pelt::exchange::branch {
namespace {

std::vector<const BranchReport*> all() {
    std::vector<const BranchReport*> out;
    for (const auto& report : branchReports()) out.push_back(&report);
    return out;
}

TEST(BranchTransfer, RowsOfTheTypedDateTravelUnderTenLetterNamesAndReplaceTheDate) {
    test::TempDir dir;
    schema::db_regeneration_otr(dir / "a");
    schema::db_regeneration_otr(dir / "b");
    db::Container a(dir / "a" / shell::kBranchDatabase), b(dir / "b" / shell::kBranchDatabase);
    ASSERT_EQ(a.tables().size(), 6u);
    ASSERT_EQ(db::Table::stored(a, "marka_plan_vuz").decl().fields.size(), 179u);
    ASSERT_EQ(db::Table::stored(a, "marka_vuz").decl().fields.size(), 171u);
    db::Table::stored(a, "tep_zvit")
        .insert(db::FieldValues{
            {"datvz", db::DateText{"2011-03-15"}}, {"vid_marka_spr", "_BRAND0001"}, {"nstr", 3}});
    db::Table::stored(a, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-16"}}, {"nstr", 4}});
    db::Table::stored(a, "marka_vuz")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"vtv_p_obsyag", db::Decimal(12)}});
    db::Table::stored(b, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-15"}}, {"nstr", 9}});
    db::Table::stored(b, "tep_zvit")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-16"}}, {"nstr", 8}});

    const auto files = sendBranch({a, dir.path(), {2011, 3, 15}, db::Decimal(2), "12345678"}, all());
    ASSERT_EQ(files.size(), 6u);
    EXPECT_TRUE(dbf::Reader(dir / "_tep.dbf").fieldIndex("vid_marka_").has_value());
    EXPECT_TRUE(dbf::Reader(dir / "_marka.dbf").fieldIndex("vtv_p_obsy").has_value());

    for (int round = 0; round < 2; ++round) {
        const auto result = takeBranch({b, dir.path(), {2011, 3, 15}, "12345678"}, all());
        EXPECT_TRUE(result.refusals.empty());
        EXPECT_EQ(result.taken,
                  (std::vector<std::string>{"\"Аналіз показників\"", "\"Техніко-економічні показники\""}));
    }
    const auto tep = db::Table::stored(b, "tep_zvit").fetch({.where = "datvz = '2011-03-15'"});
    ASSERT_EQ(tep.size(), 1u);
    EXPECT_EQ(tep[0]["vid_marka_spr"].text(), "_BRAND0001");
    EXPECT_EQ(db::Table::stored(b, "tep_zvit").count({.where = "datvz = '2011-03-16'"}),
              1);  // another date stays
    EXPECT_EQ(db::Table::stored(b, "marka_vuz").sum("vtv_p_obsyag"), db::Decimal(12));

    const auto refused = takeBranch({b, dir.path(), {2011, 3, 15}, "99999999"}, all());
    EXPECT_EQ(refused.refusals.size(), 2u);  // the two files with rows of the date carry another code
    EXPECT_EQ(db::Table::stored(b, "tep_zvit").count(), 2);
    EXPECT_THROW(sendBranch({a, dir.path(), {2011, 3, 15}, std::nullopt, "1"}, all()),
                 transfer::TransferError);
}

}  // namespace
}  // namespace pelt::exchange::branch
