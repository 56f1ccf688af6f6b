/*
 * Checks form 5's totals and the dBase file written from its two parts. row() stores rows straight
 * into the table of a part, open() gives a report whose DoSum() runs form5Totals(), and cells()
 * reads one column back for one type. A cell holding -1 is crossed, and the tests expect the mark
 * to survive the totals and to reach the file as it is.
 */
#include "reports/annual/form5.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/two_part/two_part_fixture.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {
namespace {

using framework::two_part::TwoPartReport;

class Form5Test : public ::testing::Test {
protected:
    Form5Test() : data("form_dod14y_1", "form_dod14y_2", "d_14y_spr"), adiTp(makeTypes()) {}

    db::Table makeTypes() {
        db::ensureTable(data.db, schema::adi_tp());
        db::Table types(data.db, schema::adi_tp());
        // Types 1, 3 and 4 share class 1, type 2 is alone in class 2, and types 5 and 6 are of
        // neither. The sums therefore have to tell a report's own type from others of its class.
        for (auto [uid, kind] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 1}, {5, 0}, {6, 3}})
            types.insert(db::FieldValues{{"uid", uid}, {"tp", kind}});
        return types;
    }

    // The callback holds a pointer to the fixture and uses its adiTp, so the report must not
    // outlive the test.
    std::unique_ptr<TwoPartReport> open(std::int64_t type) {
        auto report =
            std::make_unique<TwoPartReport>(form5Parts(), data.tables(), framework::report::ReportEnv{},
                                            [this](TwoPartReport& r) { form5Totals(r, adiTp); });
        report->open({.ddate = {2011, 12, 31}, .nkpk = -1, .naditp = type});
        return report;
    }

    void row(std::size_t part, std::int64_t nstr, std::vector<std::pair<std::string, std::string>> cells,
             std::int64_t type = 1) {
        db::FieldValues values{
            {"datvz", db::DateText{"2011-12-31"}}, {"kpk", -1}, {"p_adi_tp", type}, {"nstr", nstr}};
        for (auto& [field, text] : cells) {
            // Fields whose name starts with formula are stored as text, and the value of any other
            // must parse as a number. Amounts not given read back as 0.00.
            if (field.starts_with("formula"))
                values.emplace_back(field, text);
            else
                values.emplace_back(field, *db::Decimal::parse(text));
        }
        data.parts[part]->insert(values);
    }

    // The cells of one report type.
    std::string cells(std::size_t part, std::string_view field, std::int64_t type = 1) const {
        std::string out;
        // The query brings the rows of every type in number order, and the loop drops those of
        // other types.
        for (const db::Record& r : data.parts[part]->fetch({.order = "nstr"})) {
            if (framework::report::wholeOf(r["p_adi_tp"]) != type) continue;
            if (!out.empty()) out += ' ';
            out += std::to_string(framework::report::wholeOf(r["nstr"])) + ":" +
                   r[std::string(field)].toString();
        }
        return out;
    }

    // Declared before adiTp, because makeTypes() runs while the members are being built and needs
    // this database.
    test::TwoPartDb data;
    db::Table adiTp;
};

TEST_F(Form5Test, TotalsRunBothPartsInTwoPasses) {
    row(0, 100, {{"sum_b", "5"}, {"formula", "2010"}});  // an account list: the import's, not evaluated
    row(0, 200, {{"sum_b", "7"}, {"sum_er", "1"}});
    row(0, 300, {{"sum_b", "2"}, {"formula", "s500"}});  // a later row: right only in the second pass
    // Row 300 takes row 500's 3, so the first formula gives 5 + 7 - 3 = 9 while the cell goes on
    // showing -1. In the second, fr200 is the sum_er of row 200, and 1 * 2 = 2.
    row(0, 400, {{"sum_b", "-1"}, {"formula", "s100+s200-s300"}, {"formula2", "fr200*2"}});
    row(0, 500, {{"sum_b", "3"}});
    // Part 2 is totalled by formula2: 9 + 5 = 14, where formula would give 5. S0100 means row 100,
    // so neither case nor leading zeros matter.
    row(1, 601, {{"sum", "9"}, {"formula", "s100"}, {"formula2", "s400+S0100"}});
    auto report = open(1);
    report->DoSum();
    EXPECT_EQ(cells(0, "sum_b"),
              "100:5.00 200:7.00 300:3.00 400:-1.00 500:3.00");  // a crossed result keeps its mark
    EXPECT_EQ(cells(0, "sum_er"), "100:0.00 200:1.00 300:0.00 400:2.00 500:0.00");
    // A computed closing amount goes into sum_e as well as sum_er, as in row 400. Row 200 has no
    // formula, so its sum_e stays 0 beside a sum_er of 1.
    EXPECT_EQ(cells(0, "sum_e"), "100:0.00 200:0.00 300:0.00 400:2.00 500:0.00");
    // Part 2 reads part 1 as just computed: row 400's term carries 9 beneath its cross.
    EXPECT_EQ(cells(1, "sum"), "601:14.00");
}

// Each example of the book's hint, typed where the hint says, totals the column it names: rows 100,
// 200 and 300 open with 1, 3, 1 and close with 10, 30, 10, so the opening example gives 1 + 3 - 1 =
// 3.00 and the closing one 10 + 30 - 10 = 30.00; part 2's 5 + 7 - 2 = 10.00.
TEST_F(Form5Test, TheBookHintsExamplesTotalTheColumnsTheyName) {
    const struct {
        std::string_view example;
        std::size_t part;
        std::int64_t nstr;
        const char *slot, *column, *total;
    } cases[] = {
        {kForm5OpeningExample, 0, 400, "formula", "sum_b", "3.00"},
        {kForm5ClosingExample, 0, 400, "formula2", "sum_er", "30.00"},
        {kForm5SecondPartExample, 1, 700, "formula2", "sum", "10.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.example);
        // Ties the hint to the examples: an example reworded in only one of the two fails here.
        EXPECT_NE(kForm5BookHint.find(c.example), std::string_view::npos);
        for (const std::size_t part : {0, 1}) data.parts[part]->zap();
        for (auto [nstr, opening, closing] : {std::tuple{100, "1", "10"}, {200, "3", "30"}, {300, "1", "10"}})
            row(0, nstr, {{"sum_b", opening}, {"sum_er", closing}});
        for (auto [nstr, sum] : {std::pair{611, "5"}, {612, "7"}, {620, "2"}}) row(1, nstr, {{"sum", sum}});
        row(c.part, c.nstr, {{c.slot, std::string(c.example)}});
        open(1)->DoSum();
        // The formula row has the highest number in its part, 400 or 700, so its cell is whatever
        // follows the last blank.
        EXPECT_EQ(cells(c.part, c.column).substr(cells(c.part, c.column).rfind(' ') + 1),
                  std::to_string(c.nstr) + ":" + c.total);
    }
}

TEST_F(Form5Test, FailingFormulasAreListedAndChangeNothing) {
    row(0, 100, {{"sum_b", "5"}, {"formula", "s200/s300"}});
    row(0, 200, {{"sum_b", "6"}, {"formula", "s100+"}});
    row(0, 300, {{"sum_b", "1"}, {"formula2", "q7"}});
    auto report = open(1);
    // Called directly rather than through DoSum(), to get hold of the list of failures.
    const auto result = form5Totals(*report, adiTp);
    // Row 200's own formula fails, yet its stored 6 still serves row 100: 6 / 1 = 6.
    EXPECT_EQ(cells(0, "sum_b"), "100:6.00 200:6.00 300:1.00");
    // "s200/s300" divides by row 300's sum_b (1); the others fail, each listed once.
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0].row, 200);
    EXPECT_EQ(result.failures[1].row, 300);
    EXPECT_NE(result.message().find("s100+"), std::string::npos);
}

TEST_F(Form5Test, AllTypesSumsClassesOneAndTwo) {
    // Types 5 and 6 get the same rows in order to be left out: with them sum_e_gr would come to 4
    // and not 1 + 1 = 2.
    for (const std::int64_t type : {1, 2, 5, 6}) {
        row(0, 100, {{"sum_b", "10"}, {"sum_e_gr", "1"}}, type);
        row(1, 700, {{"sum", "3"}}, type);
    }
    row(0, 200, {{"sum_b", "4"}}, 2);  // a number the all-types report lacks is not added
    row(0, 100, {{"sum_b", "-1"}, {"sum_er", "8"}}, 4);
    row(1, 700, {{"sum", "0"}}, 4);
    open(4)->DoSum();
    EXPECT_EQ(cells(0, "sum_b", 4), "100:-1.00");  // its own cross stays
    EXPECT_EQ(cells(0, "sum_er", 4), "100:0.00");  // type 4 is of class 1 too, yet never adds itself
    EXPECT_EQ(cells(0, "sum_e_gr", 4), "100:2.00");
    EXPECT_EQ(cells(1, "sum", 4), "700:0.00");  // part 2 sums only for type 3

    row(1, 700, {{"sum", "0"}}, 3);
    open(3)->DoSum();
    EXPECT_EQ(cells(1, "sum", 3), "700:6.00");
}

// Binary mode keeps every byte as stored, so sizes and offsets hold. A file that cannot be opened
// gives an empty string, which the size check then catches.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(Form5Test, FileF5WritesBothPartsAsStored) {
    // Row 20 is stored before row 10, but the file has to list them by number, with part 2 after
    // part 1.
    row(0, 20, {{"sum_b", "-1"}, {"sum_er", "1234.5"}});
    row(0, 10, {{"sum_b", "3"}, {"sum_er", "4"}});
    row(1, 610, {{"sum", "77.01"}});
    row(1, 610, {{"sum", "99"}}, 2);  // another report
    auto report = open(1);
    const auto stamp =
        std::chrono::year_month_day{std::chrono::year{2012}, std::chrono::month{1}, std::chrono::day{9}};
    const auto file = writeAnnualFile(data.dir.path() / "out", form5File(), form5FileParts(*report), 123,
                                      report->identity().ddate, stamp);
    EXPECT_EQ(file.filename(), "F512311.dbf");
    const std::string bytes = readBytes(file);
    // A dBase header is 32 bytes, 32 more for each of the three fields and an end mark: 129. A
    // record is a deletion flag and the field widths: 36. With three records and the closing byte
    // the file has 129 + 108 + 1 = 238 bytes.
    constexpr std::size_t kHeader = 32 + 3 * 32 + 1, kRecord = 1 + 3 + 16 + 16;
    ASSERT_EQ(bytes.size(), kHeader + 3 * kRecord + 1);
    // Bytes 1 to 3 hold the date of writing as year less 1900, month and day, here 112, 1 and 9.
    // They come from stamp and not from the report date.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 112);
    EXPECT_EQ(bytes[2], 1);
    EXPECT_EQ(bytes[3], 9);
    // The cast is needed because a plain char may be signed, and 0xC9 would then read as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);
    const std::vector<std::pair<std::string, int>> fields = {{"KODR", 3}, {"ZALR", 16}, {"ZALD", 16}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field descriptor holds the name padded with zero bytes, the width at byte 16 and the
        // number of decimals at byte 17.
        const std::string_view d = std::string_view(bytes).substr(32 + i * 32, 32);
        EXPECT_EQ(std::string(d.substr(0, d.find('\0'))), fields[i].first);
        EXPECT_EQ(d[16], fields[i].second);
        EXPECT_EQ(d[17], i == 0 ? 0 : 2);
    }
    const std::string_view records = std::string_view(bytes).substr(kHeader, 3 * kRecord);
    // The leading blank is the flag of a record that is not deleted; the values follow, aligned
    // right. Part 1 fills ZALR from sum_b and ZALD from sum_er, while part 2 has one amount and
    // writes 0.00 for the other.
    EXPECT_EQ(records.substr(0, kRecord), "  10            3.00            4.00");
    EXPECT_EQ(records.substr(kRecord, kRecord), "  20           -1.00         1234.50");
    EXPECT_EQ(records.substr(2 * kRecord, kRecord), " 610           77.01            0.00");
}

TEST_F(Form5Test, RowAboveTheFileWidthStopsTheFile) {
    // KODR is three characters wide, so 1000 does not fit. The writer throws an error that names
    // the row instead of cutting the number short.
    row(1, 1000, {{"sum", "1"}});
    auto report = open(1);
    try {
        writeAnnualFile(data.dir.path(), form5File(), form5FileParts(*report), 5, report->identity().ddate,
                        {});
        FAIL() << "written";
    } catch (const AnnualFileError& e) {
        EXPECT_NE(std::string(e.what()).find("1000"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(data.dir.path() / "F511.dbf"));
}

}  // namespace
}  // namespace pelt::reports::annual
