#pragma once
// The print requisites from the organisation's settings.
#include <functional>
#include <string>
#include <string_view>

#include "framework/print/print_job.h"

namespace pelt::print {

// A setting's text by its key ("USTANOVA", "EDRPOU", "BOSS", ...); empty when it is not set.
using SettingLookup = std::function<std::string(std::string_view key)>;

// The institution name, EDRPOU and signatories from the settings USTANOVA, EDRPOU, BOSS, BUH,
// BOSS_NAME and BUH_NAME, each trimmed; `period` as given.
PrintRequisites requisitesFromSettings(const SettingLookup& setting, std::string period);

}  // namespace pelt::print
