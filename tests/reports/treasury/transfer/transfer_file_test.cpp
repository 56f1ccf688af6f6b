/*
 * Checks the treasury transfer files of Form 2, Form 2 in currency and Form 4-1, from the rows
 * chosen to the bytes on disk. The tests put rows into a temporary database, describe the report
 * in a TransferRequest, call writeTransferFile and read the result raw or through column. One test
 * fixes the full byte layout, a table of cases covers the rules of single fields, and others cover
 * file names, replacement within a quarter and the empty report. The export lists, with that of
 * Form 4-2, are also held against the row book.
 */
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/fs/program_folder.h"
#include "reports/treasury/transfer/transfer_layout.h"

#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form2Layout;
using reports::treasury::form2vLayout;
using reports::treasury::form41Layout;

using reports::treasury::transfer::transferFileName;
using reports::treasury::transfer::TransferLayout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::transferTarget;
using reports::treasury::transfer::writeTransferFile;

// `at` counts from the start of the given view, so it is an offset in the whole file or in one
// record, depending on the caller.
std::string field(std::string_view bytes, std::size_t at, std::size_t width) {
    return std::string(bytes.substr(at, width));
}

// Every row of the export lists is a row of the installed row book (Form 4-1's revenue rows 20 to 70
// among them), so that a report made from the book reaches the treasury whole.
TEST(TreasuryTransferFile, ExportRowsAreRowsOfTheInstalledBook) {
    db::Container book(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    const db::Table zachto = db::Table::stored(book, "zachto");
    // The first element is spelled as std::pair so that the type of the list can be deduced; the
    // braced ones after it follow that type.
    for (const auto& [form, column] : {std::pair{&form2Layout().transfer, "rad2k"},
                                       {&form2vLayout().transfer, "rad2k_v"},
                                       {&form41Layout().transfer, "rad41k"},
                                       {&reports::treasury::form42Layout().transfer, "rad42k"}}) {
        std::set<std::int64_t> rows;
        // Book entries that the form does not number may add a 0 here, which does no harm as the
        // scan below starts at 10.
        for (const db::Record& r : zachto.fetch()) rows.insert(r[column].decimal().rescaled(0).mantissa());
        int listed = 0;
        for (std::int64_t nstr = 10; nstr <= 1000; nstr += 10) {
            if (!reports::treasury::transfer::is_nstr_k(form->rows, nstr)) continue;
            ++listed;
            EXPECT_TRUE(rows.contains(nstr)) << column << " " << nstr;
        }
        // Without a lower bound an empty export list would pass, since the loop would then have
        // nothing to check.
        EXPECT_GE(listed, 45) << column;
    }
}

TEST(TreasuryTransferFile, Form2FileByteLayout) {
    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::Table form2 = db.table(reports::treasury::form2());
    // The rows of another date and of another report type carry sum_zat 5 under 1011010/2110, so
    // letting one in would turn the expected 101.00 into 106.00. What remains forms four groups:
    // codes 2000, 2110 and 2210 of the first KPK and 2110 of 1011020.
    ReportDb::add(form2, {
                             {60,
                              2110,
                              {{"sum_zat", "100.10"},
                               {"sum_lim", "500"},
                               {"sum_kas", "-1"},
                               {"sum_fak", "7"},
                               {"sum_ostkr", "9.99"},
                               {"sum_ostk", "1"}}},
                             {60, 2110, {{"sum_zat", "0.90"}, {"sum_kas", "3"}}},  // same group: summed
                             {70, 2210, {{"sum_lim", "500"}, {"sum_fin", "1"}}},   // limit not handed over
                             {50, 2000, {}},                                       // all zero: still a record
                             {60, 2110, {{"sum_zat", "5"}}, 1011020},             // another KPK of the report
                             {60, 2110, {{"sum_zat", "5"}}, -1},                  // all-KPK rows never go
                             {10, 2000, {{"sum_zat", "5"}}},                      // not on the export list
                             {60, 2110, {{"sum_zat", "5"}}, kKpk, "2010-06-30"},  // another date
                             {60, 2110, {{"sum_zat", "5"}}, kKpk, "2010-09-30", 2},  // another report type
                         });
    // Inserted by hand because ReportDb::add does not return the record number that markDeleted
    // needs. Its key is that of the summed group, so a deleted record that still counted would
    // show in the sum.
    const std::int64_t deleted = form2.insert({{"datvz", db::DateText{"2010-09-30"}},
                                               {"kpk", kKpk},
                                               {"kekv", 2110},
                                               {"nstr", 60},
                                               {"p_adi_tp", 1},
                                               {"d_m", 1},
                                               {"m_k", 1},
                                               {"sum_zat", db::Decimal(5)}});
    form2.markDeleted(deleted);

    // The thousands flag is set on purpose: Form 2 must ignore it, and the amounts below stay
    // undivided, 101.00 and not 0.10.
    TransferRequest request{.layout = &form2Layout().transfer,
                            .id = septemberReport(),
                            .codeSet = 310,
                            .thousands = true,
                            .stamp = kStamp};
    // A missing folder is made; a typed final separator is taken as one.
    const auto written = writeTransferFile(form2, request, "  " + (dir.path() / "out").string() + "\\  ");
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filename(), "F310103.dbf");

    const std::string bytes = readBytes(*written);
    // Nine fields give a header of 321 bytes, and seven amounts a record of 124. With four records
    // and the end mark the file has 321 + 496 + 1 = 818 bytes.
    constexpr std::size_t kHeader = 32 + 9 * 32 + 1, kRecord = 1 + 7 + 4 + 7 * 16;
    ASSERT_EQ(bytes.size(), kHeader + 4 * kRecord + 1);
    // The first byte is the DBF version. The next three are the stamp as years since 1900, month
    // and day, taken from the request and not from the report date.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x03);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 110);  // 2010
    EXPECT_EQ(bytes[2], 10);
    EXPECT_EQ(bytes[3], 5);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 4);  // records
    // Two-byte sizes are stored low byte first: 321 is 0x41, 0x01. The casts keep bytes from 0x80
    // up from turning negative where char is signed.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8, kHeader);
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]) | static_cast<unsigned char>(bytes[11]) << 8, kRecord);
    // This byte of the DBF header is the code page mark, by which a reader decodes text.
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);

    const std::vector<std::tuple<std::string, int, int>> fields = {
        {"KPK", 7, 0},      {"KEKV", 4, 0},     {"SUM_ZAT", 16, 2}, {"SUM_LIM", 16, 2}, {"SUM_OSTN", 16, 2},
        {"SUM_FIN", 16, 2}, {"SUM_KAS", 16, 2}, {"SUM_FAK", 16, 2}, {"SUM_OSTK", 16, 2}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& [name, width, decimals] = fields[i];
        // A field descriptor holds the name, padded with zero bytes, at 0, the type at 11, the
        // width at 16 and the decimals at 17.
        const std::string_view d = std::string_view(bytes).substr(32 + i * 32, 32);
        EXPECT_EQ(std::string(d.substr(0, d.find('\0'))), name);
        EXPECT_EQ(d[11], 'N') << name;
        EXPECT_EQ(d[16], width) << name;
        EXPECT_EQ(d[17], decimals) << name;
    }
    // The end mark of the descriptors is the last header byte, so the records start right behind
    // it.
    EXPECT_EQ(bytes[kHeader - 1], '\x0D');

    // Ascending KPK, then KEKV: 1011010/2000, 1011010/2110, 1011010/2210, 1011020/2110.
    const std::string_view first = std::string_view(bytes).substr(kHeader + kRecord, kRecord);
    // The view skips one record and thus shows the second, 1011010/2110. A blank in the first byte
    // means the record is not deleted.
    EXPECT_EQ(first[0], ' ');
    EXPECT_EQ(field(first, 1, 7), "1011010");
    EXPECT_EQ(field(first, 8, 4), "2110");
    // SUM_ZAT is 100.10 + 0.90. SUM_KAS is 3.00 and not 2.00, because the crossed cell, -1, counts
    // as nothing. SUM_OSTK takes the 9.99 of sum_ostkr, not the 1 of sum_ostk.
    const char* amounts[] = {"          101.00", "          500.00", "            0.00", "            0.00",
                             "            3.00", "            7.00", "            9.99"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(field(first, 12 + i * 16, 16), amounts[i]) << i;
    EXPECT_EQ(field(bytes, kHeader + 1, 11), "10110102000");
    const std::string_view third = std::string_view(bytes).substr(kHeader + 2 * kRecord, kRecord);
    EXPECT_EQ(field(third, 8, 4), "2210");
    // The second amount is SUM_LIM: the row holds 500, but a limit of code 2210 goes out as zero.
    EXPECT_EQ(field(third, 12 + 16, 16), "            0.00");
    EXPECT_EQ(field(bytes, kHeader + 3 * kRecord + 1, 11), "10110202110");
    EXPECT_EQ(bytes.back(), '\x1A');
}

// One rule on one column: `rows` is what the table holds, `field` the column read back. `mk` goes
// into the request only, so a row meant for another mk must carry it itself.
struct FieldCase {
    const char* name;
    const TransferLayout* form;
    std::vector<ReportRow> rows;
    std::string field;
    std::vector<std::string> expected;
    bool thousands = false;
    std::int64_t mk = 1;
};

TEST(TreasuryTransferFile, FieldRules) {
    // Two cases turn on rounding. The currency cells are divided unrounded and rounded after
    // summing: 1.23456 twice is 2.46912, written as 2.47, while rounding each cell first would
    // give 2.46. A sum of -5.00 becomes -0.005 and is written as -0.01. In the case of the
    // material kind the request sets no tp and the row of tp 3 stays out, so the result is 8.00
    // and not 88.00.
    const FieldCase cases[] = {
        {"form2 annual report hands over no actual expenditure",
         &form2Layout().transfer,
         {{60, 2110, {{"sum_fak", "7"}}, kKpk, "2010-09-30", 1, 3}},
         "sum_fak",
         {"1011010/2110=0.00"},
         false,
         3},
        {"form2 limits of 0 and 5000 are handed over",
         &form2Layout().transfer,
         {{50, 0, {{"sum_lim", "4"}}}, {630, 5000, {{"sum_lim", "2"}}}},
         "sum_lim",
         {"1011010/0=4.00", "1011010/5000=2.00"}},
        {"form41 leaves out the approved amount of row 10",
         &form41Layout().transfer,
         {{10, 2000, {{"zat", "50"}}}, {20, 2000, {{"zat", "5"}}}},
         "zat",
         {"1011010/2000=5.00"}},
        {"form41 has no amount for zatvp",
         &form41Layout().transfer,
         {{20, 2110, {{"zat", "5"}}}},
         "zatvp",
         {"1011010/2110=0.00"}},
        {"form41 balance received comes from zal, closing balance from ostkr",
         &form41Layout().transfer,
         {{20, 2110, {{"zal", "3"}, {"ostkr", "8"}, {"ostk", "1"}}}},
         "ozal",
         {"1011010/2110=3.00"}},
        {"form41 only the report's material kind",
         &form41Layout().transfer,
         {{20, 2110, {{"ostkr", "8"}}}, {20, 2110, {{"ostkr", "80"}}, kKpk, "2010-09-30", 1, 1, 3}},
         "ostk",
         {"1011010/2110=8.00"}},
        {"currency: every cell divided by 1000 before summing",
         &form2vLayout().transfer,
         {{40, 2110, {{"sum_kas", "1234.56"}}},
          {40, 2110, {{"sum_kas", "1234.56"}}},
          {40, 2110, {{"sum_kas", "-1"}}}},
         "sum_kas",
         {"1011010/2110=2.47"},
         true},
        {"currency: without the flag the amounts stay",
         &form2vLayout().transfer,
         {{40, 2110, {{"sum_kas", "1234.56"}}}},
         "sum_kas",
         {"1011010/2110=1234.56"}},
        {"currency: closing balance from sum_ostk",
         &form2vLayout().transfer,
         {{40, 2110, {{"sum_ostk", "5"}, {"sum_ostkr", "6"}}}},
         "sum_ostk",
         {"1011010/2110=5.00"}},
        {"currency: thousands rounds half away from zero",
         &form2vLayout().transfer,
         {{40, 2110, {{"sum_kur", "-5.00"}}}},
         "sum_kur",
         {"1011010/2110=-0.01"},
         true},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder and database, so neither rows nor a file of the same name
        // carry over.
        TempDir dir;
        ReportDb db(dir / "kazna.db");
        // The layout is recognised by its address, which works because each layout function hands
        // out the same object at each call. A layout that matches neither of the first two is
        // taken as Form 4-1, so a case for a further form needs a branch here.
        const db::TableDecl decl = c.form == &form2Layout().transfer    ? reports::treasury::form2()
                                   : c.form == &form2vLayout().transfer ? reports::treasury::form2_v()
                                                                        : reports::treasury::form41();
        db::Table t = db.table(decl);
        ReportDb::add(t, c.rows);
        const TransferRequest request{.layout = c.form,
                                      .id = septemberReport(c.mk),
                                      .codeSet = 7,
                                      .thousands = c.thousands,
                                      .stamp = kStamp};
        const auto file = writeTransferFile(t, request, dir.path().string());
        ASSERT_TRUE(file);
        EXPECT_EQ(column(*file, c.field), c.expected);
    }
}

TEST(TreasuryTransferFile, NamesAndFolders) {
    // The name is the form's prefix, the code set without padding, two digits of the year and the
    // quarter. For 45 and January 2009 that is F, 45, 09, 1; for 2000 the year part is 00.
    EXPECT_EQ(transferFileName(form2Layout().transfer, 310, {2010, 9, 30}), "F310103.dbf");
    EXPECT_EQ(transferFileName(form41Layout().transfer, 310, {2010, 9, 30}), "RK310103.dbf");
    EXPECT_EQ(transferFileName(form2vLayout().transfer, 45, {2009, 1, 31}), "F45091.dbf");
    EXPECT_EQ(transferFileName(form2Layout().transfer, 45, {2009, 3, 31}), "F45091.dbf");
    EXPECT_EQ(transferFileName(form2Layout().transfer, 45, {2000, 12, 31}), "F45004.dbf");
    // A backslash separates folders on any platform, and a final separator adds no empty part. A
    // folder of blanks only gives no target.
    EXPECT_EQ(transferTarget("D:\\OUT", "F1.dbf"), std::filesystem::path("D:/OUT/F1.dbf"));
    EXPECT_EQ(transferTarget("/tmp/out/", "F1.dbf"), std::filesystem::path("/tmp/out/F1.dbf"));
    EXPECT_EQ(transferTarget("   ", "F1.dbf"), std::nullopt);
}

TEST(TreasuryTransferFile, LaterExportReplacesTheFileOfItsQuarter) {
    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::Table form2 = db.table(reports::treasury::form2());
    db::Table form2v = db.table(reports::treasury::form2_v());
    // January and March lie in the same quarter, so with code set 9 both exports go to F9101.dbf.
    ReportDb::add(form2, {{60, 2110, {{"sum_kas", "1"}}, kKpk, "2010-01-31"}});
    ReportDb::add(form2, {{60, 2110, {{"sum_kas", "3"}}, kKpk, "2010-03-31"}});
    ReportDb::add(form2v, {{40, 2110, {{"sum_kas", "5"}}, kKpk, "2010-03-31"}});
    // The request keeps only the address of the layout, so the layout has to outlive it.
    auto request = [](const TransferLayout& form, text::Date date) {
        return TransferRequest{.layout = &form,
                               .id = {.ddate = date, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1},
                               .codeSet = 9,
                               .stamp = kStamp};
    };
    writeTransferFile(form2, request(form2Layout().transfer, {2010, 1, 31}), dir.path().string());
    const auto march =
        writeTransferFile(form2, request(form2Layout().transfer, {2010, 3, 31}), dir.path().string());
    // One record with 3.00 shows that the file was written anew: appending would leave two
    // records, adding up would give 4.00.
    EXPECT_EQ(column(*march, "sum_kas"), std::vector<std::string>{"1011010/2110=3.00"});
    const auto currency =
        writeTransferFile(form2v, request(form2vLayout().transfer, {2010, 3, 31}), dir.path().string());
    // Both forms share the prefix F, so the currency export takes the place of the Form 2 file of
    // that quarter.
    EXPECT_EQ(*currency, *march);
    dbf::Reader reader(*currency);
    // Form 2 writes 9 fields; 19 show that the header was replaced along with the records.
    EXPECT_EQ(reader.fields().size(), 19u);
    EXPECT_EQ(column(*currency, "sum_kas"), std::vector<std::string>{"1011010/2110=5.00"});
}

// A report without rows is no failure: the result still holds a path, and the file has its full
// list of fields and no records.
TEST(TreasuryTransferFile, EmptyReportStillGivesTheFile) {
    TempDir dir;
    ReportDb db(dir / "kazna.db");
    db::Table form41 = db.table(reports::treasury::form41());
    const auto file = writeTransferFile(
        form41, {.layout = &form41Layout().transfer, .id = septemberReport(), .codeSet = 1, .stamp = kStamp},
        dir.path().string());
    ASSERT_TRUE(file);
    dbf::Reader reader(*file);
    EXPECT_EQ(reader.recordCount(), 0u);
    EXPECT_EQ(reader.fields().size(), 14u);
}

}  // namespace
}  // namespace pelt::test
