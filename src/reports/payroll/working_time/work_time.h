#pragma once
// The working-time use reports of the organisation: the list by date and group, creating, deleting, the
// totals of Section I and the one-record copy the print layout work_time reads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/print/print_job.h"
#include "framework/record_set/record_set.h"
#include "platform/db/table.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::working_time {

inline constexpr const char* kWorkTimeLayout = "work_time";

struct WorkTimeLine {
    std::string key;
    std::string text;  // "31/03/2010 гр. 0"
};

// The unmarked reports, newest date first.
std::vector<WorkTimeLine> reportList(const framework::record_set::RecordSet& set);
// A report of the date and group with every cell 0; no check for one of the same date and group.
std::int64_t createReport(db::Table& table, text::Date date, std::int64_t group);
// Marks the report of the key; gives the last remaining report in the order they were added, if any.
std::optional<std::int64_t> deleteReport(framework::record_set::RecordSet& set, std::string_view key);

// The sum button: row 3040 the sum of column 1 of rows 3050 to 3150, then row 3010 that plus row 3020.
void sectionOneTotals(db::Record& record);
// Row 3040 as the sum button computes it from the record's cells.
db::Decimal notWorked(const db::Record& record);

// The window set: the list "Отчет", "Первая часть отчета" (Section I) and "Вторая часть отчета"
// (Section II), the sum button's totals and the layout work_time.
const framework::record_set::RecordSetDecl& workTimeDecl();

// The organisation's values the print reads beside the record.
struct WorkTimePrintValues {
    std::int64_t kopfg = 0, kodu = 0;  // the two code boxes of Section I, for this print only
    std::string kved, edrpou, firmName, kfv, firmAdres;
};

// "березень 2010 року"; "1 квітня 2010 року", empty for the empty date.
std::string monthi(text::Date date);
std::string monthi1(text::Date date);

// tmp1: every field of the record, then KOPFG, KODU, KVEDKOD, FirmOKPO, OKPO, firmName, kfv, FirmAdres,
// Monthi and Monthi1.
print::PrintTable workTimePrintCopy(const db::Table& table, const db::Record& record,
                                    const WorkTimePrintValues& values);

}  // namespace pelt::reports::payroll::working_time
