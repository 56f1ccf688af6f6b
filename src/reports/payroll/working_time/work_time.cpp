/*
 * Provides the report's operations without any window: listing, creating and deleting reports,
 * computing the totals and building the print copy. The totals change only the record passed in,
 * so storing them is left to the caller. The print copy starts from the generic one and appends
 * the organisation's values and the month texts, keeping field list and row in step.
 */
#include "reports/payroll/working_time/work_time.h"

#include <algorithm>
#include <span>

#include "framework/text/month_name.h"
#include "platform/db/transaction.h"
#include "reports/payroll/working_time/work_time_tables.h"

namespace pelt::reports::payroll::working_time {
namespace {

constexpr int kNotWorkedRows[] = {3050, 3060, 3070, 3080, 3090, 3100, 3120, 3130, 3140, 3150};

// Appends a field and its value together: position n of `fields` describes position n of
// `rows[0]`. The table must already have its one row.
void addText(print::PrintTable& t, const char* name, std::string value) {
    t.fields.push_back({name, lotrix::MemoryType::Text});
    t.rows[0].emplace_back(std::move(value));
}

void addNumber(print::PrintTable& t, const char* name, std::int64_t value) {
    t.fields.push_back({name, lotrix::MemoryType::Number});
    t.rows[0].emplace_back(db::Decimal(value));
}

}  // namespace

std::vector<WorkTimeLine> reportList(const framework::record_set::RecordSet& set) {
    std::vector<WorkTimeLine> lines;
    for (const auto& line : set.list()) {
        // Dereferenced without a test: each key comes from the set's own list.
        const db::Record r = set.record(*set.find(line.key));
        lines.push_back({line.key, line.date + " гр. " + r["gr"].decimal().toString(0)});
    }
    return lines;
}

// Only the date and group are passed; the other cells take the table's defaults.
std::int64_t createReport(db::Table& table, text::Date date, std::int64_t group) {
    return table.insert({{"ddate", db::DateText{text::toStorageText(date)}}, {"gr", group}});
}

std::optional<std::int64_t> deleteReport(framework::record_set::RecordSet& set, std::string_view key) {
    set.remove(key);
    // Fetched after the removal, so the answer comes from the rows left.
    const auto rest = set.table().fetch({.fields = {"pkey"}});
    if (rest.empty()) return std::nullopt;
    return rest.back().recno();
}

db::Decimal notWorked(const db::Record& record) {
    db::Decimal sum(0);
    for (int row : kNotWorkedRows) sum += record[cellField(row, 1)].decimal();
    return sum;
}

// Changes the record in memory only. With 3020 = 160, 3050 = 40, 3060 = 16 and the other rows 0,
// row 3040 becomes 56 and row 3010 becomes 216.
void sectionOneTotals(db::Record& record) {
    const db::Decimal total = notWorked(record);
    record[cellField(3040, 1)] = total;
    record[cellField(3010, 1)] = total + record[cellField(3020, 1)].decimal();
}

std::string monthi(text::Date date) {
    if (date.isEmpty()) return {};
    return framework::text::ukrmonth(date, 1) + " " + std::to_string(date.year) + " року";
}

std::string monthi1(text::Date date) {
    if (date.isEmpty()) return {};
    return std::to_string(date.day) + " " + framework::text::ukrmonth(date, 2) + " " +
           std::to_string(date.year) + " року";
}

print::PrintTable workTimePrintCopy(const db::Table& table, const db::Record& record,
                                    const WorkTimePrintValues& values) {
    print::PrintTable copy = framework::record_set::printCopy(table, record);
    // The record set's copy ends in its quarter words; this report names its month.
    copy.fields.pop_back();
    // Dropped from the row as well as the field list, or each later value would stand under the
    // wrong name.
    copy.rows[0].pop_back();
    addNumber(copy, "KOPFG", values.kopfg);
    addNumber(copy, "KODU", values.kodu);
    addText(copy, "KVEDKOD", values.kved);
    addText(copy, "FirmOKPO", values.edrpou);
    addText(copy, "OKPO", values.edrpou);
    addText(copy, "firmName", values.firmName);
    addText(copy, "kfv", values.kfv);
    addText(copy, "FirmAdres", values.firmAdres);
    // A missing or unreadable date becomes the empty date, which prints as empty text.
    const auto date = [&](const char* field) {
        return text::parseStorageDate(record[field].date()).value_or(text::Date{});
    };
    addText(copy, "Monthi", monthi(date("ddate")));
    addText(copy, "Monthi1", monthi1(date("ddate2")));
    return copy;
}

}  // namespace pelt::reports::payroll::working_time
