#include "reports/estimate/treasury_estimate_files.h"

#include <chrono>
#include <string>

#include "platform/dbf/writer.h"

namespace pelt::reports::estimate {

namespace {

const framework::imports::SourceFile kFiles[] = {
    {"KAZNA_PATH_TO_ESTIMATE", "ESTIMATE.dbf", "ESTIMATE.dbf"},
    {"KAZNA_PATH_TO_KPK", "KPK.dbf", "KPK.dbf"},
    {"KAZNA_PATH_TO_ACC", "ACC.dbf", "ACC.dbf"},
    {"KAZNA_PATH_TO_FOND", "FOND.dbf", "FOND.dbf"},
    {"KAZNA_PATH_TO_BUDGET", "BUDGET.dbf", "BUDGET.dbf"},
};

dbf::Field C(std::string name, int width) { return {std::move(name), dbf::FieldType::Character, width, 0}; }
dbf::Field N(std::string name, int width, int decimals = 0) {
    return {std::move(name), dbf::FieldType::Numeric, width, decimals};
}

db::Decimal whole(std::int64_t value) { return db::Decimal(value); }

dbf::Value dateOf(const std::optional<text::Date>& d) {
    if (!d || d->isEmpty()) return std::monostate{};
    return std::chrono::year_month_day{std::chrono::year(d->year), std::chrono::month(d->month),
                                       std::chrono::day(d->day)};
}

void write(const std::filesystem::path& path, std::vector<dbf::Field> fields, std::vector<dbf::Row> rows) {
    if (path.empty()) return;
    std::filesystem::create_directories(path.parent_path());
    dbf::writeTable(path, std::move(fields), rows, dbf::WriteOptions(text::CodePage::Cp1251));
}

void writeEstimate(const std::filesystem::path& path, const std::vector<TreasuryEstimateRow>& rows) {
    std::vector<dbf::Field> fields = {C("accid", 10), N("kekv", 8), N("year", 4), N("saldo", 16, 2)};
    for (const char* prefix : {"ssum", "lsum", "psum"})
        for (int m = 1; m <= 12; ++m) fields.push_back(N(prefix + std::to_string(m), 16, 2));
    fields.push_back({"change_est", dbf::FieldType::Logical, 1, 0});
    fields.push_back({"date_chang", dbf::FieldType::Date, 8, 0});
    fields.push_back(C("reason_cha", 100));
    fields.push_back(N("number_cha", 10));
    std::vector<dbf::Row> out;
    for (const TreasuryEstimateRow& r : rows) {
        dbf::Row row{.values = {r.accid, whole(r.kekv), whole(r.year), r.saldo}};
        for (const auto* months : {&r.ssum, &r.lsum, &r.psum})
            for (const db::Decimal& amount : *months) row.values.emplace_back(amount);
        row.values.insert(row.values.end(), {r.change, dateOf(r.dateChange), r.reason, whole(r.number)});
        out.push_back(std::move(row));
    }
    write(path, std::move(fields), std::move(out));
}

}  // namespace

std::span<const framework::imports::SourceFile> treasuryEstimateFiles() { return kFiles; }

void writeTreasuryEstimate(const TreasuryEstimateSource& source,
                           std::span<const std::filesystem::path> paths) {
    writeEstimate(paths[0], source.estimate);
    std::vector<dbf::Row> rows;
    for (const std::int64_t kpk : source.programmes) rows.push_back({.values = {whole(kpk)}});
    write(paths[1], {N("kpk", 8)}, std::move(rows));
    rows.clear();
    for (const TreasuryAccount& a : source.accounts)
        rows.push_back({.values = {a.pkey, whole(a.kpk), a.fondid, a.budget}});
    write(paths[2], {C("pkey", 10), N("kpk", 8), C("fondid", 10), C("budget", 10)}, std::move(rows));
    rows.clear();
    for (const TreasuryFund& f : source.funds) rows.push_back({.values = {f.pkey, f.fond, f.fondname}});
    write(paths[3], {C("pkey", 10), C("fond", 5), C("fondname", 60)}, std::move(rows));
    rows.clear();
    for (const TreasuryBudget& b : source.budgets) rows.push_back({.values = {b.pkey, b.budgetname}});
    write(paths[4], {C("pkey", 10), C("budgetname", 60)}, std::move(rows));
}

}  // namespace pelt::reports::estimate
