/*
 * Joins treasury documents in memory to their statements, accounts, funds, programmes and code
 * lines, sums them per code as financing and cash, and writes the sums into report rows.
 * kaznaGroups indexes the tables, then walks documents, statements, accounts and the four amount
 * slots, while kaznaRange limits the statement dates. The joins keep multiplicity: a key found
 * twice counts the amount twice. The flags of KaznaCells steer both grouping and writing, so
 * writeKaznaGroups needs the same form that produced its groups.
 */
#include "reports/treasury/imports/kazna_import.h"

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/db/transaction.h"
#include "reports/treasury/imports/report_cells.h"

namespace pelt::reports::treasury::imports {

namespace {

const SourceFile kFiles[] = {
    {"KAZNA_PATH_TO_VIPISKA", "vipiska.dbf", "vipiska.dbf"},
    {"KAZNA_PATH_TO_DOCS", "docs.dbf", "docs.dbf"},
    {"KAZNA_PATH_TO_KPK", "kpk.dbf", "kpk.dbf"},
    {"KAZNA_PATH_TO_ACC", "acc.dbf", "acc.dbf"},
    {"KAZNA_PATH_TO_FOND", "fond.dbf", "fond.dbf"},
    {"KAZNA_PATH_TO_KEKV_ACC", "kekv_acc.dbf", "kekv_acc.dbf"},
    {"KAZNA_PATH_TO_ZACHTO", "zachto.dbf", "zachto.dbf"},
    {"KAZNA_PATH_TO_BUDGET", "budget.dbf", "budget.dbf"},
};

// Live rows of a table by the trimmed text of one field.
std::unordered_multimap<std::string, const dbf::Row*> byText(const DbfColumns& t, std::string_view field) {
    // The values point into the table's own rows, so the table must outlive the index and its rows
    // must not move. Duplicate keys are all kept, as the joins count them.
    std::unordered_multimap<std::string, const dbf::Row*> out;
    const std::size_t f = t.at(field);
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted) out.emplace(trim(t.text(r, f)), &r);
    return out;
}

std::unordered_multimap<std::int64_t, const dbf::Row*> byWhole(const DbfColumns& t, std::string_view field) {
    std::unordered_multimap<std::int64_t, const dbf::Row*> out;
    const std::size_t f = t.at(field);
    for (const dbf::Row& r : t.table().rows)
        if (!r.deleted) out.emplace(t.whole(r, f), &r);
    return out;
}

}  // namespace

std::span<const SourceFile> kaznaFiles() { return kFiles; }

// Without a "#" the whole trimmed text is the key, because find then returns npos and substr takes
// everything. " 12 #5#1" gives "12".
std::string fundKeyOf(std::string_view picked) {
    const std::string t = trim(picked);
    return trim(std::string_view(t).substr(0, t.find('#')));
}

// The end is always ddate itself, not the end of the period. Kind 2 starts at the month, kind 3 at
// the year, any other at the quarter: for August (8 - 1) / 3 * 3 + 1 is 7, so 1 July.
std::pair<text::Date, text::Date> kaznaRange(const KaznaCells& form, text::Date ddate, std::int64_t mk) {
    if (!form.periodRange || mk == 3) return {{ddate.year, 1, 1}, ddate};
    if (mk == 2) return {{ddate.year, ddate.month, 1}, ddate};
    return {{ddate.year, (ddate.month - 1) / 3 * 3 + 1, 1}, ddate};
}

KaznaGroups kaznaGroups(const KaznaCells& form, const KaznaTables& files, std::string_view fundKey,
                        std::int64_t nkpk, text::Date ddate, std::int64_t mk) {
    const auto statements = byText(files.vipiska, "pkey");
    const auto accounts = byText(files.acc, "pkey");
    const auto funds = byText(files.fond, "pkey");
    const auto programmes = byWhole(files.kpk, "kpk");
    const auto lines = byText(files.kekvAcc, "pkey");
    const auto linesByCode = byWhole(files.kekvAcc, "zachto");
    const auto codes = byWhole(files.zachto, "kekv");

    const DbfColumns& d = files.docs;
    const std::size_t fVipiska = d.at("vipiska"), fType = d.at("docs_type");
    // Columns that depend on a flag are looked up only when the form uses them: storno without
    // periodRange, lprofit and the row number with incomeRows. The optionals are dereferenced
    // under the same flags.
    const std::optional<std::size_t> fStorno =
        form.periodRange ? std::nullopt : std::optional<std::size_t>(d.at("storno"));
    const std::array<std::size_t, 4> fSum = {d.at("sum1"), d.at("sum2"), d.at("sum3"), d.at("sum4")};
    const std::array<std::size_t, 4> fRef = {d.at("kekv1"), d.at("kekv2"), d.at("kekv3"), d.at("kekv4")};
    const std::size_t fAccid = files.vipiska.at("accid"), fDate = files.vipiska.at("date_vip");
    const std::size_t fFond = files.acc.at("fondid"), fAccKpk = files.acc.at("kpk");
    const std::size_t fZachto = files.kekvAcc.at("zachto");
    const std::optional<std::size_t> fProfit =
        form.incomeRows ? std::optional<std::size_t>(files.zachto.at("lprofit")) : std::nullopt;
    const std::optional<std::size_t> fRow =
        form.incomeRows ? std::optional<std::size_t>(files.zachto.at(form.incomeRowField)) : std::nullopt;

    const auto [first, last] = kaznaRange(form, ddate, mk);
    const auto from = ymd(first), to = ymd(last);
    const std::string fund = trim(fundKey);
    KaznaGroups groups;

    // Adds one amount to the group of a code. The group comes into being even if the type belongs
    // to neither sum or times is 0, so the code still reaches writeKaznaGroups.
    auto addLine = [&](std::int64_t code, const dbf::Row& entry, db::Decimal amount, std::int64_t type,
                       bool storno, std::size_t times) {
        KaznaGroup& g = groups[code];
        if (form.incomeRows)
            g.rowCode =
                files.zachto.flag(entry, *fProfit) ? trim(files.zachto.text(entry, *fRow)) : std::string();
        const bool spent = type == 3 || type == 4 || type == 5 || type == 7;
        // Without periodRange a reversed document leaves financing and goes to cash, whatever its
        // type. A reversed type 1 of 100 arrives here as -100 and lowers cash by 100; a type 10
        // that is not reversed lowers financing instead.
        const bool financing =
            form.periodRange ? type == 1 || type == 6 : !storno && (type == 1 || type == 6 || type == 10);
        const bool cash = spent || (!form.periodRange && storno);
        // Repeats the addition once per combination of joined rows, as a table join would.
        for (std::size_t i = 0; i < times; ++i) {
            if (financing) g.financing += amount;
            if (cash) g.cash += amount;
        }
    };

    for (const dbf::Row& doc : d.table().rows) {
        if (doc.deleted) continue;
        const std::int64_t type = d.whole(doc, fType);
        const bool storno = fStorno && d.flag(doc, *fStorno);
        auto [sBegin, sEnd] = statements.equal_range(trim(d.text(doc, fVipiska)));
        for (auto s = sBegin; s != sEnd; ++s) {
            const auto date = files.vipiska.date(*s->second, fDate);
            // The statement's date decides, not anything in the document. A statement without a
            // date is left out.
            if (!date || *date < from || *date > to) continue;
            auto [aBegin, aEnd] = accounts.equal_range(trim(files.vipiska.text(*s->second, fAccid)));
            for (auto a = aBegin; a != aEnd; ++a) {
                const std::int64_t accKpk = files.acc.whole(*a->second, fAccKpk);
                const std::string accFund = trim(files.acc.text(*a->second, fFond));
                // The account's fund must equal the picked key exactly after trimming. An nkpk of
                // -1 takes the accounts of every programme.
                if (accFund != fund || (nkpk != -1 && accKpk != nkpk)) continue;
                // The fund and programme tables only contribute their number of matching rows. One
                // fund row and two programme rows give 2; if either table has no match, the
                // account is dropped.
                const std::size_t times = funds.count(accFund) * programmes.count(accKpk);
                if (times == 0) continue;
                for (std::size_t slot = 0; slot < 4; ++slot) {
                    db::Decimal amount = d.amount(doc, fSum[slot]);
                    // The sign is turned before the amount is handed on, so addLine only has to
                    // choose the sum.
                    if (!form.periodRange && (type == 10 || (type == 1 && storno))) amount = -amount;
                    const std::string ref = trim(d.text(doc, fRef[slot]));
                    auto [lBegin, lEnd] = lines.equal_range(ref);
                    // First way to a code: the reference is the key of a kekv_acc line, whose
                    // zachto value must also stand in the code book.
                    for (auto l = lBegin; l != lEnd; ++l) {
                        const std::int64_t code = files.kekvAcc.whole(*l->second, fZachto);
                        auto [cBegin, cEnd] = codes.equal_range(code);
                        for (auto c = cBegin; c != cEnd; ++c)
                            addLine(code, *c->second, amount, type, storno, times);
                    }
                    if (!form.incomeRows) continue;
                    // Second way, for income forms only: the number at the start of the reference
                    // is itself taken as the code. Only book entries marked lprofit count, and the
                    // amount is multiplied by the number of kekv_acc lines that carry the code.
                    const std::int64_t number = leadingNumber(ref);
                    const std::size_t codeLines = linesByCode.count(number);
                    auto [cBegin, cEnd] = codes.equal_range(number);
                    for (auto c = cBegin; c != cEnd; ++c)
                        if (files.zachto.flag(*c->second, *fProfit))
                            addLine(number, *c->second, amount, type, storno, times * codeLines);
                }
            }
        }
    }
    return groups;
}

std::size_t writeKaznaGroups(db::Table& report, const framework::report::ReportCondition& window,
                             const KaznaCells& form, const KaznaGroups& groups) {
    db::Transaction transaction(report.container());
    ReportCells rows(report, window);
    std::map<std::int64_t, db::Decimal> incomeRows;  // with incomeRowTakesCash: row number -> the codes' cash
    for (const auto& [code, g] : groups) {
        // The order of the branches matters. financingOnCode0 is settled first, then the plain
        // form where a code's rows take both sums; the branches after that serve incomeRows and
        // receiptsOnRow20.
        if (form.financingOnCode0) {
            const auto cell =
                code == 0 ? std::pair(form.financing, g.financing) : std::pair(form.cash, g.cash);
            rows.set([&code = code](const db::Record& r) { return wholeOf(r, "kekv") == code; }, {cell});
        } else if (!form.incomeRows && !form.receiptsOnRow20) {
            rows.set([&code = code](const db::Record& r) { return wholeOf(r, "kekv") == code; },
                     {{form.financing, g.financing}, {form.cash, g.cash}});
        } else if (code == 0) {
            // Tested before the row code, so code 0 goes to row 20 even when its book entry names
            // another row.
            rows.set([](const db::Record& r) { return wholeOf(r, "nstr") == 20; },
                     {{form.financing, g.financing}});
        } else if (!g.rowCode.empty() && form.incomeRowTakesCash) {
            // Collected rather than written at once: set replaces a cell, so a second code of the
            // same row would wipe out the first. Codes with cash 100 and 40 on one row give 140.
            incomeRows[leadingNumber(g.rowCode)] += g.cash;
        } else if (!g.rowCode.empty()) {
            const std::int64_t nstr = leadingNumber(g.rowCode);
            rows.set([&](const db::Record& r) { return wholeOf(r, "nstr") == nstr; },
                     {{form.financing, g.financing}});
        } else {
            // Reached by codes without a row code. With receiptsOnRow20 and no incomeRows that is
            // every code but 0, since addLine then leaves rowCode empty.
            rows.set([&code = code](const db::Record& r) { return wholeOf(r, "kekv") == code; },
                     {{form.cash, g.cash}});
        }
    }
    // Each row is now written once with its full sum; the cash lands in the financing cell.
    for (const auto& [nstr, cash] : incomeRows)
        rows.set([nstr = nstr](const db::Record& r) { return wholeOf(r, "nstr") == nstr; },
                 {{form.financing, cash}});
    transaction.commit();
    return rows.filledCells();
}

}  // namespace pelt::reports::treasury::imports
