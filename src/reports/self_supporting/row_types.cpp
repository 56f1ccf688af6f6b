/*
 * Adds a row type only when trimming leaves something of the name; a name of three spaces, for
 * example, shows the message and returns false before the table is touched.
 */
#include "reports/self_supporting/row_types.h"

#include <string>

#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::reports::self_supporting {

bool addRowType(db::Table& types, std::string_view name) {
    const std::string_view trimmed = text::trimBlanks(name);
    if (trimmed.empty()) {
        shell::messages().show(shell::MessageIcon::Information, "Ввод данных", kNoTypeName);
        return false;
    }
    types.insert(db::FieldValues{{"cname", std::string(trimmed)}});
    return true;
}

}  // namespace pelt::reports::self_supporting
