#pragma once
// The organisation tree R > A > A1 of the treasury window tests, with the Forms' row book in every
// organisation, A1 current and DCS_NOT 0 in vuz.ini; the treasury forms registered with `actions`.
#include <fstream>
#include <memory>

#include "app/form_registry.h"
#include "app/treasury_forms.h"
#include "framework/consolidation/tree_fixture.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

namespace pelt::test {

// The row book of Forms 2, 4-3 and 4-3.1 in every organisation: one branch of the KEKV tree.
inline void fillRowBook(const std::filesystem::path& reportDb) {
    db::Container reports(reportDb);
    db::Table zachto = db::Table::stored(reports, "zachto");
    for (auto [kekv, row, name] : {std::tuple{2000, 10, "Поточні видатки"},
                                   {2100, 20, "Оплата праці"},
                                   {2110, 30, "Заробітна плата"},
                                   {2111, 40, "Заробітна плата штатних"},
                                   {2112, 50, "Грошове забезпечення"}})
        zachto.insert({{"kekv", kekv},
                       {"rad2k", row},
                       {"rad2k_v", row},
                       {"rad43k", row},
                       {"rad43kd1", row},
                       {"cname", name},
                       {"lbold", kekv % 100 == 0}});
}

// The key of the report the scope's windows open (30 September 2026 of kKpk), as a stored row holds it.
inline db::FieldValues openedReportKey() {
    return {{"datvz", db::DateText{"2026-09-30"}},
            {"kpk", kKpk},
            {"p_adi_tp", 1},
            {"d_m", 1},
            {"m_k", 1},
            {"oderg", false}};
}

// The organisation tree with `current` as the current organisation and DCS_NOT 0 in vuz.ini.
struct TreeScope {
    explicit TreeScope(reports::treasury::ui::TreasuryActions actions = {}, const char* current = "A1") {
        for (const char* org : {"R", "A", "B", "A1", "A2"}) fillRowBook(tree.reportDb(org));
        // The parent's own catalogue, for its cross marks.
        schema::db_regeneration_sys(tree.folders.at("A") / shell::kSystemFolder);
        shell::AppState& state = shell::appState();
        state.DB_SYS_PATH = tree.dir / shell::kSystemFolder;
        state.MAIN_DB_PATH = tree.dir.path();
        state.THIS_ORG = tree.keys.at("R");
        state.CURRENT_ORG = tree.keys.at(current);
        state.DB_R_PATH = tree.folders.at(current);
        state.P_CHILD_NUM = 0;
        state.lcfileini = tree.dir / "vuz.ini";
        std::ofstream(state.lcfileini) << "[CONF]\nDCS_NOT=0\n";
        app::registerTreasuryForms(forms, {.toolbars = nullptr, .show = {}, .actions = std::move(actions)});
    }
    ~TreeScope() { shell::appState() = saved; }

    std::unique_ptr<QWidget> open(const char* form) {
        const shell::menu::FormValues values{
            std::string("30/09/2026"), static_cast<int>(kKpk), 1, 1, 1, false, 1};
        return std::unique_ptr<QWidget>(forms.open(form, values, nullptr));
    }

    const shell::AppState saved = shell::appState();
    test::OrgTreeFixture tree;
    test::ScopedMessages messages;
    app::FormRegistry forms;
};

}  // namespace pelt::test
