#pragma once
// The add buttons of the report-type, programme-code, tax-office and enterprise-type books. Each
// checks its boxes as its window does and inserts one row; a refusal gives what to tell the user.
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/table.h"
#include "shell/config/access_codes.h"

namespace pelt::schema::books {

// The entry box that gets the focus after an add, or after a refusal.
enum class EntryBox { Code, Name };

// Information message of a refused add; `text` empty means refused without a message.
struct AddRefusal {
    std::string text;
    std::string title;
    EntryBox focus = EntryBox::Code;
};

using AddResult = std::optional<AddRefusal>;

// Report type: `typedCode` is what the key dialog returned (nullopt when it was cancelled); the code is
// checked through the store before the boxes are.
AddResult addReportType(db::Table& adiTp, const shell::config::AccessCodeStore& codes,
                        const std::optional<std::string>& typedCode, std::string_view name,
                        std::string_view code);
// Programme code: the KPK box is required (it may hold -1), the name and КВК are not.
AddResult addProgrammeCode(db::Table& kpk, std::string_view code, std::string_view name,
                           std::string_view kvk);
// Tax office: EDRPOU (not 0) and name are required, the group code is not.
AddResult addTaxOffice(db::Table& nal, std::string_view edrpou, std::string_view name,
                       std::string_view group);
// Enterprise type: no test; empty boxes give code 0 and an empty name.
AddResult addEnterpriseType(db::Table& predTp, std::string_view code, std::string_view name);

}  // namespace pelt::schema::books
