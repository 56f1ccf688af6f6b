/*
 * Imports treasury estimate tables into koshto and checks which rows arrive, with what amounts,
 * and that a failed import leaves the table as it was. The fixture writes sample tables into a
 * temporary folder with a vuz.ini pointing at them; run() then reads the tables, imports them for
 * one pick and turns the outcome into text. Reading and importing can each end in a stop with a
 * title and a text, so both kinds of failure are checked the same way. Stored rows are compared as
 * joined field values.
 */
#include "reports/estimate/estimate_import.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "estimate_fixture.h"
#include "platform/dbf/writer.h"
#include "reports/estimate/treasury_estimate_files.h"

namespace pelt::reports::estimate {
namespace {

using Amounts = std::array<db::Decimal, 12>;

// Months that are not listed stay zero. The list may hold at most twelve values, because the index
// into the array is not checked.
Amounts months(std::initializer_list<const char*> values) {
    Amounts out{};
    std::size_t i = 0;
    for (const char* v : values) out[i++] = *db::Decimal::parse(v);
    return out;
}

// Makes a row with the change flag left at its default; sampleSource() turns one such row into a
// change by setting the flag, date, reason and number.
TreasuryEstimateRow approved(const char* account, std::int64_t kekv, int year, Amounts ssum) {
    return {.accid = account, .kekv = kekv, .year = year, .ssum = ssum};
}

// Accounts A1 (fund F1, budget B1, KPK 110170), A2 (another fund), A3 (a KPK the client does not list)
// and A4 (another budget).
TreasuryEstimateSource sampleSource() {
    // Of the seven rows, three fit fund F1, budget B1 and 2026: 2111, the 2120 change and 2110.
    // Each of the others fails one condition: the year 2025, fund F2 of account A2, KPK 999 of A3,
    // which is not among the programmes, or budget B2 of A4.
    TreasuryEstimateRow wages = approved("A1", 2111, 2026, months({"100.00", "50.00"}));
    wages.lsum = months({"10.00", "20.00"});
    wages.psum = months({"5.00"});
    wages.saldo = *db::Decimal::parse("7.25");
    TreasuryEstimateRow change = approved("A1", 2120, 2026, months({"20.00"}));
    change.change = true;
    change.dateChange = text::Date{2026, 3, 1};
    change.reason = "Довідка про зміни";
    change.number = 3;
    // The wages row has to stay first, because a later test changes its amount through
    // estimate[0].
    return {.estimate = {wages, change, approved("A1", 2111, 2025, months({"1.00"})),
                         approved("A2", 2111, 2026, months({"2.00"})),
                         approved("A3", 2111, 2026, months({"3.00"})),
                         approved("A4", 2111, 2026, months({"4.00"})),
                         approved("A1", 2110, 2026, months({"8.00"}))},
            .programmes = {110170},
            .accounts = {{"A1", 110170, "F1", "B1"},
                         {"A2", 110170, "F2", "B1"},
                         {"A3", 999, "F1", "B1"},
                         {"A4", 110170, "F1", "B2"}},
            .funds = {{"F1", "1", "Загальний фонд"}, {"F2", "2", "Спеціальний фонд"}},
            .budgets = {{"B1", "Державний бюджет"}, {"B2", "Місцевий бюджет"}}};
}

// The year differs from the pick's 2026 on purpose: imported rows take their report from this
// choice, yet are stored under 2026.
const EstimateChoice kChoice{.type = "1", .report = "F2", .year = 2027};

struct TreasuryFiles : test::EstimateDb {
    // Builds the whole client side before each use: the paths, the ini naming them, and then the
    // tables themselves.
    TreasuryFiles() {
        std::string ini = "[KAZNA_PATH]\n";
        for (const auto& f : treasuryEstimateFiles()) {
            // Keeps the order of treasuryEstimateFiles(), which the tests rely on when they spoil
            // a table by index: 0 is ESTIMATE, 2 is ACC and 4 is BUDGET.
            paths.push_back(dir / "treasury" / (f.presenceName));
            ini += f.key + "=" + paths.back().string() + "\n";
        }
        // The stream is a temporary, so the ini is flushed and closed by the end of this
        // statement, before run() reads it.
        std::ofstream(dir / "vuz.ini") << ini;
        writeTreasuryEstimate(sampleSource(), paths);
    }

    // The rows added, or the stop's title and text.
    std::string run(const std::optional<KaznaPick>& pick) {
        // The tables are read again on every run, so a test may rewrite or damage them between two
        // runs.
        const auto files = readTreasuryEstimate(dir / "vuz.ini");
        if (const auto* stop = std::get_if<framework::imports::ImportStop>(&files))
            return stop->title + ": " + stop->text;
        const auto result =
            importTreasuryEstimate(koshto, std::get<TreasuryEstimateTables>(files), pick, kChoice);
        if (const auto* stop = std::get_if<framework::imports::ImportStop>(&result))
            return stop->title + ": " + stop->text;
        return std::to_string(std::get<int>(result)) + " added";
    }

    // Every row as "kpk kekv type report year change set cnum date «basis» summe summel summep s1 s2 s13 l1
    // p1".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const db::Record& r : koshto.fetch(db::Query{.order = "kpk_kekv"})) {
            std::string line;
            // The order here fixes the order of the values in the expected strings. summe13 is
            // included to show where the source's saldo lands.
            for (const char* f : {"kpk", "kekv", "uid_adi_tp", "vuz_", "myear", "zminflag", "kode_set",
                                  "cnum", "dataiz", "pidstava", "summe", "summel", "summep", "summe1",
                                  "summe2", "summe13", "summel1", "summep1"})
                line += (line.empty() ? "" : "|") + r[f].toString();
            out.push_back(line);
        }
        return out;
    }

    std::vector<std::filesystem::path> paths;
    // Created after the base's container, which it needs. It has the single koshto table of the
    // fixture, so rows typed by a test and imported rows meet in it.
    db::Table koshto = table("koshto");
};

const KaznaPick kPick{.fund = "F1", .budget = "B1", .materials = false, .year = 2026};

// A row counts as present only under the same report: the F41 row has the kpk and kekv of the
// wages row and still does not keep it out.
TEST(EstimateImport, AddsTheRowsOfFundBudgetYearAndKnownKpkOnceEvenUnderAnotherReport) {
    TreasuryFiles t;
    // The same row under another report blocks nothing; a typed row keeps its own annual amount.
    t.koshto.insert(db::FieldValues{
        {"kpk", 110170}, {"kekv", 2111}, {"uid_adi_tp", 1}, {"vuz_", "F41"}, {"myear", 2026}});
    // A typed row whose annual 999 disagrees with its month 1. The import must not recompute
    // totals of rows it did not add.
    t.koshto.insert(db::FieldValues{{"kpk", 1},
                                    {"kekv", 2000},
                                    {"uid_adi_tp", 1},
                                    {"vuz_", "F2"},
                                    {"myear", 2026},
                                    {"summe", db::Decimal(999)},
                                    {"summe1", db::Decimal(1)}});
    EXPECT_EQ(t.run(kPick), "3 added");
    // The wages row shows the annual sums: 100 + 50 = 150.00 in summe, 10 + 20 = 30.00 in summel
    // and 5.00 in summep. The saldo 7.25 goes to summe13 and is not part of the 150.00. The change
    // keeps its flag, number 3, date and reason.
    const std::vector<std::string> expected = {
        "1|2000|1|F2|2026|0|0||||999.00|0.00|0.00|1.00|0.00|0.00|0.00|0.00",
        "110170|2110|1|F2|2026|0|0||||8.00|0.00|0.00|8.00|0.00|0.00|0.00|0.00",
        "110170|2111|1|F41|2026|0|0||||0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
        "110170|2111|1|F2|2026|0|0||||150.00|30.00|5.00|100.00|50.00|7.25|10.00|5.00",
        "110170|2120|1|F2|2026|1|0|3|2026-03-01|Довідка про зміни|20.00|0.00|0.00|20.00|0.00|0.00|0.00|0.00"};
    EXPECT_EQ(t.rows(), expected);

    // A second run adds nothing, also when the client's amounts changed meanwhile.
    TreasuryEstimateSource changed = sampleSource();
    // Amounts are not part of what identifies a row: with 1 in place of 100 the wages row is still
    // recognised, neither added again nor updated.
    changed.estimate[0].ssum[0] = db::Decimal(1);
    writeTreasuryEstimate(changed, t.paths);
    EXPECT_EQ(t.run(kPick), "0 added");
    EXPECT_EQ(t.rows(), expected);

    // Material assets are rows of their own.
    KaznaPick materials = kPick;
    // The same three source rows are added again, since rows imported without this flag do not
    // count as their duplicates.
    materials.materials = true;
    EXPECT_EQ(t.run(materials), "3 added");
}

// Each case gets its own files and database, spoils one thing and compares koshto with its state
// before the run.
TEST(EstimateImport, AMissingLockedOrDamagedFileOrNoDataChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(TreasuryFiles&)> spoil;
        std::optional<KaznaPick> pick;
        std::string expected;
    };
    const auto at = [](std::size_t i) {
        return [i](TreasuryFiles& t) { std::filesystem::remove(t.paths[i]); };
    };
    // Lives outside the cases because the descriptor must stay open after the spoiling lambda
    // returns: closing it would release the lock before run() gets to the table.
    int lockFd = -1;
    const Case cases[] = {
        {"estimate missing", at(0), kPick,
         "Импорт: Невозможно найти файл ESTIMATE.dbf\rпроверьте путь в vuz.ini "
         "(KAZNA_PATH_TO_ESTIMATE=путь)"},
        {"budget missing", at(4), kPick,
         "Импорт: Невозможно найти файл BUDGET.dbf\rпроверьте путь в vuz.ini (KAZNA_PATH_TO_BUDGET=путь)"},
        {"accounts locked",
         [&lockFd](TreasuryFiles& t) {
             // An flock belongs to the open file description, so it also stands against a second
             // opening of the table within this same process.
             lockFd = open(t.paths[2].c_str(), O_RDWR | O_CLOEXEC);
             ASSERT_EQ(flock(lockFd, LOCK_EX), 0);
         },
         kPick, "Проверка доступа к файлу: Нет доступа к файлу ACC.dbf!"},
        {"estimate damaged",
         [](TreasuryFiles& t) { std::ofstream(t.paths[0], std::ios::trunc) << "not a table"; }, kPick,
         "Импорт: "},
        {"accounts without budget",
         [](TreasuryFiles& t) {
             // A well-formed table that lacks the needed columns, unlike the damaged one above,
             // which is no table at all.
             dbf::writeTable(t.paths[2], {{"pkey", dbf::FieldType::Character, 10, 0}},
                             std::vector<dbf::Row>{});
         },
         kPick, "Импорт: "},
        {"picker closed", [](TreasuryFiles&) {}, std::nullopt, "Увага!: Немає таких даних!"},
        {"nothing of that year", [](TreasuryFiles&) {},
         KaznaPick{.fund = "F1", .budget = "B1", .materials = false, .year = 2030},
         "Увага!: Немає таких даних!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreasuryFiles t;
        // Gives koshto one row, so that "unchanged" also means that existing data was kept.
        t.koshto.insert(db::FieldValues{{"kpk", 1}, {"uid_adi_tp", 1}, {"vuz_", "F2"}, {"myear", 2026}});
        const auto before = t.rows();
        c.spoil(t);
        const std::string said = t.run(c.pick);
        // Just the beginning is compared. Where the expected text is a bare title, the wording
        // after it is left open.
        EXPECT_EQ(said.substr(0, c.expected.size()), c.expected) << said;
        EXPECT_EQ(t.rows(), before);
        // Releases the lock and resets the descriptor, so later cases do not close it a second
        // time.
        if (lockFd >= 0) close(lockFd), lockFd = -1;
    }
}

// The parts end in a number sign and are trimmed; "1" in third place means materials. An answer
// without a year, like an empty one, gives no pick at all.
TEST(EstimateImport, PickerAnswerSplitsIntoFundBudgetFlagAndYear) {
    const auto pick = parseKaznaPick(" F1 #B1#1#2026#");
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->fund, "F1");
    EXPECT_EQ(pick->budget, "B1");
    EXPECT_TRUE(pick->materials);
    EXPECT_EQ(pick->year, 2026);
    EXPECT_FALSE(parseKaznaPick(""));
    EXPECT_FALSE(parseKaznaPick("F1#B1#0#"));
}

}  // namespace
}  // namespace pelt::reports::estimate
