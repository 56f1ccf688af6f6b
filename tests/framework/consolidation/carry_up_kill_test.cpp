// A carry-up killed at random moments leaves each database it touched intact and wholly as it was
// before or wholly as it is after.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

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

// The report table's rows without the generated keys, which differ from run to run.
std::string digestOf(const fs::path& file) {
    return test::databaseDigest(
        file,
        "SELECT _pelt_recno, _pelt_deleted, datvz, kpk, kekv, nstr, p_adi_tp, is_sum, s1, s2 "
        "FROM form7 ORDER BY 1");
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
            saved_[org] = readFile(reportDb(org));
        }
    }

    static std::string readFile(const fs::path& file) {
        std::string bytes(fs::file_size(file), '\0');
        std::FILE* f = std::fopen(file.c_str(), "rb");
        const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        bytes.resize(read);
        return bytes;
    }

    void restore() {
        for (const char* org : kOrgs) {
            fs::remove(fs::path(reportDb(org).string() + "-journal"));
            std::FILE* f = std::fopen(reportDb(org).c_str(), "wb");
            std::fwrite(saved_[org].data(), 1, saved_[org].size(), f);
            std::fclose(f);
        }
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

    std::map<std::string, std::string> saved_;
};

TEST_F(CarryUpKill, EveryFileIsWhollyBeforeOrWhollyAfter) {
    const auto before = digests();
    const auto took = test::timeOf([this] { carryUp(); });
    const auto after = digests();
    ASSERT_NE(before.at("A"), after.at("A"));
    ASSERT_NE(before.at("R"), after.at("R"));

    test::RandomMoments moments(took);
    const unsigned seedValue = moments.seed();
    for (int round = 0; round < kRounds; ++round) {
        restore();
        ASSERT_TRUE(test::runKilledAfter([this] { carryUp(); }, moments.next()))
            << "the carry-up failed, seed " << seedValue;
        const auto now = digests();
        for (const char* org : kOrgs) {
            const std::string& d = now.at(org);
            EXPECT_TRUE(d == before.at(org) || d == after.at(org))
                << org << " in round " << round << " (seed " << seedValue << "): " << d;
        }
        // The files change together: all before or all after.
        EXPECT_EQ(now.at("A") == after.at("A"), now.at("R") == after.at("R")) << "seed " << seedValue;
    }
}

}  // namespace
}  // namespace pelt::framework::consolidation
