#pragma once
// Adds the report-database tables of every subsystem to the program's report schema, so the
// builders, the installation template and the structure repair see the whole set.

namespace pelt::app {

void registerAllReportTables();

}  // namespace pelt::app
