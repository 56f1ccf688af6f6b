#pragma once
// Outside tables written with the platform writer from the fields the imports read, and a Form 2 /
// Form 4-1 report to import into.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "platform/dbf/writer.h"
#include "reports/treasury/imports/dbf_columns.h"
#include "reports/treasury/treasury_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

inline dbf::Field C(const char* name, int width) { return {name, dbf::FieldType::Character, width, 0}; }
inline dbf::Field N(const char* name, int width, int decimals = 0) {
    return {name, dbf::FieldType::Numeric, width, decimals};
}
inline dbf::Field D(const char* name) { return {name, dbf::FieldType::Date, 8, 0}; }
inline dbf::Field L(const char* name) { return {name, dbf::FieldType::Logical, 1, 0}; }

inline dbf::Value num(const char* text) { return *db::Decimal::parse(text); }
inline dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}

inline reports::treasury::imports::DbfColumns outsideTable(const std::filesystem::path& file,
                                                           std::vector<dbf::Field> fields,
                                                           const std::vector<std::vector<dbf::Value>>& rows) {
    std::vector<dbf::Row> out;
    for (const auto& values : rows) out.push_back({0, false, values});
    dbf::writeTable(file, std::move(fields), out, dbf::WriteOptions(text::CodePage::Cp866));
    return reports::treasury::imports::readColumns(file);
}

// A posting of the accounting product, with the fields the import reads.
struct Posting {
    const char* kfk;
    const char* spz;
    dbf::Value data;
    const char* bsdeb;
    const char* ssdeb;
    const char* bskre;
    const char* sskre;
    const char* summe;
    const char* kateg1 = "0";
};

inline reports::treasury::imports::DbfColumns postingsTable(const std::filesystem::path& file,
                                                            const std::vector<Posting>& postings) {
    std::vector<std::vector<dbf::Value>> rows;
    for (const Posting& p : postings)
        rows.push_back({num(p.kfk), num(p.spz), p.data, p.bsdeb, p.ssdeb, p.bskre, p.sskre, num(p.summe),
                        num(p.kateg1)});
    return outsideTable(file,
                        {N("kfk", 8), N("spz", 8), D("data"), C("bsdeb", 3), C("ssdeb", 2), C("bskre", 3),
                         C("sskre", 2), N("summe", 16, 2), N("kateg1", 3)},
                        rows);
}

// A report of one KPK on 31.03.2010 with rows (nstr, kekv, cells); the window's condition.
struct ImportReport {
    ImportReport(const std::filesystem::path& file, const db::TableDecl& decl)
        : db(file, db::OpenMode::Create) {
        db::ensureTable(db, decl);
        table = std::make_unique<db::Table>(db, decl);
        window.add("datvz", db::DateText{"2010-03-31"}).add("kpk", kpk).add("p_adi_tp", 1);
    }

    void add(std::int64_t nstr, std::int64_t kekv, const std::map<std::string, std::string>& cells,
             std::int64_t type = 1) {
        db::FieldValues values = {{"datvz", db::DateText{"2010-03-31"}},
                                  {"kpk", kpk},
                                  {"kekv", kekv},
                                  {"nstr", nstr},
                                  {"p_adi_tp", type},
                                  {"d_m", 1},
                                  {"m_k", 1}};
        for (const auto& [field, text] : cells) values.emplace_back(field, *db::Decimal::parse(text));
        table->insert(values);
    }

    // The cell of the row with that number, as text with two decimals.
    std::string cell(std::int64_t nstr, const char* field, std::int64_t type = 1) {
        framework::report::ReportCondition c;
        c.add("nstr", nstr).add("p_adi_tp", type);
        return table->fetch(c.toQuery(table->decl())).at(0)[field].decimal().toString(2);
    }

    static constexpr std::int64_t kpk = 1011010;
    db::Container db;
    std::unique_ptr<db::Table> table;
    framework::report::ReportCondition window;
};

}  // namespace pelt::test
