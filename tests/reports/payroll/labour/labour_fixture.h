#pragma once
// A report database with the labour tables, the accounting product's payroll tables in a folder of
// their own named by vuz.ini, and builders of their rows.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "framework/imports/payroll_files.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "reports/payroll/labour/labour_tables.h"
#include "support/folder_bytes.h"
#include "support/payroll_folder.h"
#include "support/temp_dir.h"

namespace pelt::test {

using framework::imports::PayrollRecord;
using framework::imports::PayrollRow;

inline dbf::Value date(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}
inline dbf::Value number(const char* text) { return *db::Decimal::parse(text); }
inline dbf::Value textValue(const char* text) { return std::string(text); }

// A staff card: department, number, worker kind, schedule, rate in per cent, source of financing.
inline PayrollRow card(int kdo, int tbn, int vidr, const char* procent, int stat = 1, int petna = 0) {
    return {{"kdo", db::Decimal(kdo)},    {"tbn", db::Decimal(tbn)},    {"vidr", db::Decimal(vidr)},
            {"ngraf", db::Decimal(1)},    {"procent", number(procent)}, {"stat", db::Decimal(stat)},
            {"petna", db::Decimal(petna)}};
}

// An accrual row: employee, code, amount, calculation and accounting months.
inline PayrollRow accrual(int kdo, int tbn, int kdnu, const char* smp, dbf::Value datar, dbf::Value datvz,
                          int stat = 1) {
    return {{"kdo", db::Decimal(kdo)},  {"tbn", db::Decimal(tbn)}, {"kdnu", db::Decimal(kdnu)},
            {"smp", number(smp)},       {"datar", datar},          {"datvz", datvz},
            {"stat", db::Decimal(stat)}};
}

inline PayrollRow code(int kdnu, const char* oznaka, const char* strotru2, int upod) {
    return {{"kdnu", db::Decimal(kdnu)},
            {"oznaka", std::string(oznaka)},
            {"strotru2", std::string(strotru2)},
            {"upod", db::Decimal(upod)}};
}

// Day entries of a month: `weekday` on Monday to Friday, `weekend` on Saturday and Sunday.
inline PayrollRow days(int year, unsigned month, const char* weekday, const char* weekend) {
    namespace c = std::chrono;
    PayrollRow row;
    const c::sys_days first{c::year(year) / c::month(month) / 1};
    const unsigned last =
        unsigned(c::year_month_day_last(c::year(year), c::month_day_last(c::month(month))).day());
    for (unsigned d = 1; d <= last; ++d) {
        const unsigned wd = c::weekday(first + c::days(d - 1)).iso_encoding();
        row.push_back({"daty" + std::to_string(d), std::string(wd >= 6 ? weekend : weekday)});
    }
    return row;
}

inline PayrollRow with(PayrollRow row, std::initializer_list<std::pair<std::string, dbf::Value>> more) {
    row.insert(row.end(), more.begin(), more.end());
    return row;
}

// A staff card with the employee's sex and further fields.
inline PayrollRow person(int kdo, int tbn, int vidr, const char* pol, const char* procent,
                         std::initializer_list<std::pair<std::string, dbf::Value>> more = {}) {
    return with(with(card(kdo, tbn, vidr, procent), {{"pol", textValue(pol)}}), more);
}

// The payroll folder with the labour tables of the report database created.
struct LabourFixture : PayrollFolderFixture {
    LabourFixture() {
        for (const db::TableDecl& decl :
             {reports::payroll::labour::trudTable(), reports::payroll::labour::sprKoefTable(),
              reports::payroll::labour::sprPredTable()})
            db::ensureTable(db, decl);
    }
};

}  // namespace pelt::test
