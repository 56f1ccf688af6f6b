// A carry-up killed at random moments leaves each database it writes intact and wholly as it was
// before or wholly as it is after, all of them together: by row number and as a list over the small
// tree, and by row number from one of a thousand subordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "consolidation_tree.h"
#include "framework/consolidation/consolidation.h"
#include "framework/consolidation/same_row_sum.h"
#include "framework/consolidation/tree_fixture.h"
#include "platform/db/inserter.h"
#include "schema/reference_books.h"
#include "support/kill_rounds.h"

namespace pelt::framework::consolidation {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using report::CarryPolicy;

// "ok" and a digest of the file with its generated keys, which differ from run to run, masked; or what
// is wrong with it.
std::string digestOf(const fs::path& file) { return test::databaseDigest(file); }

// A tree, the files a carry-up writes in it and the carry-up itself, which opens everything it uses
// so that it can run in a forked child.
struct Scenario {
    virtual ~Scenario() = default;
    virtual std::vector<fs::path> written() const = 0;
    virtual void carryUp() const = 0;
};

// The fixture's tree with 2,000 rows in every report and in A1's row book; the carry-up from A1.
struct SmallTree : Scenario, test::OrgTreeFixture {
    static constexpr int kRows = 2000;
    explicit SmallTree(CarryPolicy policy) : policy(policy) {
        for (const char* org : {"R", "A", "B", "A1", "A2"}) {
            db::Container reports(reportDb(org));
            db::Table table(reports, test::smallReport());
            db::Inserter rows(table, {"datvz", "kpk", "kekv", "nstr", "p_adi_tp", "s1", "s2"});
            for (int i = 1; i <= kRows; ++i)
                rows.add({test::kDate, test::kKpk, 2000 + i, i, 1, db::Decimal::fromMantissa(i * 7, 2),
                          db::Decimal::fromMantissa(i, 2)});
            rows.finish();
        }
        bookRow("A1", 2001, 1, "рядок");
        db::Container a1(reportDb("A1"));
        db::Table zachto = db::Table::stored(a1, "zachto");
        db::Inserter book(zachto, {"kekv", "cname", test::kBookColumn});
        for (int i = 2; i <= kRows; ++i) book.add({2000 + i, "рядок", i});
        book.finish();
    }
    std::vector<fs::path> written() const override { return {reportDb("A"), reportDb("R")}; }
    void carryUp() const override {
        db::Container system(shell::systemDatabaseOf(dir.path()), db::OpenMode::ReadOnly);
        db::Container reports(reportDb("A1"));
        db::Table table(reports, test::smallReport());
        db::Table zachto = db::Table::stored(reports, "zachto");
        OpenReport open{.report = table,
                        .selection = {.condition = condition()},
                        .carryUp = report::CarryUp{.policy = policy, .key = {"nstr"}},
                        .identity = {.ddate = {2026, 10, 1}, .nkpk = test::kKpk, .naditp = 1},
                        .books = {.zachto = &zachto, .c_str_name = test::kBookColumn}};
        do_sum_org_all(
            {.system = system, .root = dir.path(), .thisOrg = keys.at("R"), .currentOrg = keys.at("A1")},
            open, SameRowSum({"s1", "s2"}));
    }
    CarryPolicy policy;
};

// The root over the parent over 1,000 subordinates of 300 rows; the carry-up from the first.
struct LargeTree : Scenario {
    LargeTree() : tree(dir / "tree", 1000, 300) {}
    std::vector<fs::path> written() const override { return {tree.parentDb(), tree.rootDb()}; }
    void carryUp() const override {
        db::Container reports(tree.subordinateDb(0));
        db::Table table(reports, bench::consolidationReport());
        db::Table zachto = db::Table::stored(reports, "zachto");
        OpenReport open{.report = table,
                        .selection = {.condition = bench::reportCondition()},
                        .identity = {.ddate = {2026, 10, 1}, .nkpk = bench::kKpk, .naditp = 1},
                        .books = {.zachto = &zachto, .c_str_name = bench::kRowColumn}};
        do_sum_org_all(tree.treeAt(tree.subordinateKey(0)), open, SameRowSum({"s1", "s2", "s3"}));
    }
    test::TempDir dir;
    bench::ConsolidationTree tree;
};

struct KillCase {
    const char* name;
    std::function<std::unique_ptr<Scenario>()> make;
    int rounds;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

std::string readFile(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::FILE* f = std::fopen(file.c_str(), "rb");
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    bytes.resize(read);
    return bytes;
}

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::remove(fs::path(file.string() + "-journal"));
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class CarryUpKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(CarryUpKill, EveryFileIsWhollyBeforeOrWhollyAfter) {
    const std::unique_ptr<Scenario> scenario = GetParam().make();
    const std::vector<fs::path> files = scenario->written();
    std::vector<std::string> saved, before, after;
    for (const fs::path& file : files) {
        saved.push_back(readFile(file));
        before.push_back(digestOf(file));
    }
    const auto start = Clock::now();
    scenario->carryUp();
    const auto took = Clock::now() - start;
    for (std::size_t i = 0; i < files.size(); ++i) {
        after.push_back(digestOf(files[i]));
        ASSERT_NE(before[i], after[i]) << files[i];
    }

    test::RandomMoments moments(std::chrono::duration_cast<std::chrono::microseconds>(took));
    const unsigned seedValue = moments.seed();
    for (int round = 0; round < GetParam().rounds; ++round) {
        for (std::size_t i = 0; i < files.size(); ++i) writeFile(files[i], saved[i]);
        ASSERT_TRUE(test::runKilledAfter([&] { scenario->carryUp(); }, moments.next()))
            << "the carry-up failed, seed " << seedValue;
        std::vector<bool> done;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string now = digestOf(files[i]);
            EXPECT_TRUE(now == before[i] || now == after[i])
                << files[i] << " in round " << round << " (seed " << seedValue << "): " << now;
            done.push_back(now == after[i]);
        }
        // The files change together: all before or all after.
        EXPECT_EQ(std::count(done.begin(), done.end(), true) % static_cast<long>(files.size()), 0)
            << "seed " << seedValue;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trees, CarryUpKill,
    ::testing::Values(
        KillCase{"ByRowNumber", [] { return std::make_unique<SmallTree>(CarryPolicy::Rebuild); }, 12},
        KillCase{"AsAList", [] { return std::make_unique<SmallTree>(CarryPolicy::Append); }, 12},
        KillCase{"FromOneOfAThousand", [] { return std::make_unique<LargeTree>(); }, 6}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pelt::framework::consolidation
