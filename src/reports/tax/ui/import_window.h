#pragma once
// The settings window of an import from the payroll tables: the boxes of its vuz.ini section (the hidden
// entries kept as read) and the button that runs the import, captioned "Узяти з Ворлен-Бухгалтерії".
#include <filesystem>
#include <string>

#include "framework/params/ini_section.h"
#include "framework/record_set/ui/settings_window.h"

namespace pelt::reports::tax::ui {

// Created hidden, its values read from vuz.ini; no close box, Esc hides it.
framework::record_set::SettingsWindow* makeImportWindow(const framework::params::IniSectionDecl& decl,
                                                        const std::filesystem::path& vuzIni,
                                                        const std::string& caption);
// The income-tax declaration's: "З ворлен-Бухгалтерії", the month in its date mask.
framework::record_set::SettingsWindow* makeIncomeTaxImportWindow(const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::tax::ui
