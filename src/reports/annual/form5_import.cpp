/*
 * Works on copies of the rows of both parts: importForm5 checks the two source paths, fetches the
 * rows, fills their amounts in memory and writes them only at the very end, so a stop or an
 * exception before that point leaves the tables as they were. Part 2 is valued in two layers,
 * first by the posting formulas and then by the row rules, which overwrite the rows they number.
 * do_import_form5 runs all this through showImportOutcome, which turns the result into messages.
 */
#include "reports/annual/form5_import.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "framework/imports/outside_table.h"
#include "framework/imports/posting_formula.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"
#include "reports/annual/accounting_files.h"
#include "reports/annual/operation_lists.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual {

namespace imports = framework::imports;
namespace report = framework::report;

namespace {

enum class Side { Debit, Credit };

// The postings one part-2 row sums: an account of the fixed assets ("101" to "122") or the account given,
// on one side, of one source and operation type, and a code of its list (or the revaluation text).
struct ListRow {
    // Unique within kListRows: importForm5 keys its sums by this number, so a second rule for the
    // same row would replace the first one's sum.
    std::int64_t nstr;
    std::optional<std::size_t> list;  // index of editN; none: no code condition
    Side side;
    std::string_view account;  // empty: from "101" to "122"
    std::string_view source;
    std::int64_t op;
    // When true, the posting's text decides the match and `list` is not looked at.
    bool revaluation = false;
};

// The list indexes do not follow the row order: row 630 reads list 12 and row 690 list 10. The
// largest index, 12, has to stay below kForm5Lists (13), because matches() indexes the lists
// without a check.
const std::array<ListRow, 16> kListRows{{
    {611, 0, Side::Debit, {}, "u", 20},
    {612, 1, Side::Debit, {}, "u", 20},
    {620, 2, Side::Debit, {}, "u", 20},
    {630, 12, Side::Debit, {}, "u", 20},
    {640, std::nullopt, Side::Debit, "141", "u", 20},
    {650, 3, Side::Debit, {}, "u", 20},
    {660, 4, Side::Debit, {}, "u", 20},
    {670, 5, Side::Debit, {}, "u", 20},
    {680, std::nullopt, Side::Debit, {}, "u", 20, true},
    {690, 10, Side::Debit, {}, "u", 20},
    {710, 6, Side::Credit, {}, "u", 40},
    {721, 7, Side::Credit, {}, "u", 40},
    {722, 8, Side::Credit, {}, "u", 40},
    {730, 9, Side::Credit, {}, "u", 40},
    {740, std::nullopt, Side::Credit, "141", "v", 30},
    {750, 11, Side::Credit, {}, "u", 40},
}};
// When row 630's list matches no posting: the credit postings of account 141 put into service.
const ListRow kRow630Fallback{630, std::nullopt, Side::Credit, "141", "v", 30};

// Row 680 counts a posting only if its text begins with exactly these characters, letter case
// included.
constexpr std::string_view kRevaluation = "Дооценка стоимости";

// Tests account, source and operation type first, then either the text prefix or the code list. A
// rule with neither takes every posting that passes the first test, as rows 640 and 740 do for
// account 141.
bool matches(const ListRow& rule, const Posting& p, const std::vector<std::vector<std::int64_t>>& codes) {
    const std::string& account = rule.side == Side::Debit ? p.debit : p.credit;
    // The range is compared as text, character by character: "1015" lies inside it, while "1221"
    // sorts after "122" and lies outside. A rule with its own account needs an exact match.
    const bool accountFits =
        rule.account.empty() ? account >= "101" && account <= "122" : account == rule.account;
    if (!accountFits || p.source != rule.source || p.op != rule.op) return false;
    if (rule.revaluation) return p.what.starts_with(kRevaluation);
    if (!rule.list) return true;
    // An empty list matches no posting, so its row ends up with no sum rather than with the sum of
    // all postings.
    const auto& list = codes[*rule.list];
    return std::ranges::find(list, p.vido) != list.end();
}

// The sum of the matching postings, or nullopt when none matches.
std::optional<db::Decimal> listSum(const ListRow& rule, const std::vector<Posting>& postings,
                                   const std::vector<std::vector<std::int64_t>>& codes) {
    // Stays empty until the first match, which keeps "nothing matched" apart from "matched and
    // came to zero". Postings of 5 and -5 give 0, not nullopt, and so do not bring in the fallback
    // of row 630.
    std::optional<db::Decimal> sum;
    for (const Posting& p : postings)
        if (matches(rule, p, codes)) sum = sum.value_or(db::Decimal()) + p.amount;
    return sum;
}

}  // namespace

// Changes only the records in memory; storing them is the caller's work. Only PostingFormulaError
// is caught, row by row; any other exception ends the whole import.
Form5ImportResult valuePostingFormulas(std::vector<db::Record>& rows, const imports::PostingsTable& postings,
                                       int year) {
    Form5ImportResult result;
    for (db::Record& r : rows) {
        const std::string text = imports::trim(r["formula"].text());
        // A row with a blank formula keeps the sum it was fetched with.
        if (text.empty()) continue;
        try {
            r["sum"] = imports::get_formula_provodka(text, year, postings);
        } catch (const imports::PostingFormulaError& e) {
            result.failures.push_back(fmt::format("рядок {}: {}", report::wholeOf(r["nstr"]), e.what()));
        }
    }
    return result;
}

// An empty text means that every formula was valued, and showImportOutcome then shows nothing.
std::string Form5ImportResult::message() const {
    if (failures.empty()) return {};
    std::string text = "Не обчислено формули проводок:";
    for (const std::string& f : failures) text += "\n" + f;
    return text;
}

std::variant<Form5ImportResult, imports::ImportStop> importForm5(framework::two_part::TwoPartReport& report,
                                                                 const std::filesystem::path& vuzIni,
                                                                 const std::function<void()>& codeDialog) {
    // Both paths come back in the order of accountingSources(): index 0 is read below as the
    // balances and index 1 as the postings.
    auto checked = imports::checkSourceFiles(accountingSources(), vuzIni);
    if (auto* stop = std::get_if<imports::ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    auto& first = report.part(0);
    auto& second = report.part(1);
    std::vector<db::Record> firstRows = first.table().fetch(first.condition().toQuery(first.table().decl()));
    std::vector<db::Record> secondRows =
        second.table().fetch(second.condition().toQuery(second.table().decl()));

    const int year = report.identity().ddate.year;
    const auto balances = readBalances(paths[0], year);
    // Every part-1 row is valued, so amounts entered by hand are replaced too. The member pointer
    // picks the balance to sum, and the closing one goes into both sum_e and sum_er.
    for (db::Record& r : firstRows) {
        const auto terms = accountTerms(r["formula"].text());
        r["sum_b"] = accountsSum(terms, balances, &Balance::opening);
        r["sum_e"] = r["sum_er"] = accountsSum(terms, balances, &Balance::closing);
    }

    // Has to run before the row rules below, since their sums take precedence over a formula's
    // value in the same row.
    Form5ImportResult result = valuePostingFormulas(secondRows, imports::PostingsTable::open(paths[1]), year);

    // The lists are read from the ini only after the dialog returns, so what it stores there
    // counts in this run. An empty function skips it.
    if (codeDialog) codeDialog();
    std::vector<std::vector<std::int64_t>> codes;
    for (const std::string& list : storedLists(vuzIni, kForm5ListSection, kForm5Lists))
        codes.push_back(operationCodes(list));
    const std::vector<Posting> postings = readPostings(paths[1], year, true);
    // Every rule leaves an entry, zero when nothing matched, so an old amount does not survive in
    // a ruled row.
    std::map<std::int64_t, db::Decimal> listed;
    for (const ListRow& rule : kListRows) {
        auto sum = listSum(rule, postings, codes);
        // The fallback is tried only when no posting matched list 12; a matched sum of zero
        // stands.
        if (!sum && rule.nstr == kRow630Fallback.nstr) sum = listSum(kRow630Fallback, postings, codes);
        listed[rule.nstr] = sum.value_or(db::Decimal());
    }
    // Rows without a rule keep the value of their posting formula or their stored sum.
    for (db::Record& r : secondRows)
        if (const auto found = listed.find(report::wholeOf(r["nstr"])); found != listed.end())
            r["sum"] = found->second;

    // Opened only once all amounts are ready, so reading errors and the dialog fall outside it.
    // Both parts are written under one commit.
    db::Transaction tx(first.table().container());
    for (const db::Record& r : firstRows)
        first.table().update(r.recno(),
                             {{"sum_b", r["sum_b"]}, {"sum_e", r["sum_e"]}, {"sum_er", r["sum_er"]}});
    for (const db::Record& r : secondRows) second.table().update(r.recno(), {{"sum", r["sum"]}});
    tx.commit();
    return result;
}

// The failure message says that the report's data is unchanged, so `run` must throw only while
// nothing has been committed. An import with no stop and no failed rows ends silently.
void showImportOutcome(const std::function<std::variant<Form5ImportResult, imports::ImportStop>()>& run) {
    try {
        const auto result = run();
        if (const auto* stop = std::get_if<imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        if (const std::string text = std::get<Form5ImportResult>(result).message(); !text.empty())
            shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", text);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Импорт",
                               fmt::format("{}\nДані звіту не змінено.", e.what()));
    }
}

void do_import_form5(framework::two_part::TwoPartReport& report, const std::filesystem::path& vuzIni,
                     const std::function<void()>& codeDialog) {
    showImportOutcome([&] { return importForm5(report, vuzIni, codeDialog); });
}

}  // namespace pelt::reports::annual
