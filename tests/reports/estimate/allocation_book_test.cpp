/*
 * Checks the allocation and obligation sheets by turning their lines into short strings and
 * comparing them whole. Budget rows go into a database table through Estimate and come back from
 * allocationSheets; obligations are written to two dbf files by Register and read back for
 * obligationSheets. Both paths give lists of BookLine, so one formatter, shown, serves them both.
 * Some tests also render those lines through the installed print layouts and search the page. The
 * last test reads the obligation tables by the paths in a vuz.ini and compares the message of a
 * failed read.
 */
#include "reports/estimate/allocation_book.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/format.h>

#include "estimate_fixture.h"
#include "framework/print/print_service.h"
#include "reports/estimate/obligation_files.h"
#include "support/printed_cells.h"

namespace pelt::reports::estimate {
namespace {

// The code that rows and obligations get by default and that the sheets are asked for; a row with
// another code, such as 1111111, must leave no trace in them.
constexpr std::int64_t kKpk = 2201020;
// Type 1 is of the budget class, type 2 of the special account.
const std::map<std::int64_t, std::int64_t> kClasses = {{1, 1}, {2, 2}};

// Each line as "sheet date «basis» slot:code=amount ...", empty slots left out, "-" for a code without
// an amount on the line.
std::vector<std::string> shown(const std::vector<BookLine>& lines) {
    std::vector<std::string> out;
    for (const BookLine& l : lines) {
        // The quotes hold pidstava, or sorder when pidstava is empty, so budget and obligation
        // lines share one format. A line with neither shows «».
        std::string text = fmt::format("{} {} «{}»", l.c_st, text::toStorageText(l.dataiz),
                                       l.pidstava.empty() ? l.sorder : l.pidstava);
        // Zero means the line has no registration number; the partner is then left out with it, as
        // on the totals line of the obligations.
        if (l.nreg != 0) text += fmt::format(" №{} {}", l.nreg, l.napos);
        // Slots are printed from one: columns[0] holding code 0 and 155 gives "1:0=155.00". A gap
        // in the numbers therefore shows an empty slot.
        for (std::size_t k = 0; k < l.columns.size(); ++k)
            if (l.columns[k])
                text += fmt::format(" {}:{}={}", k + 1, l.columns[k]->kekv,
                                    l.columns[k]->summe ? l.columns[k]->summe->toString() : "-");
        out.push_back(text);
    }
    return out;
}

// The base is constructed before the members, so table() can already be called when koshto is
// initialised.
struct Estimate : test::EstimateDb {
    // The defaults make an approved row of the budget class for 2026. Giving a date turns the row
    // into a change.
    void row(std::int64_t kekv, const char* summe, int type = 1, int year = 2026, const char* date = "",
             const char* basis = "", std::int64_t kpk = kKpk) {
        // The flag follows from the date text: "" starts with its terminating zero and gives 0,
        // "2026-03-01" gives 1. The parsed amount is dereferenced unchecked, so summe has to be a
        // valid number.
        db::FieldValues v{{"kpk", kpk},
                          {"kekv", kekv},
                          {"uid_adi_tp", type},
                          {"myear", year},
                          {"pidstava", basis},
                          {"summe", *db::Decimal::parse(summe)},
                          {"zminflag", *date ? 1 : 0}};
        // An approved row is inserted without the dataiz field at all, not with an empty date.
        if (*date) v.emplace_back("dataiz", db::DateText{date});
        koshto.insert(v);
    }
    AllocationSheets sheets() { return allocationSheets(koshto.fetch(), kClasses, kKpk, 2026); }
    db::Table koshto = table("koshto");
};

// Trailing digits are zeroed one by one: 2111 gives 2110, 2100, 2000 and 0. A step that changes
// nothing adds no duplicate, so 2240 appears once, and the five-digit 20000 stands alone.
TEST(AllocationBook, CodesRollUpIntoEveryCoarserCodeAndTheTotal) {
    const std::pair<std::int64_t, std::vector<std::int64_t>> cases[] = {
        {2111, {0, 2000, 2100, 2110, 2111}},
        {2240, {0, 2000, 2200, 2240}},
        {2000, {0, 2000}},
        {0, {0}},
        {20000, {20000}},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(rolledUpCodes(code), expected) << code;
}

// The comparison covers the order of lines too: the undated amounts come first under 1930-01-01,
// then the changes by date.
TEST(AllocationBook, ApprovedBudgetRowsMakeColumnsAndChangesTheirDateLines) {
    Estimate e;
    e.row(2111, "100", 1, 2026, "", "Кошторис");
    e.row(2120, "50");
    e.row(2110, "30");  // counted into 2110 beside its sub-code
    e.row(2111, "10", 1, 2026, "2026-03-01", "Зміна 1");
    e.row(2111, "7", 1, 2026, "2026-03-01", "Зміна 1");
    e.row(2210, "5", 2, 2026, "2026-04-01", "Спецрахунок");  // a date line without amounts
    e.row(2210, "5", 1, 2025, "2025-05-01", "Минулий рік");  // the same
    e.row(2210, "999", 2);                                   // special account: no column
    e.row(2210, "999", 1, 2026, "", "", 1111111);            // another KPK
    const AllocationSheets s = e.sheets();
    // Approved: 100 on 2111 plus 30 entered directly on 2110 make 130, and 50 on 2120 brings 2100,
    // 2000 and 0 to 180. The two changes with the same date and basis merge into one line of 10 +
    // 7 = 17. Codes begin at slot 3, since the first two slots of this sheet stay empty.
    EXPECT_EQ(
        shown(s.first),
        (std::vector<std::string>{
            "1 1930-01-01 «Кошторис» 3:0=180.00 4:2000=180.00 5:2100=180.00 6:2110=130.00 7:2111=100.00 "
            "8:2120=50.00",
            "1 2025-05-01 «Минулий рік»",
            "1 2026-03-01 «Зміна 1» 3:0=17.00 4:2000=17.00 5:2100=17.00 6:2110=17.00 7:2111=17.00",
            "1 2026-04-01 «Спецрахунок»"}));
    EXPECT_TRUE(s.further.empty());

    // Without approved budget rows sheet 1 keeps its lines without amounts.
    Estimate none;
    // Columns come from approved rows alone, so the 10 of this change has no slot to go to, while
    // its date line remains.
    none.row(2111, "10", 1, 2026, "2026-03-01", "Зміна");
    EXPECT_EQ(shown(none.sheets().first),
              (std::vector<std::string>{"1 1930-01-01 «»", "1 2026-03-01 «Зміна»"}));
}

TEST(AllocationBook, TheTenthCodeOpensTheSecondSheetWithTheSameDateLines) {
    Estimate e;
    // Each of the six codes carries 1. In ascending order 2116 is the tenth code, one more than
    // the nine that sheet 1 takes.
    for (std::int64_t kekv = 2111; kekv <= 2116; ++kekv) e.row(kekv, "1");  // with 0, 2000, 2100, 2110: ten
    e.row(2116, "4", 1, 2026, "2026-06-01", "Зміна");
    const AllocationSheets s = e.sheets();
    ASSERT_EQ(s.first.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(s.first[0].columns, [](const auto& slot) { return slot.has_value(); }),
              9);
    EXPECT_FALSE(s.first[0].columns[0] || s.first[0].columns[1]);
    // The further sheet numbers its slots from 1, without the two empty ones, and repeats both
    // date lines so that its rows match those of sheet 1.
    EXPECT_EQ(shown(s.further),
              (std::vector<std::string>{"2 1930-01-01 «» 1:2116=1.00", "2 2026-06-01 «Зміна» 1:2116=4.00"}));

    // Both sheets print through their layouts.
    for (const auto& job :
         {allocationPrintJob(s.first, true, kKpk, 2026), allocationPrintJob(s.further, false, kKpk, 2026)}) {
        const auto printed = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(printed.ok) << job.layout << ": " << printed.error;
        // Each page is searched for the last code of its own sheet: 2115 is the ninth code on the
        // first, 2116 the only one on the further sheet.
        EXPECT_NE(printed.html.find(job.layout == "knigaAsig" ? "2116" : "2115"), std::string::npos)
            << job.layout;
    }
}

// One register record with up to four parts, kekv[p] paired with sum[p]. Parts that are not named
// keep code 0 and sum 0.
struct Obligation {
    std::int64_t kpk = kKpk;
    int day = 1;
    std::int64_t nreg = 0;
    // P1 is the one partner Register writes, so another value gives a document whose partner is
    // not found.
    const char* kpos = "P1";
    std::array<std::int64_t, 4> kekv{};
    std::array<const char*, 4> sum{};  // null: 0
    const char* text = "";
};

// The constructor writes both files into dir, which is a member and so exists before the
// constructor body runs. Calls of sheets() read the files afresh.
struct Register {
    Register(std::initializer_list<Obligation> obligations) {
        std::vector<ObligationRecord> records;
        for (const Obligation& o : obligations) {
            // Year and month are fixed to February 2026; the day alone orders the documents.
            ObligationRecord r{.kpk = o.kpk, .data = {2026, 2, o.day}, .nreg = o.nreg, .kpos = o.kpos};
            for (std::size_t p = 0; p < 4; ++p)
                r.parts[p] = {o.kekv[p], *db::Decimal::parse(o.sum[p] != nullptr ? o.sum[p] : "0"),
                              std::string(o.text) + std::to_string(p + 1)};
            records.push_back(std::move(r));
        }
        writeObligationTables(dir / "zobov.dbf", dir / "pos.dbf", records, {{"P1", "ТОВ Постач"}});
    }
    std::vector<BookLine> sheets() {
        return obligationSheets(framework::imports::readColumns(dir / "zobov.dbf"),
                                framework::imports::readColumns(dir / "pos.dbf"), kKpk);
    }
    test::TempDir dir;
};

TEST(AllocationBook, ObligationsGiveTotalsAndOneLinePerDocument) {
    Register r{
        {.day = 5,
         .nreg = 5,
         .kekv = {2111, 0, 2240, 0},
         .sum = {"100", "77", "30", "77"},
         .text = "Договір"},
        {.day = 5, .nreg = 5, .kekv = {2111}, .sum = {"20"}, .text = "Додаток"},  // the same document
        {.day = 5, .nreg = 6, .kpos = "P9", .kekv = {2111}, .sum = {"500"}},      // partner unknown
        {.kpk = 1111111, .day = 5, .nreg = 8, .kekv = {2111}, .sum = {"500"}},    // another KPK
        {.day = 2, .nreg = 7, .kekv = {2210}, .sum = {"5"}, .text = "Рахунок"},
    };
    // Document 5 joins two records: 100 + 20 = 120 on 2111 and 30 on 2240 make 150. With the 5 of
    // document 7 the total is 155. The sums of 77 stand on code 0 and count nowhere, not even in
    // the total. Document 7 comes before 5 because the lines follow the date, not the order of
    // entry.
    EXPECT_EQ(
        shown(r.sheets()),
        (std::vector<std::string>{
            "1 1930-01-01 «» 1:0=155.00 2:2000=155.00 3:2100=120.00 4:2110=120.00 5:2111=120.00 "
            "6:2200=35.00 7:2210=5.00 8:2240=30.00",
            "1 2026-02-02 «Рахунок1» №7 ТОВ Постач 1:0=5.00 2:2000=5.00 6:2200=5.00 7:2210=5.00",
            "1 2026-02-05 «Договір1» №5 ТОВ Постач 1:0=150.00 2:2000=150.00 3:2100=120.00 4:2110=120.00 "
            "5:2111=120.00 6:2200=30.00 8:2240=30.00"}));
}

TEST(AllocationBook, ObligationCodesPastTheTenthGoOnAFurtherSheet) {
    Register r{{.day = 3, .nreg = 1, .kekv = {2111, 2121, 2122, 2123}, .sum = {"1", "2", "3", "4"}}};
    // 0, 2000, 2100, 2110, 2111, 2120, 2121, 2122, 2123: nine codes fit; two more open sheet 2.
    Register more{{.day = 3, .nreg = 1, .kekv = {2111, 2121, 2122, 2123}, .sum = {"1", "2", "3", "4"}},
                  {.day = 4, .nreg = 2, .kekv = {2131, 2132}, .sum = {"5", "6"}}};
    // One totals line and one document line, hence a single sheet.
    EXPECT_EQ(r.sheets().size(), 2u);
    const auto lines = more.sheets();
    // Sheet 1 takes three lines, the totals and two documents, so sheet 2 starts at the fourth.
    // Code 2131 also brings in 2130, which is the tenth code and stays on sheet 1. Document 1 has
    // nothing under 2131 or 2132 but still gets its line.
    EXPECT_EQ(
        shown({lines.begin() + 3, lines.end()}),
        (std::vector<std::string>{"2 1930-01-01 «» 1:2131=5.00 2:2132=6.00", "2 2026-02-03 «1» №1 ТОВ Постач",
                                  "2 2026-02-04 «1» №2 ТОВ Постач 1:2131=5.00 2:2132=6.00"}));
    const auto printed = print::renderPrint(obligationPrintJob(lines, kKpk, 2026), print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    EXPECT_NE(printed.html.find("ТОВ Постач"), std::string::npos);
}

// Registration numbers print whole through the installed layout, a ten-digit one included.
TEST(AllocationBook, RegistrationNumbersPrintWhole) {
    // The second number is above 4294967295, so it would not survive a 32-bit integer on its way
    // from the dbf file to the page.
    Register r{{.day = 3, .nreg = 101, .kekv = {2111}, .sum = {"1"}, .text = "Договір"},
               {.day = 4, .nreg = 4567890123, .kekv = {2111}, .sum = {"2.5"}, .text = "Рахунок"}};
    const auto printed =
        print::renderPrint(obligationPrintJob(r.sheets(), kKpk, 2026), print::programRepFolder());
    ASSERT_TRUE(printed.ok) << printed.error;
    // Date, number ("% 10.0f"), text, partner, then the columns 0, 2000, 2100, 2110 and 2111 ("% 14.2f")
    // and five empty slots.
    const auto line = [](const char* date, const char* number, const char* text, const char* amount) {
        std::vector<std::string> cells = {date, number, text, "ТОВ Постач"};
        // Four cells grow to nine with the same amount, because a single code 2111 puts its sum
        // into all five of its columns; the next resize adds the five empty cells.
        cells.resize(9, amount);
        cells.resize(14);
        return cells;
    };
    EXPECT_EQ(test::printedRow(printed.html, "Договір1"),
              line("03.02.2026", "       101", "Договір1", "          1.00"));
    // The format's blank flag keeps a leading space even where ten digits fill the width, which
    // makes eleven characters.
    EXPECT_EQ(test::printedRow(printed.html, "Рахунок1"),
              line("04.02.2026", " 4567890123", "Рахунок1", "          2.50"));
}

TEST(AllocationBook, ObligationTablesAreFoundThroughVuzIniOrStopWithTheirMessage) {
    struct Case {
        const char* name;
        std::function<void(Register&)> spoil;
        std::string expected;  // the stop's beginning; empty: both tables read
    };
    // Lives outside the lambda because the lock lasts only while this descriptor is open; -1 means
    // nothing is held.
    int held = -1;
    const Case cases[] = {
        {"both there", [](Register&) {}, ""},
        {"no register", [](Register& r) { std::filesystem::remove(r.dir / "zobov.dbf"); },
         "Импорт: Невозможно найти файл zobov.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_ZOBOV=путь)"},
        {"no partners", [](Register& r) { std::filesystem::remove(r.dir / "pos.dbf"); },
         "Импорт: Невозможно найти файл pos.dbf\rпроверьте путь в vuz.ini (VORLEN_PATH_TO_POS=путь)"},
        {"partners locked",
         [&held](Register& r) {
             // flock belongs to the open file description, so the lock also stands against a
             // second open of the same file in this process.
             held = open((r.dir / "pos.dbf").c_str(), O_RDWR | O_CLOEXEC);
             ASSERT_EQ(flock(held, LOCK_EX), 0);
         },
         "Проверка доступа к файлу: Нет доступа к файлу pos.dbf!"},
        {"register damaged", [](Register& r) { std::ofstream(r.dir / "zobov.dbf", std::ios::trunc) << "x"; },
         "Импорт: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Register r{{.day = 3, .nreg = 1, .kekv = {2111}, .sum = {"1"}}};
        // The stream is a temporary, closed at the end of the statement, so the ini is complete on
        // disk before it is read.
        std::ofstream(r.dir / "vuz.ini")
            << "[VORLEN_PATH]\nVORLEN_PATH_TO_ZOBOV=" << (r.dir / "zobov.dbf").string()
            << "\nVORLEN_PATH_TO_POS=" << (r.dir / "pos.dbf").string() << "\n";
        c.spoil(r);
        const auto read = readObligationTables(r.dir / "vuz.ini");
        const auto* stop = std::get_if<framework::imports::ImportStop>(&read);
        const std::string said = stop != nullptr ? stop->title + ": " + stop->text : std::string();
        // Only the beginning is compared, so the damaged register needs just the title. An empty
        // expectation matches any text, which is why the next check ties it to there being no
        // stop.
        EXPECT_EQ(said.substr(0, c.expected.size()), c.expected);
        EXPECT_EQ(stop == nullptr, c.expected.empty()) << said;
        if (held >= 0) close(held), held = -1;
    }
}

}  // namespace
}  // namespace pelt::reports::estimate
