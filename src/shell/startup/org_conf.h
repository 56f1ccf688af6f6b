#pragma once
// Loading the current organisation's card and settings into the process-wide values.
#include <functional>
#include <string>
#include <string_view>

namespace pelt::shell {

// Receives the main window's caption; the main window installs it.
using CaptionHook = std::function<void(const std::string& caption)>;
// Gives back the previous hook.
CaptionHook installCaptionHook(CaptionHook hook);

// "<edition>  |  Текущая организация: <name>  |  путь к БД: <folder>", name and folder trimmed.
std::string orgCaption(std::string_view editionCaption, std::string_view orgName, std::string_view folder);

// Makes CURRENT_ORG's values current: the nine card globals from its org row, the setting globals from
// its settings rows (DB_R_PATH moving to its data folder), every stored DB_R_PATH setting and its own
// PROJ_PATH setting brought up to date, CUR_DATE and ZVIT_PERIOD taken from the root's rows when IS_PATH
// of section CONF of vuz.ini is "1"; then sets the caption. Reads vuz.ini at lcfileini and the system
// database of DB_SYS_PATH. Another organisation whose stored folder name is unsafe keeps its DB_R_PATH
// row and is named in a warning. When the database cannot be read or written, or CURRENT_ORG's own folder
// name is unsafe (OrgFolderError), it throws and neither the globals nor the database have changed.
void set_org_conf();

}  // namespace pelt::shell
