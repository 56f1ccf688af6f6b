#include "schema/installation_template.h"

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/db/inserter.h"
#include "platform/db/table.h"
#include "platform/dbf/writer.h"
#include "schema/report_schema.h"
#include "schema/settings_template.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "schema/template_rows.h"
#include "shell/core/data_folders.h"

namespace pelt::schema {
namespace {

namespace stdfs = std::filesystem;

// Fills every table of the container that has a rows file in `rowsFolder`.
void loadFolder(db::Container& container, const std::vector<db::TableDecl>& decls,
                const stdfs::path& rowsFolder) {
    for (const auto& decl : decls) {
        const auto file = rowsFolder / (decl.name + ".tsv");
        if (!stdfs::exists(file)) continue;
        db::Table table(container, decl);
        loadTemplateRows(table, readTemplateRows(file));
    }
}

// The settings list goes into the system template twice: as template rows (blank p_child) and as
// the settings of the template organisation "?".
void loadSettings(db::Container& system, const TemplateRows& list) {
    db::Table table(system, settings());
    std::vector<std::string> header = {"p_child"};
    header.insert(header.end(), list.header.begin(), list.header.end());
    db::Inserter inserter(table, header);
    const auto decl = settings();
    for (const char* owner : {"", "?"}) {
        for (std::size_t r = 0; r < list.rows.size(); ++r) {
            std::vector<db::Value> values = {db::Value(owner)};
            for (auto& v : templateValues(decl, list, r)) values.push_back(v.isEmpty() ? db::Value("") : v);
            inserter.add(values);
        }
    }
    inserter.finish();
}

void writeSettingsTemplate(const TemplateRows& list, const stdfs::path& file) {
    dbf::Writer out(file, settingsTemplateFields(), dbf::WriteOptions(text::CodePage::Cp1251));
    const auto decl = settings();
    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        std::vector<dbf::Value> values(settingsTemplateFields().size(), std::string());
        const auto parsed = templateValues(decl, list, r);
        for (std::size_t i = 0; i < list.header.size(); ++i) {
            for (std::size_t f = 0; f < settingsTemplateFields().size(); ++f)
                if (settingsTemplateFields()[f].name == list.header[i])
                    values[f] = std::string(parsed[i].text());
        }
        out.append(values);
    }
    out.finish();
}

}  // namespace

void buildInstallationTemplate(const stdfs::path& installFolder, const stdfs::path& programFolder) {
    const auto templ = programFolder / kTemplateFolder;
    stdfs::remove_all(templ);

    const auto systemFolder = templ / shell::kSystemFolder;
    db_regeneration_sys(systemFolder);
    {
        db::Container system(systemFolder / shell::kSystemDatabase);
        loadFolder(system, systemTables(), installFolder / shell::kSystemFolder);
        loadSettings(system, readTemplateRows(installFolder / "free" / "t_settings.tsv"));
    }

    const auto reportFolder = templ / shell::kReportFolder;
    db_regeneration(reportFolder);
    {
        db::Container report(reportFolder / shell::kReportDatabase);
        loadFolder(report, reportSchema().tables(), installFolder / shell::kReportFolder);
    }

    const auto branchFolder = templ / shell::kBranchFolder;
    db_regeneration_otr(branchFolder);
    {
        db::Container branch(branchFolder / shell::kBranchDatabase);
        loadFolder(branch, branchSchema().tables(), installFolder / shell::kBranchFolder);
    }
    writeSettingsTemplate(readTemplateRows(installFolder / "free" / "t_settings.tsv"),
                          programFolder / kSettingsTemplateFile);
}

}  // namespace pelt::schema
