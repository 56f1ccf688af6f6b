#pragma once
// The current organisation's databases as the maintenance windows open them for themselves.
#include <memory>

#include "platform/db/container.h"

namespace pelt::schema::maintenance::ui {

// DB_R_PATH's report database; null after telling the user why when it cannot be opened.
std::unique_ptr<db::Container> openReportDatabase();
// DB_SYS_PATH's system database, likewise.
std::unique_ptr<db::Container> openSystemDatabase();

}  // namespace pelt::schema::maintenance::ui
