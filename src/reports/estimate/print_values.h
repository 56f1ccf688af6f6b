#pragma once
// The one-row table "val" of named values that a print layout reads.
#include <string>
#include <utility>
#include <vector>

#include "framework/print/print_job.h"

namespace pelt::reports::estimate {

print::PrintTable valueTable(std::vector<std::pair<std::string, lotrix::MemoryValue>> values);

}  // namespace pelt::reports::estimate
