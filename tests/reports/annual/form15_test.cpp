/*
 * Checks form 15's totals: the book gives the formula for a row number, the formulas run over sumr
 * in two passes, and the all-types report then sums the rows of other types. Each test fills the
 * temporary tables, calls total() and compares cells() with a string. total() also expects that no
 * formula failed.
 */
#include "reports/annual/form15.h"

#include <gtest/gtest.h>

#include "framework/two_part/two_part_fixture.h"
#include "schema/reference_books.h"

namespace pelt::reports::annual {
namespace {

namespace report = framework::report;

const report::ReportIdentity kReport{.ddate = {2009, 12, 31}, .nkpk = -1, .naditp = 1};

class Form15Test : public ::testing::Test {
protected:
    Form15Test() : db(dir / "kazna.db", db::OpenMode::Create) {
        for (const char* name : {"form_dod2y", "d_2y_spr"}) db::ensureTable(db, test::ownedTable(name));
        db::ensureTable(db, schema::adi_tp());
        table.emplace(db, test::ownedTable("form_dod2y"));
        book.emplace(db, test::ownedTable("d_2y_spr"));
        types.emplace(db, schema::adi_tp());
        // Type 6 has kind 0, so its rows must stay out of the sums made for type 3.
        for (auto [uid, kind] : {std::pair{1, 1}, {2, 2}, {3, 3}, {6, 0}})
            types->insert(db::FieldValues{{"uid", uid}, {"tp", kind}});
    }

    static report::ReportCondition shownOf(std::int64_t type) {
        return report::ReportCondition()
            .add("datvz", db::DateText{"2009-12-31"})
            .add("kpk", -1)
            .add("p_adi_tp", type);
    }

    void row(std::int64_t nstr, const char* sumr, std::int64_t type = 1, const char* sum = "0") {
        table->insert(db::FieldValues{{"datvz", db::DateText{"2009-12-31"}},
                                      {"kpk", -1},
                                      {"p_adi_tp", type},
                                      {"nstr", nstr},
                                      {"sum", *db::Decimal::parse(sum)},
                                      {"sumr", *db::Decimal::parse(sumr)}});
    }

    std::string cells(std::string_view field, std::int64_t type = 1) const {
        std::string out;
        for (const db::Record& r : table->fetch(shownOf(type).toQuery(table->decl(), "nstr"))) {
            if (!out.empty()) out += ' ';
            out += std::to_string(report::wholeOf(r["nstr"])) + ":" + r[std::string(field)].toString();
        }
        return out;
    }

    // The type goes into both the condition and the identity, so that the rows selected and the
    // report being totalled agree.
    void total(std::int64_t type = 1) {
        report::ReportIdentity id = kReport;
        id.naditp = type;
        const auto result = form15Totals(*table, shownOf(type), *book, *types, id);
        EXPECT_TRUE(result.failures.empty()) << result.message();
    }

    test::TempDir dir;
    db::Container db;
    std::optional<db::Table> table, book, types;
};

// Two passes settle a forward chain one step long, no more.
TEST_F(Form15Test, TwoPassesOverForwardReferences) {
    // In the first case pass one gives row 10 = 7, row 20 = 0 and row 30 = 5; pass two gives 0, 5
    // and 5, so row 10 is still one step behind. In the second case row 20 is 5 after pass one,
    // and pass two brings row 10 to 5.
    const struct {
        const char *f10, *f20, *f30, *r30;
        const char* expected;
    } cases[] = {
        {"s20", "s30", "s40", "0", "10:0.00 20:5.00 30:5.00 40:5.00"},
        {"s20", "s40", "", "-1", "10:5.00 20:5.00 30:-1.00 40:5.00"},  // row 30 entered and crossed
    };
    for (const auto& c : cases) {
        // Both tables are emptied, or the rows and formulas of the case before would still be
        // there.
        table->zap();
        book->zap();
        for (auto [nstr, text] : {std::pair{10, c.f10}, {20, c.f20}, {30, c.f30}})
            book->insert(db::FieldValues{{"nstr", nstr}, {"formula2", std::string_view(text)}});
        row(10, "3");  // a formula row's own value plays no part
        row(20, "7");
        row(30, c.r30);
        row(40, "5");
        total();
        EXPECT_EQ(cells("sumr"), c.expected) << c.f10 << " " << c.f20 << " " << c.f30;
    }
}

TEST_F(Form15Test, AllTypesReportSumsTheOtherTypesAfterTheFormulas) {
    // No type has a row 20, and a formula that names it is still not a failure.
    book->insert(db::FieldValues{{"nstr", 30}, {"formula2", "s10+s20"}});
    // The stored 3 of row 30 is what gets summed, 3 + 3 = 6. Types 1 and 2 are not totalled first,
    // which would make it 4 + 4 = 8.
    for (const std::int64_t type : {1, 2, 6}) {
        row(10, "4", type, "1");
        row(30, "3", type);
    }
    row(10, "-1", 3, "0");
    row(30, "0", 3);
    total(3);
    EXPECT_EQ(cells("sumr", 3), "10:-1.00 30:6.00");  // over the formula's 0: types 1 and 2, not 6
    // Row 10 gets 1 + 1 = 2 here although its sumr is crossed: the -1 holds back its own cell, not
    // the whole row.
    EXPECT_EQ(cells("sum", 3), "10:2.00 30:0.00");
}

}  // namespace
}  // namespace pelt::reports::annual
