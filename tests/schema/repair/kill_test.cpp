// The structure repair and the template import killed at random moments leave every database file intact
// and wholly as it was or wholly as a full run leaves it; a run after the kill finishes the work, and no
// row that users entered is lost.
#include <gtest/gtest.h>

#include <map>

#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "repair_fixture.h"
#include "schema/imports/bulk_imports.h"
#include "schema/repair/structure_run.h"
#include "schema/system_tables.h"
#include "support/database_digest.h"
#include "support/kill_rounds.h"

namespace pelt::schema::repair {
namespace {

namespace stdfs = std::filesystem;
using namespace db::fields;

constexpr int kRounds = 30;
constexpr std::int64_t kOwnCode = 7777777;

using Digests = std::map<stdfs::path, std::string>;

// The demo installation cut down to its root organisation, whose books users have changed.
struct KillFixture : test::RepairFixture {
    std::vector<stdfs::path> orgs;
    std::vector<stdfs::path> files;

    KillFixture() {
        keepRootOnly();
        orgs = folders();
        for (const auto& org : orgs) {
            files.push_back(shell::systemDatabaseOf(org));
            files.push_back(shell::reportDatabaseOf(org));
        }
        for (const auto& org : orgs) addOwnRows(org);
    }

    void keepRootOnly() {
        const auto all = folders();
        db::Container system(shell::systemDatabaseOf(root));
        db::Table hierarchy(system, schema::hierarchy());
        const auto tree = shell::get_sel_org_cursor(shell::readHierarchy(system));
        for (std::size_t i = 1; i < tree.size(); ++i) {
            hierarchy.markDeleted({.where = "p_child = :k", .params = {{"k", tree[i].p_child}}});
            stdfs::remove_all(all[i]);
        }
    }

    // An own programme code, rules and a rule-editor form that the template does not have, the template's
    // codes renamed and the row book marked for deletion: the imports have something to do.
    static void addOwnRows(const stdfs::path& org) {
        db::Container report(shell::reportDatabaseOf(org));
        auto kpk = db::Table::stored(report, "kpk");
        kpk.insert(db::FieldValues{{"kpk", kOwnCode}, {"ckpk", "Власна програма"}, {"kvk", 220}});
        for (const auto& row : kpk.fetch({.where = "kpk <> :k", .params = {{"k", kOwnCode}}}))
            kpk.update(row.recno(), {{"ckpk", "застаріла назва"}});
        for (const char* rules : {"is_err_month", "is_err_year"})
            db::Table::stored(report, rules)
                .insert(db::FieldValues{
                    {"expr1", "[form2;sum_kas;30]"}, {"expr2", "0"}, {"desc", "власне правило"}});
        db::Table::stored(report, "s1").insert(db::FieldValues{{"cname", "form2"}, {"desc", "власна форма"}});
        db::Table::stored(report, "zachto").markDeleted(db::Query{});
    }

    Digests digests() const {
        Digests out;
        for (const auto& file : files) out[file] = test::databaseDigest(file);
        return out;
    }

    static bool keepsOwnRows(const stdfs::path& org) {
        db::Container report(shell::reportDatabaseOf(org), db::OpenMode::ReadOnly);
        return db::Table::stored(report, "kpk").count({.where = "kpk = :k", .params = {{"k", kOwnCode}}}) ==
                   1 &&
               db::Table::stored(report, "is_err_month").count({.where = "\"desc\" = 'власне правило'"}) ==
                   1 &&
               db::Table::stored(report, "s1").count({.where = "\"desc\" = 'власна форма'"}) == 1;
    }

    void expectNoFailureShown() {
        for (const auto& shown : messages->shown) {
            EXPECT_NE(shown.icon, shell::MessageIcon::Stop) << shown.text;
            EXPECT_NE(shown.icon, shell::MessageIcon::Exclamation) << shown.text;
        }
    }

    // The rounds: after each kill every file is as before or as after, and a run started then brings every
    // file to what the full run gave.
    void killAndRerun(const std::function<void()>& work) {
        const test::SavedFiles saved(files);
        const auto before = digests();
        const auto took = test::timeOf(work);
        const auto after = digests();
        for (const auto& file : files) EXPECT_TRUE(after.at(file).starts_with("ok")) << after.at(file);
        EXPECT_NE(before, after);
        for (const auto& org : orgs) EXPECT_TRUE(keepsOwnRows(org)) << org;
        work();
        ASSERT_EQ(digests(), after) << "a second full run changes nothing";
        test::killRounds(
            {.rounds = kRounds,
             .longest = took,
             .before = [&] { saved.restore(); },
             .work = work,
             .after =
                 [&](int round, unsigned seed) {
                     const auto now = digests();
                     for (const auto& file : files)
                         EXPECT_TRUE(now.at(file) == before.at(file) || now.at(file) == after.at(file))
                             << file << " in round " << round << " (seed " << seed << "): " << now.at(file);
                     work();
                     EXPECT_EQ(digests(), after) << "rerun of round " << round << " (seed " << seed << ")";
                 }});
    }
};

TEST_F(KillFixture, AKilledStructureRepairLeavesEachFileBeforeOrAfterAndARerunFinishesIt) {
    {
        // An old structure: a reference book missing, which the builder creates and the import fills within
        // the same transaction.
        db::Container report(shell::reportDatabaseOf(orgs[0]));
        report.dropTable("zachto");
        db::ensureTable(report, {.name = "old_book", .fields = {C("kod", 4)}});
        db::Table::stored(report, "old_book").insert(db::FieldValues{{"kod", "A1"}});
    }
    killAndRerun([] { startupRepair({})({.folder = shell::appState().MAIN_DB_PATH / "", .branch = false}); });
    expectNoFailureShown();
}

TEST_F(KillFixture, AKilledTemplateImportLeavesEachFileBeforeOrAfterAndARerunFinishesIt) {
    auto ctx = imports::ImportContext::fromAppState({});
    ctx.p = true;
    ctx._path = orgs[0] / shell::kReportFolder / "";
    killAndRerun([ctx] { imports::make_all_imports(ctx); });
    expectNoFailureShown();
}

}  // namespace
}  // namespace pelt::schema::repair
