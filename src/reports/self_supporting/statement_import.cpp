/*
 * Fills the imported lines of a statement from two posting files. importPostings checks the files,
 * opens both, reads the report rows, has valueImportedLines change them in memory and then writes
 * them in one transaction. do_import wraps this for the user and turns each outcome into a
 * message. Computed lines are not totalled again here, so they keep their former amounts until a
 * totalling is run.
 */
#include "reports/self_supporting/statement_import.h"

#include <fmt/format.h>

#include "framework/imports/outside_table.h"
#include "platform/db/transaction.h"
#include "reports/self_supporting/statement_form.h"
#include "reports/self_supporting/statement_totals.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace imports = framework::imports;

std::int64_t rowCode(const db::Record& row) { return row["nstr"].decimal().rescaled(0).mantissa(); }

}  // namespace

const std::vector<imports::SourceFile>& postingSources() {
    // The order is a contract with importPostings, which takes the first path as the current
    // postings and the second as the previous ones.
    static const std::vector<imports::SourceFile> files = {
        {"VORLEN_PATH_TO_BALANS", "balans.dbf", "balans.dbf"},
        {"VORLEN_PATH_TO_OLDBAL", "balans.dbf", "balans.dbf"}};
    return files;
}

std::string PostingsImport::message() const {
    std::string text;
    for (const std::string& failure : failures) text += (text.empty() ? "" : "\n") + failure;
    return text;
}

// The formula comes from the book by row code, not from the report row. Rows without a book entry
// are passed over, and a formula that fails is recorded while the remaining rows go on.
PostingsImport valueImportedLines(std::vector<db::Record>& rows, const StatementForm& form,
                                  const imports::PostingsTable& current,
                                  const imports::PostingsTable& previous) {
    const auto formulas = bookFormulas(form.book());
    // Months 1 to 3 give quarter 1 and months 10 to 12 give 4; August gives (8 - 1) / 3 + 1 = 3.
    const int quarter = (form.identity().ddate.month - 1) / 3 + 1;
    PostingsImport outcome;
    for (db::Record& row : rows) {
        const auto found = formulas.find(rowCode(row));
        if (found == formulas.end()) continue;
        const std::string posting = imports::trim(found->second);
        // The empty test is needed beside isComputed, which is false for a blank formula too and
        // would let an entered line through. Where any formula counts as computed, no line passes
        // this test.
        if (posting.empty() || isComputed(form.declaration(), posting)) continue;
        try {
            const db::Decimal now = imports::get_formula_provodka(posting, quarter, current);
            // Both values are worked out before either is stored, so a failure in the second
            // leaves the row with both old amounts.
            const db::Decimal before = imports::get_formula_provodka(posting, quarter, previous);
            row[kNowField] = now;
            row[kPreviousField] = before;
            ++outcome.rowsValued;
        } catch (const imports::PostingFormulaError& e) {
            outcome.failures.push_back(fmt::format("Рядок {}: {}", rowCode(row), e.what()));
        }
    }
    return outcome;
}

std::variant<PostingsImport, imports::ImportStop> importPostings(StatementForm& form,
                                                                 const std::filesystem::path& vuzIni) {
    auto checked = imports::checkSourceFiles(postingSources(), vuzIni);
    if (auto* stop = std::get_if<imports::ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    // Both files are opened before the report is read or written, so an exception from either
    // leaves the report as it was.
    const imports::PostingsTable current = imports::PostingsTable::open(paths[0]);
    const imports::PostingsTable previous = imports::PostingsTable::open(paths[1]);
    db::Table& table = form.table();
    std::vector<db::Record> rows = table.fetch(form.condition().toQuery(table.decl(), "nstr"));
    PostingsImport outcome = valueImportedLines(rows, form, current, previous);
    db::Transaction tx(table.container());
    // Writes back all fetched rows, including those not valued, which carry the contents they were
    // read with.
    for (const db::Record& r : rows) table.update(r);
    tx.commit();
    return outcome;
}

void do_import(StatementForm& form, const std::filesystem::path& vuzIni) {
    try {
        const auto result = importPostings(form, vuzIni);
        if (const auto* stop = std::get_if<imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        // By now the import is committed: this text lists the lines left at their old amounts,
        // while the others have their new ones.
        if (const std::string text = std::get<PostingsImport>(result).message(); !text.empty())
            shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", text);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Импорт",
                               fmt::format("{}\nДані звіту не змінено.", e.what()));
    }
}

}  // namespace pelt::reports::self_supporting
