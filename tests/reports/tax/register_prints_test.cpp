/*
 * Checks the register prints at three stages: the dbf tables written for the workbook, the print
 * jobs built in memory, and the html rendered from the layouts. The tests share one fixture whose
 * few invoices are chosen for their edge cases, such as a cheque without a tax number, a date
 * outside the period and a record marked for the second total. The dbf tests cut raw records at
 * byte offsets summed from the column widths, so a changed width moves the later offsets. Two of
 * them write twice into one directory to compare the dialogs.
 */
#include <gtest/gtest.h>

#include "framework/print/print_service.h"
#include "platform/dbf/reader.h"
#include "platform/text/codepage.h"
#include "register_fixture.h"
#include "reports/tax/invoice_register_prints.h"

namespace pelt::reports::tax {
namespace {

using test::day;
using test::dec;

// Converts to code page 1251 before padding, so the width counts one byte per letter: "ЧК" is four
// bytes in UTF-8 but two here, and pad("ЧК", 5) adds three spaces. Text longer than the width is
// cut.
std::string pad(std::string_view utf8, std::size_t width) {
    std::string s = pelt::text::toCp1251(utf8);
    s.resize(width, ' ');
    return s;
}
// Right-aligns numbers as the dbf columns hold them: right("50.00", 15) puts ten spaces in front.
// The text must not be longer than the width, since the unsigned subtraction would wrap round.
std::string right(std::string_view s, std::size_t width) {
    return std::string(width - s.size(), ' ') + std::string(s);
}

// The base class has created the tables before this constructor fills them. Expected totals in the
// tests are sums over these records, so a new or changed record here changes them.
struct PrintFixture : test::RegisterFixture {
    Signatories sig{"Петренко", "Іваненко", "Директор", "Бухгалтер"};
    OrgCard card{.found = true,
                 .napos = "Ліс",
                 .identif = "123456789012",
                 .codnalog = "100200300",
                 .bossIdkod = "1234567890",
                 .buhIdkod = "0987654321"};
    // Two months, chosen so that the period is not a quarter. The start and end also decide which
    // of the records below are counted.
    PrintPeriod period{{2024, 2, 1}, {2024, 3, 31}};
    PrintFixture() {
        // Inserted before the February record although its date is later, so the tests can tell
        // sorting by date from insertion order.
        nal2_1.insert(db::FieldValues{{"f7", "2"},
                                      {"f1", day("2024-03-05")},
                                      {"f3", "15"},
                                      {"f33", "ПНП"},
                                      {"f8", "ТОВ Бук"},
                                      {"f9", "111222333444"},
                                      {"f30", dec("1200")},
                                      {"f17", dec("1000")},
                                      {"f28", dec("200")}});
        // A cheque with no number, buyer or tax number. It is the one issued record with "У" in
        // f37, so its 50 alone makes up the second total row.
        nal2_1.insert(db::FieldValues{{"f7", "1"},
                                      {"f1", day("2024-02-20")},
                                      {"f33", "ЧК"},
                                      {"f30", dec("50")},
                                      {"f16", dec("50")},
                                      {"f37", "У"}});
        // Neither a cheque nor supplied with a tax number, which leads to "0" in that column under
        // the issued dialog. Its 7 brings the total to 1200 + 50 + 7 = 1257.
        nal2_1.insert(
            db::FieldValues{{"f7", "3а"}, {"f1", day("2024-03-06")}, {"f33", "ПНЕ"}, {"f30", dec("7")}});
        // One day after the period ends, so its 999 must not appear in the rows or totals.
        nal2_1.insert(db::FieldValues{{"f1", day("2024-04-01")}, {"f30", dec("999")}});
        // The dates in f2 and f17 differ by a day, so swapped columns would show.
        nal1_1.insert(db::FieldValues{{"f1", 1},
                                      {"f2", day("2024-03-07")},
                                      {"f17", day("2024-03-06")},
                                      {"f3", "77"},
                                      {"f16", "ПНЕ"},
                                      {"f4", "ПП Дуб"},
                                      {"f5", "999"},
                                      {"f6", dec("600")},
                                      {"f7", dec("500")},
                                      {"f8", dec("100")}});
        // The amount is in f9, which the first received record leaves empty. The tests expect "X"
        // in F10 for this row and "0.00" for the other. The "У" in f19 puts its 30 into the second
        // total.
        nal1_1.insert(db::FieldValues{{"f1", 2},
                                      {"f2", day("2024-03-25")},
                                      {"f16", "ЧК"},
                                      {"f6", dec("30")},
                                      {"f9", dec("30")},
                                      {"f19", "У"}});
        // h9 has a single character on purpose: the head table spreads codes over columns, and
        // this leaves the second one empty.
        nal1_main.insert(db::FieldValues{{"h1", true},
                                         {"h4", "12"},
                                         {"h7", "2024"},
                                         {"h8", "1"},
                                         {"h9", "5"},
                                         {"h11", "X"},
                                         {"h17", "123456789012"},
                                         {"h10", "Ліс"},
                                         {"h20", day("2024-03-05")}});
    }
    // Both dialogs write to the same directory, so a second call meets the tables of the first.
    // The callback notes the name of each file reported as discarded.
    void write(PrintDialog dialog) {
        writeRegisterWorkbookTables(
            dir.path(), nal2_1, nal1_1, nal1_main, period, dialog, sig, card,
            [this](const std::filesystem::path& f) { discarded.push_back(f.filename()); });
    }
    std::vector<std::filesystem::path> discarded;
};

// The records of a table's file as bytes, after the header.
std::vector<std::string> records(const std::filesystem::path& file) {
    const std::string bytes = pelt::test::readBytes(file);
    // The dbf header keeps the record count from byte 4, low byte first. Two of its bytes are
    // enough for these few records. The casts keep bytes above 127 from turning negative.
    const std::size_t count = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5])
                                                                         << 8;
    // Bytes 8 and 9 hold the header's length, which is also where the first record starts.
    const std::size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9])
                                                                          << 8;
    // The record length includes the leading deletion flag, a space for a live record. That is why
    // the offsets in the tests start at 1.
    const std::size_t size = static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11])
                                                                         << 8;
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(bytes.substr(header + i * size, size));
    return out;
}

// Joins name and width so one comparison covers both: F7 of width 5 becomes "F75", and F8 of width
// 254 becomes "F8254".
std::vector<std::string> fieldNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const dbf::Field& f : dbf::readAll(file).fields) names.push_back(f.name + std::to_string(f.width));
    return names;
}

TEST(RegisterPrints, TheIssuedSectionTableLaysOutItsRecordsByDate) {
    PrintFixture f;
    f.write(PrintDialog::Issued);
    const auto file = f.dir / "_t_2.dbf";
    EXPECT_EQ(static_cast<unsigned char>(pelt::test::readBytes(file)[29]), 0xC9);  // code page 1251
    EXPECT_EQ(fieldNames(file),
              (std::vector<std::string>{"F75", "F110", "F312", "F335", "F8254", "F912", "F3015", "F1715",
                                        "F2815", "F1415", "F1615", "F1515"}));
    const auto rec = records(file);
    // Three invoices within the period and two total rows.
    ASSERT_EQ(rec.size(), 5U);
    const std::string zero = right("0.00", 15);
    // 20 February before 5 March; a cheque without a tax number; another kind gets "0" and blanks.
    EXPECT_EQ(rec[0], " " + right("1", 5) + "20.02.2024" + pad("", 12) + pad("ЧК", 5) + pad("", 254) +
                          "100000000000" + right("50.00", 15) + zero + zero + zero + right("50.00", 15) +
                          zero);
    EXPECT_EQ(rec[1].substr(1, 5 + 10 + 12), right("2", 5) + "05.03.2024" + pad("15", 12));
    // The stored f7 is "3а", yet the row shows a plain 3.
    EXPECT_EQ(rec[2].substr(1, 5), right("3", 5));
    // The offset adds the flag and the widths of F7, F1, F3, F33 and F8, which leads to F9, the
    // tax number.
    EXPECT_EQ(rec[2].substr(1 + 5 + 10 + 12 + 5 + 254, 12), "0" + std::string(11, ' '));
    EXPECT_EQ(rec[3], " " + std::string(5 + 10 + 12 + 5, ' ') +
                          pad("Усього за звітний (податковий) період", 254) + pad("", 12) +
                          right("1257.00", 15) + right("1000.00", 15) + right("200.00", 15) + zero +
                          right("50.00", 15) + zero);
    // The 32 bytes skipped are the four blank columns before the text: 5 + 10 + 12 + 5. The
    // wording is compared byte for byte, so it has to be copied exactly.
    EXPECT_EQ(rec[4].substr(1 + 32, 254),
              pad("З них включено до уточнюючих розрахункiв за звiтний (податковий) перiод", 254));
    EXPECT_EQ(rec[4].substr(1 + 32 + 254 + 12, 15), right("50.00", 15));
    // From the received register's dialog an empty tax number stays empty.
    f.write(PrintDialog::Received);
    // Reads the file again, because the earlier records are a copy from the first run.
    EXPECT_EQ(records(file)[2].substr(1 + 5 + 10 + 12 + 5 + 254, 12), std::string(12, ' '));
    EXPECT_EQ(f.discarded.size(), 3U);  // the second run found the first's three files
}

// Follows F10, a text column 20 wide, through both dialogs: the issued one fills it with "0.00" or
// "X", while the received one leaves it blank in the first row.
TEST(RegisterPrints, TheReceivedSectionTableMarksExemptVat) {
    PrintFixture f;
    f.write(PrintDialog::Issued);
    const auto file = f.dir / "_t_1.dbf";
    EXPECT_EQ(fieldNames(file), (std::vector<std::string>{"F110", "F210", "F1710", "F312", "F165", "F4254",
                                                          "F512", "F615", "F715", "F815", "F915", "F1020",
                                                          "F1115", "F1215", "F1315", "F1415"}));
    const auto rec = records(file);
    ASSERT_EQ(rec.size(), 4U);
    // The flag, the seven columns before the amounts and the four 15-wide amounts F6 to F9 add up
    // to 374, where F10 begins.
    const std::size_t f10At = 1 + 10 + 10 + 10 + 12 + 5 + 254 + 12 + 4 * 15;
    EXPECT_EQ(rec[0].substr(1, 10 + 10 + 10 + 12),
              right("1", 10) + "07.03.2024" + "06.03.2024" + pad("77", 12));
    EXPECT_EQ(rec[0].substr(f10At, 20), pad("0.00", 20));
    EXPECT_EQ(rec[1].substr(1 + 10 + 10 + 10 + 12 + 5 + 254, 12), "100000000000");
    EXPECT_EQ(rec[1].substr(f10At, 20), pad("X", 20));
    EXPECT_EQ(rec[2].substr(1 + 42 + 5, 254), pad("Усього за звітний період", 254));
    // 600 + 30 from the two received records. The second total further down holds just the marked
    // 30.
    EXPECT_EQ(rec[2].substr(1 + 42 + 5 + 254 + 12, 15), right("630.00", 15));
    EXPECT_EQ(rec[2].substr(f10At, 20), pad("0.00", 20));
    EXPECT_EQ(rec[3].substr(1 + 42 + 5, 254),
              pad("З них включено до уточнюючих розрахункiв за звітний період", 254));
    EXPECT_EQ(rec[3].substr(1 + 42 + 5 + 254 + 12, 15), right("30.00", 15));
    f.write(PrintDialog::Received);
    EXPECT_EQ(records(file)[0].substr(f10At, 20), std::string(20, ' '));
}

// The head is one row in which codes are spread over one-character columns, so the test joins
// neighbouring columns again to compare them with the stored values.
TEST(RegisterPrints, TheHeadTableSpellsItsCodesCharacterByCharacter) {
    PrintFixture f;
    f.write(PrintDialog::Issued);
    const dbf::Table t = dbf::readAll(f.dir / "_t1_main.dbf");
    ASSERT_EQ(t.rows.size(), 1U);
    std::vector<std::string> names;
    for (const dbf::Field& field : t.fields) names.push_back(field.name);
    // The sum follows the groups of columns in order, 61 in all. The first eight groups make 28,
    // which is why BOSS_NAME is at index 28, and four more columns bring the next block to index
    // 32.
    ASSERT_EQ(names.size(), 2U + 2 + 4 + 4 + 1 + 2 + 12 + 1 + 4 + 20 + 1 + 8);
    EXPECT_EQ(names[28], "BOSS_NAME");
    EXPECT_EQ((std::vector<std::string>(names.begin() + 32, names.begin() + 38)),
              (std::vector<std::string>{"BOSS1", "BOSS6", "BOSS2", "BOSS7", "BOSS3", "BOSS8"}));
    // Looks a column up by name, since the digit columns are not in numeric order: BOSS6 follows
    // BOSS1. An unknown name gives "?", which cannot pass for an empty cell.
    auto value = [&](const char* name) {
        for (std::size_t i = 0; i < t.fields.size(); ++i)
            if (t.fields[i].name == name) return std::get<std::string>(t.rows[0].values[i]);
        return std::string("?");
    };
    EXPECT_EQ(value("H1"), "X");
    EXPECT_EQ(value("H41") + value("H42"), "12");
    EXPECT_EQ(value("H91"), "5");
    EXPECT_EQ(value("H92"), "");
    EXPECT_EQ(value("BOSS6"), "6");
    EXPECT_EQ(value("BUH1") + value("BUH6"), "05");  // 0987654321: first and sixth
    // The date 05.03.2024 is spread as 05032024, so D1 to D4 give 0503 and D8 gives the final 4.
    EXPECT_EQ(value("D1") + value("D2") + value("D3") + value("D4") + value("D8"), "05034");
    EXPECT_EQ(value("H10"), "Ліс");
}

// Looks at the jobs before rendering, where amounts are still decimals and can be compared by
// value.
TEST(RegisterPrints, SectionPrintsCarryTheirTotalRowsAndPeriodValues) {
    PrintFixture f;
    const auto jobs = issuedSectionJobs(f.nal2_1, f.nal1_main, f.period, f.sig);
    ASSERT_EQ(jobs.size(), 2U);
    EXPECT_EQ(jobs[0].layout, "nal5_12");
    EXPECT_EQ(jobs[1].layout, "t_2_new");
    const print::PrintTable& rep = jobs[1].tables[0];
    ASSERT_EQ(rep.rows.size(), 5U);
    // The last cell marks the first total row with 1. Cell 6 below is the f30 amount, after six
    // descriptive cells.
    EXPECT_EQ(std::get<std::int32_t>(rep.rows[3].back()), 1);
    EXPECT_EQ(std::get<db::Decimal>(rep.rows[3][6]), dec("1257"));
    EXPECT_EQ(std::get<db::Decimal>(rep.rows[4][6]), dec("50"));
    // February to March is no quarter.
    const print::PrintTable& vars = jobs[1].tables[1];
    for (std::size_t i = 0; i < vars.fields.size(); ++i)
        if (vars.fields[i].name == "lKvart") {
            EXPECT_FALSE(std::get<bool>(vars.rows[0][i]));
        }
    // A start later than the end: only the two total rows, with zeros.
    const auto empty = receivedSectionJob(f.nal1_1, f.nal1_main, {{2024, 4, 1}, {2024, 3, 1}}, f.sig, f.card);
    ASSERT_EQ(empty.tables[0].rows.size(), 2U);
    // Received rows have seven descriptive cells before the amounts, so cell 7 is the f6 total.
    EXPECT_EQ(std::get<db::Decimal>(empty.tables[0].rows[0][7]), dec("0"));
}

}  // namespace
}  // namespace pelt::reports::tax

namespace pelt::reports::tax {
namespace {

// Renders the four jobs and searches the html for values that come from different sources:
// invoices, totals, head, signatories and organisation card.
TEST(RegisterPrints, TheLayoutsShowTheirData) {
    PrintFixture f;
    const auto issued = issuedSectionJobs(f.nal2_1, f.nal1_main, f.period, f.sig);
    const auto received = receivedSectionJob(f.nal1_1, f.nal1_main, f.period, f.sig, f.card);
    const std::int64_t invoice = f.nal2_1.fetch().front().recno();
    // The line needs the invoice's generated key and has to be stored before invoiceJob is given
    // the table. The invoice is the one numbered 15, which the paper form must show.
    f.nal2_2.insert(db::FieldValues{{"pkey", std::string(f.nal2_1.get(invoice)->operator[]("pkey").text())},
                                    {"f1", 1},
                                    {"f3", "Дошка"},
                                    {"f7", dec("1000")}});
    const auto paper = invoiceJob(*f.nal2_1.get(invoice), f.nal2_2, f.card);
    // Holds a pointer, so the jobs built above have to outlive the cases.
    struct Case {
        const print::PrintJob* job;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {&issued[0], {"Реєстр виданих та отриманих податкових накладних", "05.03.2024", "123456789012"}},
        {&issued[1], {"20.02.2024", "1257.00", "Директор____________________Петренко"}},
        {&received, {"07.03.2024", "630.00", "1234567890", "Ліс"}},
        {&paper, {"ПОДАТКОВА НАКЛАДНА", "Дошка", "1000.00", "123456789012", "15"}},
    };
    for (const Case& c : cases) {
        const print::PrintResult r = print::renderPrint(*c.job, print::programRepFolder());
        ASSERT_TRUE(r.ok) << c.job->layout << ": " << r.error;
        for (const std::string& s : c.shown)
            EXPECT_NE(r.html.find(s), std::string::npos) << c.job->layout << " " << s;
    }
}

}  // namespace
}  // namespace pelt::reports::tax
