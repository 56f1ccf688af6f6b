#pragma once
// A report database with the fund tables, the accounting product's payroll tables in a folder of their
// own named by vuz.ini, and the readings the fund tests compare.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/imports/payroll_files.h"
#include "framework/record_set/record_set.h"
#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "reports/payroll/funds/fund_tables.h"
#include "support/folder_bytes.h"
#include "support/payroll_folder.h"
#include "support/temp_dir.h"

namespace pelt::test {

using framework::imports::PayrollRecord;

inline dbf::Value day(int y, unsigned m, unsigned d) {
    return std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
}
inline db::Decimal amt(const char* text) { return *db::Decimal::parse(text); }
inline dbf::Value num(const char* text) { return amt(text); }

using framework::imports::PayrollRow;

// A posting of the ledger: document, posting and registration date, quantity and amount.
inline PayrollRow posting(const char* ndoc, dbf::Value data, dbf::Value datareg, const char* kol,
                          const char* summe) {
    return {
        {"ndoc", num(ndoc)}, {"data", data}, {"datareg", datareg}, {"kol", num(kol)}, {"summe", num(summe)}};
}

// A transfer posting of document 900 registered in May.
inline PayrollRow transfer(dbf::Value data, const char* bsdeb, const char* ssdeb, const char* bskre,
                           const char* sskre, const char* summe) {
    return {{"ndoc", num("900")},          {"data", data},
            {"datareg", day(2026, 5, 1)},  {"bsdeb", std::string(bsdeb)},
            {"ssdeb", std::string(ssdeb)}, {"bskre", std::string(bskre)},
            {"sskre", std::string(sskre)}, {"summe", num(summe)}};
}

inline PayrollRow operation(const char* op, const char* bsdeb, const char* ssdeb, const char* bskre,
                            const char* sskre) {
    return {{"op", num(op)},
            {"bsdeb", std::string(bsdeb)},
            {"ssdeb", std::string(ssdeb)},
            {"bskre", std::string(bskre)},
            {"sskre", std::string(sskre)}};
}

inline PayrollRow balance(const char* bs, const char* ss, dbf::Value date, const char* debit,
                          const char* credit, const char* kdo = "0") {
    return {{"bs", std::string(bs)}, {"ss", std::string(ss)},  {"kdo", num(kdo)},
            {"datareg", date},       {"summedeb", num(debit)}, {"summekre", num(credit)}};
}

using FundFixture = PayrollFolderFixture;

// The cells of a record as text, by field.
inline std::string cellOf(const db::Table& t, std::int64_t recno, const char* field) {
    return (*t.get(recno))[field].toString();
}

// Every field of the record as text.
inline std::vector<std::string> cellsOf(const db::Record& r) {
    std::vector<std::string> cells;
    for (std::size_t i = 0; i < r.size(); ++i) cells.push_back(r.nameAt(i) + "=" + r.at(i).toString());
    return cells;
}

}  // namespace pelt::test
