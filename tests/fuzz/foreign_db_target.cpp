#include "fuzz/fuzz_targets.h"
#include "fuzz/scratch_file.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"

namespace pelt::fuzz {

// A database file from elsewhere: opened, every table read through its stored declaration, and the
// triggers and views it carries dropped.
bool openForeignDatabase(std::string_view input) {
    try {
        db::Container file(scratchFile("foreign.db", input));
        for (const auto& name : file.tables()) {
            const auto table = db::Table::stored(file, name);
            table.count();
            table.fetch();
        }
        file.dropStoredCode();
        return true;
    } catch (const db::DbError&) {
        return false;  // no database, or not one of this program's
    }
}

}  // namespace pelt::fuzz
