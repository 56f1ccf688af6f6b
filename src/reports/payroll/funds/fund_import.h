#pragma once
// The shape every fund import shares: read the accounting product's tables, compute the cells, write them
// into the report record in one transaction, then store the settings of the window in vuz.ini.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/imports/payroll_tables.h"
#include "framework/params/ini_section.h"
#include "framework/record_set/record_set_decl.h"
#include "platform/db/table.h"

namespace pelt::reports::payroll::funds {

struct FundImportResult {
    // Set when the import stopped: the record, the other tables and vuz.ini are as they were.
    std::optional<framework::imports::ImportStop> stop;
    // False when the cells were written but vuz.ini could not be (framework::params::kIniWriteFailed).
    bool settingsStored = true;
    // What the import wrote in part only, told when it ends.
    std::string notice = {};
};

// The cells an import writes, computed from the tables and the record as it stands; a further table of
// the report database may be written through `more`, inside the same transaction.
using ComputeCells =
    std::function<db::FieldValues(const framework::imports::PayrollTables& tables, const db::Record& record)>;
using MoreWrites = std::function<void()>;

struct FundImport {
    std::vector<std::string_view> aliases;  // the tables, in the order they are checked
    ComputeCells compute;
    MoreWrites more = {};
};

FundImportResult runFundImport(db::Table& table, std::int64_t recno, const FundImport& import,
                               const framework::params::IniSectionDecl& settings,
                               const std::vector<std::string>& values, const std::filesystem::path& vuzIni);

// What the settings window shows of the result: a stop keeps it open, a failed vuz.ini write is told.
framework::record_set::ImportReply replyOf(const FundImportResult& result);

// A stop for a settings box whose list cannot be read.
framework::imports::ImportStop listStop(const std::exception& e);

// The caption a box's messages name it by: its label, or its entry when it has none.
std::string boxName(const framework::params::IniBox& box);

}  // namespace pelt::reports::payroll::funds
