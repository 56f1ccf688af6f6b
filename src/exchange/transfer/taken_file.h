#pragma once
// The read and check every take of transfer tables makes before it writes anything: each chosen report's
// files present, readable, holding rows (of the date, when one is given), the fields the take needs, one
// organisation code in every row, and every value fitting the field the receiving table declares for it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/table_decl.h"
#include "platform/dbf/row.h"

namespace pelt::exchange::transfer {

struct FileCheck {
    std::filesystem::path path;
    std::string noRows;                         // the refusal of a file without rows to take
    std::vector<std::string_view> fields = {};  // fields the file must carry
    std::optional<std::string> okpo = {};       // the code every row must carry
    std::optional<std::string> date = {};       // storage text: only the rows of this datvz are taken
    std::optional<db::TableDecl> decl = {};     // each value must fit its field here
};

struct ReportFiles {
    std::string_view caption;  // take caption in the messages
    std::vector<FileCheck> files;
};

// The live rows of a file that passed (of the date, when one is given), or why it was refused.
struct CheckedFile {
    dbf::Table rows;
    std::string refusal;
};

CheckedFile readTransferFile(const FileCheck& check, std::string_view caption);

// Every report's files checked, a report refused as a whole: its refusal, or its files' rows in order.
struct CheckedReport {
    std::vector<dbf::Table> files;
    std::string refusal;
};
std::vector<CheckedReport> checkReports(const std::vector<ReportFiles>& reports);

// The refusals of `checked` in order; the reports that passed are written by `write` in one transaction
// of `db`, nothing written when any write fails (TransferError starting with `failure`).
std::vector<std::string> writeChecked(
    db::Container& db, std::vector<CheckedReport>& checked,
    const std::function<void(std::size_t report, std::vector<dbf::Table>&)>& write, std::string_view failure);

// Why a value of the live rows of `table` does not fit the field `decl` declares for it, naming the file,
// the row and the field; empty when every value fits.
std::string unfitValue(const std::filesystem::path& file, const dbf::Table& table, const db::TableDecl& decl);

}  // namespace pelt::exchange::transfer
