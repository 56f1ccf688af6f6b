#pragma once
// A demo installation: vuz.ini, vqlib.conf, dataexe.ini and a data root with a small organisation
// tree whose folders are built by the schema builders from the program's template.
#include <cstdint>
#include <filesystem>

namespace pelt::schema {

// The university's main programme, which the demo's estimates, accounts and reports are kept under.
inline constexpr std::int64_t kDemoProgramme = 2201160;

// Creates the installation in `folder` (which must not hold one yet) for the program in `programFolder`
// (the folder of the pelt executable, with db_template/ beside it); `styleFile` is copied as vqlib.conf.
void makeDemoInstallation(const std::filesystem::path& folder, const std::filesystem::path& programFolder,
                          const std::filesystem::path& styleFile);

}  // namespace pelt::schema
