#pragma once
// The installation template of the program folder: db_template/ (my, data_sys, data_otr) built by the
// schema builders and filled from the rows under install/, and the settings template t_settings.dbf.
#include <filesystem>

namespace pelt::schema {

inline constexpr const char* kTemplateFolder = "db_template";

// Builds `programFolder`/db_template and `programFolder`/t_settings.dbf afresh from `installFolder`.
void buildInstallationTemplate(const std::filesystem::path& installFolder,
                               const std::filesystem::path& programFolder);

}  // namespace pelt::schema
