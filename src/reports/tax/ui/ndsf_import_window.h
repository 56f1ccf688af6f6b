#pragma once
// The settings window of the income-tax declaration's import: "Місяць", "% виплати", "под нал." and
// "больн." of vuz.ini [other], the other entries kept as read, and the button that runs the import.
#include <filesystem>

#include "framework/record_set/ui/settings_window.h"

namespace pelt::reports::tax::ui {

// Created hidden, its values read from vuz.ini; no close box, Esc hides it.
framework::record_set::SettingsWindow* makeIncomeTaxImportWindow(const std::filesystem::path& vuzIni);

}  // namespace pelt::reports::tax::ui
