/*
 * Renders a print job into HTML: it composes the layout from its file, prepares the data tables
 * and runs the template engine over both. renderPrint is the entry point; the helpers report a
 * missing file, an unknown block or an absent band by throwing, and it turns a standard exception
 * into a failed result carrying the message. The layout is composed before the tables are
 * finished, because placeMonthWords takes the composed text. The engine gets and returns
 * Windows-1251 text, converted on both sides.
 */
#include "framework/print/print_service.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "framework/print/band_table.h"
#include "framework/print/heading_months.h"
#include "framework/print/print_parts.h"
#include "framework/print/table_band.h"
#include "lotrix/engine/core/report_run.h"
#include "lotrix/engine/core/run_flags.h"
#include "platform/fs/program_folder.h"
#include "platform/text/case_fold.h"
#include "platform/text/codepage.h"

namespace pelt::print {

namespace {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LayoutError("Не знайдено макет друку " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The name becomes part of a path under repFolder, so separators, drive colons and the two dot
// names are refused.
bool isPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name != "." && name != "..";
}

const TableBand& bandOf(const PrintJob& job, std::string_view source) {
    // Names compare without regard to case, and the first match wins.
    for (const TableBand& band : job.bands)
        if (text::equalsIgnoreCase(band.source, source)) return band;
    throw LayoutError("Для макета «" + job.layout + "» не задано таблицю «" + std::string(source) + "»");
}

// The text of one "{{...}}" block.
std::string blockText(std::string_view name, const PrintJob& job, const std::filesystem::path& repFolder) {
    constexpr std::string_view kBand = "band:";
    if (name.starts_with(kBand)) return tableBandMarkup(bandOf(job, name.substr(kBand.size())));
    if (name == "heading" || name == "signatures") return readText(repFolder / (std::string(name) + ".inc"));
    if (name == "keep") return std::string(kKeepBegin);
    if (name == "/keep") return std::string(kKeepEnd);
    throw LayoutError("Невідомий блок {{" + std::string(name) + "}} у макеті «" + job.layout + "»");
}

std::string composeLayout(const PrintJob& job, const std::filesystem::path& repFolder) {
    const std::string layout = readText(repFolder / (job.layout + ".txh"));
    std::string out;
    std::size_t at = 0;
    for (auto open = layout.find("{{"); open != std::string::npos; open = layout.find("{{", at)) {
        const auto close = layout.find("}}", open);
        // An unclosed "{{" ends the search, and the text from there on is copied as it stands.
        // Only the layout itself is scanned, so a "{{" inside an inserted block stays as text.
        if (close == std::string::npos) break;
        out.append(layout, at, open - at);
        out += blockText(std::string_view(layout).substr(open + 2, close - open - 2), job, repFolder);
        at = close + 2;
    }
    out.append(layout, at);
    return out;
}

PrintTable requisitesTable(const PrintRequisites& r) {
    const std::vector<std::string> names{"ORG", "EDRPOU", "PERIOD", "BOSS", "BUH", "BOSS_NAME", "BUH_NAME"};
    PrintTable table{std::string(kRequisitesTable), {}, {{}}};
    for (const auto& name : names) table.fields.push_back({name, lotrix::MemoryType::Text});
    // Values match the names by position, so both lists must keep the same order.
    for (const auto& value : {r.organisation, r.edrpou, r.period, r.boss, r.buh, r.bossName, r.buhName})
        table.rows.front().emplace_back(value);
    return table;
}

std::vector<PrintTable> tablesOf(const PrintJob& job) {
    std::vector<PrintTable> tables = job.tables;
    // Several bands over one table prepare it in turn, each working on the result of the one
    // before. The job's own tables stay unchanged, as these are copies.
    for (PrintTable& table : tables)
        for (const TableBand& band : job.bands)
            if (text::equalsIgnoreCase(band.source, table.name))
                table = prepareBandTable(std::move(table), band);
    tables.push_back(requisitesTable(job.requisites));
    return tables;
}

std::unique_ptr<lotrix::DataSource> sourceOf(const PrintTable& table) {
    auto source = std::make_unique<lotrix::MemorySource>(table.fields);
    for (const auto& row : table.rows) source->AddRow(row);
    return source;
}

// Each group gets a fresh source. Bad rows throw here, before the run.
lotrix::SourceProvider sourcesOf(const std::vector<PrintTable>& tables) {
    std::vector<lotrix::NamedSource> named;
    for (const PrintTable& table : tables) {
        sourceOf(table);
        // The lambda holds its own copy of the table, so the provider does not depend on `tables`
        // staying alive.
        named.push_back({table.name, [table] { return sourceOf(table); }});
    }
    return lotrix::namedSources(std::move(named));
}

}  // namespace

PrintResult renderPrint(const PrintJob& job, const std::filesystem::path& repFolder) {
    try {
        // Checked first, since composeLayout opens a file by this name.
        if (!isPlainName(job.layout))
            throw LayoutError("Неправильна назва макета друку «" + job.layout + "»");
        const std::string composed = composeLayout(job, repFolder);
        std::vector<PrintTable> tables = tablesOf(job);
        placeMonthWords(tables, composed);
        const lotrix::RenderedReport report =
            lotrix::renderTemplate(text::toCp1251(composed), lotrix::TemplateKind::Html, sourcesOf(tables),
                                   lotrix::kNoProgressWindow);
        // An error in the template comes back in the report, so it needs its own way to a failed
        // result beside the catch below.
        if (!report.ok) return {false, "Помилка макета «" + job.layout + "»: " + report.error, {}};
        return {true, {}, text::fromCp1251(report.document)};
    } catch (const std::exception& e) {
        return {false, e.what(), {}};
    }
}

std::filesystem::path programRepFolder() { return fs::programFolder() / "rep"; }

}  // namespace pelt::print
