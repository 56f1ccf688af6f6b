/*
 * Fills a temporary Form 4-2 database, runs writeTransferFile once and checks the resulting .dbf
 * by raw byte offsets: name, size, header, field descriptors, then the records. Input rows and
 * expected texts belong together, so a change in one has to be carried into the other. The offsets
 * follow from the field widths, which makes the widths part of the check.
 */
#include <gtest/gtest.h>

#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/treasury_form.h"
#include "transfer_fixture.h"

namespace pelt::test {
namespace {

using reports::treasury::form42Layout;
using reports::treasury::transfer::TransferRequest;
using reports::treasury::transfer::writeTransferFile;

// Cuts a fixed-width slice with its padding, so that alignment is compared too. A start beyond the
// end throws, while a width running past the end is cut short.
std::string field(std::string_view bytes, std::size_t at, std::size_t width) {
    return std::string(bytes.substr(at, width));
}

// The DK file: row 10 hands over no approved amount, receipt rows 20, 30 and 40 go out as codes 6, 7
// and 11, the fields the form has no cells for stay blank, cross marks go as 0, only the report's
// material kind and its export rows.
TEST(Form42TransferFile, ByteLayout) {
    TempDir dir;
    // The variable db hides the namespace db for ordinary names only. Lookup of a name before ::
    // skips variables, so db::Table below still means the namespace.
    ReportDb db(dir / "kazna.db");
    db::ensureTable(db.db, reports::treasury::form42());
    db::Table t = db.table(reports::treasury::form42());
    const std::string date = "2011-06-30";
    // A cell of -1 is a cross mark: ZAT and RASX of code 2110 are expected as 0.00, not -1.00. The
    // last row has another KPK than the request names and still goes into the file.
    ReportDb::add(t,
                  {{10, 0, {{"zat", "900"}, {"finans", "100"}}, kKpk, date},
                   {20, 2, {{"finans", "5"}}, kKpk, date},
                   {30, 3, {{"finans", "7"}, {"ndoch", "2.5"}}, kKpk, date},
                   {40, 4, {{"finans", "11"}}, kKpk, date},
                   {120, 2110, {{"zat", "-1"}, {"rasx", "-1"}, {"fakt", "4"}, {"ostkr", "9.99"}}, kKpk, date},
                   {130, 2111, {{"zat", "3"}}, kKpk, date},            // not on the list
                   {120, 2110, {{"zat", "50"}}, kKpk, date, 1, 1, 3},  // another kind
                   {120, 2110, {{"zat", "8"}, {"ostn", "1"}, {"pzal", "2"}}, 1011020, date}});

    const TransferRequest request{
        .layout = &form42Layout().transfer,
        .id = {.ddate = {2011, 6, 30}, .nkpk = kKpk, .naditp = 1, .dm = 1, .mk = 1, .tp = 1},
        .codeSet = 102,
        .stamp = kStamp};
    const auto written = writeTransferFile(t, request, (dir.path() / "out").string());
    ASSERT_TRUE(written);
    // After the prefix come the code set 102, the year 11 and the 2 of June's quarter.
    EXPECT_EQ(written->filename(), "DK102112.dbf");

    const std::string bytes = readBytes(*written);
    // The file header, 14 descriptors and a terminator byte give 481 bytes. A record is a deletion
    // flag, KPK, KEKV and twelve amounts, 204 bytes. Six records and the end mark bring the file
    // to 481 + 1224 + 1 = 1706.
    constexpr std::size_t kHeader = 32 + 14 * 32 + 1, kRecord = 1 + 7 + 4 + 12 * 16;
    ASSERT_EQ(bytes.size(), kHeader + 6 * kRecord + 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 6);
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);
    const std::vector<std::string> names = {"KPK",   "KEKV",   "ZAT",  "ZATVP", "OSTN", "PZAL",  "OZAL",
                                            "NDOCH", "FINANS", "RASX", "KVPZ",  "FAKT", "FAKTZ", "OSTK"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Within a descriptor the name is NUL-padded from byte 0, the type is at 11, the width at
        // 16 and the decimals at 17.
        const std::string_view d = std::string_view(bytes).substr(32 + i * 32, 32);
        EXPECT_EQ(std::string(d.substr(0, d.find('\0'))), names[i]);
        EXPECT_EQ(d[11], 'N') << names[i];
        EXPECT_EQ(d[16], i == 0 ? 7 : i == 1 ? 4 : 16) << names[i];
        EXPECT_EQ(d[17], i < 2 ? 0 : 2) << names[i];
    }

    const std::string blank(16, ' ');
    auto amount = [](std::string_view text) {
        return std::string(16 - text.size(), ' ') + std::string(text);
    };
    // Per record: the key and the twelve amounts in file order.
    const std::vector<std::pair<std::string, std::vector<std::string>>> expected = {
        {"1011010   0",
         {amount("0.00"), blank, amount("0.00"), amount("0.00"), blank, amount("0.00"), amount("100.00"),
          amount("0.00"), blank, amount("0.00"), blank, amount("0.00")}},
        {"1011010   6",
         {amount("0.00"), blank, amount("0.00"), amount("0.00"), blank, amount("0.00"), amount("5.00"),
          amount("0.00"), blank, amount("0.00"), blank, amount("0.00")}},
        {"1011010   7",
         {amount("0.00"), blank, amount("0.00"), amount("0.00"), blank, amount("2.50"), amount("7.00"),
          amount("0.00"), blank, amount("0.00"), blank, amount("0.00")}},
        {"1011010  11",
         {amount("0.00"), blank, amount("0.00"), amount("0.00"), blank, amount("0.00"), amount("11.00"),
          amount("0.00"), blank, amount("0.00"), blank, amount("0.00")}},
        {"10110102110",
         {amount("0.00"), blank, amount("0.00"), amount("0.00"), blank, amount("0.00"), amount("0.00"),
          amount("0.00"), blank, amount("4.00"), blank, amount("9.99")}},
        {"10110202110",
         {amount("8.00"), blank, amount("1.00"), amount("2.00"), blank, amount("0.00"), amount("0.00"),
          amount("0.00"), blank, amount("0.00"), blank, amount("0.00")}},
    };
    for (std::size_t r = 0; r < expected.size(); ++r) {
        // Byte 0 is the deletion flag, blank for a live record. The key takes bytes 1 to 11, so
        // amount a begins at 12 + 16a; FINANS, a = 6, begins at 108.
        const std::string_view rec = std::string_view(bytes).substr(kHeader + r * kRecord, kRecord);
        EXPECT_EQ(rec[0], ' ');
        EXPECT_EQ(field(rec, 1, 11), expected[r].first) << r;
        for (std::size_t a = 0; a < 12; ++a)
            EXPECT_EQ(field(rec, 12 + a * 16, 16), expected[r].second[a]) << r << " " << a;
    }
    EXPECT_EQ(bytes.back(), '\x1A');
}

}  // namespace
}  // namespace pelt::test
