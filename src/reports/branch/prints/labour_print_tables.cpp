/*
 * Writes the two data tables that the templates of the period print refer to by field name. For
 * each table the field list is built first and the values are then appended by position, so the
 * order of the fields and the order of the values have to be changed together. The number of
 * organisation columns decides how many numbered fields both tables get. A table is started only
 * once its old file is gone, and finish closes off its rows.
 */
#include "reports/branch/prints/labour_print_tables.h"

#include <fmt/format.h>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/codepage.h"
#include "reports/branch/prints/foot_table.h"

namespace pelt::reports::branch {

namespace {

using dbf::Field;
using dbf::FieldType;

Field text(std::string name, int width) { return {std::move(name), FieldType::Character, width}; }
Field number(std::string name, int width, int decimals) {
    return {std::move(name), FieldType::Numeric, width, decimals};
}

// The stems and the indexes below run in parallel: asum takes groups[1], zsum groups[2] and isum
// groups[3]. The shafts, groups[0], have fields of their own at the end of the row.
constexpr const char* kGroupStems[] = {"asum", "zsum", "isum"};
// Where each stem's group is in PrintRow::groups: management, enrichment, other branches.
constexpr std::size_t kGroupIndex[] = {1, 2, 3};

dbf::Writer start(const std::filesystem::path& file, std::vector<Field> fields) {
    // Checked before the writer is created, so a file that cannot be deleted stops the print with
    // an error that names it.
    if (!removeOld(file)) throw dbf::DbfError(file, "старий файл не вдалося видалити");
    return dbf::Writer(file, std::move(fields), dbf::WriteOptions(text::CodePage::Cp1251));
}

}  // namespace

std::string averagedPlanField(std::size_t k) {
    // The shorter stem makes up for the second digit: _sum_plan9 and _Sm_plan10 are both ten
    // characters long, the limit of a dbf field name.
    return (k < 10 ? "_sum_plan" : "_Sm_plan") + std::to_string(k);
}
std::string averagedFaktField(std::size_t k) {
    return (k < 10 ? "_sum_fakt" : "_Sm_fakt") + std::to_string(k);
}

void writeLabourTables(const std::filesystem::path& folder, const LabourHead& head,
                       const LabourPrint& print) {
    const std::size_t n = print.columnNames.size();
    {
        std::vector<Field> fields = {text("Title", 150), text("capt", 254), text("orgi", 254),
                                     text("org", 254)};
        std::vector<dbf::Value> values = {head.title, head.capt, head.orgi, head.org};
        for (std::size_t k = 1; k <= n; ++k) {
            fields.push_back(text(fmt::format("F{}", k), 50));
            // Fields count from 1 and the names from 0, so F1 holds columnNames[0]. The cut
            // matches the field width, as a Cp1251 character takes one byte.
            values.emplace_back(std::string(text::firstChars(print.columnNames[k - 1], 50)));
        }
        auto out = start(folder / "workzvit_head.dbf", std::move(fields));
        out.append(values);
        out.finish();
    }
    std::vector<Field> fields = {number("nstr", 4, 0), text("cname", 254), text("edizm", 10), text("num", 5)};
    // Each stem gives four fields in the order plan, companion, report, companion: asum_plan,
    // _asum_plan, asum_fakt, _asum_fakt. Unlike the other companions, these have 2 decimals.
    for (const char* stem : kGroupStems)
        for (const char* part : {"plan", "_plan", "fakt", "_fakt"})
            fields.push_back(number(
                part[0] == '_' ? fmt::format("_{}_{}", stem, part + 1) : fmt::format("{}_{}", stem, part), 12,
                2));
    for (const char* name : {"al_plan", "al_fakt"}) fields.push_back(number(name, 12, 2));
    for (const char* name : {"_al_plan", "_al_fakt"}) fields.push_back(number(name, 12, 0));
    // Six fields per column; the loop over the columns further down must append six values in this
    // same order.
    for (std::size_t k = 1; k <= n; ++k) {
        fields.push_back(text(fmt::format("org{}", k), 150));
        fields.push_back(number(fmt::format("sum_plan{}", k), 12, 2));
        fields.push_back(number(fmt::format("sum_fakt{}", k), 12, 2));
        fields.push_back(number(averagedPlanField(k), 12, 0));
        fields.push_back(number(averagedFaktField(k), 12, 0));
        fields.push_back(number(fmt::format("type_org{}", k), 1, 0));
    }
    for (const char* name : {"shaht_plan", "shaht_fakt", "all_plan", "all_fakt"})
        fields.push_back(number(name, 12, 2));
    // The names are cut to ten characters, and the summary template uses them in this cut form.
    for (const char* name : {"_shaht_pla", "_shaht_fak", "_all_plan", "_all_fakt"})
        fields.push_back(number(name, 12, 0));

    auto out = start(folder / "workzvit_cur.dbf", std::move(fields));
    for (const auto& row : print.rows) {
        std::vector<dbf::Value> values = {db::Decimal(row.line.nstr), row.line.cname, row.line.edizm,
                                          row.line.num};
        for (const std::size_t g : kGroupIndex) {
            const auto& p = row.groups[g];
            // The order plan, companion, report, companion follows the group fields, not the plan,
            // report, companions order of the total and the columns.
            for (const auto& v : {p.plan, p.avgPlan, p.fakt, p.avgFakt}) values.emplace_back(v.rescaled(2));
        }
        values.emplace_back(row.al.plan.rescaled(2));
        values.emplace_back(row.al.fakt.rescaled(2));
        values.emplace_back(row.al.avgPlan.rescaled(0));
        values.emplace_back(row.al.avgFakt.rescaled(0));
        for (std::size_t k = 0; k < n; ++k) {
            const auto& p = row.columns[k];
            values.emplace_back(std::string(text::firstChars(print.columnNames[k], 150)));
            values.emplace_back(p.plan.rescaled(2));
            values.emplace_back(p.fakt.rescaled(2));
            values.emplace_back(p.avgPlan.rescaled(0));
            values.emplace_back(p.avgFakt.rescaled(0));
            // type_org is one digit wide, so a kind outside 0 to 9 is written as 0; the grouping
            // has already used the real kind.
            values.emplace_back(db::Decimal(
                print.columnKinds[k] >= 0 && print.columnKinds[k] <= 9 ? print.columnKinds[k] : 0));
        }
        // The shafts and the sum of the groups close the row, first the four values with 2
        // decimals, then the four whole-number companions.
        const auto& shafts = row.groups[0];
        for (const auto& v : {shafts.plan, shafts.fakt, row.all.plan, row.all.fakt})
            values.emplace_back(v.rescaled(2));
        for (const auto& v : {shafts.avgPlan, shafts.avgFakt, row.all.avgPlan, row.all.avgFakt})
            values.emplace_back(v.rescaled(0));
        out.append(values);
    }
    out.finish();
}

}  // namespace pelt::reports::branch
