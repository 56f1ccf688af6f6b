#pragma once
// A demo installation: vuz.ini, vqlib.conf, dataexe.ini and a data root with a small organisation
// tree whose folders are built by the schema builders from the program's template.
#include <filesystem>

namespace pelt::schema {

// Creates the installation in `folder` (which must not hold one yet) for the program in `programFolder`
// (the folder of the pelt executable, with db_template/ beside it); `styleFile` is copied as vqlib.conf.
void makeDemoInstallation(const std::filesystem::path& folder, const std::filesystem::path& programFolder,
                          const std::filesystem::path& styleFile);

}  // namespace pelt::schema
