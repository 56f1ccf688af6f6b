#include "framework/rules/report_tables.h"

#include "platform/db/container.h"
#include "platform/text/case_fold.h"

namespace pelt::framework::rules {

const db::Table* ReportTables::find(std::string_view name) {
    for (const auto& stored : reports_->tables()) {
        if (!text::equalsIgnoreCase(stored, name)) continue;
        auto found = open_.find(stored);
        if (found == open_.end()) {
            found = open_.emplace(stored, std::make_unique<db::Table>(db::Table::stored(*reports_, stored)))
                        .first;
        }
        return found->second.get();
    }
    return nullptr;
}

}  // namespace pelt::framework::rules
