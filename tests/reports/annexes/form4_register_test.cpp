/*
 * Stores a few treasury form rows, builds a register from them and compares its lines, rounding
 * and printout with worked results. The fixture opens a new database for each test; row() stores
 * the source rows, build() turns them into register lines for a window name, and lines() flattens
 * the register into one string to compare. Source rows must be stored before build(), and a second
 * build for the same date and window throws. Windows share the one register table, so the print
 * test builds two and expects only the lines of the one it asks for.
 */
#include "reports/annexes/form4_register.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/print/print_service.h"
#include "framework/register/register_build.h"
#include "framework/report/cells.h"
#include "framework/report/column_operations.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/text/trim.h"
#include "reports/treasury/treasury_tables.h"
#include "schema/owned_tables.h"
#include "schema/reference_books.h"
#include "support/temp_dir.h"

namespace pelt::reports::annexes {
namespace {

using framework::report::amountOf;
using framework::report::codeOf;

// Must name the same day as kDateText: row() stores rows under the text, while build() and the
// print ask for this date.
const text::Date kDate{2026, 9, 30};
const db::DateText kDateText{"2026-09-30"};

// Returns a copy of the first declaration with that name. An unknown name throws, so the fixture
// fails at once instead of opening a wrong table.
db::TableDecl owned(const std::string& name) {
    for (db::TableDecl& decl : schema::ownedTables())
        if (decl.name == name) return decl;
    throw std::logic_error(name);
}

class Form4Register : public ::testing::Test {
protected:
    Form4Register() : db(dir / "kazna.db", db::OpenMode::Create) {
        // The tables are created before any of them is opened below.
        for (const db::TableDecl& decl : {treasury::form41(), owned("form42"), owned("form43"),
                                          owned("form44"), r_form41(), schema::adi_tp()})
            db::ensureTable(db, decl);
        const auto open = [this](const db::TableDecl& decl) { return std::make_unique<db::Table>(db, decl); };
        f41 = open(treasury::form41());
        f42 = open(owned("form42"));
        f43 = open(owned("form43"));
        f44 = open(owned("form44"));
        reg = open(r_form41());
        types = open(schema::adi_tp());
        // The book's tp separates plain types (2) from a type that sums others (3). Type 3 is
        // there so that a test can show its rows are left out.
        types->insert(db::FieldValues{{"uid", 1}, {"cname", "Спецрахунок"}, {"tp", 2}});
        types->insert(db::FieldValues{{"uid", 2}, {"cname", "Власні надходження"}, {"tp", 2}});
        types->insert(db::FieldValues{{"uid", 3}, {"cname", "Разом"}, {"tp", 3}});
    }
    // A source row of the date: kpk, type, row number, material kind and "field=amount" cells.
    void row(db::Table& form, std::int64_t kpk, std::int64_t type, std::int64_t nstr,
             std::vector<std::pair<std::string, double>> cells, std::int64_t kind = 1) {
        db::FieldValues values = {{"datvz", kDateText}, {"kpk", kpk}, {"p_adi_tp", type}, {"nstr", nstr}};
        // The material kind is stored only where the form's table has such a column; for other
        // tables the argument has no effect.
        if (form.decl().find("tp")) values.emplace_back("tp", kind);
        // std::to_string writes six decimals, so 500 reaches the parser as "500.000000".
        for (const auto& [field, amount] : cells)
            values.emplace_back(field, *db::Decimal::parse(std::to_string(amount)));
        form.insert(values);
    }
    // The defaults are the window and kind most cases use; the result is the number of lines
    // built.
    int build(const std::string& by = "r_f_4", int kind = 1) {
        return buildForm4Register(*reg, {*f41, *f42, *f43, *f44, *types}, {kDate, kind, by});
    }
    // "nstr:kpk:frm:tp_cname:field..." of the register in number order for the given fields.
    std::string lines(const std::vector<std::string>& fields) {
        std::string out;
        // No window is filtered here, so call this while the register holds one window's lines; a
        // second window's would be mixed in by number.
        for (const db::Record& r : reg->fetch({.order = "nstr"})) {
            out += codeOf(r["nstr"]) + ":" + codeOf(r["kpk"]) + ":" +
                   std::string(text::trimBlanks(r["frm"].text())) + ":" + std::string(r["tp_cname"].text());
            for (const std::string& f : fields) out += ":" + amountOf(r[f]).toString(0);
            out += " ";
        }
        return out;
    }

    // Members are initialised in this order and destroyed in reverse: db needs the path from dir,
    // and the tables are released before db, and db before the directory.
    test::TempDir dir;
    db::Container db;
    std::unique_ptr<db::Table> f41, f42, f43, f44, reg, types;
};

TEST_F(Form4Register, ListsEachFormByTypeAndKpkCompletedByItsExpenditureRow) {
    // Row 10 opens the line and row 70 completes it: zat 500 becomes 800 and rasx to faktz read 21
    // to 24, while ndoch, zal and the balance 6 stay from row 10.
    row(*f41, 200, 1, 10, {{"zat", 500}, {"ndoch", -1}, {"zal", 4}, {"ostkr", 6}});
    row(*f41, 200, 1, 70, {{"zat", 800}, {"rasx", 21}, {"kvpz", 22}, {"fakt", 23}, {"faktz", 24}});
    // A zero zat in row 10 stays 0 although row 70 has 800; rasx 31 is still taken from row 70.
    row(*f41, 100, 2, 10, {{"zat", 0}});
    row(*f41, 100, 2, 70, {{"zat", 800}, {"rasx", 31}});
    row(*f41, 100, 1, 10, {{"zat", 7}});
    row(*f41, 100, 1, 10, {{"zat", 9}}, 2);  // materials: not the kind listed
    row(*f41, 300, 3, 10, {{"zat", 1}});     // a type summing others
    row(*f41, -1, 1, 10, {{"zat", 1}});
    row(*f41, 400, 9, 10, {{"zat", 2}});   // a type the book lacks: listed untyped
    row(*f41, 500, 1, 70, {{"rasx", 5}});  // no row 10: changes nothing
    // Form 4-2 is completed from row 60 instead of 70: zat 600, rasx 41, kvpz 42, fakt 43.
    row(*f42, 200, 1, 10, {{"zat", 500}, {"ndoch", 3}, {"ostkr", 8}});
    row(*f42, 200, 1, 60, {{"zat", 600}, {"rasx", 41}, {"kvpz", 42}, {"fakt", 43}});
    // Form 4-3 takes everything from row 10, so the 999 of row 20 must not appear.
    row(*f43, 200, 1, 10, {{"zat", 50}, {"rasx", 51}, {"kvpz", 52}, {"fakt", 53}, {"ostkr", 54}});
    row(*f43, 200, 1, 20, {{"zat", 999}});
    // Form 4-4 has its own field names: f1 gives zat 60, f7r the balance 63, and f6 of row 40
    // gives fakt 72 in place of row 10's 62.
    row(*f44, 200, 1, 10, {{"f1", 60}, {"f4", 61}, {"f5", -1}, {"f6", 62}, {"f7r", 63}});
    row(*f44, 200, 1, 40, {{"f5", -1}, {"f6", 72}});

    // Four lines come from form 4-1 and one from each other form. They are numbered by form, then
    // type, then kpk, so kpk 100 of type 2 follows kpk 200 of type 1.
    EXPECT_EQ(build(), 7);
    EXPECT_EQ(lines({"zat", "ndoch", "zal", "rasx", "kvpz", "fakt", "faktz", "ostk"}),
              "1:100:Форма 4-1:Спецрахунок:7:0:0:0:0:0:0:0 "
              "2:200:Форма 4-1:Спецрахунок:800:-1:4:21:22:23:24:6 "
              "3:100:Форма 4-1:Власні надходження:0:0:0:31:0:0:0:0 "
              "4:400:Форма 4-1::2:0:0:0:0:0:0:0 "
              "5:200:Форма 4-2:Спецрахунок:600:3:0:41:42:43:0:8 "
              "6:200:Форма 4-3:Спецрахунок:50:0:0:51:52:53:0:54 "
              "7:200:Форма 4-4:Спецрахунок:60:0:0:0:0:72:0:63 ");

    EXPECT_THROW(build(), framework::reg::RegisterError);
    EXPECT_EQ(reg->count(), 7) << "a second build changes nothing";
    EXPECT_EQ(build("r_f_4k"), 7) << "another window builds its own lines";

    // The condition names the date alone, so rounding covers both windows. Each holds one line
    // with ndoch -1, the stored form of a cross, hence two crosses.
    framework::report::ReportCondition date;
    date.add("datvz", kDateText);
    framework::report::roundColumns(*reg, date, form4RoundFields(), 0);
    int crosses = 0;
    for (const db::Record& r : reg->fetch()) crosses += framework::report::isCrossCell(r["ndoch"]) ? 1 : 0;
    EXPECT_EQ(crosses, 2) << "rounding keeps a cross";
}

TEST_F(Form4Register, ListsTheTotalKindWhenMaterialsAreKept) {
    EXPECT_EQ(form4MaterialKind(""), 1);
    EXPECT_EQ(form4MaterialKind("1"), 3);
    EXPECT_EQ(form4MaterialKind("2"), 3);
    // Kind 3 holds 30 in row 10 and 300 with rasx 3 in row 70. The single line expected below is
    // 300 and 3; adding up all three kinds would give 600 and 6.
    for (const std::int64_t kind : {1, 2, 3}) {
        row(*f41, 100, 1, 10, {{"zat", 10.0 * kind}}, kind);
        row(*f41, 100, 1, 70, {{"zat", 100.0 * kind}, {"rasx", 1.0 * kind}}, kind);
    }
    EXPECT_EQ(build("r_f_4", 3), 1);
    EXPECT_EQ(lines({"zat", "rasx"}), "1:100:Форма 4-1:Спецрахунок:300:3 ");
}

TEST_F(Form4Register, PrintsTheWindowsLinesBySourceFormWithSubventionsNamed) {
    // Stored out of order on purpose of the check: the print must put kpk 200 and 3121500 of form
    // 4-1 before form 4-3.
    row(*f43, 200, 1, 10, {{"zat", 1}});
    row(*f41, 3121500, 1, 10, {{"zat", 2}});
    row(*f41, 200, 1, 10, {{"zat", 3}});
    build();
    build("r_f_4k");
    // The choice decides only the layout here: a first value of 1 gives "r_f_4k" or "_r_f_4new",
    // none gives "r_f_4" or "_r_f_4", and a false last flag goes with the underscored names.
    for (const auto& [choice, layout] : {std::pair{Form4PrintChoice{1, false, true}, "r_f_4k"},
                                         std::pair{Form4PrintChoice{1, true, false}, "_r_f_4new"},
                                         std::pair{Form4PrintChoice{std::nullopt, true, true}, "r_f_4"},
                                         std::pair{Form4PrintChoice{std::nullopt, false, false}, "_r_f_4"}}) {
        const print::PrintJob job = form4RegisterPrint(*reg, {kDate, 1, "r_f_4"}, choice, {});
        EXPECT_EQ(job.layout, layout);
        const print::PrintTable& tmp = job.tables.front();
        ASSERT_EQ(tmp.rows.size(), 3u) << "only the window's own lines";
        // Finds a cell by field name, since the rows hold values by position. A missing field
        // yields "?", which fails the comparison instead of reading a wrong cell.
        const auto text = [&tmp](std::size_t row, std::string_view field) {
            for (std::size_t i = 0; i < tmp.fields.size(); ++i)
                if (tmp.fields[i].name == field) return std::get<std::string>(tmp.rows[row][i]);
            return std::string("?");
        };
        EXPECT_EQ(text(0, "tp_cname"), "Спецрахунок");
        EXPECT_EQ(text(1, "tp_cname"), "Субвенції");
        EXPECT_EQ(text(2, "frm"), "Форма 4-3");
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        ASSERT_TRUE(result.ok) << result.error;
        EXPECT_NE(result.html.find("Субвенції"), std::string::npos);
    }
    EXPECT_EQ(std::string(reg->fetch({.order = "nstr"})[1]["tp_cname"].text()).find("Спецрахунок"), 0u)
        << "the grid keeps the stored type name";
}

}  // namespace
}  // namespace pelt::reports::annexes
