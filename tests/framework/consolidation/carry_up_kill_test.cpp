// A carry-up killed at random moments leaves each database it touched intact and wholly as it was
// before or wholly as it is after.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/tree_fixture.h"
#include "platform/db/inserter.h"
#include "support/kill_rounds.h"

namespace pelt::framework::consolidation {
namespace {

namespace fs = std::filesystem;

constexpr int kRowsPerOrg = 2000;
constexpr int kRounds = 12;
const char* const kOrgs[] = {"R", "A", "B", "A1", "A2"};

// "ok" and a digest of the report table's rows (without the generated keys, which differ from run
// to run), or the integrity report. Opens the file for writing so that a journal left by a killed
// writer is rolled back first.
std::string digestOf(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string integrity;
    std::string rows;
    const auto collect = [&](const char* sql, std::string& out) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            out = sqlite3_errmsg(db);
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* text = sqlite3_column_text(st, i);
                out += text ? reinterpret_cast<const char*>(text) : "∅";
                out += '|';
            }
            out += '\n';
        }
        sqlite3_finalize(st);
    };
    collect("PRAGMA integrity_check", integrity);
    collect(
        "SELECT _pelt_recno, _pelt_deleted, datvz, kpk, kekv, nstr, p_adi_tp, is_sum, s1, s2 FROM form7 "
        "ORDER BY 1",
        rows);
    sqlite3_close(db);
    if (integrity != "ok|\n") return "integrity: " + integrity;
    return "ok " + std::to_string(std::hash<std::string>{}(rows)) + " " + std::to_string(rows.size());
}

class CarryUpKill : public ::testing::Test, protected test::OrgTreeFixture {
protected:
    void SetUp() override {
        for (const char* org : kOrgs) {
            db::Container reports(reportDb(org));
            db::Table table(reports, test::smallReport());
            db::Inserter rows(table, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "s1", "s2"});
            for (int i = 1; i <= kRowsPerOrg; ++i)
                rows.add({test::kDate, test::kKpk, 2000 + i, i, 1, db::Decimal::fromMantissa(i * 7, 2),
                          db::Decimal::fromMantissa(i, 2)});
            rows.finish();
        }
        std::vector<fs::path> files;
        for (const char* org : kOrgs) files.push_back(reportDb(org));
        saved_ = std::make_unique<test::SavedFiles>(std::move(files));
    }

    std::map<std::string, std::string> digests() {
        std::map<std::string, std::string> out;
        for (const char* org : kOrgs) out[org] = digestOf(reportDb(org));
        return out;
    }

    // The carry-up from A1 to A and R, as the report window of A1 runs it.
    void carryUp() {
        db::Container reports(reportDb("A1"));
        db::Table table(reports, test::smallReport());
        OpenReport open{.report = table, .selection = {.condition = condition()}};
        do_sum_org_all(treeAt("A1"), open, SameRowSum({"s1", "s2"}));
    }

    std::unique_ptr<test::SavedFiles> saved_;
};

TEST_F(CarryUpKill, EveryFileIsWhollyBeforeOrWhollyAfter) {
    const auto before = digests();
    const auto took = test::timeOf([&] { carryUp(); });
    const auto after = digests();
    ASSERT_NE(before.at("A"), after.at("A"));
    ASSERT_NE(before.at("R"), after.at("R"));

    test::killRounds({.rounds = kRounds,
                      .longest = took,
                      .before = [&] { saved_->restore(); },
                      .work = [&] { carryUp(); },
                      .after =
                          [&](int round, unsigned seed) {
                              const auto now = digests();
                              for (const char* org : kOrgs) {
                                  const std::string& d = now.at(org);
                                  EXPECT_TRUE(d == before.at(org) || d == after.at(org))
                                      << org << " in round " << round << " (seed " << seed << "): " << d;
                              }
                              // The files change together: all before or all after.
                              EXPECT_EQ(now.at("A") == after.at("A"), now.at("R") == after.at("R"))
                                  << "seed " << seed;
                          }});
}

}  // namespace
}  // namespace pelt::framework::consolidation
