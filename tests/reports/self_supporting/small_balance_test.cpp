/*
 * Checks SmallBalanceForm and the file writer for its rows against real tables of a three-level
 * organisation tree. A test types book entries, ties report rows to them by the entry's key, opens
 * a form of organisation "A" on those tables, runs one operation and compares the stored amounts.
 * The book decides how a row is treated: its formula, heading flag, row code and deletion mark
 * drive totals, lists, labels, sums and the file. An amount of -1 stands for a crossed cell, which
 * counts as nothing in sums and is not overwritten by them. Entries must be typed before the rows
 * that use their keys, and both before the operation under test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <tuple>

#include "framework/consolidation/consolidation_error.h"
#include "reports/self_supporting/small_balance.h"
#include "reports/self_supporting/small_balance_file.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

using reports::self_supporting::SmallBalanceForm;

// Rows of this report point to their book entry through p_bal_spr, so entry() comes first and its
// result goes to row(). The book code nstr and the row's order number nord are typed separately,
// though the tests here give both the same value.
struct SmallBalance : StatementTree {
    // A book entry of the report's type; gives its key.
    std::string entry(std::int64_t nstr, const std::string& formula, bool heading = false,
                      std::int64_t type = kStatement.naditp, const std::string& org = "A") {
        db::Table& book = tableOf(org, "m_1_spr");
        const auto recno = book.insert(
            db::FieldValues{{"nstr", nstr}, {"formula", formula}, {"is_group", heading}, {"p_adi_tp", type}});
        // The key is not among the inserted values, so the stored record is read back to learn it.
        return std::string((*book.get(recno))["pkey"].text());
    }

    // The date, KPK and type are those of kStatement, so a form opened with another identity does
    // not find these rows. Amounts are text to keep them exact; "-1" makes a crossed cell.
    void row(const std::string& key, std::int64_t nord, const char* beg, const char* end,
             const std::string& org = "A", bool deleted = false) {
        tableOf(org, "m_1")
            .insert(db::FieldValues{{"p_bal_spr", key},
                                    {"is_del", deleted},
                                    {"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kStatement.nkpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nord", nord},
                                    {"beg", *db::Decimal::parse(beg)},
                                    {"end", *db::Decimal::parse(end)}});
    }

    // nord -> "beg|end".
    Amounts amounts() {
        // Keyed by nord alone: if two fetched rows share a number, the later one replaces the
        // earlier, and rows of several programmes would mix.
        Amounts out;
        for (const db::Record& r : tableOf("A", "m_1").fetch())
            out[r["nord"].decimal().rescaled(0).mantissa()] =
                r["beg"].decimal().rescaled(2).toString() + "|" + r["end"].decimal().rescaled(2).toString();
        return out;
    }

    SmallBalanceForm& form(const framework::report::ReportIdentity& id = kStatement) {
        // Each call makes and opens a new form. It is held by pointer, so references returned
        // earlier stay valid when the vector grows.
        forms.push_back(std::make_unique<SmallBalanceForm>(
            framework::report::ReportTables{.report = tableOf("A", "m_1"), .zachto = tableOf("A", "zachto")},
            framework::report::ReportEnv{}, tableOf("A", "m_1_spr"), &tableOf("A", "bal_type")));
        forms.back()->open(id);
        return *forms.back();
    }

    // As a member of the derived struct it is destroyed before the base's open tables, from which
    // the forms were built.
    std::vector<std::unique_ptr<SmallBalanceForm>> forms;
};

TEST(SmallBalanceTest, TotalsByBookFormulasInRowCodeOrderWithoutSignRule) {
    SmallBalance t;
    t.row(t.entry(10, "+KRE-DEB"), 10, "100", "50");  // a balance expression: an entered line
    t.row(t.entry(20, ""), 20, "-30", "-1");
    t.row(t.entry(5, "s10+s20", true), 5, "9", "9");  // a heading with a formula is computed
    t.row(t.entry(30, "s10-s40"), 30, "0", "0");      // row 40 comes later: it counts 0
    // Row 40 doubles row 20: -30 gives -60, kept negative, and the crossed end counts 0 and gives
    // 0. Row 30 takes 100 - 0 and 50 - 0.
    t.row(t.entry(40, "s20*2"), 40, "0", "0");

    EXPECT_TRUE(t.form().dosum().failures.empty());

    // Row 5 comes first, so it sees neither total; the crossed end of row 20 counts 0.
    EXPECT_EQ(t.amounts(), (Amounts{{5, "70.00|50.00"},
                                    {10, "100.00|50.00"},
                                    {20, "-30.00|-1.00"},
                                    {30, "100.00|50.00"},
                                    {40, "-60.00|0.00"}}));
}

TEST(SmallBalanceTest, ListAddsTheEntriesOfTheReportTypeItLacks) {
    SmallBalance t;
    const std::string kept = t.entry(10, "");
    t.entry(20, "", true);
    t.entry(30, "", false, kStatement.naditp + 1);  // another report type's book
    const std::string marked = t.entry(40, "");
    // Without an order the entry inserted last is fetched last, so this marks entry 40.
    t.tableOf("A", "m_1_spr").markDeleted(t.tableOf("A", "m_1_spr").fetch().back().recno());
    t.row(kept, 10, "5", "6");

    auto& form = t.form();
    // Of the four entries, 10 has its row, 30 is of another type and 40 is marked deleted, so only
    // 20 is added. The existing amounts 5 and 6 stay.
    EXPECT_EQ(form.addList(), 1);
    EXPECT_EQ(t.amounts(), (Amounts{{10, "5.00|6.00"}, {20, "0.00|0.00"}}));
    // The marked entry has neither a live book record nor a report row; the kept one, checked at
    // the end, has both.
    EXPECT_FALSE(form.ispkeyinotc(marked));

    // A deleted row comes back from its entry, empty.
    t.tableOf("A", "m_1").markDeleted(t.tableOf("A", "m_1").fetch({.order = "nord"}).front().recno());
    EXPECT_EQ(form.addList(), 1);
    EXPECT_EQ(t.amounts(), (Amounts{{10, "0.00|0.00"}, {20, "0.00|0.00"}}));
    EXPECT_TRUE(form.ispkeyinotc(kept));
}

// The labels carry the report's KPK, the entry's side, group and name, and its row code but on a heading.
TEST(SmallBalanceTest, LabelsNameTheEntryOfTheCurrentRow) {
    SmallBalance t;
    // Side 1 must read "Пассив" in the label.
    t.tableOf("A", "bal_type")
        .insert(db::FieldValues{{"pkey", "_OWN"}, {"a_p", 1}, {"ctype", "Власний капітал"}});
    // Types an entry, then gives it a group and a name padded with blanks, which the label must
    // trim. The entry just inserted is the last one fetched.
    const auto named = [&](std::int64_t nstr, bool heading) {
        const std::string key = t.entry(nstr, "", heading);
        db::Table& book = t.tableOf("A", "m_1_spr");
        const db::Record entry = book.fetch().back();
        book.update(entry.recno(), {{"p_bal_type", "_OWN"}, {"cname", " Капітал "}});
        return key;
    };
    t.row(named(300, true), 300, "0", "0");
    t.row(named(310, false), 310, "0", "0");
    auto& form = t.form();
    const auto rows = form.rows();
    ASSERT_EQ(rows.size(), 2U);
    // Both rows share the name label; only the row label differs, empty for heading 300 and "310"
    // for the plain entry.
    for (const auto& [row, expected] :
         {std::pair{&rows[0],
                    framework::report::InfoLabels{"", "110170", "Пассив :: Власний капітал :: Капітал", ""}},
          {&rows[1], {"", "110170", "Пассив :: Власний капітал :: Капітал", "310"}}}) {
        const framework::report::InfoLabels shown = form.refreshinfo(row, {});
        EXPECT_EQ(std::tie(shown.code, shown.kpk, shown.name, shown.row),
                  std::tie(expected.code, expected.kpk, expected.name, expected.row));
    }
}

TEST(SmallBalanceTest, ShowsTheCheckButtonAsTheBalanceDoes) {
    SmallBalance t;
    // An empty book and an empty report are enough: the answer does not wait for rows.
    EXPECT_TRUE(t.form().visibleuv());
}

TEST(SmallBalanceTest, SubordinatesPairByTheirBooksRowCodes) {
    SmallBalance t;
    // The end of this row is crossed, so it stays -1 although A1 brings 10 for it; the begin
    // becomes 1 + 10 = 11.
    t.row(t.entry(10, ""), 10, "1", "-1");
    t.row(t.entry(20, "", true), 20, "2", "2");  // an own heading takes nothing
    t.row(t.entry(30, ""), 30, "3", "3");
    // Each organisation's book gives its entries keys of its own, so a subordinate's row is
    // matched through its own book to the code nstr, not by key.
    const std::string child10 = t.entry(10, "", false, kStatement.naditp, "A1");
    t.row(child10, 10, "10", "10", "A1");
    t.row(child10, 10, "500", "500", "A1");  // only the first row of a code is taken
    t.row(t.entry(20, "", false, kStatement.naditp, "A1"), 20, "20", "20", "A1");
    t.row(t.entry(30, "", true, kStatement.naditp, "A1"), 30, "30", "30", "A1");  // a heading there
    const std::string child30 = t.entry(30, "", false, kStatement.naditp, "A2");
    t.row(child30, 30, "900", "900", "A2", true);  // marked deleted
    // The begin is added, 3 + 300 = 303, and the crossed end counts nothing, leaving 3. The 30 of
    // A1 stays out because its entry is a heading, and the 900 because that row is marked.
    t.row(child30, 30, "300", "-1", "A2");

    auto& form = t.form();
    const Amounts added{{10, "11.00|-1.00"}, {20, "2.00|2.00"}, {30, "303.00|3.00"}};
    form.sumSubordinates(t.treeAt("A"), 0);
    EXPECT_EQ(t.amounts(), added);
    EXPECT_TRUE(form.l_uorg_sum);
    // Mode 1 subtracts what mode 0 added, using the same pairing, so the typed amounts come back
    // and the flag is cleared. Crosses and the own heading are untouched in both directions.
    form.sumSubordinates(t.treeAt("A"), 1);
    EXPECT_EQ(t.amounts(), (Amounts{{10, "1.00|-1.00"}, {20, "2.00|2.00"}, {30, "3.00|3.00"}}));
    EXPECT_FALSE(form.l_uorg_sum);
    form.sumSubordinates(t.treeAt("A"), 0);
    EXPECT_EQ(t.amounts(), added) << "adding again gives what one adding gave";
    EXPECT_TRUE(form.l_uorg_sum);
}

TEST(SmallBalanceTest, AnUnreadableSubordinateStopsBeforeAnythingIsWritten) {
    SmallBalance t;
    t.row(t.entry(10, ""), 10, "1", "1");
    t.row(t.entry(10, "", false, kStatement.naditp, "A1"), 10, "5", "5", "A1");
    // A1 stays readable and holds 5 for row 10. Were amounts written while the subordinates are
    // being read, row 10 would become 6 before A2 fails; it must stay 1, with is_sum unset.
    std::filesystem::remove(t.reportDb("A2"));

    EXPECT_THROW(t.form().sumSubordinates(t.treeAt("A"), 0), framework::consolidation::ConsolidationError);
    EXPECT_EQ(t.amounts(), (Amounts{{10, "1.00|1.00"}}));
    EXPECT_FALSE(t.tableOf("A", "m_1").fetch().front()["is_sum"].logical());
}

// Reads the whole file without newline translation, so offsets are those on disk. A file that
// cannot be opened gives an empty string, which is why sizes are asserted before indexing.
std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SmallBalanceTest, TreasuryFileAtTheByteLevel) {
    SmallBalance t;
    t.row(t.entry(1, "", true), 1, "7", "7");  // headings are left out
    t.row(t.entry(10, ""), 10, "1234.5", "-1");
    t.row(t.entry(350, ""), 350, "-2.25", "0");
    // A given date keeps the header bytes independent of the day the test runs. Byte 1 is 0x6f, or
    // 111, which is 2011 less 1900.
    const auto stamp =
        std::chrono::year_month_day{std::chrono::year(2011), std::chrono::month(1), std::chrono::day(5)};

    // The report of 31 December 2010 holds no rows: its file has the fields and no record.
    const auto file = reports::self_supporting::writeSmallBalanceFile(
        t.form({.ddate = {2010, 12, 31}, .nkpk = kStatement.nkpk, .naditp = kStatement.naditp}), t.dir.path(),
        45, stamp);
    // After "F1" come the year's last two digits, the quarter and the number without padding: 10,
    // 4 and 45 here, 11, 1 and 123 in the next name.
    EXPECT_EQ(file.filename(), "F110445.dbf");
    EXPECT_EQ(reports::self_supporting::smallBalanceFileName({2011, 3, 31}, 123), "F1111123.dbf");

    const std::string bytes = bytesOf(file);
    // A DBF header takes 32 bytes, then 32 for each field and one closing byte: 32 + 3 * 32 + 1 =
    // 129. The size is asserted first because the lines below index into the string.
    ASSERT_GE(bytes.size(), 129U);
    EXPECT_EQ(bytes.substr(1, 3), std::string("\x6f\x01\x05", 3));  // the fixed date: yy-100, mm, dd
    EXPECT_EQ(static_cast<unsigned char>(bytes[29]), 0xC9);         // code page 1251
    // This is the low byte of the record count, enough for the 0 and 2 records used here.
    EXPECT_EQ(bytes[4], 0);                                         // no records
    // Gives the 32-byte descriptor of field i. The name starts it, padded with NUL, then come the
    // type at offset 11, the width at 16 and the decimals at 17.
    const auto field = [&](int i) { return bytes.substr(32 + 32 * i, 32); };
    struct Expected {
        const char* name;
        int width, decimals;
    };
    const Expected fields[] = {{"STROKA", 3, 0}, {"BEGIN", 16, 3}, {"Q", 16, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(field(i).substr(0, field(i).find('\0')), fields[i].name);
        EXPECT_EQ(field(i)[11], 'N');
        EXPECT_EQ(field(i)[16], fields[i].width);
        EXPECT_EQ(field(i)[17], fields[i].decimals);
    }

    // The same tables under the report's own date give two records, since heading 1 is left out.
    const auto sent = reports::self_supporting::writeSmallBalanceFile(t.form(), t.dir.path(), 45, stamp);
    const std::string records = bytesOf(sent);
    EXPECT_EQ(static_cast<unsigned char>(records[4]), 2);
    // Records begin right after the 129 header bytes. Each takes 36: the deletion flag, a blank
    // for a live record, then 3 + 16 + 16 characters of right-aligned numbers.
    const std::size_t start = 32 + 32 * 3 + 1;
    // The crossed end of row 10 goes out as 0.000, not as -1, while a real negative such as -2.25
    // keeps its sign and becomes -2.250.
    EXPECT_EQ(records.substr(start, 2 * 36), std::string(" ") + " 10" + "        1234.500" +
                                                 "           0.000" + " " + "350" + "          -2.250" +
                                                 "           0.000");
}

TEST(SmallBalanceTest, ARowCodeAboveTheFieldWritesNothing) {
    SmallBalance t;
    t.row(t.entry(10, ""), 10, "1", "1");
    // The field STROKA is three characters wide, so 999 is the largest code it holds and 1000 must
    // refuse the whole file, including the valid row 10.
    t.row(t.entry(1000, ""), 1000, "1", "1");
    const std::filesystem::path earlier =
        t.dir / reports::self_supporting::smallBalanceFileName(kStatement.ddate, 7);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // writer runs. The file bears the name the writer would use, which shows that a refusal leaves
    // an earlier file as it was.
    std::ofstream(earlier) << "earlier";

    EXPECT_THROW(reports::self_supporting::writeSmallBalanceFile(t.form(), t.dir.path(), 7),
                 reports::self_supporting::SmallBalanceFileError);
    EXPECT_EQ(bytesOf(earlier), "earlier");
}

// A row whose entry is marked deleted, or whose key no entry has, has no row code for the file: the
// file is refused, those rows listed by order number and amounts.
TEST(SmallBalanceTest, RowsWithoutTheirBookEntryAreListedAndWriteNothing) {
    SmallBalance t;
    t.row(t.entry(10, ""), 10, "1", "2");
    const std::string dropped = t.entry(20, "");
    t.row(dropped, 20, "5", "6.5");
    t.row("nokey", 30, "-1", "7");
    // Record 2 is the entry of row 20, the second one typed. The row itself stays live and only
    // loses its entry.
    t.tableOf("A", "m_1_spr").markDeleted(2);
    const std::filesystem::path earlier =
        t.dir / reports::self_supporting::smallBalanceFileName(kStatement.ddate, 7);
    std::ofstream(earlier) << "earlier";
    // The message text is compared as well as the type, hence the explicit catch. Row 10 has its
    // entry and is not listed; the -1 of row 30 is shown as a plain -1.00.
    try {
        reports::self_supporting::writeSmallBalanceFile(t.form(), t.dir.path(), 7);
        ADD_FAILURE() << "written";
    } catch (const reports::self_supporting::SmallBalanceFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Рядки звіту без запису довідника (порядковий номер; початок; кінець): 20 (5.00; 6.50), "
                  "30 (-1.00; 7.00). Файл не записано.");
    }
    EXPECT_EQ(bytesOf(earlier), "earlier");
}

TEST(SmallBalanceTest, RowCodesMarkedForThePrint) {
    // The neighbours of 32 and 350 are tried too, so a range test in place of the two exact codes
    // would fail.
    for (const std::int64_t code : {0, 31, 32, 33, 349, 350, 351})
        EXPECT_EQ(reports::self_supporting::m_1_nstr(code), code == 32 || code == 350) << code;
}

}  // namespace
}  // namespace pelt::test

namespace pelt::test {
namespace {

TEST(SmallBalanceAllKpkTest, EveryProgrammeSumsIntoTheUncrossedCellsByNord) {
    SmallBalance t;
    const std::string line = t.entry(10, ""), other = t.entry(20, "");
    // The fixture's row() fixes the KPK to that of kStatement, so rows of several programmes need
    // their own insert.
    const auto insert = [&](std::int64_t kpk, std::int64_t nord, const std::string& key, const char* beg,
                            const char* end) {
        t.tableOf("A", "m_1")
            .insert(db::FieldValues{{"p_bal_spr", key},
                                    {"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nord", nord},
                                    {"beg", *db::Decimal::parse(beg)},
                                    {"end", *db::Decimal::parse(end)}});
    };
    // KPK -1 marks the report over all programmes. The old 99 is replaced, not added to: 5 from
    // programme 110 and nothing from the cross of 120 give 5. The crossed end stays -1 although
    // the programmes hold 5 and 6.
    insert(-1, 10, line, "99", "-1");
    insert(-1, 20, other, "99", "99");  // no programme has the line: it becomes 0
    insert(110, 10, line, "5", "5");
    insert(120, 10, line, "-1", "6");
    insert(120, 30, line, "1000", "1000");  // no such line in the report
    // Opening with KPK -1 is what sets l_sum_for_all_kpk.
    auto& form = t.form({.ddate = kStatement.ddate, .nkpk = -1, .naditp = kStatement.naditp});
    EXPECT_TRUE(form.l_sum_for_all_kpk);

    form.do_sum_for_all_kpk();

    std::map<std::int64_t, std::string> got;
    // The filter is needed because the programmes' own rows share the same nord values and would
    // overwrite the totals in the map.
    for (const db::Record& r : t.tableOf("A", "m_1").fetch({.where = "kpk = -1"}))
        got[r["nord"].decimal().rescaled(0).mantissa()] =
            r["beg"].decimal().rescaled(2).toString() + "|" + r["end"].decimal().rescaled(2).toString();
    EXPECT_EQ(got, (std::map<std::int64_t, std::string>{{10, "5.00|-1.00"}, {20, "0.00|0.00"}}));
}

}  // namespace
}  // namespace pelt::test
