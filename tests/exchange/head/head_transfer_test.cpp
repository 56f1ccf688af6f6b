/*
 * Exercises the round trip of report rows between two head organisations: rows put into
 * subordinates' databases are sent as DBF files to a folder, taken from it into the subordinates
 * of a receiving tree, and summed upwards to econ and the root. Most tests build temporary
 * installations, insert rows with the small helpers, call sendQuarter, then takeHead, and read
 * totals back. The folder "t" is all the two sides share. Where sums are checked, the zachto rows
 * of econ and the root must be numbered before the take. Takes are often run twice, because a
 * repeated take has to replace what it brought and not add to it.
 */
#include "exchange/head/head_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "app/tables/all_report_tables.h"
#include "exchange/archive/archive_fixture.h"
#include "exchange/head/family_sum.h"
#include "exchange/transfer/transfer_fixture.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/transaction.h"
#include "platform/dbf/reader.h"
#include "platform/fs/dir_tree.h"
#include "platform/text/trim.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::head {
namespace {

namespace stdfs = std::filesystem;
using archive::test_support::Installation;

// An installation seen from econ as the current organisation. The installation is held by
// reference, so it must outlive this object. The order of the members matters: they are
// initialised as declared, and the tree is built from the container opened just before it.
struct Head {
    const Installation& at;
    db::Container system{at.systemDb()};
    framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    // An empty name gives the root's database and "econ" gives econ's. Another name is taken as a
    // folder below econ, so "fin" leads to the database of data/econ/fin. The function only builds
    // a path, so it also serves to delete or damage a database.
    stdfs::path reportDb(const std::string& folder) const {
        if (folder.empty()) return shell::reportDatabaseOf(at.data());
        if (folder == "econ") return shell::reportDatabaseOf(at.data() / "econ");
        return shell::reportDatabaseOf(at.data() / "econ" / folder);
    }
};

// The quarter of 31 March 2011 of KPK 7 sent by computer 4.
std::vector<stdfs::path> sendQuarter(const Head& sender, const stdfs::path& folder,
                                     const std::vector<const transfer::TransferReport*>& chosen) {
    // The 7 agrees with the kpk that addForm2 writes, so those rows qualify for the send. The 4
    // comes back as ncomp in the rows the receiver stores, which is how a later take recognises
    // the slice it has to replace.
    return sendHead({sender.tree,
                     folder,
                     {2011, 3, 31},
                     transfer::PeriodKind::Quarter,
                     db::Decimal(7),
                     db::Decimal(4),
                     false,
                     sender.reportDb("econ")},
                    chosen);
}

// Date, kpk and p_adi_tp are fixed to what sendQuarter asks for, so the defaults give a row that
// is sent. An mk of 2 makes a monthly row, which the quarter leaves out. An ncomp other than 0
// makes a row look as if it came from that computer. A zat of -1 is the cross mark, not an amount.
void addForm2(const stdfs::path& db, int nstr, int zat, int mk = 1, int ncomp = 0) {
    db::Container c(db);
    db::Table::stored(c, "form2")
        .insert(db::FieldValues{{"datvz", db::DateText{"2011-03-31"}},
                                {"m_k", mk},
                                {"kpk", 7},
                                {"p_adi_tp", 1},
                                {"nstr", nstr},
                                {"ncomp", ncomp},
                                {"sum_zat", db::Decimal(zat)}});
}

// Adds up the rows of that number and date whatever their ncomp, m_k or kpk, so a level's own
// figure and a sum stored beside it are read as one: 1000 and 40 give 1040. With no such row the
// result is 0.
db::Decimal total(const stdfs::path& db, int nstr) {
    db::Container c(db, db::OpenMode::ReadOnly);
    return db::Table::stored(c, "form2")
        .sum("sum_zat", {.where = "nstr = :n AND datvz = '2011-03-31'", .params = {{"n", nstr}}});
}

// Rows 1 and 2 of form 2 in every level's zachto.
void numberZachto(const stdfs::path& db) {
    db::Container c(db);
    auto zachto = db::Table::stored(c, "zachto");
    const auto rows = zachto.fetch();
    // The macro returns from this helper alone. The calling test goes on, though it is already
    // marked as failed.
    ASSERT_GE(rows.size(), 2u);
    // Clearing the numbers first leaves exactly one row numbered 1 and one numbered 2, whatever
    // the database held before.
    for (const auto& row : rows) zachto.update(row.recno(), db::FieldValues{{"rad2k", 0}});
    zachto.update(rows[0].recno(), db::FieldValues{{"rad2k", 1}});
    zachto.update(rows[1].recno(), db::FieldValues{{"rad2k", 2}});
}

// Follows form 2 through the whole path: fin and mng each send rows 1 and 2, the take stores them
// by code, econ receives the sums of its children and the root receives econ's on top of its own
// figure. Row 1 checks plain addition and row 2 checks how a cross mark is summed.
TEST(HeadTransfer, RowsGoToTheSubordinatesByCodeAndAreSummedToTheRoot) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a"), b(dir / "b");
    Head sender{a}, receiver{b};
    addForm2(sender.reportDb("fin"), 1, 10);
    addForm2(sender.reportDb("fin"), 2, 5);
    addForm2(sender.reportDb("mng"), 1, 30);
    addForm2(sender.reportDb("mng"), 2, -1);
    addForm2(sender.reportDb("mng"), 1, 99, 2);  // monthly: not sent with the quarter
    // Only the root and econ are numbered, because the sums land there. The subordinates just
    // store the rows of the file.
    for (const char* level : {"", "econ"}) numberZachto(receiver.reportDb(level));
    addForm2(receiver.reportDb(""), 1, 1000, 1, 3);  // the root's own figure stays beside the sum

    stdfs::create_directories(dir / "t");
    const auto files = sendQuarter(sender, dir / "t", {transfer::findReport("Форма 2")});
    ASSERT_EQ(files.size(), 1u);
    dbf::Reader in(files[0]);
    // The two columns the send adds are expected at the end, after the table's own fields, so they
    // are looked up from the back.
    const auto n = in.fields().size();
    EXPECT_EQ(in.fields()[n - 2].name, "OKPO");
    EXPECT_EQ(in.fields()[n - 1].name, "COMP_FROM");
    // Two rows of fin and two of mng. The monthly row with 99 would have made it five.
    EXPECT_EQ(in.recordCount(), 4u);

    // The second round must leave the totals as they were. If a take added to the earlier rows,
    // fin's row 1 would read 20 and econ's 80.
    for (int round = 0; round < 2; ++round) {
        const auto result = takeHead({receiver.tree, dir / "t", {2011, 3, 31}, receiver.reportDb("econ")},
                                     std::vector{transfer::findReport("Форма 2")});
        EXPECT_TRUE(result.refusals.empty());
        EXPECT_TRUE(result.untaken.empty()) << result.untaken;
    }
    EXPECT_EQ(total(receiver.reportDb("fin"), 1), db::Decimal(10));
    EXPECT_EQ(total(receiver.reportDb("mng"), 2), db::Decimal(-1));
    // fin's 10 and mng's 30.
    EXPECT_EQ(total(receiver.reportDb("econ"), 1), db::Decimal(40));
    // The subordinates are read last to first: mng's cross mark sets the cell to 0, then fin's 5 adds.
    EXPECT_EQ(total(receiver.reportDb("econ"), 2), db::Decimal(5));
    EXPECT_EQ(total(receiver.reportDb(""), 1), db::Decimal(1000 + 40));
    // The root takes econ's finished 5, so the cross mark that mng sent leaves no trace above
    // econ.
    EXPECT_EQ(total(receiver.reportDb(""), 2), db::Decimal(5));
}

// Inserts a header without giving it a pkey and returns the one the stored record holds. Lines are
// tied to their header by this key, so it has to be read back from the table after the insert.
std::string addHeader(const stdfs::path& db, const char* comment, int ncomp = 0) {
    db::Container c(db);
    auto headers = db::Table::stored(c, "dod17_pre");
    const auto recno = headers.insert(
        db::FieldValues{{"datvz", db::DateText{"2011-03-31"}}, {"komment", comment}, {"ncomp", ncomp}});
    return std::string(headers.get(recno)->operator[]("pkey").text());
}

// The key is stored as given, without looking for its header, which lets a test create a line that
// belongs to none.
void addLine(const stdfs::path& db, const std::string& key, const char* opis) {
    db::Container c(db);
    db::Table::stored(c, "dod17")
        .insert(db::FieldValues{{"pkey", key}, {"datvz", db::DateText{"2011-03-31"}}, {"opis", opis}});
}

// The live rows as "komment ncomp" and "opis ncomp", each line checked to belong to a live header.
std::vector<std::string> headersAndLines(const stdfs::path& db) {
    // Headers come first and lines after them, both in the order the tables return them, so the
    // comparisons in the tests depend on that order too. The keys must be gathered before the
    // lines are read, since the lines are checked against them.
    db::Container c(db, db::OpenMode::ReadOnly);
    std::vector<std::string> out;
    std::set<std::string> keys;
    for (const auto& h : db::Table::stored(c, "dod17_pre").fetch()) {
        out.push_back(std::string(h["komment"].text()) + " " + h["ncomp"].toString());
        keys.insert(std::string(h["pkey"].text()));
    }
    for (const auto& l : db::Table::stored(c, "dod17").fetch()) {
        // A line without its header is reported by its text, and the loop continues, so the
        // returned list is still complete.
        EXPECT_TRUE(keys.contains(std::string(l["pkey"].text()))) << l["opis"].text();
        out.push_back(std::string(l["opis"].text()) + " " + l["ncomp"].toString());
    }
    return out;
}

// The energy report goes with the other families: the subordinates' rows of the date in the table of its
// layout, stamped with their codes.
TEST(HeadTransfer, TheEnergyReportIsSentFromTheTableOfItsLayout) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a");
    Head sender{a};
    // The table is a parameter because rows go into both layouts: only those in energo_zvit_new
    // may reach the file.
    const auto addEnergy = [](const stdfs::path& db, const char* table, const char* date, int nstr) {
        db::Container c(db);
        db::Table::stored(c, table).insert(db::FieldValues{
            {"datvz", db::DateText{date}}, {"kpk_kod", 7}, {"nstr", nstr}, {"energo_spr", "E000000010"}});
    };
    addEnergy(sender.reportDb("fin"), "energo_zvit_new", "2011-03-31", 20);
    addEnergy(sender.reportDb("fin"), "energo_zvit_new", "2011-03-31", 10);
    addEnergy(sender.reportDb("mng"), "energo_zvit_new", "2011-03-31", 10);
    addEnergy(sender.reportDb("mng"), "energo_zvit_new", "2011-02-28", 10);  // another date
    addEnergy(sender.reportDb("mng"), "energo_zvit", "2011-03-31", 10);      // the other layout
    stdfs::create_directories(dir / "t");
    const auto files = sendQuarter(sender, dir / "t", {transfer::findReport("Енергоносії")});
    ASSERT_EQ(files.size(), 1u);
    // The file is named after the table with an underscore in front, just as form2 travels in
    // _form2.dbf.
    EXPECT_EQ(files[0].filename(), "_energo_zvit_new.dbf");
    dbf::Reader in(files[0]);
    // Of the five rows inserted, fin's two and mng's one of 31 March qualify. The February row and
    // the row in energo_zvit stay out.
    EXPECT_EQ(in.recordCount(), 3u);
}

// Checks what a take replaces in a table of headers and lines. The slice is chosen by subordinate
// and by sending computer: fin's earlier header from computer 4 goes, the one from computer 9
// stays, and mng, for which no rows are taken, keeps what it had.
TEST(HeadTransfer, HeadersWithTheirLinesReplaceTheSubordinatesSliceOnce) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a"), b(dir / "b");
    Head sender{a}, receiver{b};
    const std::string key = addHeader(sender.reportDb("fin"), "sent");
    addLine(sender.reportDb("fin"), key, "first");
    addLine(sender.reportDb("fin"), key, "second");
    // No header has this key. If the line arrived, both the row count and the key check in
    // headersAndLines would show it.
    addLine(sender.reportDb("fin"), "ORPHAN", "no header");
    addHeader(sender.reportDb("mng"), "header without lines");
    // The 4 is the sender's computer number, so this header is part of the slice that the take
    // replaces. The next one, with 9, is not.
    addHeader(receiver.reportDb("fin"), "taken before", 4);
    addHeader(receiver.reportDb("fin"), "other computer", 9);
    // This header also carries the sender's number, yet it survives: mng's only header in the
    // sender has no lines, so nothing comes in to replace it.
    addHeader(receiver.reportDb("mng"), "kept", 4);

    stdfs::create_directories(dir / "t");
    const std::vector<const transfer::TransferReport*> chosen{transfer::findReport("Додаток 15")};
    const auto files = sendQuarter(sender, dir / "t", chosen);
    // Two tables travel for this report, dod17_pre with the headers and dod17 with the lines, each
    // in its own file.
    ASSERT_EQ(files.size(), 2u);
    for (int round = 0; round < 2; ++round) {
        const auto result =
            takeHead({receiver.tree, dir / "t", {2011, 3, 31}, receiver.reportDb("econ")}, chosen);
        EXPECT_TRUE(result.refusals.empty());
        // One header and its two lines. The count is the same in the second round, because rows
        // that replace equal ones are counted as taken again.
        EXPECT_EQ(result.rows, 3);
    }
    // The header that stayed comes first and the taken one follows it. The taken rows show 4,
    // although they were inserted in the sender with 0.
    EXPECT_EQ(headersAndLines(receiver.reportDb("fin")),
              (std::vector<std::string>{"other computer 9", "sent 4", "first 4", "second 4"}));
    EXPECT_EQ(headersAndLines(receiver.reportDb("mng")), std::vector<std::string>{"kept 4"});
}

// The same installation sends and takes, so the taken rows, stored with computer number 4, stand
// beside the original ones with 0. That makes it visible who received something: fin's total
// doubles, while mng's does not change.
TEST(HeadTransfer, RowsOfACodeNoSubordinateHasAreListedAndTakenNowhere) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a");
    Head head{a};
    addForm2(head.reportDb("fin"), 1, 10);
    addForm2(head.reportDb("mng"), 1, 30);
    addForm2(head.reportDb("mng"), 2, 3);
    stdfs::create_directories(dir / "t");
    const std::vector<const transfer::TransferReport*> chosen{transfer::findReport("Форма 2")};
    ASSERT_EQ(sendQuarter(head, dir / "t", chosen).size(), 1u);

    // mng's code changes after the send: its rows find no subordinate.
    std::string sentCode;
    // The code is noted before it is changed, because the refusal names the code the file carries
    // and not the one mng has later.
    for (const auto& child : directChildren(head.tree))
        if (child.link.key == a.keyOf("mng")) sentCode = child.okpo;
    {
        // Subordinates are matched by the code kept in codtown, so a new value there parts mng
        // from its rows in the file. The inner scope closes the table before the take reads the
        // tree again.
        auto org = db::Table::stored(head.system, "org");
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", a.keyOf("mng")}}}))
            org.update(row.recno(), db::FieldValues{{"codtown", "99999999"}});
    }
    // Its ncomp is that of the sender, so it lies in the slice a take would replace. It must
    // remain, because a subordinate that gets no rows is not to be emptied either.
    addForm2(head.reportDb("mng"), 1, 7, 1, 4);
    const auto result = takeHead({head.tree, dir / "t", {2011, 3, 31}, head.reportDb("econ")}, chosen);
    // The message gives the code, the table and the number of rows left over: mng had sent rows 1
    // and 2, hence 2.
    EXPECT_EQ(result.untaken,
              "Рядки, що не взяла жодна підпорядкована організація:\n" + sentCode + " (form2): 2");
    // Only fin's single row found its subordinate.
    EXPECT_EQ(result.rows, 1);
    EXPECT_EQ(total(head.reportDb("fin"), 1), db::Decimal(10 + 10));  // its own row and the one taken
    EXPECT_EQ(total(head.reportDb("mng"), 1), db::Decimal(30 + 7));   // its own rows, none taken or removed
}

// A subordinate whose report database is gone stops the send with its name; no file of that form is left.
TEST(HeadTransfer, ASendStopsNamingASubordinateWhoseDatabaseIsMissing) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a");
    Head head{a};
    addForm2(head.reportDb("fin"), 1, 10);
    // Only mng's database is removed. fin's is intact and holds a row, so the send has something
    // to write and must still leave nothing behind.
    stdfs::remove(head.reportDb("mng"));
    stdfs::create_directories(dir / "t");
    const std::vector<const transfer::TransferReport*> chosen{transfer::findReport("Форма 2")};
    std::string name;
    // The name comes from the tree, so the check holds whatever the fixture calls mng.
    for (const auto& child : directChildren(head.tree))
        if (child.link.key == a.keyOf("mng")) name = child.link.name;
    try {
        sendQuarter(head, dir / "t", chosen);
        FAIL() << "the send went on";
    } catch (const transfer::TransferError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(name), std::string::npos) << text;
        EXPECT_NE(text.find("Передачу перервано"), std::string::npos) << text;
    }
    EXPECT_TRUE(stdfs::is_empty(dir / "t"));
}

// Shows that subordinates are saved one by one. When mng's database is locked, fin's rows are
// already stored and stay, and the error names both sides. Running the same take again replaces
// fin's rows, adds mng's and brings the sums up to date. A lock on the root then shows the other
// case, where all rows are stored but the sums are not.
TEST(HeadTransfer, ATakeStoppedByALockedDatabaseNamesWhatWasTakenAndARerunCompletesIt) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a"), b(dir / "b");
    Head sender{a}, receiver{b};
    addForm2(sender.reportDb("fin"), 1, 10);
    addForm2(sender.reportDb("mng"), 1, 30);
    for (const char* level : {"", "econ"}) numberZachto(receiver.reportDb(level));
    stdfs::create_directories(dir / "t");
    const std::vector<const transfer::TransferReport*> chosen{transfer::findReport("Форма 2")};
    ASSERT_EQ(sendQuarter(sender, dir / "t", chosen).size(), 1u);
    // One request serves all four takes, so a rerun differs from the stopped take only in the lock
    // being gone.
    const HeadTake take{receiver.tree, dir / "t", {2011, 3, 31}, receiver.reportDb("econ")};
    {
        // Another user is saving into mng's database.
        db::Container other(receiver.reportDb("mng"));
        // The transaction stays open on a second connection while the take runs, and it ends with
        // the enclosing scope. That scope must close before the rerun, or the rerun would meet the
        // same lock.
        db::Transaction saving(other);
        // The row has number 8 and no date, so it cannot enter the totals of row 1 checked below.
        db::Table::stored(other, "form2").insert(db::FieldValues{{"nstr", 8}});
        try {
            takeHead(take, chosen);
            // Records the failure without leaving the test, so the later checks still run.
            ADD_FAILURE() << "taken";
        } catch (const transfer::TransferError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Дані організації «Кафедра менеджменту» не взято"), std::string::npos)
                << text;
            EXPECT_NE(text.find("Дані взято для: «Кафедра фінансів і обліку»."), std::string::npos) << text;
            EXPECT_NE(text.find("Запустіть приймання ще раз"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(total(receiver.reportDb("fin"), 1), db::Decimal(10));
    // Nothing of mng's was stored, and a sum over no rows is 0.
    EXPECT_EQ(total(receiver.reportDb("mng"), 1), db::Decimal(0));
    const auto rerun = takeHead(take, chosen);
    // Both rows count, although fin's was already there from the stopped take. Its total stays 10
    // because the old row is replaced.
    EXPECT_EQ(rerun.rows, 2);
    EXPECT_EQ(total(receiver.reportDb("fin"), 1), db::Decimal(10));
    EXPECT_EQ(total(receiver.reportDb("mng"), 1), db::Decimal(30));
    EXPECT_EQ(total(receiver.reportDb("econ"), 1), db::Decimal(40));
    EXPECT_EQ(total(receiver.reportDb(""), 1), db::Decimal(40));
    {
        // Another user is saving into the root's database, which the sums reach after the subordinates.
        db::Container other(receiver.reportDb(""));
        // By now fin and mng can be written, so the take gets as far as the sums. The error
        // therefore lists both as taken and says separately that the sums were not updated.
        db::Transaction saving(other);
        db::Table::stored(other, "form2").insert(db::FieldValues{{"nstr", 8}});
        try {
            takeHead(take, chosen);
            ADD_FAILURE() << "taken";
        } catch (const transfer::TransferError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("Дані взято для: «Кафедра фінансів і обліку», «Кафедра менеджменту»."),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("Але суми за деревом не оновлено: "), std::string::npos) << text;
        }
    }
    // With the lock gone the sums are made again from the stored rows, and the root has 40 as
    // before, not 80.
    takeHead(take, chosen);
    EXPECT_EQ(total(receiver.reportDb(""), 1), db::Decimal(40));
}

// Calls the summing directly, without files. The shared child has an empty folder, so its database
// is econ's own. Reading it as a child would add econ's 1000 to itself, while skipping it
// altogether would lose the 5 of its own child. The result must not depend on which of the two
// organisations is current.
TEST(FamilySum, AChildInItsParentsFolderIsThatFoldersDataCountedOnce) {
    app::registerAllReportTables();
    // econ has fin (10), mng (30) and a child in econ's own folder, which has a child "sub" (5) with a folder
    // of its own. econ keeps its own 1000 beside 10 + 30 + 5, whoever sums.
    for (const char* current : {"econ", "shared"}) {
        test::TempDir dir;
        Installation b(dir / "b");
        const std::string shared = b.addOrg("Спільна", b.keyOf("econ"), "");
        // The parent adds no folder of its own, so this child's folder lies directly below econ's.
        const std::string sub = b.addOrg("Вкладена", shared, "sub");
        stdfs::create_directories(b.data() / "econ" / "sub");
        // Copying fin's folder gives the new child a complete set of databases. It has to happen
        // before the rows are added, or the copy would bring fin's 10 with it.
        fs::DoCopyDirTree((b.data() / "econ" / "fin").string(), (b.data() / "econ" / "sub").string());
        Head head{b};
        head.tree.currentOrg = std::string(current) == "econ" ? b.keyOf("econ") : shared;
        for (const char* level : {"", "econ"}) numberZachto(head.reportDb(level));
        addForm2(head.reportDb("fin"), 1, 10);
        addForm2(head.reportDb("mng"), 1, 30);
        addForm2(head.reportDb("sub"), 1, 5);
        addForm2(head.reportDb("econ"), 1, 1000);
        // The member is dereferenced at once, which is possible because form2 is in the dispatch
        // table. For a table outside it, such as dod17_pre, memberFor returns null.
        sumUpTheTree({head.tree, {2011, 3, 31}, db::Decimal(0), head.reportDb("econ")}, *memberFor("form2"));
        EXPECT_EQ(total(head.reportDb("econ"), 1), db::Decimal(1045)) << current;
        // The root has no figure of its own here, so it shows just what econ passes up: 1000 + 10
        // + 30 + 5.
        EXPECT_EQ(total(head.reportDb(""), 1), db::Decimal(1045)) << current;
        // Summing goes upwards only, so the lowest child keeps the 5 it had.
        EXPECT_EQ(total(head.reportDb("sub"), 1), db::Decimal(5)) << current;
    }
}

// Moves fin and mng behind econ's other children in the hierarchy.
void listFinAndMngLast(const Installation& at) {
    // Children are listed in the order of their rows in this table. The old links are therefore
    // removed and equal ones added at the end, fin before mng.
    db::Container system(at.systemDb());
    auto hierarchy = db::Table::stored(system, "hierarchy");
    const std::vector<std::string> moved = {at.keyOf("fin"), at.keyOf("mng")};
    for (const auto& key : moved) {
        const auto rows = hierarchy.fetch({.where = "p_child = :c", .params = {{"c", key}}});
        // Exactly one link is expected. None would leave rows[0] without a record, and a second
        // one would keep the child in its old place.
        ASSERT_EQ(rows.size(), 1u);
        hierarchy.markDeleted(rows[0].recno());
    }
    // The marked rows are dropped before the new links go in, so neither child is linked to econ
    // twice.
    hierarchy.pack();
    for (const auto& key : moved) hierarchy.insert(db::FieldValues{{"p_parent", at.keyOf("econ")}, {"p_child", key}});
}

// econ's child in econ's own folder has no report of its own: the send carries fin's 10 and mng's 30 under
// their codes and never econ's own 1000 under the child's, wherever the child stands.
TEST(HeadTransfer, ASendLeavesOutAChildInTheHeadsOwnFolder) {
    app::registerAllReportTables();
    // In the second pass the shared child stands before fin and mng, so a send that goes wrong
    // only for a certain position is also noticed.
    for (const bool sharedFirst : {false, true}) {
        SCOPED_TRACE(sharedFirst);
        test::TempDir dir;
        Installation a(dir / "a");
        Head head{a};
        // The child has a code of its own, so econ's 1000 would show up in the file under 02070555
        // if its folder were read.
        a.addOrg("Спільна", a.keyOf("econ"), "", "02070555");
        if (sharedFirst) listFinAndMngLast(a);
        addForm2(head.reportDb("fin"), 1, 10);
        addForm2(head.reportDb("mng"), 1, 30);
        addForm2(head.reportDb("econ"), 1, 1000);
        // Codes are taken from the tree and joined with the amounts, for example the code and "
        // 10.00". Comparing the whole list also catches a third row that should not be there.
        std::vector<std::string> expected;
        for (const auto& child : directChildren(head.tree)) {
            if (child.link.key == a.keyOf("fin")) expected.push_back(child.okpo + " 10.00");
            if (child.link.key == a.keyOf("mng")) expected.push_back(child.okpo + " 30.00");
        }
        // Both lists are sorted, because moving the children may change the order of the rows in
        // the file.
        std::ranges::sort(expected);
        stdfs::create_directories(dir / "t");
        const auto files = sendQuarter(head, dir / "t", {transfer::findReport("Форма 2")});
        ASSERT_EQ(files.size(), 1u);
        dbf::Reader in(files[0]);
        const std::size_t okpo = *in.fieldIndex("OKPO"), sum = *in.fieldIndex("SUM_ZAT");
        std::vector<std::string> sent;
        dbf::Record record;
        // Each call fills the same record until the file ends. Character fields in DBF are padded
        // with blanks to their full width, so the code is trimmed before it is compared.
        while (in.next(record))
            sent.push_back(std::string(text::trimBlanks(record.bytes(okpo))) + " " +
                           record.number(sum)->toString(2));
        std::ranges::sort(sent);
        EXPECT_EQ(sent, expected);
    }
}

// The receiving econ has a child working in econ's own folder: the rows the file brings for its code are
// counted once in econ's sum with fin's and mng's, 10 + 30 + 5, wherever it stands among the children and
// however often the take runs.
TEST(HeadTransfer, TheRowsOfAChildInTheHeadsOwnFolderAreCountedInItsSum) {
    app::registerAllReportTables();
    for (const bool sharedFirst : {false, true}) {
        SCOPED_TRACE(sharedFirst);
        test::TempDir dir;
        Installation a(dir / "a"), b(dir / "b");
        Head sender{a}, receiver{b};
        // In the sender this child has a folder and database of its own, so its 5 is sent. In the
        // receiver the organisation with the same code has an empty folder and works in econ's
        // database. The code alone links the two.
        a.addOrg("Спільна", a.keyOf("econ"), "shr", "02070555");
        stdfs::create_directories(a.data() / "econ" / "shr");
        // The copy is made before any rows are added, so the new folder starts without fin's 10.
        fs::DoCopyDirTree((a.data() / "econ" / "fin").string(), (a.data() / "econ" / "shr").string());
        const std::string shared = b.addOrg("Спільна", b.keyOf("econ"), "", "02070555");
        // Only the receiver's order is changed, since this test is about where the child stands
        // when the rows are taken.
        if (sharedFirst) listFinAndMngLast(b);
        addForm2(sender.reportDb("fin"), 1, 10);
        addForm2(sender.reportDb("mng"), 1, 30);
        addForm2(sender.reportDb("shr"), 1, 5);
        for (const char* level : {"", "econ"}) numberZachto(receiver.reportDb(level));
        stdfs::create_directories(dir / "t");
        sendQuarter(sender, dir / "t", {transfer::findReport("Форма 2")});
        // The child's rows are stored in the very database that also holds econ's sum. The second
        // round shows that neither is counted again: the total stays 45.
        for (int round = 0; round < 2; ++round) {
            const auto result = takeHead({receiver.tree, dir / "t", {2011, 3, 31}, receiver.reportDb("econ")},
                                         std::vector{transfer::findReport("Форма 2")});
            EXPECT_TRUE(result.untaken.empty()) << result.untaken;
            EXPECT_EQ(total(receiver.reportDb("econ"), 1), db::Decimal(45)) << round;
            EXPECT_EQ(total(receiver.reportDb(""), 1), db::Decimal(45)) << round;
        }
        EXPECT_EQ(total(receiver.reportDb("fin"), 1), db::Decimal(10));
    }
}

// A value one subordinate's field cannot hold refuses the file before any subordinate is written.
TEST(HeadTransfer, AValueWiderThanItsFieldRefusesTheFileForEverySubordinate) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a");
    Head head{a};
    // These are the only amounts present. As sending and taking use one installation, a row that
    // was taken in spite of the refusal would double fin's total to 20.
    addForm2(head.reportDb("fin"), 1, 10);
    addForm2(head.reportDb("mng"), 1, 30);
    stdfs::create_directories(dir / "t");
    const std::vector<const transfer::TransferReport*> chosen{transfer::findReport("Форма 2")};
    ASSERT_EQ(sendQuarter(head, dir / "t", chosen).size(), 1u);
    // The rows go by code, fin's first: mng's row is the second.
    transfer::test_support::widenField(dir / "t" / "_form2.dbf", "nstr", 13, 1, db::Decimal(1234567890123));
    const auto result = takeHead({head.tree, dir / "t", {2011, 3, 31}, head.reportDb("econ")}, chosen);
    // The message gives the row's position in the file, the field, the number and the size of the
    // receiving field: N(6,0) holds six digits and the number has thirteen.
    EXPECT_EQ(result.refusals, std::vector<std::string>{"Файл \"_form2.dbf\", рядок 2, поле nstr: число "
                                                        "1234567890123 не вміщується в поле N(6,0)"});
    // The first row of the file, fin's, is sound, but it is not taken either: the whole file is
    // checked before anything is written.
    EXPECT_EQ(result.rows, 0);
    EXPECT_EQ(total(head.reportDb("fin"), 1), db::Decimal(10));
    EXPECT_EQ(total(head.reportDb("mng"), 1), db::Decimal(30));
}

// The take names a missing file by the head transfer's own captions: a form's by its report, an annex's
// by its box.
TEST(HeadTransfer, AMissingFileIsNamedByTheHeadTakesCaption) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation a(dir / "a");
    Head head{a};
    stdfs::create_directories(dir / "t");
    const std::pair<const char*, const char*> cases[] = {
        {"Розшифровка", "Розшифровка позабалансових рахунків"},
        {"Форма 45", "Форма 4_5"},
        {"Додаток 22", "Додаток 22"}};
    // The folder stays empty, so every take ends with one refusal. The first two pairs have
    // captions that differ from the name the report is found by, which shows that the message does
    // not simply repeat that name.
    for (const auto& [box, caption] : cases) {
        const std::vector<const transfer::TransferReport*> chosen{transfer::findReport(box)};
        const auto result = takeHead({head.tree, dir / "t", {2011, 12, 31}, head.reportDb("econ")}, chosen);
        EXPECT_EQ(result.refusals,
                  std::vector<std::string>{fmt::format("На диску немає файлу \"{}\"", caption)})
            << box;
    }
}

// A row of form 2 of the quarter, KEKV 2111, with the cells given.
void addKekvRow(const stdfs::path& db, int nstr, db::FieldValues cells) {
    // The caller passes only the amounts and these key fields are added, so the rows differ in
    // number and amounts alone. The cells are a copy, so extending them does not touch the
    // caller's list.
    const db::FieldValues head = {{"datvz", db::DateText{"2011-03-31"}},
                                  {"m_k", 1},
                                  {"kpk", 7},
                                  {"p_adi_tp", 1},
                                  {"nstr", nstr},
                                  {"kekv", 2111}};
    cells.insert(cells.end(), head.begin(), head.end());
    db::Container c(db);
    db::Table::stored(c, "form2").insert(cells);
}

// Sums one column over row 1 of the date, so it also works if a level holds the figure in more
// than one row. A single cross mark reads as -1, which lets a test tell it from an empty cell with
// 0.
db::Decimal cellOf(const stdfs::path& db, const char* field) {
    db::Container c(db, db::OpenMode::ReadOnly);
    return db::Table::stored(c, "form2").sum(field, {.where = "nstr = 1 AND datvz = '2011-03-31'"});
}

// Rows 1 and 2 of form 2, row 1 of KEKV 2111.
void numberKekvZachto(const stdfs::path& db) {
    // The plain numbering must come first, because the row to be given its KEKV is found by the
    // number 1 set there.
    numberZachto(db);
    db::Container c(db);
    auto zachto = db::Table::stored(c, "zachto");
    for (const auto& row : zachto.fetch({.where = "rad2k = 1"}))
        zachto.update(row.recno(), db::FieldValues{{"kekv", 2111}});
}

// econ typed 7.00 in sum_kas of its KEKV 2111 row and the root 5.00; fin sends 10.00 and mng 0.33. A take
// keeps what each level typed beside what its children bring, however often it runs, and a crossed cell
// adds nothing whichever subordinate is read first.
TEST(FamilySum, ATakeKeepsTheFiguresTypedAtTheCurrentOrganisationAndItsAncestors) {
    app::registerAllReportTables();
    const db::Decimal cross(-1);
    // Amounts are built from whole hundredths, so cents(1733) is exactly 17.33 and no rounding
    // enters the comparisons.
    const auto cents = [](int c) { return db::Decimal::fromMantissa(c, 2); };
    // The cross mark is placed once at fin and once at mng, so it is read both before and after
    // the other subordinate's 4.00.
    for (const bool crossAtFin : {true, false}) {
        SCOPED_TRACE(crossAtFin);
        test::TempDir dir;
        Installation a(dir / "a"), b(dir / "b");
        Head sender{a}, receiver{b};
        // sum_fak: one subordinate crossed, the other 4.00; sum_fin: fin 3.00 into econ's own cross.
        addKekvRow(sender.reportDb("fin"), 1,
                   {{"sum_kas", cents(1000)},
                    {"sum_fak", crossAtFin ? cross : cents(400)},
                    {"sum_fin", cents(300)}});
        addKekvRow(sender.reportDb("mng"), 1,
                   {{"sum_kas", cents(33)}, {"sum_fak", crossAtFin ? cents(400) : cross}});
        // Only rows 1 and 2 are numbered at the receiving levels, so row 5 has no place in the
        // sums. Its 2.00 appears in none of the totals and is reported in the text of unplaced
        // rows.
        addKekvRow(sender.reportDb("mng"), 5, {{"sum_kas", cents(200)}});  // no row 5 in the books
        for (const char* level : {"", "econ"}) numberKekvZachto(receiver.reportDb(level));
        addKekvRow(receiver.reportDb("econ"), 1, {{"sum_kas", cents(700)}, {"sum_fin", cross}});
        addKekvRow(receiver.reportDb(""), 1, {{"sum_kas", cents(500)}});
        stdfs::create_directories(dir / "t");
        sendQuarter(sender, dir / "t", {transfer::findReport("Форма 2")});
        const auto take = [&] {
            return takeHead({receiver.tree, dir / "t", {2011, 3, 31}, receiver.reportDb("econ")},
                            std::vector{transfer::findReport("Форма 2")});
        };
        // The list names the subordinate, the row and its KEKV. It is expected in both rounds,
        // since the second take meets the same row again.
        const std::string unplaced =
            "Форма 2\nРядки підзвітних організацій, яких немає у звіті (не додано):\n"
            "Кафедра менеджменту: рядок 5, КЕКВ 2111";
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_EQ(take().unplaced, unplaced);
            EXPECT_EQ(cellOf(receiver.reportDb("econ"), "sum_kas"), cents(1733));  // 7.00 + 10.00 + 0.33
            EXPECT_EQ(cellOf(receiver.reportDb(""), "sum_kas"), cents(2233));      // 5.00 + 17.33
            // The cross mark neither counts as -1, which would give 3.00, nor wipes out the other
            // subordinate's 4.00.
            EXPECT_EQ(cellOf(receiver.reportDb("econ"), "sum_fak"), cents(400));
            EXPECT_EQ(cellOf(receiver.reportDb(""), "sum_fak"), cents(400));
            // A cross mark typed by econ itself is kept, and fin's 3.00 is not added to it. The
            // root gets 0 from the crossed cell, not -1.
            EXPECT_EQ(cellOf(receiver.reportDb("econ"), "sum_fin"), cross);
            EXPECT_EQ(cellOf(receiver.reportDb(""), "sum_fin"), cents(0));
        }
        // econ's user makes its own figure 8.00: 18.33 stored; the next take keeps it.
        {
            // A user sees and edits the stored total, not the own part. Raising 17.33 by 1.00 to
            // 18.33 therefore means an own figure of 8.00 beside the 10.33 that the children
            // brought.
            db::Container c(receiver.reportDb("econ"));
            auto form2 = db::Table::stored(c, "form2");
            for (const auto& row : form2.fetch({.where = "nstr = 1 AND datvz = '2011-03-31'"}))
                form2.update(row.recno(), db::FieldValues{{"sum_kas", cents(1833)}});
        }
        take();
        EXPECT_EQ(cellOf(receiver.reportDb("econ"), "sum_kas"), cents(1833));  // 8.00 + 10.33
        // The root follows econ's new total and still keeps its own 5.00. Before the edit it had
        // 22.33.
        EXPECT_EQ(cellOf(receiver.reportDb(""), "sum_kas"), cents(2333));      // 5.00 + 18.33
    }
}

// Spot checks of the table that tells how a report is summed, and of the choice of columns that
// count as amounts. No database is needed: the declarations are written out here and only their
// names, widths and decimals matter.
TEST(FamilySum, TheDispatchTableAndTheAmountCells) {
    // A fatal check, because the next line dereferences the result.
    ASSERT_NE(memberFor("form_dod14y_2"), nullptr);
    EXPECT_EQ(memberFor("form_dod14y_2")->nstrAbove, 500);
    EXPECT_EQ(memberFor("dod_34")->fixed.size(), 28u);
    EXPECT_EQ(memberFor("dod17_n")->fixed.size(), 10u);
    EXPECT_EQ(memberFor("dovidka15_n")->fixed.size(), 12u);
    EXPECT_EQ(memberFor("balance")->matchField, "nord");
    EXPECT_EQ(memberFor("form_dod4y")->built, BuiltRows::Copies);
    // The header table of the annex takes no part in the summing, and null is how the lookup says
    // so.
    EXPECT_EQ(memberFor("dod17_pre"), nullptr);
    const db::TableDecl balance{.name = "balance",
                                .fields = {db::fields::N("beg", 16, 2), db::fields::N("x", 12, 2)}};
    // In balance the column of width 16 is an amount, and the one of width 12 is not, although
    // both have two decimals.
    EXPECT_EQ(amountCells(balance), std::vector<std::string>{"beg"});
    const db::TableDecl other{
        .name = "form2",
        .fields = {db::fields::N("nstr", 12, 0), db::fields::N("x", 12, 2), db::fields::N("kpk", 7, 0)}};
    // In another table N(12,2) does count. Row numbers and codes stay out, having no decimals:
    // nstr is just as wide as x and is still not an amount.
    EXPECT_EQ(amountCells(other), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace pelt::exchange::head
