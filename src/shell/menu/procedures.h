#pragma once
// Names of the procedures that menu bars ask the shell to carry out, with their arguments.
#include <string_view>

namespace pelt::shell::menu::procedures {

// login (1), then set_org_conf when it returns true.
inline constexpr std::string_view change_current_org = "change_current_org";
// (logical: show the closing message) packs DB_R_PATH after the question.
inline constexpr std::string_view pack_current_org = "pack_current_org";
// Packs every organisation reachable from the root; DB_R_PATH is restored.
inline constexpr std::string_view pack_all_orgs = "pack_all_orgs";
// Closes every window, packs the current organisation and opens sel_date_is_err.
inline constexpr std::string_view check_reports = "check_reports";
// root_key; on the right access code opens root ("").
inline constexpr std::string_view admin_mode = "admin_mode";
// (text file, text parameters, number) opens a program or page through the desktop.
inline constexpr std::string_view MyShellExecute = "MyShellExecute";
// The change information message with the version keys of vuz.ini.
inline constexpr std::string_view show_change_info = "show_change_info";
// Fills the missing report links of every organisation's annual estimate.
inline constexpr std::string_view korrekt_smeta = "korrekt_smeta";
// Imports of reference books from the accounting product.
inline constexpr std::string_view do_import_kpk = "do_import_kpk";
inline constexpr std::string_view do_import_zachto = "do_import_zachto";
inline constexpr std::string_view do_import_koshto = "do_import_koshto";
// (text template) asks for MS Word: writes SAB\Rep.dbf and runs the template, or opens dod17_pre.
inline constexpr std::string_view print_explanatory_note = "print_explanatory_note";
// The message that the report is still being developed.
inline constexpr std::string_view report_in_development = "report_in_development";
// vuz_type_select, then m_1_spr with its value when a report type was chosen.
inline constexpr std::string_view open_m_1_spr = "open_m_1_spr";
// root_key; on the right access code opens energo_spr.
inline constexpr std::string_view open_energo_spr = "open_energo_spr";
// energo_month, then energo_pre_form for the old or the new layout (energoReportCommand).
inline constexpr std::string_view energo_report = "energo_report";

}  // namespace pelt::shell::menu::procedures
