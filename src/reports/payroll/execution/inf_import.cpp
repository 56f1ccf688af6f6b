#include "reports/payroll/execution/inf_import.h"

#include <algorithm>
#include <map>

#include "framework/imports/accounting_tables.h"
#include "framework/imports/payroll_tables.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"

namespace pelt::reports::payroll::execution {
namespace {

using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::PayrollTables;

constexpr std::string_view kAliases[] = {"sotd", "balans", "ist", "ostatok"};
// The cell each code list adds into: lists 1-11 n5-n15, list 12 n7, list 13 n8.
constexpr int kListCell[kCodeLists] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 7, 8};

struct Source {
    std::int64_t fond = 0, kfk = 0;
};

// kfk, department
using RowKey = std::pair<std::int64_t, std::int64_t>;

struct ImportedRow {
    std::string cname;
    std::array<db::Decimal, 23> n{};  // n[1] to n[22]
};

std::int64_t code(const DbfColumns& t, const dbf::Row& r, std::string_view field) {
    return framework::imports::codeOf(t, r, t.at(field));
}

AccountKey accountKey(const DbfColumns& t, const dbf::Row& r, std::string_view account,
                      std::string_view sub) {
    return {std::string(text::trimBlanks(t.text(r, t.at(account)))),
            std::string(text::trimBlanks(t.text(r, t.at(sub))))};
}

bool within(const DbfColumns& t, const dbf::Row& r, std::string_view field, const InfPeriod& range) {
    const auto d = t.date(r, t.at(field));
    if (!d) return false;
    const text::Date day{static_cast<int>(d->year()), static_cast<int>(static_cast<unsigned>(d->month())),
                         static_cast<int>(static_cast<unsigned>(d->day()))};
    return range.start <= day && day <= range.end;
}

std::map<std::int64_t, std::string> departments(const DbfColumns& sotd) {
    std::map<std::int64_t, std::string> names;
    for (const dbf::Row& r : sotd.table().rows)
        if (!r.deleted)
            names.emplace(code(sotd, r, "kdo"), std::string(text::trimBlanks(sotd.text(r, sotd.at("no")))));
    return names;
}

std::map<std::int64_t, Source> sources(const DbfColumns& ist) {
    std::map<std::int64_t, Source> all;
    for (const dbf::Row& r : ist.table().rows)
        if (!r.deleted) all.emplace(code(ist, r, "kist"), Source{code(ist, r, "fond"), code(ist, r, "kfk")});
    return all;
}

struct Computed {
    std::map<RowKey, ImportedRow> rows;  // in the order of kfk, then department
};

void addPostings(const PayrollTables& tables, const InfLists& lists, const InfPeriod& range, Computed& out) {
    const auto names = departments(tables["sotd"]);
    const auto ist = sources(tables["ist"]);
    const DbfColumns& b = tables["balans"];
    for (const dbf::Row& r : b.table().rows) {
        if (r.deleted) continue;
        const std::int64_t kdo = code(b, r, "kdodeb"), kfk = code(b, r, "kfk"), spz = code(b, r, "spz");
        const auto dept = names.find(kdo);
        const auto source = ist.find(code(b, r, "stat"));
        if (dept == names.end() || source == ist.end() || kfk == 0 || !within(b, r, "data", range)) continue;
        if (lists.fund != 2 && source->second.fond != lists.fund) continue;
        const bool creditListed = lists.accounts.contains(accountKey(b, r, "bskre", "sskre"));
        const std::int64_t kdnu = code(b, r, "kdnu");
        const bool charges = spz == 2120 && (kdnu == 66100 || kdnu == 66102) &&
                             (creditListed || lists.accounts.contains(accountKey(b, r, "bsdeb", "ssdeb")));
        if (spz != 2111 && !charges) continue;
        ImportedRow& row = out.rows[{kfk, kdo}];
        row.cname = dept->second;
        const db::Decimal summe = b.amount(r, b.at("summe"));
        if (charges) {
            row.n[creditListed ? 16 : 19] += summe;
            continue;
        }
        const std::int64_t ndoc = code(b, r, "ndoc");
        for (std::size_t i = 0; i < kCodeLists; ++i)
            if (std::ranges::find(lists.codes[i], ndoc) != lists.codes[i].end()) row.n[kListCell[i]] += summe;
    }
}

void addBalances(const PayrollTables& tables, const InfLists& lists, const InfPeriod& range, Computed& out) {
    const auto ist = sources(tables["ist"]);
    const DbfColumns& o = tables["ostatok"];
    for (const dbf::Row& r : o.table().rows) {
        if (r.deleted || code(o, r, "nreg") != 2120 || !within(o, r, "datareg", range)) continue;
        const auto source = ist.find(code(o, r, "stat"));
        if (source == ist.end() || source->second.kfk == 0) continue;
        if (!lists.accounts.contains(accountKey(o, r, "bs", "ss"))) continue;
        const auto row = out.rows.find({source->second.kfk, code(o, r, "kdo")});
        if (row == out.rows.end()) continue;
        row->second.n[19] += o.amount(r, o.at("summedeb")) - o.amount(r, o.at("summekre"));
    }
}

// The report's planned amounts by KFK code and department, the first row of each key counting.
std::map<RowKey, std::pair<db::Decimal, db::Decimal>> plannedAmounts(const std::vector<db::Record>& rows) {
    std::map<RowKey, std::pair<db::Decimal, db::Decimal>> planned;
    for (const db::Record& r : rows)
        planned.emplace(
            RowKey{r["kpk"].decimal().rounded(0).mantissa(), r["kdo"].decimal().rounded(0).mantissa()},
            std::pair{r["n1"].decimal(), r["n2"].decimal()});
    return planned;
}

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
        rowTotals(row, false, false);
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
    auto lists = readInfLists(values);
    if (auto* stop = std::get_if<ImportStop>(&lists)) return {*stop};
    auto read = framework::imports::readPayrollTables(kAliases, vuzIni);
    if (auto* stop = std::get_if<ImportStop>(&read)) return {*stop};
    const auto& tables = std::get<PayrollTables>(read);
    Computed computed;
    InfImportResult result;
    try {
        addPostings(tables, std::get<InfLists>(lists), range, computed);
        addBalances(tables, std::get<InfLists>(lists), range, computed);
        result.rows = replaceRows(table, report, computed);
    } catch (const db::DbError& e) {
        return {ImportStop{"Импорт", std::string("Звіт не записано: ") + e.what()}};
    }
    result.settingsStored = framework::params::storeIniSection(infImportSettings(), values, vuzIni);
    return result;
}

}  // namespace pelt::reports::payroll::execution
