#pragma once
// Hidden key columns: a text field may keep beside it a hidden, indexed column holding its keyText, so
// that rows are found by key through the index instead of by key_text() over every row. Every write
// through the layer keeps such a column filled; a row written by other means has it blank until
// ensureKeyColumns fills it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelt::db {

class Container;

// A keyed field whose key column is indexed together with the deletion mark and `fields`, so that the
// rows found by that key, read for those fields only, come from the index alone.
struct KeyCovering {
    std::string keyed;
    std::vector<std::string> fields;
};

// "_pelt_key_<field>", the field's name in lower case.
std::string keyColumnOf(std::string_view field);
// The field whose key column `column` is; nullopt for any other column.
std::optional<std::string> keyedFieldOf(std::string_view column);

// Gives table `table` the key columns of `fields` that it lacks, with their indexes, and fills every
// key that is blank while its field is not (all of them in a column just added), in one transaction.
// Cheap when nothing is missing: the blank keys are found through the index. Gives the columns added.
std::vector<std::string> ensureKeyColumns(Container& container, std::string_view table,
                                          const std::vector<std::string>& fields,
                                          std::string_view schema = "main");

// Gives table `table` the index of `covering` when it lacks it; its key column must be there.
void ensureKeyCovering(Container& container, std::string_view table, const KeyCovering& covering,
                       std::string_view schema = "main");

}  // namespace pelt::db
