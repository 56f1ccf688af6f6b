/*
 * Builds the print job of an open Form 1-m and passes it to the renderer. Report rows are joined
 * with their book entry and group into lines of tmp, the lines are put in book order, and the
 * one-row table val carries the printed date in words and numbers. A band over tmp describes the
 * four columns of the printed table. The requisites are passed in, so the job can be built without
 * reading settings.
 */
#include "reports/self_supporting/small_balance_print.h"

#include <algorithm>

#include "framework/print/heading_words.h"
#include "framework/print/requisites.h"
#include "reports/self_supporting/small_balance_report.h"
#include "reports/self_supporting/statement_print.h"

namespace pelt::reports::self_supporting {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

// Rescaling to no decimals comes before the mantissa is read; 32.00 held with two decimals would
// otherwise give 3200.
std::int32_t int32(const db::Value& v) {
    return static_cast<std::int32_t>(v.decimal().rescaled(0).mantissa());
}

}  // namespace

print::PrintJob smallBalancePrintJob(const SmallBalanceReport& report, print::PrintRequisites requisites) {
    const SmallBalanceForm& f = report.form();
    const text::Date d = printedDate(form2(), f.identity().ddate);
    // The values of each line below are matched to these columns by position, so their order and
    // types must follow this list.
    print::PrintTable tmp{"tmp",
                          {{"a_p", MemoryType::Integer},
                           {"ctype", MemoryType::Text},
                           {"is_sum", MemoryType::Logical},
                           {"nstr", MemoryType::Integer},
                           {"p_bal_type", MemoryType::Text},
                           {"cname", MemoryType::Text},
                           {"is_group", MemoryType::Logical},
                           {"beg", MemoryType::Number},
                           {"end", MemoryType::Number},
                           {"MyDate", MemoryType::Date},
                           {"gr", MemoryType::Integer}},
                          {}};
    std::vector<std::pair<std::int64_t, std::vector<MemoryValue>>> lines;
    for (const db::Record& row : f.rows()) {
        const std::optional<db::Record> entry = f.entryOf(row["p_bal_spr"].text());
        // A row lacking its entry or its group is skipped, as the columns need both; when the form
        // has no group table at all, tmp stays empty.
        if (!entry) continue;
        const std::optional<db::Record> group = f.groupOf((*entry)["p_bal_type"].text());
        if (!group) continue;
        lines.push_back(
            {(*entry)["nstr"].decimal().rescaled(0).mantissa(),
             {int32((*group)["a_p"]), std::string((*group)["ctype"].text()), row["is_sum"].logical(),
              int32((*entry)["nstr"]), std::string((*entry)["p_bal_type"].text()),
              std::string((*entry)["cname"].text()), (*entry)["is_group"].logical(), row["beg"].decimal(),
              row["end"].decimal(), print::calendarDate(d), std::int32_t{0}}});
    }
    // rows() comes in nord order, but nord is the row's own copy of the code, so the lines are
    // sorted again by the entry's nstr; lines with equal codes keep their nord order.
    std::ranges::stable_sort(lines, {}, &decltype(lines)::value_type::first);
    for (auto& line : lines) tmp.rows.push_back(std::move(line.second));
    // For a report of 31 December 2010 the printed date is 1 January 2011, giving MyDay "1", m and
    // MyMonthN 1 and MyYear "2011", whereas MyQuarter takes its words from month 12 of the report
    // date itself.
    print::PrintTable val{"val",
                          {{"MyDay", MemoryType::Text},
                           {"MyMonth", MemoryType::Text},
                           {"m", MemoryType::Integer},
                           {"MyMonthN", MemoryType::Integer},
                           {"MyYear", MemoryType::Text},
                           {"MyQuarter", MemoryType::Text}},
                          {{std::to_string(d.day), print::genitiveMonth(d.month), d.month, d.month,
                            std::to_string(d.year), periodWords(f.identity().ddate.month)}}};
    // The band refers to the fields of tmp by name, with is_group choosing the bold lines, so a
    // field renamed there has to be renamed here too.
    print::TableBand band{.source = "tmp", .columns = {}, .boldField = "is_group"};
    band.columns = {{.name = "cname",
                     .caption = "Наименование",
                     .number = "1",
                     .width = 80,
                     .format = "",
                     .align = print::Align::Left},
                    {.name = "nstr",
                     .caption = "Код рядка",
                     .number = "2",
                     .width = 0,
                     .format = "%d",
                     .align = print::Align::Left},
                    {.name = "beg",
                     .caption = "За звітний період",
                     .number = "3",
                     .width = 0,
                     .format = "%.2f",
                     .align = print::Align::Right},
                    {.name = "end",
                     .caption = "За аналогічний період попереднього року",
                     .number = "4",
                     .width = 0,
                     .format = "%.2f",
                     .align = print::Align::Right}};
    return {"m_1", {std::move(tmp), std::move(val)}, {std::move(band)}, std::move(requisites)};
}

print::PrintResult renderSmallBalancePrint(SmallBalanceReport& report,
                                           const std::filesystem::path& repFolder) {
    const auto& host = report.host();
    return print::renderPrint(
        smallBalancePrintJob(report, print::requisitesFromSettings(
                                         [&host](std::string_view key) { return host.currentSetting(key); },
                                         print::reportPeriod(report.form().identity().ddate, 1))),
        repFolder);
}

}  // namespace pelt::reports::self_supporting
