#include "exchange/received/received_reports.h"

#include <gtest/gtest.h>

#include "app/tables/all_report_tables.h"
#include "exchange/archive/archive_fixture.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::received {
namespace {

TEST(ReceivedReports, TheKfkListMatchesWholeItems) {
    const std::pair<const char*, bool> cases[] = {{"12,", true},   {"112,", false}, {" 7, 12 ,", true},
                                                  {"120,", false}, {"", false},     {"12", true}};
    for (const auto& [list, expected] : cases) EXPECT_EQ(kfkHolds(list, 12), expected) << list;
}

TEST(ReceivedReports, AChildInTheHeadsFolderIsNotListedWithTheHeadsOwnReport) {
    app::registerAllReportTables();
    test::TempDir dir;
    archive::test_support::Installation at(dir / "a");
    const auto econ = at.data() / "econ";
    const std::string shared = at.addOrg("Спільна", at.keyOf("econ"), "");
    {
        db::Container head(shell::reportDatabaseOf(econ));
        auto kpk = db::Table::stored(head, "kpk");
        kpk.zap();
        kpk.insert(db::FieldValues{{"kpk", 12}});
        // The head's own report, which the child would show as its own.
        db::Table::stored(head, "form2")
            .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 12}});
        db::Container system(at.systemDb());
        db::Table::stored(system, "settings")
            .insert(db::FieldValues{{"p_child", shared}, {"c_name", "KFK"}, {"c_val", "12,"}});
    }
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    for (const auto& row : receivedReports(tree, shell::reportDatabaseOf(econ), "form2", {2011, 3, 31}, true))
        EXPECT_NE(row.cname, "Спільна");
}

TEST(ReceivedReports, PairsEachProgrammeWithTheSubordinatesThatHaveIt) {
    app::registerAllReportTables();
    test::TempDir dir;
    archive::test_support::Installation at(dir / "a");
    const auto econ = at.data() / "econ";
    {
        db::Container head(shell::reportDatabaseOf(econ));
        auto kpk = db::Table::stored(head, "kpk");
        kpk.zap();
        for (int code : {112, 12}) kpk.insert(db::FieldValues{{"kpk", code}});
        db::Container fin(shell::reportDatabaseOf(econ / "fin"));
        auto form2 = db::Table::stored(fin, "form2");
        form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 12}});
        form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-02-28"}}, {"kpk", 112}});  // another date
        const auto marked =
            form2.insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"kpk", 112}});
        form2.markDeleted(marked);
        db::Container system(at.systemDb());
        auto settings = db::Table::stored(system, "settings");
        for (const auto& [folder, list] : {std::pair{"fin", "112,"}, {"mng", "12,112"}})
            for (const auto& row : settings.fetch({.where = "p_child = :k AND c_name = 'KFK'",
                                   .params = {{"k", at.keyOf(folder), "p_child"}}}))
                settings.update(row.recno(), db::FieldValues{{"c_val", list}});
    }
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    const auto head = shell::reportDatabaseOf(econ);
    const auto found = receivedReports(tree, head, "form2", {2011, 3, 31}, false);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kpk, 12);
    EXPECT_TRUE(found[0].da);
    EXPECT_EQ(found[0].cname, "Кафедра фінансів і обліку");

    // Every pair the KFK lists admit, found or not: fin's "112," does not hold 12.
    std::vector<std::tuple<std::int64_t, std::string, bool>> pairs;
    for (const auto& row : receivedReports(tree, head, "form2", {2011, 3, 31}, true))
        pairs.emplace_back(row.kpk, row.cname, row.da);
    EXPECT_EQ(pairs, (std::vector<std::tuple<std::int64_t, std::string, bool>>{
                         {12, "Кафедра менеджменту", false},
                         {112, "Кафедра фінансів і обліку", false},
                         {112, "Кафедра менеджменту", false}}));
    const auto job = orgZvitJob(found, "Форма 2 на 31/03/2011");
    EXPECT_EQ(job.layout, "org_zvit");
    EXPECT_EQ(job.tables[1].rows.size(), 1u);
}

}  // namespace
}  // namespace pelt::exchange::received
