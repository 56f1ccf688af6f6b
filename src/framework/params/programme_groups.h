#pragma once
// Programme groups a user can print together: codes with their last two or last four digits zeroed.
#include <string>
#include <vector>

namespace pelt::db {
class Table;
}

namespace pelt::framework::params {

// Every distinct group code of the KPK book (rows marked deleted included), ascending as numbers;
// the all-programmes entry "-1" heads the list whenever a code gives no group.
std::vector<std::string> programmeGroups(const db::Table& kpk);

}  // namespace pelt::framework::params
