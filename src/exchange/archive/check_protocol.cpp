/*
 * Runs the consistency rules and keeps their result as a text file. checkReports gives an error
 * list, writeProtocol puts it under a heading, and readProtocol turns such a file back into lines.
 * The heading links writing and reading: reportsErrors decides by the first line alone, so a
 * changed kErrorsFound would no longer match protocols already on disk.
 */
#include "exchange/archive/check_protocol.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "exchange/archive/graft.h"
#include "framework/report/all_kpk_rows.h"
#include "framework/rules/rule_tables.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/codepage.h"

namespace pelt::exchange::archive {

namespace stdfs = std::filesystem;

std::string protocolDayText(text::Date today) {
    return fmt::format("{:02}_{:02}_{:04}", today.day, today.month, today.year);
}

void writeProtocol(const stdfs::path& file, const std::string& errorList) {
    std::string body;
    if (errorList.empty()) {
        body = std::string(kNoErrors) + "\r\n";
    } else {
        body = std::string(kErrorsFound) + "\r\n\r\n";
        std::size_t from = 0;
        // An entry may end in CR or CR LF, and the last may lack an ending. With A CR B CR the
        // first pass takes A and goes on from 2, the second takes B and stops at 4, the length, so
        // no empty line is added.
        while (from < errorList.size()) {
            auto end = errorList.find('\r', from);
            if (end == std::string::npos) end = errorList.size();
            body += errorList.substr(from, end - from) + "\r\n";
            from = end + 1;
            if (from < errorList.size() && errorList[from] == '\n') ++from;
        }
    }
    stdfs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = text::toCp1251(body);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw ArchiveRefusal(fmt::format("Не вдалося записати протокол {}", file.string()));
}

std::vector<std::string> readProtocol(const stdfs::path& file) {
    // A file that cannot be opened reads as empty text, so the result has no lines and
    // reportsErrors gives false.
    std::ifstream in(file, std::ios::binary);
    const std::string text = text::fromCp1251(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        auto end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

bool reportsErrors(const stdfs::path& file) {
    const auto lines = readProtocol(file);
    return !lines.empty() && lines.front().starts_with(kErrorsFound);
}

std::vector<stdfs::path> protocolsIn(const stdfs::path& errorsFolder) {
    std::vector<stdfs::path> files;
    std::error_code error;
    if (!stdfs::is_directory(errorsFolder, error)) return files;
    for (const auto& entry : stdfs::recursive_directory_iterator(errorsFolder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string checkReports(const stdfs::path& reportDb, const CheckSetup& setup) {
    // December is checked with the yearly period, the other months with the quarterly one: month
    // 12 gives kYearPeriod, month 9 gives kQuarterPeriod.
    const bool year = setup.workingDate.month == 12;
    const int isPer = year ? framework::rules::kYearPeriod : framework::rules::kQuarterPeriod;
    db::Container reports(reportDb);
    std::unique_ptr<db::Container> ruleOwner;
    db::Container* rulesDb = &reports;
    // Both paths are resolved first, so two spellings of one file count as the same and the
    // container already open serves for the rules too.
    if (stdfs::weakly_canonical(setup.rulesDb) != stdfs::weakly_canonical(reportDb)) {
        ruleOwner = std::make_unique<db::Container>(setup.rulesDb, db::OpenMode::ReadOnly);
        rulesDb = ruleOwner.get();
    }
    const std::string ruleTable(framework::rules::ruleTableName(isPer));
    // A missing rule table gives the same empty text as a run without errors.
    if (!rulesDb->hasTable(ruleTable)) return {};
    const auto rules = db::Table::stored(*rulesDb, ruleTable);
    std::string errors;
    // Declared after reports, so it is destroyed, and rolls back, while the database is still
    // open, also when the scan throws.
    db::Transaction rollback(reports);  // never committed: the all-KPK rows go again
    framework::report::del_kpk_1(reports);
    framework::report::do_kpk_1(reports, setup.budget.gOrMBud);
    framework::rules::DoScanErr(errors, rules, reports,
                                {.date = setup.workingDate, .kpk = -1, .adiTp = 1, .isPer = isPer},
                                setup.budget);
    return errors;
}

}  // namespace pelt::exchange::archive
