/*
 * Joins the parts of the scope that are set into a prefix, adds the given text and throws it as
 * DbError.
 */
#include "platform/db/db_error.h"

namespace pelt::db {

void ErrorScope::fail(std::string_view what) const {
    std::string message;
    if (!container.empty()) message = "База даних «" + container + "»";
    // Capitalised only when it opens the message.
    if (!table.empty()) message += (message.empty() ? "Таблиця «" : ", таблиця «") + table + "»";
    if (record > 0) message += (message.empty() ? "Запис №" : ", запис №") + std::to_string(record);
    if (!message.empty()) message += ": ";
    message += what;
    throw DbError(message);
}

}  // namespace pelt::db
