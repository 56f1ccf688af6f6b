#pragma once
// The estimates of a demo installation: every organisation of its tree gets an estimate of the year for
// the general fund (Form 2) and the special fund (Form 4-1), the root also change rows; beside them the
// treasury client's estimate and the accounting product's register of obligations at the paths of its
// vuz.ini, so that the editor's import, consolidation and every print find figures.
#include <filesystem>

namespace pelt::reports::estimate {

// `dataRoot` holds the root organisation's folder and system database; the treasury client's other
// tables (KPK, ACC, FOND, BUDGET) are the treasury demo's.
void writeDemoEstimate(const std::filesystem::path& dataRoot, const std::filesystem::path& vuzIni, int year);

}  // namespace pelt::reports::estimate
