/*
 * Fills the open balance report from four DBF files. The account map and the sources are loaded
 * into hash maps first, then the balances are read record by record against them and summed by
 * book row number. `valueRows` turns these sums and the postings into field values on a copy of
 * the report's rows, choosing by the kind of the book formula. `importBalance` runs the steps in
 * this order and writes to the table last; `do_import` wraps it for the user and turns stops,
 * outcomes and exceptions into messages.
 */
#include "reports/balance/balance_import.h"

#include <fmt/format.h>

#include <chrono>
#include <set>
#include <unordered_map>

#include "framework/imports/outside_table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/row.h"
#include "reports/balance/balance_expression.h"
#include "reports/balance/balance_form.h"
#include "shell/core/messages.h"

namespace pelt::reports::balance {

namespace {

namespace imports = framework::imports;

// An account key: the trimmed account and sub-account, a numeric one by its whole number.
std::string keyPart(const imports::DbfColumns& table, const dbf::Row& row, std::size_t field) {
    // The field's type decides: a text " 12 " and a numeric 12 both give "12", so files that
    // declare the same field differently still match. A text "012" stays "012" and matches
    // neither.
    if (std::holds_alternative<std::string>(row.values[field])) return imports::trim(table.text(row, field));
    return std::to_string(table.whole(row, field));
}

// The same of a record whose fields are decoded as they are read.
std::string keyPart(const imports::DbfColumns& table, const dbf::Record& record, std::size_t field) {
    if (const auto* text = std::get_if<std::string>(&table.value(record, field))) return imports::trim(*text);
    return std::to_string(table.whole(record, field));
}

// A template because the map's rows come decoded while the records of ostatok are decoded on
// reading; both must build the key alike or the lookup would miss.
template <class Row>
std::string accountKey(const imports::DbfColumns& table, const Row& row, std::size_t bs, std::size_t ss) {
    // The separator keeps apart pairs that would otherwise join to the same text, such as account
    // 31 with sub-account 1 and account 3 with sub-account 11.
    return keyPart(table, row, bs) + '\x1f' + keyPart(table, row, ss);
}

std::int64_t wholeOrLeading(const imports::DbfColumns& table, const dbf::Row& row, std::size_t field) {
    if (std::holds_alternative<std::string>(row.values[field]))
        return imports::leadingNumber(table.text(row, field));
    return table.whole(row, field);
}

int digitsOf(std::int64_t number) {
    int digits = 1;
    // Zero counts as one digit, and 1234567 as seven after six divisions. The sign is dropped in
    // unsigned arithmetic because negating the smallest int64 would overflow.
    for (std::uint64_t n = number < 0 ? 0 - static_cast<std::uint64_t>(number) : number; n >= 10; n /= 10)
        ++digits;
    return digits;
}

struct MapRow {
    std::int64_t asset, liability;
};

std::unordered_map<std::string, MapRow> readMap(const std::filesystem::path& file) {
    const imports::DbfColumns ssb = imports::readColumns(file);
    const std::size_t bs = ssb.at("bs"), ss = ssb.at("ss"), a = ssb.at("nustra"), p = ssb.at("nustrp");
    std::unordered_map<std::string, MapRow> map;
    for (const dbf::Row& row : ssb.table().rows) {
        if (row.deleted) continue;
        // When an account pair repeats, the first undeleted row wins, since try_emplace leaves an
        // existing entry alone.
        map.try_emplace(accountKey(ssb, row, bs, ss), MapRow{ssb.whole(row, a), ssb.whole(row, p)});
    }
    return map;
}

// The sources whose programme code suits the budget.
std::unordered_map<std::string, bool> readSources(const std::filesystem::path& file, int gOrMBud) {
    const imports::DbfColumns ist = imports::readColumns(file);
    const std::size_t kist = ist.at("kist"), kfk = ist.at("kfk");
    std::unordered_map<std::string, bool> suits;
    for (const dbf::Row& row : ist.table().rows) {
        if (row.deleted) continue;
        const int digits = digitsOf(wholeOrLeading(ist, row, kfk));
        // With `gOrMBud` 0 the code 1234567 suits and 123456 does not; with another value it is
        // the reverse. A code of eight digits or more suits neither. A repeated source keeps its
        // first verdict.
        suits.try_emplace(keyPart(ist, row, kist), gOrMBud == 0 ? digits == 7 : digits < 7);
    }
    return suits;
}

std::chrono::year_month_day dayAfter(text::Date date) {
    // Counting in sys_days carries the month and the year: 31 December 2023 gives 1 January 2024.
    return std::chrono::year_month_day(std::chrono::sys_days(imports::ymd(date)) + std::chrono::days(1));
}

void add(std::map<std::int64_t, SideSums>& sums, std::int64_t row, const db::Decimal& debit,
         const db::Decimal& credit) {
    // The entry appears with the first amount, so a row number without an entry had no matching
    // record; `valueRows` relies on this.
    SideSums& s = sums[row];
    s.debit += debit;
    s.credit += credit;
}

// The credit accounts the posting formulas of `rows` name, trimmed; nullopt when a block names none, so
// that no posting may be passed over.
std::optional<std::set<std::string>> creditAccounts(const std::vector<db::Record>& rows,
                                                    const BalanceBooks& books) {
    std::set<std::string> accounts;
    for (const db::Record& row : rows) {
        const BookRow* book = books.row(row["p_bal_spr"].text());
        if (book == nullptr || formulaKind(book->formula) != FormulaKind::Posting) continue;
        for (std::size_t open = book->formula.find('('); open != std::string::npos;
             open = book->formula.find('(', open + 1)) {
            // The account runs from the bracket to the first slash, colon or closing bracket: "(
            // 661 /2)" gives "661". Without such an end it takes the rest of the formula.
            const std::size_t end = book->formula.find_first_of("/:)", open + 1);
            const std::string account = imports::trim(book->formula.substr(open + 1, end - open - 1));
            if (account.empty()) return std::nullopt;
            accounts.insert(account);
        }
    }
    // An empty set is not nullopt: it means that no row has a posting formula.
    return accounts;
}

}  // namespace

const std::vector<imports::SourceFile>& balanceSourceFiles() {
    // The order is a contract with `importBalance`, which puts the checked paths into
    // `BalanceSources` by index.
    static const std::vector<imports::SourceFile> files = {
        {"VORLEN_PATH_TO_OSTATOK", "ostatok.dbf", "ostatok.dbf"},
        {"VORLEN_PATH_TO_SSB", "ssb.dbf", "ssb.dbf"},
        {"VORLEN_PATH_TO_BAL", "balans.dbf", "balans.dbf"},
        {"VORLEN_PATH_TO_IST", "ist.dbf", "ist.dbf"},
    };
    return files;
}

BalanceSums readBalanceSums(const BalanceSources& sources, text::Date date, int gOrMBud) {
    const auto map = readMap(sources.ssb);
    const auto suits = readSources(sources.ist, gOrMBud);
    const auto start = imports::ymd(text::Date{date.year, 1, 1});
    // A report of 31 March 2024 takes the balances dated 1 January and 1 April 2024. The closing
    // day falls after 1 January of the report's own year, so the two dates cannot coincide and one
    // comparison tells them apart below.
    const auto closing = dayAfter(date);
    BalanceSums sums;
    imports::OutsideRows ostatok(sources.ostatok);
    const imports::DbfColumns& h = ostatok.header();
    const std::size_t bs = h.at("bs"), ss = h.at("ss"), datareg = h.at("datareg"), deb = h.at("summedeb"),
                      kre = h.at("summekre"), stat = h.at("stat");
    // Each record's fields decoded as they are read: those of other days and sources are not.
    dbf::Record row;
    while (ostatok.next(row)) {
        if (row.deleted()) continue;
        const auto day = h.date(row, datareg);
        // A record without a date is skipped here as well.
        if (!day || (*day != start && *day != closing)) continue;
        const auto source = suits.find(keyPart(h, row, stat));
        // A source absent from ist is dropped like one whose code does not suit.
        if (source == suits.end() || !source->second) continue;
        const auto mapped = map.find(accountKey(h, row, bs, ss));
        if (mapped == map.end()) continue;
        const bool atStart = *day == start;
        const db::Decimal debit = h.amount(row, deb), credit = h.amount(row, kre);
        // Row number 0 means the account has no row on that side. An account mapped on both sides
        // adds its debit and credit to both.
        if (mapped->second.asset != 0)
            add(atStart ? sums.assetsStart : sums.assetsClose, mapped->second.asset, debit, credit);
        if (mapped->second.liability != 0)
            add(atStart ? sums.liabilitiesStart : sums.liabilitiesClose, mapped->second.liability, debit,
                credit);
    }
    return sums;
}

std::string ImportOutcome::message() const {
    std::string text;
    if (!incomplete.empty()) {
        text = "Неповні формули залишків (рядки отримали 0):";
        for (const std::int64_t row : incomplete) text += fmt::format(" {}", row);
    }
    for (const std::string& failure : failures) text += (text.empty() ? "" : "\n") + failure;
    return text;
}

// Changes `rows` in memory and leaves saving to the caller. Rows whose key the book lacks, and
// rows with other kinds of formula, keep their values.
ImportOutcome valueRows(std::vector<db::Record>& rows, const BalanceBooks& books, const BalanceSums& sums,
                        const imports::PostingsTable& postings, int year) {
    ImportOutcome outcome;
    for (db::Record& row : rows) {
        const BookRow* book = books.row(row["p_bal_spr"].text());
        if (book == nullptr) continue;
        switch (formulaKind(book->formula)) {
            case FormulaKind::Balance: {
                bool valued = false, complete = true;
                const auto take = [&](const std::map<std::int64_t, SideSums>& side, const char* field) {
                    const auto found = side.find(book->nstr);
                    // Without sums for this row number the field keeps its earlier value instead
                    // of becoming 0.
                    if (found == side.end()) return;
                    const ExpressionValue v =
                        get_formula_val(book->formula, found->second.debit, found->second.credit);
                    row[field] = v.value;
                    valued = true;
                    // One incomplete expression marks the row, and a complete one taken later does
                    // not clear the mark.
                    complete = complete && v.complete;
                };
                // The order matters, since the liability calls overwrite what the asset calls set.
                // If row 120 has sums in both `assetsStart` and `liabilitiesStart`, `beg` ends
                // with the liability value.
                take(sums.assetsStart, "beg");
                take(sums.assetsClose, "endr");
                take(sums.liabilitiesStart, "beg");
                take(sums.liabilitiesClose, "endr");
                // The row counts once, though up to four values may have been taken.
                if (valued) ++outcome.rowsValued;
                if (!complete) outcome.incomplete.push_back(book->nstr);
                break;
            }
            case FormulaKind::Posting:
                try {
                    // A posting formula sets the closing figure alone. If it throws, the
                    // assignment does not happen and `endr` keeps its old value.
                    row["endr"] = imports::get_formula_provodka(imports::trim(book->formula), year, postings);
                    ++outcome.rowsValued;
                } catch (const imports::PostingFormulaError& e) {
                    // Collected rather than passed on, so that one bad formula does not stop the
                    // rows after it. Exceptions of other types do leave the function.
                    outcome.failures.push_back(fmt::format("Рядок {}: {}", book->nstr, e.what()));
                }
                break;
            default:
                break;
        }
    }
    return outcome;
}

std::variant<ImportOutcome, imports::ImportStop> importBalance(BalanceForm& form,
                                                               const std::filesystem::path& vuzIni,
                                                               int gOrMBud) {
    auto checked = imports::checkSourceFiles(balanceSourceFiles(), vuzIni);
    if (auto* stop = std::get_if<imports::ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    const BalanceSources sources{paths[0], paths[1], paths[2], paths[3]};
    const text::Date date = form.identity().ddate;
    const BalanceSums sums = readBalanceSums(sources, date, gOrMBud);
    // A copy of the rows, so an exception while balans is read or the rows are valued leaves the
    // table untouched.
    std::vector<db::Record> rows = form.rows();
    // The postings the posting formulas can count: those of the report year whose credit account a
    // formula names.
    imports::OutsideRows balans(sources.balans);
    // The accounts must come from the same rows that are valued next; a narrower set could leave
    // out postings one of their formulas needs.
    const imports::PostingsTable postings(balans, date.year, creditAccounts(rows, form.books()));
    ImportOutcome outcome = valueRows(rows, form.books(), sums, postings, date.year);
    // Opened after the reading and valuing are done. All rows are updated, changed or not, and
    // formulas listed as failed do not hold back the rest.
    db::Transaction tx(form.table().container());
    for (const db::Record& r : rows) form.table().update(r);
    tx.commit();
    return outcome;
}

void do_import(BalanceForm& form, const std::filesystem::path& vuzIni, int gOrMBud) {
    try {
        const auto result = importBalance(form, vuzIni, gOrMBud);
        if (const auto* stop = std::get_if<imports::ImportStop>(&result)) {
            shell::messages().show(shell::MessageIcon::Exclamation, stop->title, stop->text);
            return;
        }
        // An import with nothing to report ends silently.
        if (const std::string text = std::get<ImportOutcome>(result).message(); !text.empty())
            shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", text);
    } catch (const std::exception& e) {
        // The text tells the user that the data are unchanged, which depends on the commit staying
        // the last step of `importBalance` that can fail.
        shell::messages().show(shell::MessageIcon::Stop, "Импорт",
                               fmt::format("{}\nДані звіту не змінено.", e.what()));
    }
}

}  // namespace pelt::reports::balance
