/*
 * Checks the row books in the template database against the rules that the statement code applies
 * to them, so a data edit that would break a calculation shows up here. No report is opened: books
 * are read from the container and compared with the declarations and with parsed formulas. The
 * first test covers books that carry their formulas in their own rows, the second covers those
 * whose rules are fixed in code.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/formula/parser.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/program_folder.h"
#include "reports/self_supporting/fixed_rules.h"
#include "reports/self_supporting/statement_decl.h"
#include "schema/report_schema.h"

namespace pelt::test {
namespace {

using reports::self_supporting::form2;
using reports::self_supporting::form2m;
using reports::self_supporting::isComputed;

// One pass in row order: a computed line naming a later or a missing row would count 0 for it.
TEST(ShippedStatementBooksTest, FormulasNameEarlierRowsAndTheSignRowsAreComputed) {
    // Opened read-only, so the run cannot alter the shipped container.
    db::Container reports(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    for (const auto* decl : {&form2(), &form2m()}) {
        const db::Table book(reports, *schema::reportSchema().find(decl->book));
        // "before" collects the rows already passed and "computed" those with a formula that
        // counts as one for this declaration.
        std::set<std::int64_t> before, computed;
        // The order by row code is essential, because a row counts as earlier only if it has
        // already been visited.
        for (const db::Record& entry : book.fetch({.order = "nstr"})) {
            const std::int64_t nstr = entry["nstr"].decimal().rescaled(0).mantissa();
            const std::string formula(entry["formula"].text());
            if (isComputed(*decl, formula)) {
                computed.insert(nstr);
                // If row 30 names 10 and 20, both have been passed and the check holds. Naming 40
                // fails, and so does naming 30 itself, since a row joins the set only after its
                // own formula has been checked.
                for (const auto& cell : framework::formula::parseFormula(formula).cells)
                    EXPECT_TRUE(before.contains(cell.row)) << decl->book << " " << nstr << " " << formula;
            }
            // insert() reports whether the number was new, so one statement records the row and
            // catches a duplicate.
            EXPECT_TRUE(before.insert(nstr).second) << decl->book << " twice: " << nstr;
        }
        // Without a single computed row the formula checks above would pass while testing nothing.
        EXPECT_FALSE(computed.empty()) << decl->book;
        // The profit and loss rows must be computed lines of the book, not rows filled in by hand.
        for (const auto* rows : {&decl->profitRows, &decl->lossRows})
            for (const std::int64_t row : *rows) EXPECT_TRUE(computed.contains(row)) << row;
    }
    // Each book row refers to its type by text key, so a key missing from the type table would
    // leave the row without a type.
    const db::Table types(reports, *schema::reportSchema().find("f_2_tp"));
    std::set<std::string> keys;
    for (const db::Record& t : types.fetch()) keys.insert(std::string(t["pkey"].text()));
    for (const db::Record& entry : db::Table(reports, *schema::reportSchema().find("f_2_spr")).fetch())
        EXPECT_TRUE(keys.contains(std::string(entry["tp"].text()))) << entry["nstr"].decimal().toString();
}

// Every row a fixed rule writes or reads is a row of the shipped book, once.
TEST(ShippedStatementBooksTest, FixedRuleBooksHoldEveryRowTheRulesName) {
    db::Container reports(fs::programFolder() / "db_template" / "my" / "kazna.db", db::OpenMode::ReadOnly);
    for (const auto* form : {&reports::self_supporting::form3(), &reports::self_supporting::form4()}) {
        std::set<std::int64_t> rows;
        for (const db::Record& entry : db::Table(reports, *schema::reportSchema().find(form->book)).fetch())
            EXPECT_TRUE(rows.insert(entry["nstr"].decimal().rescaled(0).mantissa()).second) << form->book;
        // A rule names the row it writes and, in its terms, the rows it reads. Both must exist in
        // the book; unlike the first test, the order of the rows is not checked.
        for (const auto& rule : form->rules) {
            EXPECT_TRUE(rows.contains(rule.row)) << form->book << " " << rule.row;
            for (const auto& cell : framework::formula::parseFormula(rule.terms).cells)
                EXPECT_TRUE(rows.contains(cell.row)) << form->book << " " << rule.row << " " << rule.terms;
        }
    }
}

}  // namespace
}  // namespace pelt::test
