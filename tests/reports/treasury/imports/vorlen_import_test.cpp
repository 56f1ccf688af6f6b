/*
 * Checks how accounting postings are summed into received, cash and actual amounts by KPK and
 * code, and how those sums replace report cells. The rules differ by form, so the same postings
 * run through vorlenCodeTotals with different layouts and typed accounts. It accepts either
 * columns already loaded or a file path read record by record, and both ways must agree. Further
 * tests cover a damaged date, a sum that overflows, postings without a code and sub-accounts in
 * another code page. The last one passes the totals to writeVorlenTotals and reads the cells back.
 */
#include "reports/treasury/imports/vorlen_import.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/dbf/dbf_error.h"

#include "import_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;
using reports::treasury::form43Layout;
using reports::treasury::form45Layout;

using namespace reports::treasury::imports;

const dbf::Value kFeb = day(2010, 2, 1);
// The period includes its end: the 11 posted on 31 March 2010 counts, while the 1000s of 31
// December 2009 and 1 April 2010 do not. The 1000 of KPK 1011020 has to stay out as well.
const std::vector<Posting> kPostings = {
    {"1011010", "2110", kFeb, "363", " 2", "801", "  ", "100"},             // money in
    {"1011010", "2110", kFeb, "801", "  ", "363", " 2", "30"},              // money out
    {"1011010", "2110", kFeb, "363", " 2", "801", "  ", "5", "-1"},         // a return in
    {"1011010", "2210", kFeb, "801", "  ", "363", " 2", "7", "-1"},         // a return out
    {"1011010", "2240", day(2010, 3, 31), "363", "20", "363", " 2", "11"},  // between two bank accounts
    {"1011010", "2110", day(2009, 12, 31), "363", " 2", "801", "  ", "1000"},
    {"1011010", "2110", day(2010, 4, 1), "363", " 2", "801", "  ", "1000"},
    {"1011020", "2110", kFeb, "363", " 2", "801", "  ", "1000"},
    {"1011010", "2270", kFeb, "801", "  ", "675", "  ", "40"},
    {"1011010", "2270", kFeb, "675", "  ", "801", "  ", "4", "-1"},
};

// Only the two sub-accounts of 363 are flagged as bank, so an empty account, which means every
// bank account in Form 2, gives the same totals as 363 typed.
struct VorlenFiles {
    VorlenFiles()
        : postings(postingsTable(dir / "balans.dbf", kPostings)),
          chart(outsideTable(dir / "ssb.dbf", {C("bs", 3), C("ss", 2), N("bank", 1)},
                             {{"363", " 2", num("1")},
                              {"363", "20", num("1")},
                              {"801", "", num("0")},
                              {"675", "", num("0")}})) {}

    // The directory is declared first because the table initialisers already write into it.
    TempDir dir;
    DbfColumns postings, chart;
};

using Totals = std::map<std::int64_t, std::string>;  // code: "received cash actual"

// In Form 2 a return in lowers cash (30 - 5 = 25) and a return out lowers receipts (-7). The 11
// moved between two bank sub-accounts is both received and cash, but with " 2" typed only its
// credit side matches. In the list "363/ 20," the pair "363/ 2" is found as part of the text,
// while "363/20" is not there. In currency nothing is subtracted: actual for 2110 is 100 + 30 + 5
// = 135.
TEST(TreasuryVorlenImport, CodeTotals) {
    struct Case {
        const char* name;
        const VorlenRules* form;
        VorlenValues values;
        // A code that no posting reaches has no entry at all, which differs from an entry of
        // zeros.
        Totals expected;
    } cases[] = {
        {"defaults: only account 000, which no posting has", &form2Layout().vorlen, {}, {}},
        {"every sub-account of 363",
         &form2Layout().vorlen,
         {.cBs = " 363 "},
         {{2110, "100.00 25.00 0.00"}, {2210, "-7.00 0.00 0.00"}, {2240, "11.00 11.00 0.00"}}},
        {"sub-account typed with a blank",
         &form2Layout().vorlen,
         {.cBs = "363", .cSs = " 2"},
         {{2110, "100.00 25.00 0.00"}, {2210, "-7.00 0.00 0.00"}, {2240, "0.00 11.00 0.00"}}},
        {"every bank account",
         &form2Layout().vorlen,
         {.cBs = ""},
         {{2110, "100.00 25.00 0.00"}, {2210, "-7.00 0.00 0.00"}, {2240, "11.00 11.00 0.00"}}},
        {"a listed pair holds the pair of the one-digit sub-account",
         &form2Layout().vorlen,
         {.cLotOfBs = "363/ 20,"},
         {{2110, "100.00 25.00 0.00"}, {2210, "-7.00 0.00 0.00"}, {2240, "0.00 11.00 0.00"}}},
        {"expense accounts only",
         &form2Layout().vorlen,
         {.cBsZat = "801/  ,"},
         {{2110, "0.00 0.00 25.00"}, {2270, "0.00 0.00 36.00"}}},
        {"currency: returns out raise cash, every posting is actual expenditure",
         &form2vLayout().vorlen,
         {.cBs = "363"},
         {{2110, "100.00 25.00 135.00"},
          {2210, "0.00 7.00 7.00"},
          {2240, "11.00 11.00 11.00"},
          {2270, "0.00 0.00 44.00"}}},
        {"currency: list items without a pair take the blank sub-accounts",
         &form2vLayout().vorlen,
         {.cBsZat = "801,"},
         {{2110, "0.00 0.00 30.00"}, {2210, "0.00 0.00 7.00"}, {2270, "0.00 0.00 40.00"}}},
    };
    const auto texts = [](const CodeTotals& totals) {
        Totals out;
        for (const auto& [key, t] : totals) {
            // The KPK is checked here because the text map keeps only the code.
            EXPECT_EQ(key.first, 1011010);
            out[key.second] = t.received.toString(2) + " " + t.cash.toString(2) + " " + t.actual.toString(2);
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VorlenFiles files;
        EXPECT_EQ(
            texts(vorlenCodeTotals(*c.form, files.postings, files.chart, 1011010, {2010, 3, 31}, c.values)),
            c.expected);
        // Read record by record from the file, as the report window imports them.
        EXPECT_EQ(texts(vorlenCodeTotals(*c.form, files.dir / "balans.dbf", files.chart, 1011010,
                                         {2010, 3, 31}, c.values)),
                  c.expected);
    }
}

// The path overload is used because the loaded columns were read before the file is damaged and
// would not show it.
TEST(TreasuryVorlenImport, ADamagedDateStopsTheImportAtItsRecord) {
    VorlenFiles files;
    const auto file = files.dir / "balans.dbf";
    {
        // The third posting's date, after two postings of the same day.
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        // The first 12 bytes of a DBF header are enough: bytes 8-9 hold the header length and
        // bytes 10-11 the record length, both little-endian.
        unsigned char header[12];
        out.read(reinterpret_cast<char*>(header), sizeof header);
        const std::size_t headerLength = header[8] | header[9] << 8,
                          recordLength = header[10] | header[11] << 8;
        // Skips two whole records, then the deletion flag (1 byte), the KPK (8) and the code (8)
        // of the third. The seek is also what allows the stream to go from reading to writing.
        out.seekp(static_cast<std::streamoff>(headerLength + 2 * recordLength + 1 + 8 + 8));
        // Exactly the eight bytes of the date are overwritten, so the fields after it keep their
        // place.
        out.write("2010AB01", 8);
    }
    try {
        vorlenCodeTotals(form2Layout().vorlen, file, files.chart, 1011010, {2010, 3, 31}, {.cBs = "363"});
        ADD_FAILURE() << "the import went on";
    } catch (const dbf::DbfError& e) {
        // Records are counted from one in the message, so the posting after two skipped ones is
        // number 3.
        EXPECT_NE(std::string(e.what()).find("запис 3, поле DATA"), std::string::npos) << e.what();
    }
}

TEST(TreasuryVorlenImport, ATotalBeyondTheAmountRangeFails) {
    // 9,300 receipts of 999,999,999,999,999 kopecks: 9.2999e18 passes the 9.2234e18 that amounts hold.
    VorlenFiles files;
    const auto file = files.dir / "big.dbf";
    // Each amount fits on its own, and so would the sum of 9,223 of them; the next one passes the
    // limit. Only the adding can fail, and it must throw instead of wrapping round.
    writePostings(file, std::vector<Posting>(
                            9'300, {"1011010", "2110", kFeb, "363", " 2", "801", "  ", "9999999999999.99"}));
    EXPECT_THROW(vorlenCodeTotals(form2Layout().vorlen, readColumns(file), files.chart, 1011010,
                                  {2010, 3, 31}, {.cBs = "363"}),
                 db::DecimalError);
    EXPECT_THROW(
        vorlenCodeTotals(form2Layout().vorlen, file, files.chart, 1011010, {2010, 3, 31}, {.cBs = "363"}),
        db::DecimalError);
}

// Postings without a code: Form 2 counts their money in and out, Form 4-3 only what comes in as
// receipts, Form 4-1 neither.
TEST(TreasuryVorlenImport, UncodedPostingsGiveCashOnlyInForm2) {
    // In Form 2 the cash is 20 - 5 = 15. The typed sub-account "2" has no leading blank, yet it
    // must match the stored " 2".
    TempDir dir;
    const DbfColumns postings =
        postingsTable(dir / "balans.dbf", {{"1011010", "0", kFeb, "363", " 2", "701", " 2", "50"},
                                           {"1011010", "0", kFeb, "801", "  ", "363", " 2", "20"},
                                           {"1011010", "0", kFeb, "363", " 2", "801", "  ", "5", "-1"}});
    const DbfColumns chart =
        outsideTable(dir / "ssb.dbf", {C("bs", 3), C("ss", 2), N("bank", 1)}, {{"363", " 2", num("1")}});
    for (const auto& [form, expected] : {std::pair{&form2Layout().vorlen, "50.00 15.00"},
                                         {&form43Layout().vorlen, "50.00 0.00"},
                                         {&form41Layout().vorlen, "0.00 0.00"}}) {
        const CodeTotals totals =
            vorlenCodeTotals(*form, postings, chart, 1011010, {2010, 3, 31}, {.cBs = "363", .cSs = "2"});
        // Using at() also requires an entry for code 0 in Form 4-1, where both sums are zero; a
        // missing one throws.
        const CodeTotal& code0 = totals.at({1011010, 0});
        EXPECT_EQ(code0.received.toString(2) + " " + code0.cash.toString(2), expected);
    }
}

// A chart marked 1251 whose sub-account bytes are DOS text: Form 2's expense passes read them in 866
// ("А1"), Form 2 in currency as stored ("Ђ1").
TEST(TreasuryVorlenImport, Form2ReadsTheExpenseSubAccountInTheDosPage) {
    // The byte 0x80 is "Ђ" in page 1251 and "А" in page 866, so one stored sub-account reads
    // differently by form.
    TempDir dir;
    reports::treasury::imports::writeOutsideTable(
        dir / "BALANS.DBF",
        {N("kfk", 8), N("spz", 8), D("data"), C("bsdeb", 3), C("ssdeb", 2), C("bskre", 3), C("sskre", 2),
         N("summe", 16, 2), N("kateg1", 3)},
        {{num("1011010"), num("2110"), kFeb, "801", "Ђ1", "675", "", num("12"), num("0")}},
        text::CodePage::Cp1251);
    const DbfColumns postings = readColumns(dir / "balans.dbf");  // the name in another case
    // An empty chart is enough, because actual expenditure through a listed account does not
    // depend on a bank flag.
    const DbfColumns chart = outsideTable(dir / "ssb.dbf", {C("bs", 3), C("ss", 2), N("bank", 1)}, {});
    for (const auto& [form, list, expected] : {std::tuple{&form2Layout().vorlen, "801/А1,", "12.00"},
                                               {&form2vLayout().vorlen, "801/А1,", ""},
                                               {&form2vLayout().vorlen, "801/Ђ1,", "12.00"}}) {
        const CodeTotals totals =
            vorlenCodeTotals(*form, postings, chart, 1011010, {2010, 3, 31}, {.cBsZat = list});
        // When the listed text does not match, the code has no entry, so the lookup must allow for
        // that; an empty string stands for it.
        const auto it = totals.find({1011010, 2110});
        EXPECT_EQ(it == totals.end() ? std::string() : it->second.actual.toString(2), expected) << list;
    }
}

// A code with a total overwrites its uncrossed cells even with zero: with 801 listed, 2270 turns
// row 80's sum_fin from 5 to 0.00. Without 801 that code has no total and the 5 stays. Code 2250
// has no postings, so row 90 keeps 9.00.
TEST(TreasuryVorlenImport, WritingReplacesTheMatchedCells) {
    struct Case {
        const char* name;
        const VorlenRules* form;
        VorlenValues values;
        std::vector<std::tuple<std::int64_t, const char*, std::string>> expected;
    } cases[] = {
        {"form2 keeps its crossed cells",
         &form2Layout().vorlen,
         {.cBs = "363", .cBsZat = "801/  ,"},
         {{60, "sum_fin", "-1.00"},
          {60, "sum_kas", "25.00"},
          {60, "sum_fak", "-1.00"},
          {70, "sum_fak", "0.00"},
          {80, "sum_fin", "0.00"},
          {90, "sum_fin", "9.00"}}},
        {"form2 without expense accounts leaves actual alone",
         &form2Layout().vorlen,
         {.cBs = "363"},
         {{70, "sum_fak", "9.00"}, {70, "sum_fin", "-7.00"}, {80, "sum_fin", "5.00"}}},
        {"form45 keeps every crossed cell",
         &form45Layout().vorlen,
         {.cBs = "363", .cBsZat = "801/  ,"},
         {{60, "sum_fin", "-1.00"},
          {60, "sum_kas", "25.00"},
          {60, "sum_fak", "-1.00"},
          {70, "sum_fin", "-7.00"},
          {70, "sum_fak", "0.00"},
          {80, "sum_fin", "0.00"}}},
        {"currency keeps a crossed actual cell",
         &form2vLayout().vorlen,
         {.cBs = "363"},
         {{60, "sum_fak", "-1.00"}, {60, "sum_fak_v", "3.00"}, {70, "sum_kas", "7.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VorlenFiles files;
        // Rules are told apart by address, which works only while each layout function returns the
        // same object on every call.
        ImportReport report(files.dir / "kazna.db",
                            c.form == &form2Layout().vorlen    ? reports::treasury::form2()
                            : c.form == &form45Layout().vorlen ? reports::treasury::form45()
                                                               : reports::treasury::form2_v());
        std::map<std::string, std::string> first = {{"sum_fin", "-1"}, {"sum_fak", "-1"}};
        // The extra currency column is filled only for the currency table; its 3 is expected to
        // stay beside the crossed sum_fak.
        if (c.form == &form2vLayout().vorlen) first["sum_fak_v"] = "3";
        report.add(60, 2110, first);
        report.add(70, 2210, {{"sum_fak", "9"}});
        report.add(80, 2270, {{"sum_fin", "5"}});
        report.add(90, 2250, {{"sum_fin", "9"}});
        // The writer needs the typed values as well as the totals. Code 2210 has actual 0.00 with
        // or without expense accounts, but row 70's 9 is replaced only when they are given.
        writeVorlenTotals(
            *report.table, report.window, *c.form,
            vorlenCodeTotals(*c.form, files.postings, files.chart, 1011010, {2010, 3, 31}, c.values),
            c.values);
        for (const auto& [nstr, field, value] : c.expected)
            EXPECT_EQ(report.cell(nstr, field), value) << field;
    }
}

}  // namespace
}  // namespace pelt::test
