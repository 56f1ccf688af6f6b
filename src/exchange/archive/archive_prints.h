#pragma once
// The prints of the database exchange: the list of organisations by code (is_okpo) and a check protocol
// (err, one line a row in FLD).
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/archive/database_send.h"
#include "framework/print/print_job.h"

namespace pelt::exchange::archive {

print::PrintJob isOkpoJob(const std::string& caption, const std::vector<OrgCode>& orgs);
print::PrintJob protocolJob(const std::filesystem::path& protocol);

}  // namespace pelt::exchange::archive
