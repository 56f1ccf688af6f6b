/*
 * Gathers the plan and report values of the subordinates for one date into a print job of two
 * tables and one band. readLabourRows passes the rows of each subordinate to a callback, which
 * flattens them into one vector; a sort by row code then brings the same figure of the different
 * organisations together. The job is assembled only after the reading is over, so an exception on
 * the way leaves nothing half built.
 */
#include "reports/branch/prints/labour_list.h"

#include <algorithm>

#include "framework/annex/date_words.h"
#include "reports/branch/labour_source.h"
#include "reports/branch/report_dates.h"

namespace pelt::reports::branch {

std::optional<print::PrintJob> labourListJob(const std::vector<LabourSubordinate>& subordinates,
                                             text::Date date, const std::filesystem::path& ownFile) {
    if (subordinates.empty()) return std::nullopt;
    struct Line {
        int nstr;
        std::string row;
        std::string org;
        db::Decimal plan, fakt;
    };
    std::vector<Line> lines;
    readLabourRows({subordinates.rbegin(), subordinates.rend()}, rowsOfDate(date), ownFile,
                   [&](const LabourSubordinate& sub, std::vector<LabourSourceRow> rows) {
                       // Rows of code 0 are left out. The organisation's name is copied into the
                       // line, because the sort separates a row from its subordinate.
                       for (const auto& row : rows)
                           if (row.nstr != 0)
                               lines.push_back({row.nstr, row.cname, sub.org.name, row.plan, row.fakt});
                   });
    // The sort has to be stable so that the organisations keep their reading order within a code:
    // B10, B20, A10, A20 becomes B10, A10, B20, A20.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.nstr < b.nstr; });

    using lotrix::MemoryType;
    print::PrintTable list{.name = "list",
                           .fields = {{"nstr", MemoryType::Integer},
                                      {"cnamestr", MemoryType::Text},
                                      {"cname", MemoryType::Text},
                                      {"sum_plan", MemoryType::Number},
                                      {"sum_fakt", MemoryType::Number},
                                      {"a_p", MemoryType::Integer}}};
    // The values follow the field order of `list`; a_p is filled with 0 and has no column in the
    // band.
    for (const auto& line : lines)
        list.rows.push_back({static_cast<std::int32_t>(line.nstr), line.row, line.org, line.plan.rescaled(2),
                             line.fakt.rescaled(2), std::int32_t{0}});
    print::PrintTable values{
        .name = "val",
        .fields = {{"_date", MemoryType::Text}, {"_next", MemoryType::Text}},
        .rows = {{text::toDayMonthYear(date), text::toDayMonthYear(framework::annex::nextDay(date))}}};
    return print::PrintJob{
        .layout = "a_work_zvit",
        .tables = {std::move(list), std::move(values)},
        .bands = {
            {.source = "list",
             .columns =
                 {{.name = "nstr", .caption = "Код рядка", .align = print::Align::Center},
                  {.name = "cnamestr", .caption = "Найменування показника", .width = 50},
                  {.name = "cname", .caption = "Організація", .width = 50},
                  {.name = "sum_plan", .caption = "План", .format = "%14.2f", .align = print::Align::Right},
                  {.name = "sum_fakt", .caption = "Звіт", .format = "%14.2f", .align = print::Align::Right}},
             .crossMarks = false}}};
}

}  // namespace pelt::reports::branch
