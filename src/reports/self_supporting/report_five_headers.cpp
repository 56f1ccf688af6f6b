/*
 * Manages the g_vuz rows that tie the thirteen part tables of one report together. The key read
 * from a header's pkey is the value that part rows carry in g_vuz, so finding and deleting both go
 * through byKey, with only the field name differing. Creation validates its input in a fixed order
 * and stops at the first failure, while deletion asks first and then marks everything under one
 * transaction.
 */
#include "reports/self_supporting/report_five_headers.h"

#include <algorithm>

#include "framework/report/cells.h"
#include "framework/report/report_condition.h"
#include "platform/db/transaction.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {
namespace {

namespace report = framework::report;

void inform(const char* text) { shell::messages().show(shell::MessageIcon::Information, "Сообщение", text); }

// A stored date that cannot be parsed becomes a default Date instead of dropping the row, so the
// header can still be listed and deleted.
ReportFiveHeader headerOf(const db::Record& row) {
    return {.key = std::string(text::trimBlanks(row["pkey"].text())),
            .ddate = text::parseStorageDate(row["ddate"].date()).value_or(text::Date{}),
            .kpk = report::wholeOf(row["kpk"])};
}

db::Query byKey(const db::TableDecl& decl, std::string_view field, std::string_view key) {
    report::ReportCondition condition;
    condition.add(std::string(field), std::string(key));
    return condition.toQuery(decl);
}

}  // namespace

const std::vector<std::string>& reportFivePartTables() {
    static const std::vector<std::string> tables = {"g_1",  "g_2",  "g3_1", "g3_2", "g3_3", "g3_4", "g3_5",
                                                    "g4_1", "g4_2", "g4_3", "g4_4", "g4_5", "g5"};
    return tables;
}

std::vector<ReportFiveHeader> listHeaders(const db::Table& headers) {
    std::vector<ReportFiveHeader> out;
    for (const db::Record& row : headers.fetch()) out.push_back(headerOf(row));
    // Descending order comes from comparing b with a, year first: 01/01/2024 is placed before
    // 31/12/2023. Headers of the same date keep their stored order.
    std::ranges::stable_sort(out, [](const ReportFiveHeader& a, const ReportFiveHeader& b) {
        return std::tie(b.ddate.year, b.ddate.month, b.ddate.day) <
               std::tie(a.ddate.year, a.ddate.month, a.ddate.day);
    });
    return out;
}

std::string headerText(const ReportFiveHeader& header) {
    return text::toDayMonthYear(header.ddate) + " " + std::to_string(header.kpk);
}

std::optional<ReportFiveHeader> findHeader(const db::Table& headers, std::string_view key) {
    const std::vector<db::Record> rows = headers.fetch(byKey(headers.decl(), "pkey", key));
    if (rows.empty()) return std::nullopt;
    return headerOf(rows.front());
}

std::optional<ReportFiveHeader> createHeader(db::Table& headers, std::string_view dateBox,
                                             std::optional<std::int64_t> kpk) {
    // Tested apart from parsing so that an untouched box, even one holding only separators, asks
    // for a date, while "31/02/2024" has digits, fails to parse and is reported as wrong.
    if (std::ranges::none_of(dateBox, [](char c) { return c >= '0' && c <= '9'; })) {
        inform("Введите пожалуйста дату!");
        return std::nullopt;
    }
    const std::optional<text::Date> date = text::parseDayMonthYear(dateBox);
    if (!date) {
        inform("Невірна дата!");
        return std::nullopt;
    }
    if (!kpk) {
        inform("Оберіть КПК!");
        return std::nullopt;
    }
    // The insert names no pkey, so the row is read back to return the header with the key it has
    // in the table.
    const std::int64_t recno =
        headers.insert(db::FieldValues{{"ddate", db::DateText{text::toStorageText(*date)}}, {"kpk", *kpk}});
    return headerOf(*headers.get(recno));
}

bool deleteHeader(db::Container& reports, std::string_view key) {
    if (!shell::messages().ask("Удаление отчета!", "Вы действительно хотите удалить отчет?")) return false;
    db::Table headers = db::Table::stored(reports, "g_vuz");
    // Done before the transaction opens, so an unknown key touches no part table.
    if (key.empty() || !findHeader(headers, key)) return false;
    db::Transaction tx(reports);
    headers.markDeleted(byKey(headers.decl(), "pkey", key));
    for (const std::string& name : reportFivePartTables()) {
        // A database may lack some part tables; the others are still marked.
        if (!reports.hasTable(name)) continue;
        db::Table part = db::Table::stored(reports, name);
        part.markDeleted(byKey(part.decl(), "g_vuz", key));
    }
    tx.commit();
    return true;
}

}  // namespace pelt::reports::self_supporting
