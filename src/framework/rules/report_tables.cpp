/*
 * Opens report tables on demand and remembers every answer, misses included. Names asked as
 * "Balance" and "balance" get separate entries in found_ but share one db::Table in open_, so a
 * table has a single address, which BlockValues uses as its key.
 */
#include "framework/rules/report_tables.h"

#include "platform/db/container.h"
#include "platform/text/case_fold.h"

namespace pelt::framework::rules {

const db::Table* ReportTables::find(std::string_view name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    if (!listed_) {
        stored_ = reports_->tables();
        listed_ = true;
    }
    const db::Table* table = nullptr;
    for (const auto& stored : stored_) {
        if (!text::equalsIgnoreCase(stored, name)) continue;
        auto opened = open_.find(stored);
        if (opened == open_.end()) {
            opened = open_.emplace(stored, std::make_unique<db::Table>(db::Table::stored(*reports_, stored)))
                         .first;
        }
        table = opened->second.get();
        break;
    }
    found_.emplace(std::string(name), table);
    return table;
}

}  // namespace pelt::framework::rules
