#pragma once
// The print of the execution report through the report generator: the data table inf.dbf beside the
// template inf_kekv.sbx in the SAB folder, then the generator over the template.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/table.h"
#include "reports/payroll/execution/inf_kekv.h"

namespace pelt::reports::payroll::execution {

inline constexpr const char* kInfData = "inf.dbf";
inline constexpr const char* kInfTemplate = "inf_kekv.sbx";

// The organisation's settings every record repeats.
struct InfSignatures {
    std::string buh, boss, boss_name, buh_name;
};

// Writes <sab>/inf.dbf anew in place of the one before (code page 1251): the period's unmarked rows by nstr,
// every field of inf_kekv in its order, then dat ("з ... по ..."), buh, boss, boss_name, buh_name. Throws
// dbf::DbfError when it cannot be written; the file before stays then.
void writeInfData(const std::filesystem::path& sab, const db::Table& table, const InfPeriod& period,
                  const InfSignatures& signatures);

// printrep: the data table, then `runRep` over the template; nothing is totalled first.
void printInf(const std::filesystem::path& sab, const db::Table& table, const InfPeriod& period,
              const InfSignatures& signatures,
              const std::function<void(const std::filesystem::path&)>& runRep);

}  // namespace pelt::reports::payroll::execution
