#include "schema/maintenance/estimate_correction.h"

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "schema/maintenance/org_walk.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {

namespace {
constexpr std::string_view kTitle = "Корректировка сметы";
}  // namespace

EstimateLinks estimateLinks(db::Container& system) {
    EstimateLinks links;
    for (const auto& row : db::Table(system, schema::vuz_info()).fetch({.withDeleted = true})) {
        const std::string_view table = row["c_tbl_name"].text();
        if (table == "form2" && links.form2.empty()) links.form2 = row["pkey"].text();
        if (table == "form41" && links.form41.empty()) links.form41 = row["pkey"].text();
    }
    return links;
}

int correctEstimate(db::Container& report, const EstimateLinks& links) {
    auto koshto = db::Table::stored(report, "koshto");
    int linked = 0;
    db::Transaction transaction(report);
    for (const auto& row : koshto.fetch({.where = "vuz_ IS NULL OR vuz_ = ''", .withDeleted = true})) {
        const std::int64_t type = row["uid_adi_tp"].decimal().rescaled(0).mantissa();
        const std::string& key = type == 1 ? links.form2 : type == 2 ? links.form41 : std::string();
        if (key.empty()) continue;
        koshto.update(row.recno(), {{"vuz_", key}});
        ++linked;
    }
    transaction.commit();
    return linked;
}

void korrekt_smeta(const std::filesystem::path& dataRoot,
                   const std::function<void(std::string_view)>& progress) {
    auto& state = shell::appState();
    const auto remembered = state.DB_R_PATH;
    repair::RefusedOrgs refused;
    try {
        EstimateLinks links;
        {
            db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
            links = estimateLinks(system);
        }
        for (const auto& target : treeFolders(dataRoot, refused.collect())) {
            if (progress) progress(target.name);
            state.DB_R_PATH = target.folder;
            const auto file = shell::reportDatabaseOf(target.folder);
            if (!std::filesystem::is_regular_file(file)) continue;
            db::Container report(file);
            if (report.hasTable("koshto")) correctEstimate(report, links);
        }
    } catch (const std::exception& error) {
        state.DB_R_PATH = remembered;
        shell::messages().show(shell::MessageIcon::Stop, kTitle, error.what());
        return;
    }
    state.DB_R_PATH = remembered;
    refused.showClosing(kTitle, "Корректировка сметы по всем организациям завершена!",
                        "Кошторис виправлено не в усіх організаціях.");
}

}  // namespace pelt::schema::maintenance
