/*
 * Reads the accounting program's DBF files into balances by account and a list of the year's
 * postings, and works out account formulas over them. A formula is split by accountTerms and
 * summed by accountsSum, which is told which amount of the balance to take. addSpent completes the
 * balances from the postings, so it has to run after readBalances and before a formula over the
 * spent amounts.
 */
#include "reports/annual/accounting_files.h"

#include <array>

#include "framework/imports/outside_table.h"

namespace pelt::reports::annual {

namespace imports = framework::imports;

std::span<const imports::SourceFile> accountingSources() {
    // Static, because the span returned points into it.
    static const std::array<imports::SourceFile, 2> sources{{
        {"VORLEN_PATH_TO_OSTATOK", "ostatok.dbf", "ostatok.dbf"},
        {"VORLEN_PATH_TO_BALANS", "balans.dbf", "balans.dbf"},
    }};
    return sources;
}

// "+301-302" gives 301 added and 302 taken away. Without a leading plus the whole text is one
// account, signs included. When endCloses is false the text after the last sign is dropped, so the
// same formula gives 301 alone.
std::vector<AccountTerm> accountTerms(std::string_view formula, bool endCloses) {
    const std::string text = imports::trim(formula);
    if (text.empty()) return {};
    if (text.front() != '+') return {{text, false}};
    std::vector<AccountTerm> terms;
    bool negative = false;
    std::string account;
    const auto close = [&] {
        if (const std::string trimmed = imports::trim(account); !trimmed.empty())
            terms.push_back({trimmed, negative});
        account.clear();
    };
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '+' && text[i] != '-') {
            account += text[i];
            continue;
        }
        // The account is closed before the sign changes, since close() stores the sign that stood
        // before it. Of two signs in a row the later one counts.
        close();
        negative = text[i] == '-';
    }
    if (endCloses) close();
    return terms;
}

// An account without a balance adds nothing; one named twice counts twice.
db::Decimal accountsSum(const std::vector<AccountTerm>& terms, const std::map<std::string, Balance>& balances,
                        db::Decimal Balance::*amount) {
    db::Decimal sum;
    for (const AccountTerm& t : terms) {
        const auto found = balances.find(t.account);
        if (found == balances.end()) continue;
        sum = t.negative ? sum - found->second.*amount : sum + found->second.*amount;
    }
    return sum;
}

// The closing balance is the one dated 1 January of the next year; rows of other dates are
// skipped. Several rows of one account and date add up.
std::map<std::string, Balance> readBalances(const std::filesystem::path& file, int year) {
    const auto opening = imports::ymd({year, 1, 1});
    const auto closing = imports::ymd({year + 1, 1, 1});
    // Debit minus credit at each date, and each side's amount over both dates.
    struct Sides {
        db::Decimal opening, closing, debit, credit;
    };
    std::map<std::string, Sides> sides;
    imports::OutsideRows rows(file);
    const imports::DbfColumns& h = rows.header();
    const std::size_t bs = h.at("bs"), datareg = h.at("datareg"), debit = h.at("summedeb"),
                      credit = h.at("summekre");
    dbf::Row row;
    while (rows.next(row)) {
        if (row.deleted) continue;
        const auto day = h.date(row, datareg);
        if (!day || (*day != opening && *day != closing)) continue;
        Sides& s = sides[imports::trim(h.text(row, bs))];
        const db::Decimal d = h.amount(row, debit), c = h.amount(row, credit);
        (*day == opening ? s.opening : s.closing) += d - c;
        s.debit += d;
        s.credit += c;
    }
    std::map<std::string, Balance> balances;
    for (const auto& [account, s] : sides) {
        // The side is chosen once from both dates together, so the two balances share a sign rule.
        // Credit 500 at the opening and debit 100 at the closing make a credit account with 500
        // and -100. Equal sides count as debit.
        const bool creditSide = s.credit > s.debit;
        balances[account] =
            creditSide ? Balance{-s.opening, -s.closing, {}} : Balance{s.opening, s.closing, {}};
    }
    return balances;
}

std::vector<Posting> readPostings(const std::filesystem::path& file, int year, bool withText) {
    const imports::DbfColumns t = imports::readColumns(file);
    const std::size_t data = t.at("data"), summe = t.at("summe"), bsdeb = t.at("bsdeb"),
                      bskre = t.at("bskre"), source = t.at("auto"), op = t.at("op"), vido = t.at("vido");
    // Looked up only when the text is wanted, so the column is not asked of files read without it;
    // the 0 is then never used.
    const std::size_t what = withText ? t.at("what") : 0;
    std::vector<Posting> postings;
    for (const dbf::Row& r : t.table().rows) {
        if (r.deleted) continue;
        const auto date = t.date(r, data);
        if (!date || static_cast<int>(date->year()) != year) continue;
        postings.push_back({date, imports::trim(t.text(r, bsdeb)), imports::trim(t.text(r, bskre)),
                            imports::trim(t.text(r, source)),
                            withText ? imports::trim(t.text(r, what)) : std::string(), t.whole(r, op),
                            t.whole(r, vido), t.amount(r, summe)});
    }
    return postings;
}

// An account met only in postings gets a new entry here, with nothing but its spent amount. The
// amounts add up, so a second call with the same postings counts them twice.
void addSpent(std::map<std::string, Balance>& balances, const std::vector<Posting>& postings) {
    for (const Posting& p : postings)
        if (p.source == "s" && p.op == 40) balances[p.credit].spent += p.amount;
}

}  // namespace pelt::reports::annual
