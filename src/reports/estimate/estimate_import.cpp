/*
 * Brings the treasury client's estimate into koshto in three steps: the source tables are read,
 * the user's answer is parsed into a pick, and the matching rows are added. A source row reaches
 * its KPK through its account, so ESTIMATE, ACC and KPK are all needed to select rows. Existing
 * koshto rows are never changed: a row with the same identity is skipped, which lets an import be
 * repeated. Expected failures come back as an ImportStop to show, and a DbfError is turned into
 * one.
 */
#include "reports/estimate/estimate_import.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>

#include "framework/consolidation/row_key.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/case_fold.h"
#include "reports/estimate/estimate_editor.h"
#include "reports/estimate/treasury_estimate_files.h"

namespace pelt::reports::estimate {

namespace {

using framework::imports::DbfColumns;
using framework::imports::ImportStop;
using framework::imports::trim;

// A row already in koshto blocks the import of the same row.
const std::vector<std::string> kSameRow = {"kpk",      "kekv",     "uid_adi_tp", "vuz_", "myear",
                                           "zminflag", "kode_set", "dataiz",     "cnum", "pidstava"};

// A free table keeps only the first ten characters of a longer field name.
std::size_t fieldAt(const DbfColumns& t, std::string_view name) {
    // The full name is tried first, then its first ten characters: "date_change" is also found as
    // "date_chang", and "number_change" as "number_cha".
    for (const dbf::Field& f : t.table().fields)
        if (text::equalsIgnoreCase(f.name, name)) return t.at(name);
    return t.at(name.substr(0, std::min<std::size_t>(name.size(), 10)));
}

db::Value storedDate(const std::optional<std::chrono::year_month_day>& d) {
    // A missing date becomes an empty value, so the row's key has no date in it.
    if (!d) return {};
    return db::DateText{
        text::toStorageText({static_cast<int>(d->year()), static_cast<int>(unsigned(d->month())),
                             static_cast<int>(unsigned(d->day()))})};
}

// Column positions are looked up once for the table instead of for every row; they fit only the
// table they were taken from.
struct EstimateFields {
    explicit EstimateFields(const DbfColumns& t)
        : accid(t.at("accid")),
          kekv(t.at("kekv")),
          year(t.at("year")),
          saldo(t.at("saldo")),
          change(fieldAt(t, "change_est")),
          date(fieldAt(t, "date_change")),
          reason(fieldAt(t, "reason_change")),
          number(fieldAt(t, "number_change")) {
        for (int m = 0; m < 12; ++m) {
            // The source counts months from 1 and the arrays from 0: ssum[8] is the column ssum9.
            ssum[m] = t.at("ssum" + std::to_string(m + 1));
            lsum[m] = t.at("lsum" + std::to_string(m + 1));
            psum[m] = t.at("psum" + std::to_string(m + 1));
        }
    }
    std::size_t accid, kekv, year, saldo, change, date, reason, number;
    std::array<std::size_t, 12> ssum{}, lsum{}, psum{};
};

struct Selected {
    std::int64_t kpk = 0;
    std::int64_t kekv = 0;
    // Points into the rows of the source table, which must stay loaded and unaltered while the
    // selection is in use.
    const dbf::Row* row = nullptr;
};

// The ESTIMATE rows of the pick's fund, budget and year whose account's KPK is known, by KPK and KEKV.
std::vector<Selected> selectRows(const TreasuryEstimateTables& files, const EstimateFields& e,
                                 const KaznaPick& pick) {
    const DbfColumns& acc = files.acc;
    // The KPK codes of undeleted rows; an account whose KPK is not among them is left out, and its
    // estimate rows with it.
    std::set<std::int64_t> programmes;
    const std::size_t kpkAt = files.kpk.at("kpk");
    for (const dbf::Row& r : files.kpk.table().rows)
        if (!r.deleted) programmes.insert(files.kpk.whole(r, kpkAt));
    const std::size_t pkey = acc.at("pkey"), accKpk = acc.at("kpk"), fond = acc.at("fondid"),
                      budget = acc.at("budget");
    // Keys are trimmed here and again at the lookup, because padding in either table would keep
    // equal accounts from matching. When an account occurs twice, emplace keeps the first.
    std::map<std::string, std::int64_t> accounts;  // account -> KPK
    for (const dbf::Row& r : acc.table().rows)
        if (!r.deleted && trim(acc.text(r, fond)) == pick.fund && trim(acc.text(r, budget)) == pick.budget &&
            programmes.contains(acc.whole(r, accKpk)))
            accounts.emplace(trim(acc.text(r, pkey)), acc.whole(r, accKpk));
    std::vector<Selected> out;
    const DbfColumns& est = files.estimate;
    for (const dbf::Row& r : est.table().rows) {
        if (r.deleted || est.whole(r, e.year) != pick.year) continue;
        const auto account = accounts.find(trim(est.text(r, e.accid)));
        if (account != accounts.end()) out.push_back({account->second, est.whole(r, e.kekv), &r});
    }
    // Stable, so rows of one KPK and KEKV, such as an approved row and its changes, keep their
    // order in the file.
    std::ranges::stable_sort(out, [](const Selected& a, const Selected& b) {
        return std::tie(a.kpk, a.kekv) < std::tie(b.kpk, b.kekv);
    });
    return out;
}

// The new koshto row of one selected row, its annual amounts the sums of its months.
db::Record newRow(const db::Table& koshto, const DbfColumns& est, const EstimateFields& e, const Selected& s,
                  const KaznaPick& pick, const EstimateChoice& choice) {
    const dbf::Row& r = *s.row;
    db::Record row = koshto.blank();
    row["kpk"] = s.kpk;
    row["kekv"] = s.kekv;
    row["uid_adi_tp"] = db::Decimal(typeNumber(choice.type));
    row["vuz_"] = choice.report;
    // Equals the pick's year, as selectRows lets no other through; `choice` supplies only the type
    // and the report.
    row["myear"] = est.whole(r, e.year);
    row["zminflag"] = est.flag(r, e.change) ? 1 : 0;
    row["kode_set"] = pick.materials ? 1 : 0;
    // No change number leaves cnum blank, as a typed approved row has it.
    const std::int64_t number = est.whole(r, e.number);
    // With text "0" instead, the key would differ from that of a typed approved row, and the
    // import would add the row a second time.
    row["cnum"] = number == 0 ? std::string() : std::to_string(number);
    row["dataiz"] = storedDate(est.date(r, e.date));
    row["pidstava"] = trim(est.text(r, e.reason));
    row["summe13"] = est.amount(r, e.saldo);
    const std::pair<const char*, const std::array<std::size_t, 12>*> parts[] = {
        {"summe", &e.ssum}, {"summel", &e.lsum}, {"summep", &e.psum}};
    // The year is summed from the months, not read from the source: eleven zeros and 5000 in
    // September give summe9 and summe of 5000.00. The opening balance in summe13 is not part of
    // it.
    for (const auto& [field, months] : parts) {
        db::Decimal year;
        for (int m = 0; m < 12; ++m) {
            const db::Decimal amount = est.amount(r, (*months)[m]);
            row[field + std::to_string(m + 1)] = amount;
            year += amount;
        }
        row[field] = year;
    }
    return row;
}

// The keys are trimmed because a picked fund is compared with the trimmed fondid of the accounts.
std::vector<exchange::form_dialogs::FundRow> fundRows(const DbfColumns& fond) {
    std::vector<exchange::form_dialogs::FundRow> rows;
    const std::size_t key = fond.at("pkey"), code = fond.at("fond"), name = fond.at("fondname");
    for (const dbf::Row& r : fond.table().rows)
        if (!r.deleted)
            rows.push_back({trim(fond.text(r, key)), trim(fond.text(r, code)), trim(fond.text(r, name))});
    return rows;
}

std::vector<exchange::form_dialogs::BudgetRow> budgetRows(const DbfColumns& budget) {
    std::vector<exchange::form_dialogs::BudgetRow> rows;
    const std::size_t key = budget.at("pkey"), name = budget.at("budgetname");
    for (const dbf::Row& r : budget.table().rows)
        if (!r.deleted) rows.push_back({trim(budget.text(r, key)), trim(budget.text(r, name))});
    return rows;
}

}  // namespace

std::variant<TreasuryEstimateTables, ImportStop> readTreasuryEstimate(const std::filesystem::path& vuzIni) {
    // Gives either a stop to show or the paths, in the order of treasuryEstimateFiles().
    auto checked = framework::imports::checkSourceFiles(treasuryEstimateFiles(), vuzIni);
    if (const auto* stop = std::get_if<ImportStop>(&checked)) return *stop;
    const auto& paths = std::get<std::vector<std::filesystem::path>>(checked);
    try {
        using framework::imports::readColumns;
        // The order of the paths must match the order of the members in TreasuryEstimateTables,
        // since the tables are told apart by position alone.
        TreasuryEstimateTables tables{readColumns(paths[0]), readColumns(paths[1]), readColumns(paths[2]),
                                      readColumns(paths[3]), readColumns(paths[4])};
        // Only possible once the tables are read: these are the lists the user picks a fund and a
        // budget from.
        tables.funds = fundRows(tables.fond);
        tables.budgets = budgetRows(tables.budget);
        return tables;
    } catch (const dbf::DbfError& e) {
        return ImportStop{"Импорт", e.what()};
    }
}

// Each part counts only when a "#" closes it: "F1#B1#1#2024#" gives fund F1, budget B1, materials
// and 2024, but without the last "#" there are three parts and no pick. Text after the last "#" is
// dropped.
std::optional<KaznaPick> parseKaznaPick(std::string_view answer) {
    std::vector<std::string> parts;
    for (std::size_t from = 0, hash; (hash = answer.find('#', from)) != std::string_view::npos;
         from = hash + 1)
        parts.push_back(trim(answer.substr(from, hash - from)));
    // The fund must not be empty, whereas an empty budget is accepted and matches accounts without
    // one.
    if (parts.size() < 4 || parts[0].empty()) return std::nullopt;
    const std::int64_t year = framework::imports::leadingNumber(parts[3]);
    if (year <= 0) return std::nullopt;
    return KaznaPick{
        .fund = parts[0], .budget = parts[1], .materials = parts[2] == "1", .year = static_cast<int>(year)};
}

// Returns the number of rows added. That may be 0 when koshto holds them all, which differs from
// the no-data stop given for a missing pick or an empty selection.
std::variant<int, ImportStop> importTreasuryEstimate(db::Table& koshto, const TreasuryEstimateTables& files,
                                                     const std::optional<KaznaPick>& pick,
                                                     const EstimateChoice& choice) {
    const ImportStop noData{std::string(kNoDataTitle), std::string(kNoDataMessage)};
    if (!pick) return noData;
    try {
        const EstimateFields fields(files.estimate);
        const std::vector<Selected> selected = selectRows(files, fields, *pick);
        if (selected.empty()) return noData;
        // Amounts are not part of the key, so a row whose amounts alone differ from the stored one
        // still counts as the same and is skipped.
        const framework::consolidation::RowKey same(kSameRow);
        const auto key = same.bind(*koshto.layout());
        db::Transaction tx(koshto.container());
        std::unordered_set<std::string> held;
        // The keys of the stored rows are gathered once, so each new row needs a set lookup and
        // not a search in the table.
        for (const db::Record& row : koshto.fetch(db::Query{})) held.insert(key.of(row));
        int added = 0;
        for (const Selected& s : selected) {
            const db::Record row = newRow(koshto, files.estimate, fields, s, *pick, choice);
            // The key is added as it is tested, so a second identical row within the source is
            // skipped as well.
            if (!held.insert(key.of(row)).second) continue;
            koshto.insert(row);
            ++added;
        }
        // Reached only after the last row; a DbfError raised while a row is being built leaves the
        // function without a commit.
        tx.commit();
        return added;
    } catch (const dbf::DbfError& e) {
        return ImportStop{"Импорт", e.what()};
    }
}

}  // namespace pelt::reports::estimate
