#include "shell/startup/org_conf.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/db/container.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/app_conf.h"
#include "platform/text/case_fold.h"
#include "platform/text/config_path.h"
#include "platform/text/trim.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "shell/core/messages.h"
#include "shell/core/org_folders.h"
#include "shell/core/org_tree.h"
#include "shell/core/system_tables_use.h"
#include "shell/startup/edition.h"
#include "shell/startup/ini_switch.h"
#include "shell/startup/setting_value.h"

namespace pelt::shell {
namespace {

namespace stdfs = std::filesystem;

struct CardField {
    std::string AppState::*global;
    const char* field;
};

constexpr CardField kOrgCard[] = {
    {&AppState::gnapos, "napos"}, {&AppState::gcodnalog, "codnalog"}, {&AppState::grs, "rs"},
    {&AppState::gbank, "bank"},   {&AppState::gadres, "adres"},       {&AppState::gtelef, "telef"},
    {&AppState::gmfo, "mfo"},     {&AppState::gpostcode, "codpred"},  {&AppState::gtown, "gor"},
};

constexpr std::string_view kDbRPath = "DB_R_PATH";

CaptionHook& captionHook() {
    static CaptionHook hook;
    return hook;
}

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

bool isNamed(const db::Record& row, std::string_view name) {
    return text::equalsIgnoreCase(text::trimBlanks(row["c_name"].text()), name);
}

// A folder as settings store it: ending with a separator (what `folder / ""` gives, without the path
// arithmetic).
std::string folderText(const stdfs::path& folder) {
    std::string text = folder.string();
    if (!text.empty() && text.back() != stdfs::path::preferred_separator)
        text += stdfs::path::preferred_separator;
    return text;
}

// The stored folder text and a computed folder's text that differs from it name the same folder when
// they differ at most in letter case, in the separators or in a trailing separator.
bool sameFolder(std::string_view stored, const std::string& computedText) {
    return text::equalsIgnoreCase(folderText(text::normalizePath(stored)), computedText);
}

// The undeleted rows of setting `name` of every organisation, found by key: the organisation and value
// come from the covering index of name, organisation and value without a page of the table.
// `each(recno, child, value)` sees them in the index's order, the texts valid during the call.
template <class Each>
void forEachNamedRow(const db::Table& settings, std::string_view name, Each&& each) {
    const std::size_t child = *settings.decl().indexOf("p_child");
    const std::size_t value = *settings.decl().indexOf("c_val");
    auto cursor = settings.select({.where = fmt::format("{} = '{}'", db::keyColumnOf("c_name"), name),
                                   .fields = {"p_child", "c_val"},
                                   .ordered = false});
    while (cursor.step()) each(cursor.recno(), cursor.textAt(child), cursor.textAt(value));
}

// Every organisation's folder name in record-number order, which the index's order by organisation
// nearly always is already.
OrgFolders::FolderNames folderNames(const db::Table& settings) {
    OrgFolders::FolderNames names;
    std::vector<std::int64_t> recnos;
    forEachNamedRow(settings, OrgFolders::kFolderSetting,
                    [&](std::int64_t recno, std::string_view child, std::string_view value) {
                        recnos.push_back(recno);
                        names.emplace_back(child, value);
                    });
    if (std::ranges::is_sorted(recnos)) return names;
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t at) { return recnos[at]; });
    OrgFolders::FolderNames sorted;
    sorted.reserve(names.size());
    for (const std::size_t at : order) sorted.push_back(std::move(names[at]));
    return sorted;
}

class FolderSettings {
public:
    FolderSettings(db::Container& system, db::Table& settings, const AppState& state,
                   OrgFolders::FolderNames folderNames)
        : settings_(settings),
          folders_(system, text::normalizePath(text::GetAppConf(state.lcfileini, "DB_R_PATH")),
                   state.THIS_ORG, std::move(folderNames)),
          thisOrg_(state.THIS_ORG) {}

    // The organisation's data folder; OrgFolderError when a folder name on its way is unsafe.
    stdfs::path folderOf(std::string_view key) const { return folders_.folderOf(key); }

    // Stores the current organisation's data folder in its DB_R_PATH row when the row names another
    // folder; gives the row's value afterwards.
    std::string bringCurrentUpToDate(const db::Record& row) {
        broughtUpToDate_.insert(row.recno());
        const std::string_view stored = text::trimBlanks(row["c_val"].text());
        auto folder = staleFolder(row["p_child"].text(), stored);
        if (!folder) return std::string(stored);
        settings_.update(row.recno(), db::FieldValues{{"c_val", *folder}});
        return std::move(*folder);
    }

    // The same for every other organisation's DB_R_PATH row; an organisation whose folder is unsafe keeps
    // its row and gives its reason, each reason once, in record-number order.
    std::vector<std::string> bringAllUpToDate() {
        std::vector<std::pair<std::int64_t, std::string>> stale;
        std::vector<std::pair<std::int64_t, std::string>> refusals;
        forEachNamedRow(settings_, kDbRPath,
                        [&](std::int64_t recno, std::string_view child, std::string_view value) {
                            if (broughtUpToDate_.contains(recno)) return;
                            try {
                                if (auto folder = staleFolder(child, text::trimBlanks(value)))
                                    stale.emplace_back(recno, std::move(*folder));
                            } catch (const OrgFolderError& error) {
                                refusals.emplace_back(recno, error.what());
                            }
                        });
        // Written once the index, which holds the values, is read through.
        for (auto& [recno, folder] : stale)
            settings_.update(recno, db::FieldValues{{"c_val", std::move(folder)}});
        std::ranges::sort(refusals);
        std::vector<std::string> refused;
        for (auto& [recno, reason] : refusals)
            if (std::ranges::find(refused, reason) == refused.end()) refused.push_back(std::move(reason));
        return refused;
    }

private:
    // The folder a row of organisation `child` is to name when its trimmed value `stored` names another.
    std::optional<std::string> staleFolder(std::string_view child, std::string_view stored) const {
        std::string computed;
        try {
            if (folders_.hasFolderText(child, stored)) return std::nullopt;
            computed = folders_.folderTextOf(child);
        } catch (const OrgNotInTree&) {
            // The template's row, of the blank key, names the root; a row of a key gone from the tree stays.
            if (!text::trimBlanks(child).empty()) return std::nullopt;
            computed = folders_.folderTextOf(thisOrg_);
        }
        if (sameFolder(stored, computed)) return std::nullopt;
        return computed;
    }

    db::Table& settings_;
    OrgFolders folders_;
    std::string thisOrg_;
    std::set<std::int64_t> broughtUpToDate_;
};

// The settings rows of organisation `key` (its key text), found through the index of its key column.
std::vector<db::Record> currentOrgRows(const db::Table& settings, const std::string& key) {
    if (key.empty()) return {};
    return settings.fetch({.where = db::keyColumnOf("p_child") + " = :k", .params = {{"k", key, {}, true}}});
}

// The first undeleted org row of the current key, found through the index of the key column.
void loadOrgCard(db::Container& system, AppState& state) {
    const db::Table org = orgTable(system);
    const auto rows = org.fetch({.where = db::keyColumnOf("pkey") + " = :k",
                                 .params = {{"k", db::keyText(state.CURRENT_ORG), {}, true}},
                                 .limit = 1});
    if (rows.empty()) return;
    for (const auto& [global, field] : kOrgCard) state.*global = std::string(rows.front()[field].text());
}

void loadSetting(AppState& state, std::string_view name, std::string_view type, std::string_view value) {
    const auto index = settingGlobalIndex(name);
    if (!index) return;
    auto loaded = settingValueOf(type, value);
    if (!loaded) return;
    if (const auto* folder = std::get_if<std::string>(&*loaded);
        folder && kSettingGlobals[*index] == kDbRPath)
        state.DB_R_PATH = text::normalizePath(*folder);
    state.settings[*index] = std::move(*loaded);
}

void loadCurrentOrgSettings(db::Table& settings, FolderSettings& folders, std::span<const db::Record> rows,
                            const std::string& projPath, AppState& state) {
    if (db::keyText(state.CURRENT_ORG).empty()) return;
    // An unsafe folder refuses the organisation before anything of it is loaded.
    folders.folderOf(state.CURRENT_ORG);
    for (const auto& row : rows) {
        std::string value(row["c_val"].text());
        if (isNamed(row, kDbRPath)) {
            value = folders.bringCurrentUpToDate(row);
        } else if (isNamed(row, "PROJ_PATH")) {
            if (!text::equalsIgnoreCase(text::trimBlanks(value), projPath))
                settings.update(row.recno(), db::FieldValues{{"c_val", projPath}});
            continue;
        }
        loadSetting(state, row["c_name"].text(), row["c_type"].text(), value);
    }
}

struct RootPeriod {
    text::Date curDate;
    std::string zvitPeriod;
};

// The first organisation rows (not template rows) named CUR_DATE and ZVIT_PERIOD of the root's system
// database.
RootPeriod readRootPeriod(const stdfs::path& rootFolder) {
    db::Container root(systemDatabaseOf(rootFolder), db::OpenMode::ReadOnly);
    RootPeriod period;
    bool haveDate = false;
    bool havePeriod = false;
    for (const auto& row : settingsTable(root).fetch(
             {.where = "trim(c_name) IN ('CUR_DATE', 'ZVIT_PERIOD') AND trim(p_child) <> ''"})) {
        const std::string name = trimmed(row["c_name"].text());
        if (name == "CUR_DATE" && !std::exchange(haveDate, true))
            period.curDate = settingDateOf(row["c_val"].text());
        if (name == "ZVIT_PERIOD" && !std::exchange(havePeriod, true))
            period.zvitPeriod = trimmed(row["c_val"].text());
    }
    return period;
}

}  // namespace

CaptionHook installCaptionHook(CaptionHook hook) { return std::exchange(captionHook(), std::move(hook)); }

std::string orgCaption(std::string_view editionCaption, std::string_view orgName, std::string_view folder) {
    return std::string(editionCaption) + "  |  Текущая организация: " + trimmed(orgName) +
           "  |  путь к БД: " + trimmed(folder);
}

void set_org_conf() {
    AppState& live = appState();
    AppState next = live;
    const std::string projPath = text::GetAppConf(next.lcfileini, "PROJ_PATH");
    const bool rootPeriod = iniEntryIsOne(next.lcfileini, "CONF", "IS_PATH");
    const auto period = rootPeriod ? std::optional(readRootPeriod(next.MAIN_DB_PATH)) : std::nullopt;
    std::vector<std::string> refused;
    {
        db::Container system(next.DB_SYS_PATH / kSystemDatabase);
        db::Transaction transaction(system);
        // An installation from before the key columns or their covering index gets them here, once.
        db::ensureKeyColumns(system, "settings", schema::settings().keyed);
        db::ensureKeyColumns(system, "org", schema::org().keyed);
        db::ensureKeyCovering(system, "settings", schema::settingsFolderCovering());
        auto settings = settingsTable(system);
        const std::vector<db::Record> current = currentOrgRows(settings, db::keyText(next.CURRENT_ORG));
        FolderSettings folders(system, settings, next, folderNames(settings));
        loadOrgCard(system, next);
        loadCurrentOrgSettings(settings, folders, current, projPath, next);
        refused = folders.bringAllUpToDate();
        transaction.commit();
    }
    if (period) {
        next.PATH_MAIN_DB = next.MAIN_DB_PATH;
        next.setSetting("CUR_DATE", period->curDate);
        next.setSetting("ZVIT_PERIOD", period->zvitPeriod);
    }
    live = std::move(next);
    if (captionHook())
        captionHook()(orgCaption(editionOf(live).caption, live.gnapos, live.DB_R_PATH.string()));
    if (!refused.empty())
        messages().show(MessageIcon::Exclamation, "Увага!", fmt::format("{}", fmt::join(refused, "\n")));
}

}  // namespace pelt::shell
