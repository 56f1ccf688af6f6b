/*
 * Joins three or four accounting tables into debit and credit totals for two dates and writes them
 * into a report's cells. importDebts checks the files, asks for a source, reads through
 * debtBalances and only then calls writeDebts, so a stop, a cancel or a reading error comes before
 * the first change to the report. File paths travel by position, so debtFiles and the indexes in
 * debtBalances must keep the same order.
 */
#include "reports/treasury/imports/debt_import.h"

#include <array>
#include <chrono>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "framework/imports/accounting_tables.h"
#include "framework/report/cells.h"
#include "platform/db/transaction.h"

namespace pelt::reports::treasury::imports {

using framework::imports::AccountingTable;
using framework::imports::codeOf;
using framework::imports::readAccountingTable;

namespace {

constexpr std::int64_t kIncomeKind = 20;
constexpr std::int64_t kIncomeRow = 10;

// For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty. The view points into the argument, which must outlive it.
std::string_view withoutTrailingBlanks(std::string_view s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// An account and its sub-account as stored, leading blanks included.
std::string accountKey(const DbfColumns& t, const dbf::Row& row, std::size_t bs, std::size_t ss) {
    // The separator keeps "66" with "1" apart from "661" with no sub-account. Leading blanks
    // count, so " 1" and "1" differ and both tables must store a sub-account alike to match.
    return std::string(withoutTrailingBlanks(t.text(row, bs))) + '\x1f' +
           std::string(withoutTrailingBlanks(t.text(row, ss)));
}

std::set<std::string> form7Accounts(const DbfColumns& ssb) {
    const std::size_t bs = ssb.at("bs"), ss = ssb.at("ss"), semerka = ssb.at("semerka");
    std::set<std::string> accounts;
    for (const dbf::Row& r : ssb.table().rows)
        if (!r.deleted && codeOf(ssb, r, semerka) == 1) accounts.insert(accountKey(ssb, r, bs, ss));
    return accounts;
}

// The fund's sources of the KPK (or the one asked for).
std::set<std::int64_t> sourcesOf(const DbfColumns& ist, const DebtQuery& q) {
    const std::size_t kist = ist.at("kist"), kfk = ist.at("kfk"), fond = ist.at("fond");
    std::set<std::int64_t> sources;
    for (const dbf::Row& r : ist.table().rows) {
        // When no row matches both the fund and the KPK, the set stays empty and debtBalances adds
        // up nothing.
        if (r.deleted || codeOf(ist, r, fond) != q.fund || codeOf(ist, r, kfk) != q.kpk) continue;
        const std::int64_t source = codeOf(ist, r, kist);
        if (q.source == 0 || source == q.source) sources.insert(source);
    }
    return sources;
}

// Code by code whether it is an income code; the first row of a code counts.
std::unordered_map<std::int64_t, bool> codeKinds(const DbfColumns& zachto) {
    const std::size_t spz = zachto.at("spz"), op = zachto.at("op");
    std::unordered_map<std::int64_t, bool> kinds;
    for (const dbf::Row& r : zachto.table().rows)
        if (!r.deleted) kinds.try_emplace(codeOf(zachto, r, spz), codeOf(zachto, r, op) == kIncomeKind);
    return kinds;
}

void add(DebitCredit& to, const db::Decimal& debit, const db::Decimal& credit) {
    to.debit += debit;
    to.credit += credit;
}

}  // namespace

std::vector<SourceFile> debtFiles(const DebtRules& rules) {
    static constexpr std::array kAll = {AccountingTable::Ostatok, AccountingTable::Ist, AccountingTable::Ssb,
                                        AccountingTable::Zachto};
    // Zachto stands last so that leaving it out shortens the list without moving the other
    // positions.
    return framework::imports::accountingFiles(std::span(kAll).first(rules.codeBook ? 4 : 3));
}

int fundOfClass(int typeClass) { return typeClass == 2 ? 1 : 0; }

DebtBalances debtBalances(const DebtRules& rules, std::span<const std::filesystem::path> files,
                          const DebtQuery& q) {
    const DbfColumns ist = readAccountingTable(AccountingTable::Ist, files[1]);
    const DbfColumns ssb = readAccountingTable(AccountingTable::Ssb, files[2]);
    const std::set<std::int64_t> sources = sourcesOf(ist, q);
    const std::set<std::string> accounts = form7Accounts(ssb);
    // No value here is not the same as an empty book: without a book every code counts as
    // expenditure, with one a code it does not list is dropped.
    std::optional<std::unordered_map<std::int64_t, bool>> kinds;
    if (rules.codeBook) kinds = codeKinds(readAccountingTable(AccountingTable::Zachto, files[3]));

    // For a report date of 31 March 2024 these are 1 January and 1 April 2024. Going through
    // sys_days carries the added day over month and year ends, so 31 December 2024 closes at 1
    // January 2025. The closing date falls after the opening one, so a row counts for one of them
    // at most.
    const std::chrono::year_month_day opening = ymd(text::Date{q.ddate.year, 1, 1});
    const std::chrono::year_month_day closing{std::chrono::sys_days(ymd(q.ddate)) + std::chrono::days(1)};
    // The balances are read record by record into one reused row instead of being held whole, so
    // the field positions are taken from the header before the loop.
    OutsideRows rows(files[0]);
    const DbfColumns& h = rows.header();
    framework::imports::requireFields(AccountingTable::Ostatok, h);
    const std::size_t bs = h.at("bs"), ss = h.at("ss"), stat = h.at("stat"), nreg = h.at("nreg"),
                      datareg = h.at("datareg"), deb = h.at("summedeb"), kre = h.at("summekre");
    DebtBalances balances;
    dbf::Row row;
    while (rows.next(row)) {
        if (row.deleted) continue;
        const auto day = h.date(row, datareg);
        if (!day) continue;
        const bool atOpening = *day == opening;
        if (!atOpening && *day != closing) continue;
        if (!sources.contains(codeOf(h, row, stat))) continue;
        if (!accounts.contains(accountKey(h, row, bs, ss))) continue;
        const std::int64_t code = codeOf(h, row, nreg);
        bool income = false;
        if (kinds) {
            const auto kind = kinds->find(code);
            if (kind == kinds->end()) continue;
            income = kind->second;
        }
        const db::Decimal debit = h.amount(row, deb), credit = h.amount(row, kre);
        // Income codes share one total per date, the others are kept by code. Rows of one code and
        // date add up: debits of 100 and 50 on two accounts give 150.
        if (income)
            add(atOpening ? balances.incomeOpening : balances.incomeClosing, debit, credit);
        else
            add((atOpening ? balances.opening : balances.closing)[code], debit, credit);
    }
    return balances;
}

std::size_t writeDebts(framework::report::ReportForm& form, const DebtRules& rules,
                       const DebtBalances& balances, int fund) {
    using framework::report::isCrossCell;
    using framework::report::wholeOf;
    db::Table& t = form.table();
    db::Transaction tx(t.container());
    // The deletion has to come before insert_list, which lists rows only for a report that has
    // none.
    if (rules.clearsReport) t.markDeleted(form.condition().toQuery(t.decl()));
    form.insert_list();

    const DebtCells& c = rules.cells;
    std::size_t filled = 0;
    const std::string& openingCredit =
        fund == 1 && !rules.specialOpeningCredit.empty() ? rules.specialOpeningCredit : c.openingCredit;
    for (const db::Record& r : t.fetch(form.condition().toQuery(t.decl()))) {
        db::FieldValues changed;
        const auto put = [&](const std::string& cell, const db::Decimal& value) {
            if (isCrossCell(r[cell])) return;
            changed.emplace_back(cell, value);
            // A zero is still written over the old amount; it is only left out of the count.
            if (!value.isZero()) ++filled;
        };
        const auto putBoth = [&](const DebitCredit& at, const std::string& debit, const std::string& credit) {
            put(debit, at.debit);
            put(credit, at.credit);
        };
        // The KEKV decides first, so row 10 takes the income totals only while its own KEKV is 0.
        // A code with no balance on a date leaves that date's cells alone, whereas income totals
        // are written even when they are zero.
        if (const std::int64_t kekv = wholeOf(r["kekv"]); kekv != 0) {
            if (const auto o = balances.opening.find(kekv); o != balances.opening.end())
                putBoth(o->second, c.openingDebit, openingCredit);
            if (const auto e = balances.closing.find(kekv); e != balances.closing.end())
                putBoth(e->second, c.closingDebit, c.closingCredit);
        } else if (rules.incomeRow && wholeOf(r["nstr"]) == kIncomeRow) {
            putBoth(balances.incomeOpening, c.openingDebit, openingCredit);
            putBoth(balances.incomeClosing, c.closingDebit, c.closingCredit);
        }
        if (!changed.empty()) t.update(r.recno(), changed);
    }
    tx.commit();
    return filled;
}

// A cancelled import and a finished one both return nullopt; `filled` tells them apart, since it
// is set only after writeDebts has returned.
std::optional<ImportStop> importDebts(framework::report::ReportForm& form, const DebtRules& rules,
                                      const std::filesystem::path& vuzIni, int fund,
                                      const AskSource& askSource, std::optional<std::size_t>* filled) {
    const std::vector<SourceFile> files = debtFiles(rules);
    auto checked = checkSourceFiles(files, vuzIni);
    if (auto* stop = std::get_if<ImportStop>(&checked)) return std::move(*stop);
    const auto source = askSource();
    if (!source) return std::nullopt;
    const auto& id = form.identity();
    // The fund is used twice: here it selects the sources, in writeDebts the cell of the opening
    // credit.
    const DebtBalances balances =
        debtBalances(rules, std::get<std::vector<std::filesystem::path>>(checked),
                     {.kpk = id.nkpk, .ddate = id.ddate, .fund = fund, .source = *source});
    const std::size_t cells = writeDebts(form, rules, balances, fund);
    if (filled) *filled = cells;
    return std::nullopt;
}

}  // namespace pelt::reports::treasury::imports
