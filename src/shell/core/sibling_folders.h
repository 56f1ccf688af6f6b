#pragma once
// Whether a folder name is taken by a child of one parent: two subordinates whose folder settings name
// one folder share one report database, which adding and the carry-up would count twice.
#include <optional>
#include <string>
#include <string_view>

namespace pelt::db {
class Container;
}

namespace pelt::shell {

// The name (napos, or the key without an org row) of the child of `parent` other than `except` whose
// folder setting (its first U_ORG_DIR row) is `folder`, trimmed; nullopt when none is, or `folder` is blank.
std::optional<std::string> childUsingFolder(db::Container& system, std::string_view parent,
                                            std::string_view folder, std::string_view except = {});

}  // namespace pelt::shell
