#pragma once
// Builds the system database of a folder or brings it to the current structure in place.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {
class Container;
}

namespace pelt::schema {

// A relation between two tables, child tag to parent primary tag. Documented for the windows that
// relate the tables; the database does not enforce it (rows are written that would break it).
struct Relation {
    std::string_view child;
    std::string_view childTag;
    std::string_view parent;
};

// Relations 1 to 15 in the order they are numbered.
const std::vector<Relation>& systemRelations();

// The views the builders declare; no builder declares a trigger.
std::vector<std::string> declaredViews();

// The system database of `folder` (its data_sys folder); with an empty folder, that of DB_R_PATH.
// Without either, shows "Не выбран католог БД." and changes nothing. Rows and undeclared columns stay.
void db_regeneration_sys(const std::filesystem::path& folder);
// The same on an open system database, inside the caller's transaction when there is one.
void db_regeneration_sys(db::Container& system);

}  // namespace pelt::schema
