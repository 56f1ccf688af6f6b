/*
 * Declares an annex with one amount column per fund and splits its single form print into a sheet
 * for each fund. The split works on copies of the finished print job: it adds the fund's amount
 * under a common name, so one layout can serve all sheets, then cuts the other amount columns from
 * the bands. The order of the fund list ties everything together, as it gives the column headers,
 * the sheet order and the fund names.
 */
#include "reports/annexes/kpk/fund_estimate_annex.h"

#include <array>
#include <optional>
#include <string>

#include "framework/annex/date_words.h"

namespace pelt::reports::annexes::kpk {

using namespace framework::annex;
using lotrix::MemoryType;
using lotrix::MemoryValue;

namespace {

// Position k - 1 belongs to amount column ck: the second name goes with c2. Reordering the list
// would put amounts under the wrong fund.
constexpr std::array<const char*, 4> kFunds = {
    "Пенсійний фонд України", "Фонд соціального страхування з тимчасової втрати працездатності",
    "Фонд загальнообов'язкового державного соціального страхування України на випадок безробіття",
    "Фонд соціального страхування від нещасних випадків на виробництві та професійних захворювань України"};

// Gives a position rather than a reference, so it stays valid when fields are appended later.
// Nothing is returned when the table lacks the field, and the caller then skips that step.
std::optional<std::size_t> fieldAt(const print::PrintTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].name == name) return i;
    return std::nullopt;
}

// The sheet of fund `k` (1 to 4).
print::PrintJob sheet(print::PrintJob job, std::size_t k, const std::string& month, std::int64_t mk) {
    // The job is received by value, so the caller's form print is unchanged and can serve the next
    // fund.
    const std::string column = "c" + std::to_string(k);
    for (print::PrintTable& table : job.tables) {
        const auto monthAt = fieldAt(table, "MyMonth");
        const auto amountAt = fieldAt(table, column);
        // New fields go at the end, and each row below gets its cells in the same order: summe
        // first, then the fund name and _m_k. Changing one order without the other would shift the
        // values under wrong names.
        if (amountAt) table.fields.push_back({"summe", MemoryType::Number});
        if (table.name == "val")
            table.fields.insert(table.fields.end(),
                                {{"nazva_fondu", MemoryType::Text}, {"_m_k", MemoryType::Integer}});
        for (std::vector<MemoryValue>& row : table.rows) {
            if (monthAt) row[*monthAt] = month;
            if (amountAt) row.push_back(row[*amountAt]);
            if (table.name == "val")
                row.insert(row.end(), {std::string(kFunds[k - 1]), static_cast<std::int32_t>(mk)});
        }
    }
    // Removes columns whose names begin with c, except cname, and appends the common amount. A
    // band with cname, nstr and c1 to c4 becomes cname, nstr, summe.
    for (print::TableBand& band : job.bands) {
        std::erase_if(band.columns, [](const print::PrintColumn& c) {
            return c.name.starts_with('c') && c.name != "cname";
        });
        band.columns.push_back({"summe", "Сума", "3", 16, "%14.2f", print::Align::Right});
    }
    return job;
}

}  // namespace

AnnexDeclaration fundEstimateAnnex() {
    // c5 is merged, rounded and scaled with the others but has neither a grid column nor a sheet.
    const std::vector<std::string> amounts = {"c1", "c2", "c3", "c4", "c5"};
    AnnexDeclaration annex;
    annex.form = {.formName = "d_akb_2006",
                  .table = "dod_akb_2006",
                  .c_str_name = "rad_akb_2006",
                  .rowMode = framework::report::RowMode::Numbered,
                  .columns = {{"cname", "Показники", 1, 40},
                              {"nstr", "Код рядка", 2, 6},
                              {"c1", std::string(kFunds[0]) + " сума", 3, 16},
                              {"c2", std::string(kFunds[1]) + " сума", 4, 16},
                              {"c3", std::string(kFunds[2]) + " сума", 5, 16},
                              {"c4", std::string(kFunds[3]) + " сума", 6, 16}},
                  .amountFields = amounts,
                  .mergeFields = amounts,
                  .roundFields = amounts,
                  .div1000Fields = amounts};
    annex.caption = "Додаток 13";
    annex.readOnlyFields = {"cname", "nstr"};
    annex.filter = FilterKind::DateType;
    // Row insertion is off because the lines are fixed by the row book and matched by nstr when
    // subordinates are merged.
    annex.buttons = {.insert = false, .svTotalStr = true};
    annex.consolidation = {.kind = ConsolidationKind::MergeFirst, .key = {"nstr"}};
    annex.pushUp = PushUp{.carry = {.policy = framework::report::CarryPolicy::Rebuild, .key = {"nstr"}}};
    annex.formPrint = {.layout = "_d_akb_2010", .words = DateWords::ReportDate, .nominativeMonth = true};
    annex.subordinatePrint = LinePrint{.layout = "ad_akb_2010", .amounts = amounts};
    return annex;
}

std::vector<print::PrintJob> fundSheets(const print::PrintJob& formPrint, text::Date ddate, std::int64_t mk) {
    std::vector<print::PrintJob> sheets;
    for (std::size_t k = 1; k <= kFunds.size(); ++k) {
        // For a report date of 31 March the first sheet names March and the other three April; for
        // 31 December they name January. On a day that does not end a month, all four sheets name
        // the same month.
        const int month = k == 1 ? ddate.month : nextDay(ddate).month;
        sheets.push_back(sheet(formPrint, k, nominativeMonth(month), mk));
    }
    return sheets;
}

}  // namespace pelt::reports::annexes::kpk
