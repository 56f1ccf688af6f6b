#pragma once
// The settings template t_settings.dbf of the program folder: written from the template rows of
// the system database, and used to give every organisation the settings it lacks.
#include <filesystem>
#include <vector>

#include "platform/dbf/field.h"

namespace pelt::schema {

inline constexpr const char* kSettingsTemplateFile = "t_settings.dbf";

// The five fields of t_settings.dbf.
const std::vector<dbf::Field>& settingsTemplateFields();

// Writes PROJ_PATH/t_settings.dbf from the template rows (blank p_child) of DB_SYS_PATH's settings.
void create_settings_template();
// Adds to every organisation of org each template setting it lacks (names compared trimmed, case
// included); existing settings keep their values.
void check_and_add_settings();

}  // namespace pelt::schema
