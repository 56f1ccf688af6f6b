#include "framework/report/org_settings_rows.h"

#include "platform/db/decimal.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
namespace {

// Calls `take` with the trimmed p_child and c_val of every row of the setting, in stored order.
template <typename Take>
void settingRows(const db::Table& settings, std::string_view name, Take take) {
    name = text::trimBlanks(name);
    db::Cursor cursor = settings.select({.fields = {"p_child", "c_name", "c_val"}});
    while (cursor.next()) {
        const db::Record& r = cursor.record();
        if (text::equalsIgnoreCase(text::trimBlanks(r["c_name"].text()), name))
            take(text::trimBlanks(r["p_child"].text()), text::trimBlanks(r["c_val"].text()));
    }
}

}  // namespace

std::string orgSetting(const db::Table& settings, std::string_view org, std::string_view name) {
    org = text::trimBlanks(org);
    std::string value;
    settingRows(settings, name, [&](std::string_view child, std::string_view v) {
        if (child == org) value = std::string(v);
    });
    return value;
}

bool orgSettingIsOne(const db::Table& settings, std::string_view org, std::string_view name) {
    return settingIsOne(orgSetting(settings, org, name));
}

OrgSettings orgSettingOfEach(const db::Table& settings, std::string_view name, SettingRow counts) {
    OrgSettings values;
    settingRows(settings, name, [&](std::string_view child, std::string_view v) {
        if (counts == SettingRow::First)
            values.emplace(child, v);
        else
            values.insert_or_assign(std::string(child), std::string(v));
    });
    return values;
}

bool settingIsOne(std::string_view value) {
    const auto number = db::Decimal::parse(value);
    return number && *number == db::Decimal(1);
}

}  // namespace pelt::framework::report
