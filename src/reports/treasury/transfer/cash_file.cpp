/*
 * Exports the cash expenditure of several subordinates' reports into one dBase file. cashFilePath
 * turns the typed text into a path, and writeCashFile then builds one row condition, one record
 * declaration and one writer for the whole file. The declaration's callbacks hold references to a
 * local subordinate code and to the layout's row list. The loop therefore changes that code before
 * it sums and appends each report, and both referenced objects must outlive the declaration.
 */
#include "reports/treasury/transfer/cash_file.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "framework/report/cells.h"
#include "framework/report/org_settings_rows.h"
#include "framework/transfer/transfer_writer.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "reports/treasury/transfer/transfer_layout.h"

namespace pelt::reports::treasury::transfer {

namespace {

using framework::report::ReportCondition;
using framework::report::wholeOf;

std::string trimmed(std::string_view s) { return std::string(text::trimBlanks(s)); }

// Takes its own copy, so the caller's path keeps the case it was typed in. The unsigned char
// parameter matters because std::toupper is undefined for negative char values, which letters
// outside ASCII can have.
std::string upper(std::string s) {
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A text field keeps the first characters of a longer value, as a fixed-width field does; the file's
// code page gives one byte a character.
std::string cut(std::string_view s, std::size_t width) { return std::string(text::firstChars(s, width)); }

// The cash expenditure per KPK and KEKV of one subordinate, whose code `okpo` points at.
framework::transfer::TransferDecl cashFile(const std::string& okpo,
                                           const framework::report::ReportIdentity& id,
                                           const TransferLayout& layout) {
    return {
        .groupKey = {"kpk", "kekv"},
        .keyFields = {{"OKPO", dbf::FieldType::Character, 8, 0},
                      {"KVK", dbf::FieldType::Character, 6, 0},
                      {"GOD", dbf::FieldType::Character, 4, 0},
                      {"MES", dbf::FieldType::Character, 2, 0},
                      {"KEKV", dbf::FieldType::Character, 4, 0}},
        .keyValues =
            [&okpo, year = std::to_string(id.ddate.year),
             month = std::to_string(id.ddate.month)](const framework::transfer::GroupKey& key) {
                // The values stand in the order of keyFields. A KPK of 1234567 goes out as
                // "123456", and September as "9" without a leading zero.
                return std::vector<dbf::Value>{cut(okpo, 8), cut(std::to_string(key[0]), 6), year, month,
                                               cut(std::to_string(key[1]), 4)};
            },
        .amounts = {{"SUM", layout.cashColumn}},
        .admit = [&rows = layout.rows](const db::Record& r) { return is_nstr_k(rows, wholeOf(r["nstr"])); },
        .skipZeroFirst = true};
}

}  // namespace

bool exportsCashFile(const db::Table& settings, std::string_view org) {
    return framework::report::orgSettingIsOne(settings, org, "EXP_KAS");
}

std::optional<std::filesystem::path> cashFilePath(std::string_view typed) {
    std::string path = trimmed(typed);
    if (path.empty() || upper(path).find(".DBF") == std::string::npos) return std::nullopt;
    // Only Windows reads "\" as a separator, while "/" works on every platform: C:\KAZNA\KAS.DBF
    // becomes C:/KAZNA/KAS.DBF.
    std::ranges::replace(path, '\\', '/');
    return std::filesystem::path(path);
}

bool writeCashFile(const std::filesystem::path& file, std::span<const CashSource> subordinates,
                   const framework::report::ReportIdentity& id, const TransferLayout& layout,
                   std::optional<std::chrono::year_month_day> stamp) {
    // A bare name such as KAS.DBF has no parent path, so no folder is asked for.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    // Returning before the writer exists leaves an earlier file of the same name untouched.
    if (subordinates.empty()) return false;

    ReportCondition condition;
    condition.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("p_adi_tp", id.naditp);
    if (id.nkpk != -1) condition.add("kpk", id.nkpk);

    std::string okpo;
    const framework::transfer::TransferDecl decl = cashFile(okpo, id, layout);
    framework::transfer::TransferWriter writer(file, decl, stamp);
    for (auto it = subordinates.rbegin(); it != subordinates.rend(); ++it) {
        // Must be set before the sums and the append, because the key callback reads this variable
        // at the moment it is called. Each subordinate is summed on its own, so the same KPK and
        // KEKV in two reports are not added together.
        okpo = it->okpo;
        writer.append(framework::transfer::sumGroups(*it->report, condition, decl, id));
    }
    writer.finish();
    return true;
}

std::string cashFileDoneMessage(std::string_view typed) {
    return "Експорт вдало завершен. Файл " + std::string(typed) + " !";
}

}  // namespace pelt::reports::treasury::transfer
