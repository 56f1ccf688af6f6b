#include "framework/report/org_settings_rows.h"

#include "platform/db/decimal.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {

std::string orgSetting(const db::Table& settings, std::string_view org, std::string_view name) {
    org = text::trimBlanks(org);
    name = text::trimBlanks(name);
    std::string value;
    db::Cursor cursor = settings.select();
    while (cursor.next()) {
        const db::Record& r = cursor.record();
        if (text::trimBlanks(r["p_child"].text()) == org &&
            text::equalsIgnoreCase(text::trimBlanks(r["c_name"].text()), name))
            value = std::string(text::trimBlanks(r["c_val"].text()));
    }
    return value;
}

bool orgSettingIsOne(const db::Table& settings, std::string_view org, std::string_view name) {
    const auto value = db::Decimal::parse(orgSetting(settings, org, name));
    return value && *value == db::Decimal(1);
}

}  // namespace pelt::framework::report
