#pragma once
// Outside tables written as the outside programs keep them and read back, and a Form 2 / Form 4-1
// report to import into.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/report/report_condition.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/treasury/imports/connector.h"
#include "reports/treasury/imports/outside_tables.h"
#include "reports/treasury/treasury_tables.h"
#include "support/temp_dir.h"

namespace pelt::test {

using reports::treasury::imports::Posting;
using reports::treasury::imports::outside::C;
using reports::treasury::imports::outside::D;
using reports::treasury::imports::outside::day;
using reports::treasury::imports::outside::L;
using reports::treasury::imports::outside::N;
using reports::treasury::imports::outside::num;

// The table written and read back as the imports read it.
inline reports::treasury::imports::DbfColumns outsideTable(const std::filesystem::path& file,
                                                           std::vector<dbf::Field> fields,
                                                           const std::vector<std::vector<dbf::Value>>& rows) {
    reports::treasury::imports::writeOutsideTable(file, std::move(fields), rows);
    return reports::treasury::imports::readColumns(file);
}

inline reports::treasury::imports::DbfColumns postingsTable(const std::filesystem::path& file,
                                                            const std::vector<Posting>& postings) {
    reports::treasury::imports::writePostings(file, postings);
    return reports::treasury::imports::readColumns(file);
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
