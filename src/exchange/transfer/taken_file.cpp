/*
 * Checks transfer files before anything reaches the database, then writes the reports that passed.
 * checkReports runs the files of a report through readTransferFile, which filters the rows and,
 * given a declaration, lets unfitValue test the values against it. A refusal is carried as text
 * rather than thrown, and an empty text means passed. writeChecked then takes the results in the
 * same order, writes the accepted reports in one transaction and returns the refusals of the
 * others.
 */
#include "exchange/transfer/taken_file.h"

#include <algorithm>

#include <fmt/format.h>

#include "exchange/transfer/taken_slice.h"
#include "exchange/transfer/transfer_send.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/dbf/value_encoding.h"
#include "platform/dbf/value_error.h"
#include "platform/text/trim.h"

namespace pelt::exchange::transfer {

std::string unfitValue(const std::filesystem::path& file, const dbf::Table& table,
                       const db::TableDecl& decl) {
    const dbf::FieldMatch match(table.fields, decl);
    // Indexed alongside decl.fields, so both must keep the same order.
    const std::vector<dbf::Field> declared = dbf::freeFieldsOf(decl);
    std::string bytes;
    for (const dbf::Row& row : table.rows)
        for (std::size_t i = 0; i < decl.fields.size(); ++i) {
            const auto source = match.sourceOf(i);
            const db::FieldDecl& field = decl.fields[i];
            if (!source || field.type == db::FieldType::Memo) continue;
            try {
                const db::Value value = dbf::fromFreeValue(row.values[*source]);
                if (value.isEmpty()) continue;
                // Scratch space for a trial encoding whose result is dropped; only an exception
                // matters. It has at least 8 bytes: width 3 gives 8, width 20 gives 20.
                bytes.assign(static_cast<std::size_t>(std::max(declared[i].width, 8)), ' ');
                dbf::encodeValue(declared[i], dbf::toFreeValue(field, value), text::CodePage::Cp1251,
                                 bytes.data());
            } catch (const std::exception& error) {
                return fmt::format("Файл \"{}\", рядок {}, поле {}: {}", file.filename().string(), row.number,
                                   field.name, error.what());
            }
        }
    return {};
}

CheckedFile readTransferFile(const FileCheck& check, std::string_view caption) {
    CheckedFile out;
    if (!std::filesystem::is_regular_file(check.path)) {
        out.refusal = fmt::format("На диску немає файлу \"{}\"", caption);
        return out;
    }
    try {
        out.rows = dbf::readFreeTable(check.path);
    } catch (const dbf::DbfError& error) {
        out.refusal = fmt::format("Файл \"{}\" пошкоджено: {}", caption, error.what());
        return out;
    }
    auto& rows = out.rows.rows;
    std::erase_if(rows, [](const dbf::Row& row) { return row.deleted; });
    if (rows.empty()) {
        out.refusal = check.noRows;
        return out;
    }
    // Also covers the later lookups: a check with okpo or date set has to list okpo or datvz among
    // its fields, since those positions are dereferenced untested.
    for (const auto field : check.fields)
        if (!dbf::fieldPosition(out.rows.fields, field)) {
            out.refusal = fmt::format("Файл \"{}\" не є файлом передачі: немає поля {}", caption, field);
            return out;
        }
    if (check.okpo) {
        const auto okpo = dbf::fieldPosition(out.rows.fields, "okpo");
        const std::string_view wanted = text::trimBlanks(*check.okpo);
        // Runs before the date filter, so one row with another code refuses the file even if its
        // date would have dropped it.
        if (std::ranges::any_of(rows,
                                [&](const dbf::Row& row) { return textOf(row.values[*okpo]) != wanted; })) {
            out.refusal = fmt::format("Коди ОКПО для файлу \"{}\" не співпадають!", caption);
            return out;
        }
    }
    if (check.date) {
        const auto datvz = dbf::fieldPosition(out.rows.fields, "datvz");
        // Rows whose datvz holds no date go too. This can empty the table, hence the second
        // emptiness test.
        std::erase_if(rows, [&](const dbf::Row& row) {
            const db::Value value = dbf::fromFreeValue(row.values[*datvz]);
            const auto* date = std::get_if<db::DateText>(&value.variant());
            return !date || date->text != *check.date;
        });
    }
    if (rows.empty()) {
        out.refusal = check.noRows;
        return out;
    }
    // Comes last so that only the kept rows are tested: of 10 rows with 2 deleted and 5 of another
    // date, 3 are.
    if (check.decl) out.refusal = unfitValue(check.path, out.rows, *check.decl);
    return out;
}

std::vector<CheckedReport> checkReports(const std::vector<ReportFiles>& reports) {
    std::vector<CheckedReport> out;
    for (const ReportFiles& report : reports) {
        CheckedReport checked;
        // A report of several files is refused before any of them is read when one is missing.
        for (const FileCheck& file : report.files)
            if (!std::filesystem::is_regular_file(file.path))
                checked.refusal = fmt::format("На диску немає файлу \"{}\"", report.caption);
        // Stops at the first refusal; files accepted before it are cleared afterwards, so a
        // refused report holds no tables.
        for (std::size_t i = 0; i < report.files.size() && checked.refusal.empty(); ++i) {
            CheckedFile file = readTransferFile(report.files[i], report.caption);
            if (file.refusal.empty())
                checked.files.push_back(std::move(file.rows));
            else
                checked.refusal = std::move(file.refusal);
        }
        if (!checked.refusal.empty()) checked.files.clear();
        out.push_back(std::move(checked));
    }
    return out;
}

std::vector<std::string> writeChecked(db::Container& db, std::vector<CheckedReport>& checked,
                                      const std::function<void(std::size_t, std::vector<dbf::Table>&)>& write,
                                      std::string_view failure) {
    std::vector<std::string> refusals;
    try {
        db::Transaction transaction(db);
        // `write` gets the position in the full list: with the middle one of three reports refused
        // it is called for 0 and 2, and one refusal comes back.
        for (std::size_t i = 0; i < checked.size(); ++i)
            if (checked[i].refusal.empty())
                write(i, checked[i].files);
            else
                refusals.push_back(checked[i].refusal);
        // An exception from `write` skips the commit, so the accepted reports are stored together
        // or not at all. Only a DbError is turned into a TransferError; others pass unchanged.
        transaction.commit();
    } catch (const db::DbError& error) {
        throw TransferError(fmt::format("{}: {}", failure, error.what()));
    }
    return refusals;
}

}  // namespace pelt::exchange::transfer
