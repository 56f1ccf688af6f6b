// Closing a report after its delete-all carries it into the parent: the parent's copy starts from the
// row book's lines of the form (Form 4-n, annex 6) or from nothing (Form 3), and the children's rows
// are merged in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "reports/self_supporting/annex_six.h"
#include "reports/self_supporting/fixed_rule_report.h"
#include "reports/self_supporting/research_report.h"
#include "reports/self_supporting/self_supporting_tables.h"
#include "shell/menu/toolbar_switches.h"
#include "statement_fixture.h"

namespace pelt::test {
namespace {

namespace self_supporting = reports::self_supporting;

// The tree's report databases carry the row book's columns of these forms.
struct BookColumns {
    // Base classes are constructed in the order they are listed, so as the first base of
    // CarryUpTree this extends the shared report schema before StatementTree is built. Listed
    // second, it would run only after the tree's own constructor.
    BookColumns() { self_supporting::addSelfSupportingTables(schema::reportSchema()); }
};

enum class Form { Research, AnnexSix, CashFlow };

// One row as a case gives it. The amount stays text until row() parses it; bookLine() ignores it,
// which is why the book's lines carry a plain "0".
struct Line {
    std::int64_t nstr;
    const char* cname;
    const char* amount;
};

struct Case {
    const char* what;
    Form form;
    std::vector<Line> book;   // the row book's lines of the form in A's zachto
    std::vector<Line> own;    // A's rows typed after the delete-all; none: the report is left empty
    std::vector<Line> other;  // B's report, A's sibling under R
    const char* parent;       // R's rebuilt copy: nstr:cname:amount
    const char* ownAfter;     // A's row numbers after the closing
    const char* dropped;      // in the message on the rows no parent row took; empty: no message
};

// A fresh organisation tree bound to one form, which decides the table, the amount column and the
// book column used below. R is the parent whose copy is rebuilt, A the organisation being closed
// and B its sibling.
struct CarryUpTree : BookColumns, StatementTree {
    explicit CarryUpTree(Form form) : form(form) {}

    const char* table() const {
        return form == Form::Research ? "form_d4n" : form == Form::AnnexSix ? "form_d1s" : "f3";
    }
    const char* amount() const { return form == Form::CashFlow ? "f1" : "n1"; }

    void bookLine(const Line& line) {
        // Any form other than 4-n gets annex 6's column here. Form 3 has no book column, so its
        // case has to leave `book` empty and never reach this line.
        const char* column = form == Form::Research ? self_supporting::kResearchBookColumn
                                                    : self_supporting::kAnnexSixBookColumn;
        tableOf("A", "zachto")
            .insert(db::FieldValues{{"kekv", 0}, {column, line.nstr}, {"cname", line.cname}});
    }
    void row(const std::string& org, const Line& line) {
        // The date, programme and `p_adi_tp` come from the same kStatement the report is opened
        // with, so the row belongs to that report; parse() is dereferenced unchecked, so a case's
        // amount must be a valid number.
        tableOf(org, table())
            .insert(db::FieldValues{{"datvz", db::DateText{text::toStorageText(kStatement.ddate)}},
                                    {"kpk", kStatement.nkpk},
                                    {"p_adi_tp", kStatement.naditp},
                                    {"nstr", line.nstr},
                                    {"cname", line.cname},
                                    {amount(), *db::Decimal::parse(line.amount)}});
    }
    std::vector<db::Record> rowsOf(const std::string& org) {
        return tableOf(org, table()).fetch({.order = "nstr"});
    }
    // Flattens R's rows into one string in row order, such as "10:Книга 10:5 20:Книга 20:3", so a
    // single comparison catches a missing, extra or renamed row as well as a wrong amount.
    // Rescaling to zero decimals keeps trailing zeros out of the text.
    std::string parentRows() {
        std::string out;
        for (const db::Record& r : rowsOf("R")) {
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString() + ":" +
                   std::string(r["cname"].text()) + ":" + r[amount()].decimal().rescaled(0).toString();
        }
        return out;
    }
    std::string ownNumbers() {
        std::string out;
        for (const db::Record& r : rowsOf("A"))
            out += (out.empty() ? "" : " ") + r["nstr"].decimal().rescaled(0).toString();
        return out;
    }

    // Opens A's report, deletes all its rows, types `own` and closes it.
    void deleteTypeAndClose(const std::vector<Line>& own) {
        const framework::report::ReportEnv env{.dcsNot = "0"};
        const auto places = framework::report::currentPlaces(shell::appState());
        shell::menu::ToolbarSwitches switches;
        if (form == Form::Research) {
            self_supporting::ResearchReport report(kStatement, env, places);
            report.form().deleteEverything();
            // Own rows go straight into the table after the delete-all, so they are what the
            // closing finds. With none, the report is closed empty, which is the state that
            // triggers the refill in the 4-n and annex 6 cases.
            for (const Line& line : own) row("A", line);
            report.form().close(switches);
        } else {
            self_supporting::FixedRuleReport report(
                form == Form::AnnexSix ? self_supporting::annexSix() : self_supporting::form3(), kStatement,
                env, places);
            report.form().deleteAll();
            for (const Line& line : own) row("A", line);
            report.form().close(switches);
        }
    }

    Form form;
};

TEST(SelfSupportingCarryUpTest, TheParentsCopyStartsFromTheBookLinesOfTheForm) {
    const std::vector<Line> tenAndTwenty = {{10, "Книга 10", "0"}, {20, "Книга 20", "0"}};
    // In the merging cases amounts add up by row number while the name stays the book's: A's 4 and
    // B's 2 on row 20 give "20:Книга 20:6". A child's row missing from the book is dropped with a
    // message in Form 4-n but added in annex 6.
    const Case cases[] = {
        {"4-n left empty: refilled with its fixed rows, the book's lines make the parent's rows",
         Form::Research,
         tenAndTwenty,
         {},
         {{20, "Б", "3"}},
         "10:Книга 10:0 20:Книга 20:3",
         "10 20 25 30 40 50 51 60 70 80",
         "рядок 25"},
        {"4-n: a child's row the book lacks is dropped, named",
         Form::Research,
         tenAndTwenty,
         {{10, "А", "5"}},
         {{20, "Б", "3"}, {99, "Б", "7"}},
         "10:Книга 10:5 20:Книга 20:3",
         "10",
         "B: рядок 99"},
        {"annex 6 as installed, no book line: the children's rows",
         Form::AnnexSix,
         {},
         {},
         {{10, "Виручка", "5"}, {390, "Разом", "1"}},
         "10:Виручка:5 390:Разом:1",
         "",
         ""},
        {"annex 6 left empty: refilled from the book, a child's row the book lacks added",
         Form::AnnexSix,
         tenAndTwenty,
         {},
         {{10, "Б", "5"}, {30, "Інше", "2"}},
         "10:Книга 10:5 20:Книга 20:0 30:Інше:2",
         "10 20",
         ""},
        {"annex 6: own and sibling rows merged",
         Form::AnnexSix,
         tenAndTwenty,
         {{20, "А", "4"}},
         {{20, "Б", "2"}},
         "10:Книга 10:0 20:Книга 20:6",
         "20",
         ""},
        {"Form 3 left empty: no book column, the children's rows",
         Form::CashFlow,
         {},
         {},
         {{10, "Надходження", "5"}},
         "10:Надходження:5",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CarryUpTree t(c.form);
        // Book lines and B's report must be in place before A is closed, because the closing
        // builds R's copy from them.
        for (const Line& line : c.book) t.bookLine(line);
        for (const Line& line : c.other) t.row("B", line);
        t.deleteTypeAndClose(c.own);

        EXPECT_EQ(t.parentRows(), c.parent);
        EXPECT_EQ(t.ownNumbers(), c.ownAfter);
        std::string shown;
        for (const ShownMessage& m : t.messages->shown) shown += m.text + "\n";
        // An empty `dropped` demands complete silence; otherwise the text need only occur
        // somewhere in the collected messages, so the wording around the row number is left free.
        if (*c.dropped == '\0')
            EXPECT_EQ(shown, "");
        else
            EXPECT_NE(shown.find(c.dropped), std::string::npos) << shown;
        // Each row of R's copy must be flagged as a sum. The loop would pass on an empty table,
        // but the comparison with `parent` above already requires rows.
        for (const db::Record& r : t.rowsOf("R")) EXPECT_TRUE(r["is_sum"].logical());
    }
}

}  // namespace
}  // namespace pelt::test
