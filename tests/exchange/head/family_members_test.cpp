/*
 * Sums report tables up a tree in which the subordinates fin and mng stand under econ and econ
 * under the root, and compares the rows that econ ends up with. Each organisation has its own
 * report database: addRows fills them before the walk, sumUpTheTree runs over them, and rowsOf
 * reads them back as lines of text. The first test puts one table after another through this and
 * repeats the walk, which must change nothing. The second gives the walk a sum too wide for its
 * field and expects an error that leaves econ's row alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tables/all_report_tables.h"
#include "exchange/archive/archive_fixture.h"
#include "exchange/head/family_sum.h"
#include "framework/consolidation/consolidation_error.h"
#include "shell/core/data_folders.h"

namespace pelt::exchange::head {
namespace {

namespace stdfs = std::filesystem;
using archive::test_support::Installation;

// The same day as the {2011, 3, 31} in the walk setups below; the two have to be changed together.
constexpr const char* kDate = "2011-03-31";
// The computer number of the take: in the form_dod4y case the copied rows carry it as ncomp 4.
const db::Decimal kComputer(4);

// Rows of one table at the subordinates fin and mng and at their head econ before the walk; each row gets
// the report date, report type 1 and KPK 7 unless it names them.
struct MemberCase {
    const char* table;
    std::vector<db::FieldValues> fin, mng, econ;
    // Fields to print, in this order and parted by one space; the lines of `expected` must be
    // written to match.
    std::vector<const char*> shown;
    std::vector<std::string> expected;  // econ's live rows of the date afterwards, in nstr order
};

// The container is closed on return, so no connection of the test stays open on this database when
// the walk starts.
void addRows(const stdfs::path& db, const char* table, const std::vector<db::FieldValues>& rows) {
    db::Container c(db);
    auto t = db::Table::stored(c, table);
    // Taken by value, because the defaults are appended to the row.
    for (db::FieldValues row : rows) {
        // A default is added only where the row lacks the field: a row with kpk 1102 keeps it and
        // gets just the date and the report type.
        for (const auto& [field, value] :
             db::FieldValues{{"datvz", db::DateText{kDate}}, {"p_adi_tp", 1}, {"kpk", 7}})
            if (std::ranges::find(row, field, &std::pair<std::string, db::Value>::first) == row.end())
                row.emplace_back(field, value);
        t.insert(row);
    }
}

// Opens the database anew and read-only, so it sees what the walk has stored and changes nothing
// itself.
std::vector<std::string> rowsOf(const stdfs::path& db, const char* table,
                                const std::vector<const char*>& shown) {
    db::Container c(db, db::OpenMode::ReadOnly);
    std::vector<std::pair<db::Decimal, std::string>> rows;
    for (const auto& r :
         db::Table::stored(c, table).fetch({.where = "datvz = :d", .params = {{"d", db::DateText{kDate}}}})) {
        std::string line;
        for (const char* f : shown) line += (line.empty() ? "" : " ") + r[f].toString();
        rows.emplace_back(r["nstr"].decimal(), line);
    }
    // Sorted by the number and not by the text, which would put 10 before 2. Rows that share a
    // number keep the order in which they were fetched.
    std::ranges::stable_sort(rows, {}, &std::pair<db::Decimal, std::string>::first);
    std::vector<std::string> out;
    for (auto& [nstr, line] : rows) out.push_back(std::move(line));
    return out;
}

TEST(FamilySum, MembersBeyondTheKekvFormsRebuildTheirRowsAndTwiceEqualsOnce) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation at(dir / "a");
    const stdfs::path econ = shell::reportDatabaseOf(at.data() / "econ");
    const stdfs::path fin = shell::reportDatabaseOf(at.data() / "econ" / "fin");
    const stdfs::path mng = shell::reportDatabaseOf(at.data() / "econ" / "mng");

    // In the first case econ's 1000 + 10 + 5 gives 1015.00: the 100 in fin's total row 9999 is
    // left out, and the -1 of group B is the crossed cell, so B still gets a row but with 0.00. In
    // the second, mng's row 3 and fin's row 5 are renumbered 1 and 2 in place of econ's 500, while
    // the row of computer 9 keeps its number 7.
    const MemberCase cases[] = {
        // One row a group of num; total rows take no part; a crossed cell adds nothing; econ's own 1000 stays
        // beside the 10 + 5 its children bring.
        {"form_dod3y",
         {{{"num", "A"}, {"nstr", 1}, {"sum_z", db::Decimal(10)}},
          {{"num", "A"}, {"nstr", 9999}, {"sum_z", db::Decimal(100)}}},
         {{{"num", "A"}, {"nstr", 2}, {"sum_z", db::Decimal(5)}},
          {{"num", "B"}, {"nstr", 1}, {"sum_z", db::Decimal(-1)}}},
         {{{"num", "A"}, {"nstr", 1}, {"sum_z", db::Decimal(1000)}}},
         {"nstr", "num", "sum_z", "is_sum"},
         {"1 A 1015.00 T", "2 B 0.00 T"}},
        // Copies: econ's rows of the take's computer give way, other computers' rows stay; totals are not
        // copied; the copies are numbered in union order.
        {"form_dod4y",
         {{{"nstr", 5}, {"sum_1_z", db::Decimal(10)}}, {{"nstr", 9999}, {"sum_1_z", db::Decimal(99)}}},
         {{{"nstr", 3}, {"sum_1_z", db::Decimal(1)}}},
         {{{"nstr", 1}, {"ncomp", 4}, {"sum_1_z", db::Decimal(500)}},
          {{"nstr", 7}, {"ncomp", 9}, {"sum_1_z", db::Decimal(7)}}},
         {"nstr", "ncomp", "sum_1_z"},
         {"1 4 1.00", "2 4 10.00", "7 9 7.00"}},
        // The ten fixed rows of annex 29, one set a period kind.
        {"dod17_n",
         {{{"nstr", 1}, {"m_k", 1}, {"sum_min", db::Decimal(3)}}},
         {{{"nstr", 1}, {"m_k", 1}, {"sum_min", db::Decimal(4)}},
          {{"nstr", 10}, {"m_k", 1}, {"sum_min", db::Decimal(1)}}},
         {},
         {"nstr", "nomer", "sum_min"},
         {"1 1 7.00", "2 1.1 0.00", "3 1.2 0.00", "4 2 0.00", "5 3 0.00", "6 4 0.00", "7 5 0.00", "8 6 0.00",
          "9 7 0.00", "10 0 1.00"}},
        // Annex 33: a row a programme and KEKV, 1101 / 3210 and 1102 / 2210 sharing row number 1104210.
        {"form_dod232y",
         {{{"kpk", 1102}, {"kekv", 2210}, {"nstr", 1104210}, {"c1", db::Decimal(10)}}},
         {{{"kpk", 1101}, {"kekv", 3210}, {"nstr", 1104210}, {"c1", db::Decimal::fromMantissa(500, 2)}}},
         {},
         {"nstr", "kpk", "kekv", "c1"},
         {"1 1101 3210 5.00", "2 1102 2210 10.00"}},
        // Annex 35's 27 regions and "Усього:"; the subordinates' total rows are added into it like any other
        // row, beside econ's own 0.33 there: 0.33 + 1000 + 0.67.
        {"dod_34",
         {{{"nstr", 1}, {"n1", db::Decimal::fromMantissa(33, 2)}}, {{"nstr", 9999}, {"n1", db::Decimal(1000)}}},
         {{{"nstr", 1}, {"n1", db::Decimal(1000)}}, {{"nstr", 9999}, {"n1", db::Decimal::fromMantissa(67, 2)}}},
         {{{"nstr", 9999}, {"n1", db::Decimal::fromMantissa(33, 2)}}},
         {"nstr", "n1"},
         [] {
             // Row 1 is fin's 0.33 + mng's 1000. Regions 2 to 27 have no rows below, yet each must
             // be present with 0.00.
             std::vector<std::string> rows{"1 1000.33"};
             for (int region = 2; region <= 27; ++region) rows.push_back(std::to_string(region) + " 0.00");
             rows.push_back("9999 1001.00");
             return rows;
         }()},
        // One row per row number the subordinates have; econ's own 50 stays beside 2 + 3.
        {"dod_38",
         {{{"nstr", 1}, {"m_k", 1}, {"kekv", 2111}, {"sum_fakt", db::Decimal(2)}}},
         {{{"nstr", 1}, {"m_k", 1}, {"kekv", 2111}, {"sum_fakt", db::Decimal(3)}},
          {{"nstr", 2}, {"m_k", 1}, {"kekv", 2120}, {"sum_fakt", db::Decimal(1)}}},
         {{{"nstr", 1}, {"m_k", 1}, {"kekv", 2111}, {"sum_fakt", db::Decimal(50)}}},
         {"nstr", "kekv", "sum_fakt"},
         {"1 2111 55.00", "2 2120 1.00"}},
    };
    // The cases share one installation, which works because each fills a table of its own.
    for (const MemberCase& c : cases) {
        addRows(fin, c.table, c.fin);
        addRows(mng, c.table, c.mng);
        addRows(econ, c.table, c.econ);
        // Looked up by table name; the assertion stops the test before a missing member is
        // dereferenced.
        const SumMember* member = memberFor(c.table);
        ASSERT_NE(member, nullptr) << c.table;
        db::Container system(at.systemDb());
        const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
        const WalkSetup setup{tree, {2011, 3, 31}, kComputer, econ};
        // fin and mng have nothing below them, which leaves econ and the root as the two levels
        // summed.
        EXPECT_EQ(sumUpTheTree(setup, *member).levels, 2) << c.table;
        EXPECT_EQ(rowsOf(econ, c.table, c.shown), c.expected) << c.table;
        // The root has no expected lines of its own; its rows after the first walk are the measure
        // for the second.
        const auto root = rowsOf(shell::reportDatabaseOf(at.data()), c.table, c.shown);
        // This walk starts from an econ that already holds the sums. If it took the 1015 of
        // form_dod3y for econ's own figure, it would arrive at 1030.
        sumUpTheTree(setup, *member);
        EXPECT_EQ(rowsOf(econ, c.table, c.shown), c.expected) << c.table << ", run again";
        EXPECT_EQ(rowsOf(shell::reportDatabaseOf(at.data()), c.table, c.shown), root)
            << c.table << ", run again";
    }
}

TEST(FamilySum, ASumWiderThanItsFieldStopsTheWalkNamingTheSubordinateRowAndField) {
    app::registerAllReportTables();
    test::TempDir dir;
    Installation at(dir / "a");
    const stdfs::path econ = shell::reportDatabaseOf(at.data() / "econ");
    // The widest value for N(16,2): 13 digits, the point and 2 decimals make 16 characters. Two of
    // them add up to 19999999999999.98, one digit too many.
    const db::Decimal widest = *db::Decimal::parse("9999999999999.99");
    addRows(shell::reportDatabaseOf(at.data() / "econ" / "fin"), "form_dod3y",
            {{{"num", "A"}, {"nstr", 1}, {"sum_z", widest}}});
    addRows(shell::reportDatabaseOf(at.data() / "econ" / "mng"), "form_dod3y",
            {{{"num", "A"}, {"nstr", 1}, {"sum_z", widest}}});
    // econ's own row shows afterwards whether the failed walk wrote anything. Its 7 is not part of
    // the sum that the message names.
    addRows(econ, "form_dod3y", {{{"num", "A"}, {"nstr", 1}, {"sum_z", db::Decimal(7)}}});
    db::Container system(at.systemDb());
    const framework::consolidation::OrgTree tree{system, at.data(), at.keyOf(""), at.keyOf("econ")};
    try {
        // Reaching the next line means that nothing was thrown, and the test fails there; an
        // exception of another type is not caught here and fails it too.
        sumUpTheTree({tree, {2011, 3, 31}, kComputer, econ}, *memberFor("form_dod3y"));
        FAIL() << "19999999999999.98 does not fit N(16,2)";
    } catch (const framework::consolidation::ConsolidationError& e) {
        const std::string text = e.what();
        // The message must let a user find the spot: organisation, row, field and the sum that did
        // not fit.
        for (const char* named : {"«Кафедра фінансів і обліку»", "рядка 1", "«sum_z»", "19999999999999.98"})
            EXPECT_NE(text.find(named), std::string::npos) << named << " in " << text;
    }
    // Not zeroed, not marked as deleted and not partly summed: the row is as it was put in.
    EXPECT_EQ(rowsOf(econ, "form_dod3y", {"nstr", "sum_z"}), std::vector<std::string>{"1 7.00"});
}

}  // namespace
}  // namespace pelt::exchange::head
