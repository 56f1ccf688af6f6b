#pragma once
// The current organisation's card and tax settings as the declaration and annex 5 read them, from the
// installation's system database.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"

namespace pelt::reports::tax {

// The card's fields napos, codtown, identif, codnalog, adres, codpred, telef and gorpredp, trimmed.
using OrgCard = std::map<std::string, std::string, std::less<>>;

// The unmarked org row whose key is `org` (compared trimmed, in any letter case), or nullopt.
std::optional<OrgCard> orgCard(const db::Table& orgTable, std::string_view org);

// The same read from the system database data_sys.db of `systemFolder`; nullopt when it cannot be read.
std::optional<OrgCard> orgCardIn(const std::filesystem::path& systemDatabase, std::string_view org);
// The organisation's setting `name` (KOD_DPI, BOSS_IDKOD ...) there; empty when it cannot be read.
std::string orgSettingIn(const std::filesystem::path& systemDatabase, std::string_view org,
                         std::string_view name);

}  // namespace pelt::reports::tax
