/*
 * Sums postings and balances of the accounting tables in memory, then replaces the rows of one
 * report. The settings are parsed first, then the source tables are read, and a refusal in either
 * ends the run before the report is touched. addPostings creates the rows and addBalances adds to
 * rows that exist, so their order matters. replaceRows carries the planned amounts over, computes
 * the totals and writes in one transaction. The settings reach vuz.ini after that transaction is
 * committed.
 */
#include "reports/payroll/execution/inf_import.h"

#include <algorithm>
#include <map>

#include "framework/imports/accounting_tables.h"
#include "framework/imports/import_end.h"
#include "framework/imports/payroll_tables.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::PayrollTables;

constexpr std::string_view kAliases[] = {"sotd", "balans", "ist", "ostatok"};
// The cell each code list adds into: lists 1-11 n5-n15, list 12 n7, list 13 n8.
constexpr int kListCell[kCodeLists] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 7, 8};

// The fund is compared with the chosen one for postings; the KFK code places a balance in its row,
// as balances are keyed through their source.
struct Source {
    std::int64_t fond = 0, kfk = 0;
};

// kfk, department
using RowKey = std::pair<std::int64_t, std::int64_t>;

// Index 0 stays unused, so an index equals the number in the field name: n[16] is written to n16.
struct ImportedRow {
    std::string cname;
    std::array<db::Decimal, 23> n{};  // n[1] to n[22]
};

// A field of a table found once, decoded in each record it is read in.
class Column {
public:
    Column(const DbfColumns& t, std::string_view field) : t_(&t), at_(t.at(field)) {}
    std::int64_t code(const dbf::Record& r) const { return framework::imports::codeOf(*t_, r, at_); }
    std::string text(const dbf::Record& r) const { return std::string(text::trimBlanks(t_->text(r, at_))); }
    // The trimmed text as stored, in the table's code page.
    std::string_view stored(const dbf::Record& r) const { return t_->storedText(r, at_); }
    db::Decimal amount(const dbf::Record& r) const { return t_->amount(r, at_); }
    // Both ends belong to the range: for 1 January to 31 March a posting of 31 March counts and
    // one of 1 April does not. A record without a date is in no range.
    bool within(const dbf::Record& r, const InfPeriod& range) const {
        const auto d = t_->date(r, at_);
        if (!d) return false;
        const text::Date day{static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
                             static_cast<int>(static_cast<unsigned>(d->day()))};
        return range.start <= day && day <= range.end;
    }

private:
    // A pointer, not a copy: the table has to outlive the column. Here the tables live in
    // runInfImport until both sums are done.
    const DbfColumns* t_;
    std::size_t at_;
};

// The list's accounts as a table of `page` stores them, compared with its bytes; an entry the page
// cannot hold matches no record.
class StoredAccounts {
public:
    // Encoding the short list once into the table's page spares decoding two or more text fields
    // in every record compared.
    StoredAccounts(const std::set<AccountKey>& accounts, text::CodePage page) {
        for (const auto& [account, sub] : accounts) {
            try {
                keys_.insert(keyOf(text::encode(account, page), text::encode(sub, page)));
            } catch (const text::CodePageError&) {
            }
        }
    }
    bool contains(const Column& account, const Column& sub, const dbf::Record& r) const {
        return keys_.contains(keyOf(account.stored(r), sub.stored(r)));
    }

private:
    // The zero byte keeps the two parts apart: without it account "65" with sub-account "91" would
    // equal "659" with "1".
    static std::string keyOf(std::string_view account, std::string_view sub) {
        std::string key(account);
        key.push_back('\0');
        key.append(sub);
        return key;
    }

    std::set<std::string, std::less<>> keys_;
};

// Of several unmarked records with one code the first gives the name, since emplace leaves an
// existing key alone.
std::map<std::int64_t, std::string> departments(const DbfColumns& sotd) {
    std::map<std::int64_t, std::string> names;
    const Column kdo(sotd, "kdo"), no(sotd, "no");
    for (const dbf::Record r : sotd.records())
        if (!r.deleted()) names.emplace(kdo.code(r), no.text(r));
    return names;
}

// Keyed by kist, which the stat field of postings and balances refers to; the first unmarked
// record of a code counts.
std::map<std::int64_t, Source> sources(const DbfColumns& ist) {
    std::map<std::int64_t, Source> all;
    const Column kist(ist, "kist"), fond(ist, "fond"), kfk(ist, "kfk");
    for (const dbf::Record r : ist.records())
        if (!r.deleted()) all.emplace(kist.code(r), Source{fond.code(r), kfk.code(r)});
    return all;
}

struct Computed {
    std::map<RowKey, ImportedRow> rows;  // in the order of kfk, then department
};

// Adds the postings that pass every filter to the row of their KFK code and department. A row is
// created here even when the posting's code is in no list, and it then stays at zero unless other
// amounts arrive.
void addPostings(const PayrollTables& tables, const InfLists& lists, const InfPeriod& range, Computed& out) {
    const auto names = departments(tables["sotd"]);
    const auto ist = sources(tables["ist"]);
    const DbfColumns& b = tables["balans"];
    const Column kdodeb(b, "kdodeb"), kfkOf(b, "kfk"), spzOf(b, "spz"), stat(b, "stat"), data(b, "data"),
        bskre(b, "bskre"), sskre(b, "sskre"), bsdeb(b, "bsdeb"), ssdeb(b, "ssdeb"), kdnuOf(b, "kdnu"),
        summeOf(b, "summe"), ndocOf(b, "ndoc");
    const StoredAccounts accounts(lists.accounts, b.codePage());
    for (const dbf::Record r : b.records()) {
        if (r.deleted()) continue;
        const std::int64_t kdo = kdodeb.code(r), kfk = kfkOf.code(r), spz = spzOf.code(r);
        if (kfk == 0 || (spz != 2111 && spz != 2120)) continue;
        const auto dept = names.find(kdo);
        const auto source = ist.find(stat.code(r));
        // A posting needs a known department, a known source and a date in the range; one that
        // lacks any of them is passed over without a message.
        if (dept == names.end() || source == ist.end() || !data.within(r, range)) continue;
        // Fund 2 takes both funds, so the source's fund is compared only for 0 and 1.
        if (lists.fund != 2 && source->second.fond != lists.fund) continue;
        bool creditListed = false, charges = false;
        if (spz == 2120) {
            const std::int64_t kdnu = kdnuOf.code(r);
            // The credit side is remembered on its own because it also chooses the cell below; the
            // debit side is looked up only when the credit is not listed.
            creditListed = accounts.contains(bskre, sskre, r);
            charges =
                (kdnu == 66100 || kdnu == 66102) && (creditListed || accounts.contains(bsdeb, ssdeb, r));
            if (!charges) continue;
        }
        ImportedRow& row = out.rows[{kfk, kdo}];
        if (row.cname.empty()) row.cname = dept->second;
        const db::Decimal summe = summeOf.amount(r);
        if (charges) {
            // The side of the listed account picks the cell, credit first. With 659/ 1 listed,
            // 7700 on its credit goes to n16 and 2640 on its debit to n19; a posting with both
            // sides listed counts in n16 alone.
            row.n[creditListed ? 16 : 19] += summe;
            continue;
        }
        const std::int64_t ndoc = ndocOf.code(r);
        // Each list is tested on its own, so a code standing in two lists adds its amount for
        // both. With "110," in the first list, a posting of 30000 with code 110 adds 30000 to n5.
        for (std::size_t i = 0; i < kCodeLists; ++i)
            if (std::ranges::find(lists.codes[i], ndoc) != lists.codes[i].end()) row.n[kListCell[i]] += summe;
    }
}

// Corrects n19 by the balances of the listed accounts. It has to run after addPostings: a balance
// whose KFK code and department have no row yet is dropped, not given a row.
void addBalances(const PayrollTables& tables, const InfLists& lists, const InfPeriod& range, Computed& out) {
    const auto ist = sources(tables["ist"]);
    const DbfColumns& o = tables["ostatok"];
    const Column nreg(o, "nreg"), datareg(o, "datareg"), stat(o, "stat"), bs(o, "bs"), ss(o, "ss"),
        kdo(o, "kdo"), debit(o, "summedeb"), credit(o, "summekre");
    const StoredAccounts accounts(lists.accounts, o.codePage());
    for (const dbf::Record r : o.records()) {
        if (r.deleted() || nreg.code(r) != 2120 || !datareg.within(r, range)) continue;
        const auto source = ist.find(stat.code(r));
        if (source == ist.end() || source->second.kfk == 0) continue;
        if (!accounts.contains(bs, ss, r)) continue;
        const auto row = out.rows.find({source->second.kfk, kdo.code(r)});
        if (row == out.rows.end()) continue;
        // A debit of 1540 with a credit of 0 raises n19 by 1540; a larger credit lowers it, and
        // the cell may become negative.
        row->second.n[19] += debit.amount(r) - credit.amount(r);
    }
}

// The report's planned amounts by KFK code and department, the first row of each key counting.
std::map<RowKey, std::pair<db::Decimal, db::Decimal>> plannedAmounts(const std::vector<db::Record>& rows) {
    // After rounding to no decimals the mantissa is the whole code itself, which makes the key
    // comparable with the codes read from the source tables.
    std::map<RowKey, std::pair<db::Decimal, db::Decimal>> planned;
    for (const db::Record& r : rows)
        planned.emplace(
            RowKey{r["kpk"].decimal().rounded(0).mantissa(), r["kdo"].decimal().rounded(0).mantissa()},
            std::pair{r["n1"].decimal(), r["n2"].decimal()});
    return planned;
}

// The planned amounts are fetched before deleteReport, because reportRows no longer finds marked
// rows. An exception on the way leaves the transaction uncommitted, so the old rows stay.
int replaceRows(db::Table& table, const InfPeriod& report, const Computed& computed) {
    const auto planned = plannedAmounts(reportRows(table, report));
    db::Transaction tx(table.container());
    deleteReport(table, report);
    std::int64_t nstr = 0;
    int written = 0;
    for (const auto& [key, imported] : computed.rows) {
        db::Record row = table.blank();
        row["datvz"] = db::DateText{text::toStorageText(report.start)};
        row["datve"] = db::DateText{text::toStorageText(report.end)};
        row["nstr"] = ++nstr;
        row["cname"] = imported.cname;
        row["kpk"] = key.first;
        row["kdo"] = key.second;
        for (int n = 1; n <= 22; ++n) row["n" + std::to_string(n)] = imported.n[n];
        if (const auto p = planned.find(key); p != planned.end()) {
            row["n1"] = p->second.first;
            row["n2"] = p->second.second;
        }
        // The first false leaves n3 as it is instead of summing the carried n1 and n2; dosum does
        // that sum later.
        rowTotals(row, false, false);
        // A row with no wages, actual or cash total is not written, and planned amounts carried to
        // it go with it. A department whose only posting has an unlisted code ends here.
        if (row["n4"].decimal().isZero() && row["n17"].decimal().isZero() && row["n20"].decimal().isZero())
            continue;
        table.insert(row);
        ++written;
    }
    tx.commit();
    return written;
}

}  // namespace

InfImportResult runInfImport(db::Table& table, const InfPeriod& report, const InfPeriod& range,
                             const std::vector<std::string>& values, const std::filesystem::path& vuzIni) {
    // The settings are checked before the source tables are read, so a mistyped box is reported
    // without that work.
    auto lists = readInfLists(values);
    if (auto* stop = std::get_if<ImportStop>(&lists)) return {*stop};
    auto read = framework::imports::readPayrollTables(kAliases, vuzIni, true);
    if (auto* stop = std::get_if<ImportStop>(&read)) return {*stop};
    const auto& tables = std::get<PayrollTables>(read);
    Computed computed;
    InfImportResult result;
    try {
        addPostings(tables, std::get<InfLists>(lists), range, computed);
        addBalances(tables, std::get<InfLists>(lists), range, computed);
        // This copy has to be taken before the replacement, as it is the state the changed cells
        // are counted against.
        const std::vector<db::Record> before = reportRows(table, report);
        result.rows = replaceRows(table, report, computed);
        // A rewritten row gets a new key: only the cells the grid shows tell what the import changed.
        result.filled = framework::imports::changedCells(before, reportRows(table, report),
                                                         {"id", "datvz", "datve", "kdo"});
    } catch (const dbf::DbfError& e) {
        return {ImportStop{"Импорт", e.what()}};
    } catch (const db::DbError& e) {
        return {ImportStop{"Импорт", std::string("Звіт не записано: ") + e.what()}};
    }
    // Reached only once the rows are committed. A failed store therefore does not undo the import;
    // it is reported through settingsStored. The boxes are stored as entered, not as parsed.
    result.settingsStored = framework::params::storeIniSection(infImportSettings(), values, vuzIni);
    return result;
}

}  // namespace pelt::reports::payroll::execution
