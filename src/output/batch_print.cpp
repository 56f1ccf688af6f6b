/*
 * Builds print jobs for the reports of a catalogue table, for one date and kind. For each entry
 * batchPrint checks the key, the table and the layout, then fetches the rows, and jobOf turns them
 * into tables, bands and variables for printing. Tables that cannot be found are collected for
 * message(), while entries without a layout or rows are left out silently. The kind, 1 to 3, picks
 * the layout at kind - 1 throughout.
 */
#include "output/batch_print.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/print/heading_words.h"
#include "framework/report/cells.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "platform/text/trim.h"
#include "schema/system_tables.h"

namespace pelt::output {
namespace {

using lotrix::MemoryType;
using lotrix::MemoryValue;

std::string trimmed(const db::Value& v) { return std::string(text::trimBlanks(v.text())); }

// The band of a table without a form declaration: its name, code, row number and amount cells.
print::TableBand tableBand(const db::TableDecl& decl, std::string source,
                           framework::report::AmountStyle style) {
    print::TableBand band{std::move(source), {}, {}};
    int number = 0;
    for (const char* lead : {"cname", "kekv", "nstr"}) {
        // A missing lead field takes no number, so the numbering has no gaps: with "cname", "nstr"
        // and two amounts the columns are numbered 1 to 4.
        if (decl.find(lead) == nullptr) continue;
        const bool name = std::string_view(lead) == "cname";
        band.columns.push_back({lead,
                                name                               ? "Найменування"
                                : lead == std::string_view("kekv") ? "КЕКВ"
                                                                   : "Рядок",
                                std::to_string(++number), name ? 30 : 0, "",
                                name ? print::Align::Left : print::Align::Center});
    }
    for (const std::string& f : framework::report::amountFields(decl))
        band.columns.push_back(
            {f, f, std::to_string(++number), 0, framework::report::amountFormat(style), print::Align::Right});
    return band;
}

// Programme and report type in front of the form's own columns.
print::TableBand printBand(const BatchSources& s, const db::TableDecl& decl, std::string source) {
    // Both an unset declarationOf and a null result lead to the band made from the table's own
    // fields.
    const framework::report::FormDeclaration* form = s.declarationOf ? s.declarationOf(decl.name) : nullptr;
    print::TableBand band =
        form ? framework::report::formBand(*form, source, s.amounts) : tableBand(decl, source, s.amounts);
    band.boldField.clear();
    // The added columns have an empty number, so the form's own numbering still starts at its
    // first column. The programme column goes before the report type, and only when the table has
    // a "kpk" field.
    std::vector<print::PrintColumn> lead = {{"tp_name", "Тип звіту", "", 10, "", print::Align::Left}};
    if (decl.find("kpk") != nullptr)
        lead.insert(lead.begin(), {"ckpk_j", "КПК", "", 15, "", print::Align::Left});
    band.columns.insert(band.columns.begin(), lead.begin(), lead.end());
    return band;
}

// The one row of variables is matched to the fields by position, so a field added to the list
// needs its value at the same place. The quarter is (month + 2) / 3 in whole numbers: month 3
// gives 1, month 4 gives 2 and month 12 gives 4.
print::PrintTable variables(const CatalogueEntry& entry, const BatchRequest& r, std::int64_t nmax) {
    const text::Date heading = headingDate(r.date, r.kind);
    return {"vars",
            {{"title", MemoryType::Text},
             {"MyDay", MemoryType::Text},
             {"MyMonth", MemoryType::Text},
             {"MyYear", MemoryType::Text},
             {"MyQuarter", MemoryType::Text},
             {"_m_k", MemoryType::Integer},
             {"nmax", MemoryType::Integer},
             {"mes", MemoryType::Integer},
             {"nazFond", MemoryType::Text},
             {"_pidstava", MemoryType::Text}},
            {{entry.title, print::rightAligned10(heading.day), print::genitiveMonth(heading.month),
              fmt::format("{:04}", heading.year), print::quarterPhrase((heading.month + 2) / 3),
              std::int32_t{r.kind}, static_cast<std::int32_t>(nmax), std::int32_t{0}, std::string(),
              std::string()}}};
}

print::PrintJob jobOf(const BatchSources& s, const CatalogueEntry& entry, const db::TableDecl& decl,
                      const BatchRequest& r, PrintRows rows) {
    // The carry is applied before the rows are copied and divided, so "rows" and the two parts
    // agree.
    carryToSignatures(rows, r.carry);
    const std::size_t gr = rows.at("gr");
    print::PrintTable all{"rows", rows.fields, rows.rows}, body{"body", rows.fields, {}},
        sn{"sn", rows.fields, {}};
    // Rows with 1 in "gr" go to "sn", the others to "body", each keeping its order. The loop moves
    // the rows out, which is why the full copy in "rows" is made first. The field must hold a
    // 32-bit integer, or std::get throws.
    for (auto& row : rows.rows) (std::get<std::int32_t>(row[gr]) == 1 ? sn : body).rows.push_back(row);
    return {entry.layouts[static_cast<std::size_t>(r.kind - 1)],
            {std::move(all), std::move(body), std::move(sn), variables(entry, r, rows.nmax)},
            {printBand(s, decl, "body"), printBand(s, decl, "sn")},
            s.requisites};
}

}  // namespace

std::vector<CatalogueEntry> vuzCatalogue(db::Container& system) {
    std::vector<CatalogueEntry> out;
    const db::Table table(system, schema::vuz_info());
    for (const db::Record& r : table.fetch())
        out.push_back({trimmed(r["pkey"]),
                       trimmed(r["c_tbl_name"]),
                       trimmed(r["c_name"]),
                       {trimmed(r["frx_mk_1"]), trimmed(r["frx_mk_2"]), trimmed(r["frx_mk_3"])}});
    return out;
}

std::string BatchRun::message() const {
    if (passedOver.empty()) return {};
    std::string names;
    // The separator is put before every name but the first, as in "A, B".
    for (const std::string& t : passedOver) names += (names.empty() ? "" : ", ") + t;
    return "Не надруковано звіти, таблиць яких немає в базі даних організації: " + names;
}

BatchRun batchPrint(const BatchSources& s, const BatchRequest& r) {
    BatchRun run;
    for (const CatalogueEntry& entry : vuzCatalogue(s.system)) {
        // The key is tested first, so a run for one report does not list the missing tables of
        // others.
        if (r.key && *r.key != entry.key) continue;
        const db::TableDecl* decl = s.schema.find(entry.table);
        if (decl == nullptr || !s.report.hasTable(decl->name)) {
            run.passedOver.push_back(entry.table);
            continue;
        }
        const std::string& layout = entry.layouts[static_cast<std::size_t>(r.kind - 1)];
        // An empty layout means nothing to print for this kind; testing it before printRows saves
        // reading the table.
        if (layout.empty()) continue;
        PrintRows rows = printRows(s.report, *decl, r.date, r.kind);
        if (rows.rows.empty()) continue;
        run.jobs.push_back({entry.title, jobOf(s, entry, *decl, r, std::move(rows))});
    }
    return run;
}

}  // namespace pelt::output
