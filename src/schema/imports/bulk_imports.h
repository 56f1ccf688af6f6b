#pragma once
// The runs of the whole family for one organisation, the budget and period kinds completed in the
// treasury tables, and the administrator items that choose between members.
#include <array>
#include <string_view>

#include "schema/imports/import_context.h"

namespace pelt::schema::imports {

// Every step of make_all_imports in order; do_new_version is the one step that is no import.
inline constexpr std::array<std::string_view, 28> kAllImports = {
    "do_make_zachto",     "do_make_iserr",     "do_make_x",          "do_make_bal",    "do_make_2f_spr",
    "do_make_2m_spr",     "do_make_1m_spr",    "do_make_g5_spr",     "do_make_5g_spr", "do_make_6g_spr",
    "do_make_f3",         "do_make_f4",        "do_new_version",     "do_make_raz1",   "do_make_ch1",
    "make_all_zar",       "do_make_15_9",      "do_make_d1s",        "do_make_d26",    "do_make_kpk",
    "do_make_d_5_spr",    "do_make_d_5_1_spr", "do_make_dr_5_1_spr", "do_make_d_6",    "do_make_dr_6_spr",
    "do_make_energo_spr", "do_make_ndsf_spr",  "do_make_bol_spr"};

inline constexpr std::array<std::string_view, 11> kAllBranchImports = {
    "do_make_marka_spr", "do_make_tep_spr",  "do_make_work_spr",  "do_make_zatr_gr_spr",
    "do_make_zatr_spr",  "do_vid_marka_spr", "do_make_zatr_plan", "do_make_marka_plan",
    "do_make_c1",        "do_make_c2",       "do_make_is_connect"};

// The whole family for the report folder in ctx._path (ctx.p on); each step stands alone, and a member whose
// table the template does not declare is passed over. Each database file is written in one transaction.
void make_all_imports(const ImportContext& ctx);
// The branch books for the branch folder in ctx._path (ctx.p on), in the same way.
void make_all_imports_otr(const ImportContext& ctx);
// In the treasury tables of ctx._path, budget kind 0 becomes 1 and period kind 0 becomes 1.
void do_new_version(const ImportContext& ctx);
// The Form 2 item: this organisation only, or the whole tree.
bool do_make_2f_item(const ImportContext& ctx);

}  // namespace pelt::schema::imports
