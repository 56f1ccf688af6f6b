/*
 * Sends reports from one database to DBF files in a shared folder and takes them into a second
 * database, as between two computers of an organisation. Most tests add rows to `a`, call `send`,
 * sometimes damage or move a file, then call `take` and look at `b`. The file carries the sender's
 * computer number and organisation code. The receiver uses the number to decide which earlier rows
 * to replace and the code to refuse files of others. The last part covers the send's
 * preconditions, the proposed dates and a locked database.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "exchange/transfer/transfer_fixture.h"
#include "exchange/transfer/transfer_origin.h"
#include "exchange/transfer/transfer_send.h"
#include "exchange/transfer/transfer_take.h"
#include "platform/db/transaction.h"
#include "platform/dbf/code_page_mark.h"
#include "platform/dbf/reader.h"
#include "platform/dbf/table_bridge.h"
#include "platform/dbf/writer.h"
#include "schema/system_builder.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::transfer {
namespace {

using test_support::day;
using test_support::live;

// `dir` is declared first because the databases and the folder are initialised from it, and it is
// destroyed last, after both databases are closed.
struct TwoInstallations : ::testing::Test {
    test::TempDir dir;
    std::unique_ptr<db::Container> a = test_support::reportDatabase(dir / "a");
    std::unique_ptr<db::Container> b = test_support::reportDatabase(dir / "b");
    std::filesystem::path folder = dir / "2011_03_31";
    text::Date march{2011, 3, 31};

    // A send into a folder that does not exist throws, so the folder is made before each test.
    void SetUp() override { std::filesystem::create_directories(folder); }

    // `mk` is the period kind, 1 for quarterly rows and 2 for monthly ones. `ncomp` is the number
    // of the computer the row was taken from, 0 for rows entered locally. KPK is fixed at 1.
    void addForm2(db::Container& db, std::string date, int mk, int ncomp, int kekv, db::Decimal zat) {
        db::Table::stored(db, "form2")
            .insert(db::FieldValues{{"datvz", day(std::move(date))},
                                    {"m_k", mk},
                                    {"ncomp", ncomp},
                                    {"kpk", 1},
                                    {"kekv", kekv},
                                    {"sum_zat", zat}});
    }
    std::vector<std::filesystem::path> send(std::vector<const TransferReport*> chosen, int computer = 7,
                                            PeriodKind kind = PeriodKind::Quarter,
                                            text::Date date = {2011, 3, 31}) {
        return sendReports({*a, folder, date, kind, db::Decimal(computer), "12345"}, chosen);
    }
    // The default code equals the one `send` writes into the files. Passing another makes them
    // look like a different organisation's.
    TakeResult take(std::vector<const TransferReport*> chosen, std::string okpo = "12345",
                    text::Date date = {2011, 3, 31}) {
        return takeReports({*b, folder, date, std::move(okpo)}, chosen);
    }
};

// Sent rows have `ncomp` 0 in `a` and arrive with 7, the sender's number. Each take first removes
// the rows of computer 7 for the quarter, so `b` ends with 2 sent rows, 1 monthly row of computer
// 7 and 1 row of computer 3, which makes 4 after either round.
TEST_F(TwoInstallations, TreasuryFormRowsReplaceOnlyTheSliceTheyBringBackAndTwiceIsOnce) {
    addForm2(*a, "2011-03-31", 1, 0, 2111, db::Decimal(-1));
    addForm2(*a, "2011-03-31", 1, 0, 2112, db::Decimal(25));
    addForm2(*a, "2011-03-31", 2, 0, 2112, db::Decimal(99));  // monthly: not sent with the quarter
    addForm2(*a, "2011-02-28", 1, 0, 2112, db::Decimal(98));  // another date
    addForm2(*b, "2011-03-31", 1, 7, 2111, db::Decimal(5));   // taken earlier from computer 7
    addForm2(*b, "2011-03-31", 2, 7, 2111, db::Decimal(6));   // computer 7's monthly rows stay
    addForm2(*b, "2011-03-31", 1, 3, 2111, db::Decimal(4));   // another computer's rows stay

    send({findReport("Форма 2")});
    for (int round = 0; round < 2; ++round) {
        const auto result = take({findReport("Форма 2")});
        EXPECT_TRUE(result.refusals.empty());
        EXPECT_EQ(result.rows, 2);
    }
    EXPECT_EQ(live(*b, "form2"), 4);
    EXPECT_EQ(live(*b, "form2", "ncomp = 7 AND m_k = 1"), 2);
    EXPECT_EQ(live(*b, "form2", "ncomp = 7 AND m_k = 2"), 1);
    EXPECT_EQ(live(*b, "form2", "ncomp = 3"), 1);
    // The earlier 5 is gone, and the cross mark -1 arrives as it was, neither dropped nor added to
    // the old amount.
    EXPECT_EQ(
        db::Table::stored(*b, "form2").sum("sum_zat", {.where = "ncomp = 7 AND m_k = 1 AND kekv = 2111"}),
        db::Decimal(-1));
    EXPECT_EQ(
        db::Table::stored(*b, "form2").sum("sum_zat", {.where = "ncomp = 7 AND m_k = 1 AND kekv = 2112"}),
        db::Decimal(25));
}

TEST_F(TwoInstallations, TheTransferTableHoldsTheReportFieldsThenCompFromAndOkpo) {
    // The row's own `ncomp` (4) differs from the sending computer (7), so the checks below can
    // tell the two fields apart in the file.
    addForm2(*a, "2011-03-31", 1, 4, 2111, db::Decimal(-1));
    const auto files = send({findReport("Форма 2")}, 7);
    ASSERT_EQ(files, std::vector{folder / "_form2.dbf"});
    dbf::Reader in(files[0]);
    EXPECT_EQ(in.codePageMark(), dbf::kMark1251);
    const auto decl = db::Table::stored(*a, "form2").decl();
    ASSERT_EQ(in.fields().size(), decl.fields.size() + 2);
    for (std::size_t i = 0; i < decl.fields.size(); ++i) {
        // DBF field names hold at most ten characters and are stored in upper case, so the
        // declared name is cut and raised before comparing.
        std::string name = decl.fields[i].name.substr(0, 10);
        // The cast to `unsigned char` is needed because `toupper` is undefined for negative
        // values.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(in.fields()[i].name, name);
        // A DBF date takes eight characters, whatever width the declaration gives.
        EXPECT_EQ(in.fields()[i].width, decl.fields[i].isDateLike() ? 8 : decl.fields[i].width);
    }
    EXPECT_EQ(in.fields()[decl.fields.size()].name, "COMP_FROM");
    EXPECT_LT(in.fields()[decl.fields.size()].width, 16);
    EXPECT_EQ(in.fields()[decl.fields.size() + 1].name, "OKPO");
    EXPECT_EQ(in.fields()[decl.fields.size() + 1].width, 10);
    dbf::Row row;
    ASSERT_TRUE(in.next(row));
    // Fields are looked up in lower case here although the file stores their names in upper case.
    EXPECT_EQ(std::get<db::Decimal>(row.values[*in.fieldIndex("sum_zat")]), db::Decimal(-1));
    EXPECT_EQ(std::get<db::Decimal>(row.values[*in.fieldIndex("ncomp")]), db::Decimal(4));
    EXPECT_EQ(std::get<db::Decimal>(row.values[*in.fieldIndex("comp_from")]), db::Decimal(7));
    EXPECT_EQ(std::get<std::string>(row.values[*in.fieldIndex("okpo")]), "12345");
}

// With the switch on, 2111 gives its 60 to 2112, which becomes 100, and the parent 2110 is
// totalled from 0 to 100. The change is made on the way out: the sender's own 2111 still holds 60
// afterwards.
TEST_F(TwoInstallations, TheReplacementRewritesOnlyTheTreasuryFormsRows) {
    db::Table::stored(*a, "zam_kekv")
        .insert(db::FieldValues{{"kpk", "1"}, {"chto_kekv", 2111}, {"nachto_kekv", 2112}});
    addForm2(*a, "2011-03-31", 1, 0, 2110, db::Decimal(0));
    addForm2(*a, "2011-03-31", 1, 0, 2111, db::Decimal(60));
    addForm2(*a, "2011-03-31", 1, 0, 2112, db::Decimal(40));
    // The last `true` turns the replacement on. The `send` helper leaves it out, so this test
    // builds the request itself.
    sendReports({*a, folder, march, PeriodKind::Quarter, db::Decimal(7), "12345", true},
                {{findReport("Форма 2")}});
    take({findReport("Форма 2")});
    const auto sum = [&](int kekv) {
        return db::Table::stored(*b, "form2").sum("sum_zat", {.where = "kekv = :k", .params = {{"k", kekv}}});
    };
    EXPECT_EQ(sum(2110), db::Decimal(100));
    EXPECT_EQ(sum(2111), db::Decimal(0));
    EXPECT_EQ(sum(2112), db::Decimal(100));
    EXPECT_EQ(db::Table::stored(*a, "form2").sum("sum_zat", {.where = "kekv = 2111"}), db::Decimal(60));
}

// The annex is stored in two tables and travels as two files. With one file moved away the take
// refuses the report and does not write even the part it has. Once the file is back, both parts
// arrive under the sender's number, 2.
TEST_F(TwoInstallations, TwoFileAnnexTravelsOnlyWhole) {
    db::Table::stored(*a, "form_dod14y_1")
        .insert(db::FieldValues{{"datvz", day("2011-12-31")}, {"sum_b", db::Decimal(3)}});
    db::Table::stored(*a, "form_dod14y_2")
        .insert(db::FieldValues{{"datvz", day("2011-12-31")}, {"sum", db::Decimal(4)}});
    const text::Date december{2011, 12, 31};
    send({findReport("Форма 5")}, 2, PeriodKind::Year, december);
    std::filesystem::rename(folder / "_form_dod14y_2.dbf", dir / "aside.dbf");
    auto result = take({findReport("Форма 5")}, "12345", december);
    EXPECT_EQ(result.refusals, std::vector<std::string>{"На диску немає файлу \"Форма 5\""});
    EXPECT_EQ(live(*b, "form_dod14y_1"), 0);
    std::filesystem::rename(dir / "aside.dbf", folder / "_form_dod14y_2.dbf");
    result = take({findReport("Форма 5")}, "12345", december);
    EXPECT_TRUE(result.refusals.empty());
    EXPECT_EQ(live(*b, "form_dod14y_1", "ncomp = 2"), 1);
    EXPECT_EQ(live(*b, "form_dod14y_2", "ncomp = 2"), 1);
}

// Lines are tied to their header by `pkey`, so when a header gets a new key its lines must get the
// same one. Taking twice must still leave two headers and three lines, with no orphans from the
// first round.
TEST_F(TwoInstallations, HeadersGetNewKeysAndTheirLinesFollow) {
    db::Table::stored(*a, "dod17_pre")
        .insert(db::FieldValues{{"pkey", "_HEAD00001"}, {"datvz", day("2011-03-31")}, {"komment", "перший"}});
    db::Table::stored(*a, "dod17_pre")
        .insert(db::FieldValues{{"pkey", "_HEAD00002"}, {"datvz", day("2011-03-31")}, {"komment", "другий"}});
    auto lines = db::Table::stored(*a, "dod17");
    for (const char* key : {"_HEAD00001", "_HEAD00001", "_HEAD00002"})
        lines.insert(db::FieldValues{{"pkey", key}, {"datvz", day("2011-03-31")}, {"opis", key}});
    send({findReport("Додаток 15")}, 5);
    take({findReport("Додаток 15")});
    take({findReport("Додаток 15")});
    const auto headers = db::Table::stored(*b, "dod17_pre").fetch();
    ASSERT_EQ(headers.size(), 2u);
    for (const auto& header : headers) {
        // The sent keys start with "_HEAD", so any other start shows that a new key was given.
        EXPECT_NE(header["pkey"].text().substr(0, 5), "_HEAD");
        // The old key is gone on this side, so the comment text tells which header it is: the
        // first was sent with two lines, the second with one.
        const auto expected = header["komment"].text() == "перший" ? 2 : 1;
        EXPECT_EQ(live(*b, "dod17", "pkey = :p", {{"p", header["pkey"]}}), expected);
    }
    EXPECT_EQ(live(*b, "dod17"), 3);
}

TEST_F(TwoInstallations, EnergyTableFollowsTheDate) {
    struct Case {
        text::Date date;
        const char* table;
    };
    // The third case rules out a plain cut-over date: November 2009 uses the new table although it
    // is earlier than October 2010, which uses the old one. The file name is the same for both
    // tables, so the receiver has to choose the table by date as well.
    for (const Case& c : {Case{{2010, 10, 31}, "energo_zvit"}, Case{{2010, 11, 30}, "energo_zvit_new"},
                          Case{{2009, 11, 30}, "energo_zvit_new"}}) {
        const std::string stored = text::toStorageText(c.date);
        db::Table::stored(*a, c.table).insert(db::FieldValues{{"datvz", day(stored)}, {"nstr", 1}});
        EXPECT_EQ(send({findReport("Енергоносії")}, 1, PeriodKind::Quarter, c.date),
                  std::vector{folder / "_energo_zvit_new.dbf"});
        take({findReport("Енергоносії")}, "12345", c.date);
        // Rows of the earlier cases stay in the databases, so the count is limited to this case's
        // date.
        EXPECT_EQ(live(*b, c.table, "datvz = :d", {{"d", day(stored), "datvz"}}), 1) << c.table << stored;
    }
}

TEST_F(TwoInstallations, BadFilesAreRefusedWithTheReasonAndTheOthersStillTaken) {
    addForm2(*a, "2011-03-31", 1, 0, 2111, db::Decimal(1));
    db::Table::stored(*a, "balance").insert(db::FieldValues{{"datvz", day("2011-03-31")}});
    send({findReport("Форма 2"), findReport("Форма1 - Баланс")});
    // A damaged balance file and another organisation's form 2.
    test::writeBytes(folder / "_balance.dbf", test::readBytes(folder / "_balance.dbf").substr(0, 40));
    // The balance file was cut to 40 bytes, which ends inside its header, and the organisation
    // code does not match that of form 2. Each file gets its own reason, and the balance is
    // reported first although form 2 was chosen first.
    auto result = take({findReport("Форма 2"), findReport("Форма1 - Баланс")}, "99999");
    ASSERT_EQ(result.refusals.size(), 2u);
    EXPECT_NE(result.refusals[0].find("\"Форма 1 - Баланс\""), std::string::npos);
    EXPECT_EQ(result.refusals[1], "Коди ОКПО для файлу \"Форма 2\" не співпадають!");
    EXPECT_EQ(live(*b, "form2"), 0);
    // With the right code form 2 is taken, and the balance, still damaged, does not hold it back.
    result = take({findReport("Форма 2"), findReport("Форма1 - Баланс")});
    EXPECT_EQ(result.taken, std::vector<std::string>{"Форма 2"});
    EXPECT_EQ(live(*b, "form2"), 1);
}

// A value the receiving field cannot hold is refused before the first write: stored, it would fail every
// later send of the form.
TEST_F(TwoInstallations, AValueWiderThanItsFieldRefusesTheFileAndWritesNothing) {
    addForm2(*a, "2011-03-31", 1, 0, 2111, db::Decimal(1));
    addForm2(*a, "2011-03-31", 1, 0, 2112, db::Decimal(2));
    addForm2(*b, "2011-03-31", 1, 7, 2111, db::Decimal(5));
    send({findReport("Форма 2")});
    const db::Table stored = db::Table::stored(*b, "form2");
    // Pins the premise of the test: if the field's declared size changes, it stops here rather
    // than at a confusing message below.
    const auto nstr = stored.decl().find("nstr");
    ASSERT_TRUE(nstr);
    ASSERT_EQ(std::pair(nstr->width, nstr->decimals), std::pair(6, 0));
    // The sent file rewritten with nstr thirteen digits wide and a thirteen-digit number in its second row.
    test_support::widenField(folder / "_form2.dbf", "nstr", 13, 1, db::Decimal(1234567890123));
    // The widened value sits at index 1, which the message counts from one as row 2.
    const auto result = take({findReport("Форма 2")});
    EXPECT_EQ(result.refusals, std::vector<std::string>{"Файл \"_form2.dbf\", рядок 2, поле nstr: число "
                                                        "1234567890123 не вміщується в поле N(6,0)"});
    EXPECT_TRUE(result.taken.empty());
    // The old row of computer 7 is still there with its 5, so the check on field sizes comes
    // before the removal of earlier rows.
    EXPECT_EQ(live(*b, "form2"), 1);
    EXPECT_EQ(db::Table::stored(*b, "form2").sum("sum_zat"), db::Decimal(5));
}

TEST_F(TwoInstallations, ASendNeedsAComputerNumberAndAFolder) {
    // The list of reports is empty in both calls, so the number and the folder are checked even
    // when there is nothing to send.
    EXPECT_THROW(sendReports({*a, folder, march, PeriodKind::Quarter, std::nullopt, "1"}, {}), TransferError);
    EXPECT_THROW(sendReports({*a, dir / "none", march, PeriodKind::Quarter, db::Decimal(1), "1"}, {}),
                 TransferError);
    // Spaces around the path and the slash at its end are dropped.
    EXPECT_EQ(folderOf(" " + folder.string() + "/ "), folder);
    // Any day stands for its month: 15 February 2012 becomes the 29th, the last day in a leap
    // year. A month of 13 gives no date.
    EXPECT_EQ(reportDateOf("15/02/2012"), (text::Date{2012, 2, 29}));
    EXPECT_FALSE(reportDateOf("31/13/2012"));
}

// The proposed dates and the replacement switch of the organisation "ORG2" among others.
TEST(TransferOrigin, ReadsTheSwitchAsANumberAndTheOwnDateApart) {
    struct Case {
        std::string zamK;
        bool on;
    };
    // The stored text is compared as a number, so "1.0" and " 1.00 " turn the switch on like "1".
    // Another number, an empty text or a letter leaves it off.
    for (const auto& c : std::vector<Case>{{"1", true},
                                           {"1.0", true},
                                           {" 1.00 ", true},
                                           {"0", false},
                                           {"2", false},
                                           {"", false},
                                           {"x", false}}) {
        SCOPED_TRACE(c.zamK);
        test::TempDir dir;
        schema::db_regeneration_sys(dir / shell::kSystemFolder);
        db::Container system(shell::systemDatabaseOf(dir.path()));
        auto settings = db::Table::stored(system, "settings");
        const auto setting = [&](const char* org, const char* name, std::string value) {
            settings.insert(db::FieldValues{{"p_child", org}, {"c_name", name}, {"c_val", std::move(value)}});
        };
        setting("ORG1", "CUR_DATE", "31/12/2010");
        // Another organisation's switch is on, so the "0" case would fail if the lookup ignored
        // the organisation.
        setting("ORG1", "ZAM_K", "1");
        setting("ORG2", "ZAM_K", c.zamK);
        setting("ORG2", "CUR_DATE", "30/06/2011");
        // A second date for the same organisation; the one stored before it must win.
        setting("ORG2", "CUR_DATE", "30/09/2011");
        const auto origin = transferOrigin(system, "ORG2", {2011, 3, 31});
        EXPECT_EQ(origin.zamK, c.on);
        // The proposed date is the one stored first, which belongs to ORG1, although ORG2 is asked
        // for. The own date comes from ORG2's settings.
        EXPECT_EQ(origin.proposedDate, "31/12/2010");
        EXPECT_EQ(origin.ownDate, "30/06/2011");
        // ORG3 has no settings, so the date passed in is used.
        EXPECT_EQ(transferOrigin(system, "ORG3", {2011, 3, 31}).ownDate, "31/03/2011");
    }
}

// A bad file is listed as a refusal, but a database that cannot be written makes the whole take
// throw. The earlier row of computer 7 must survive with its 5, so a failed take may not leave the
// old rows removed.
TEST_F(TwoInstallations, ALockedDatabaseChangesNothing) {
    addForm2(*a, "2011-03-31", 1, 0, 2111, db::Decimal(1));
    addForm2(*b, "2011-03-31", 1, 7, 2111, db::Decimal(5));
    send({findReport("Форма 2")});
    {
        // Another program holds the write lock: the take fails whole.
        db::Container other(dir / "b" / "kazna.db");
        // The insert under this transaction takes the write lock, which lasts to the end of the
        // block. The counts below run after it is released.
        db::Transaction hold(other);
        db::Table::stored(other, "form2").insert(db::FieldValues{{"nstr", 1}});
        EXPECT_THROW(take({findReport("Форма 2")}), TransferError);
    }
    EXPECT_EQ(live(*b, "form2", "ncomp = 7"), 1);
    EXPECT_EQ(db::Table::stored(*b, "form2").sum("sum_zat"), db::Decimal(5));
}

}  // namespace
}  // namespace pelt::exchange::transfer
