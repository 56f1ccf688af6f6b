#include "framework/report/org_settings_rows.h"

#include "platform/db/decimal.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
namespace {

// Calls `take` with the trimmed c_name, p_child and c_val of every row, in stored order.
template <typename Take>
void eachSettingRow(const db::Table& settings, Take take) {
    db::Cursor cursor = settings.select({.fields = {"p_child", "c_name", "c_val"}, .withPlace = false});
    while (cursor.next()) {
        const db::Record& r = cursor.record();
        take(text::trimBlanks(r["c_name"].text()), text::trimBlanks(r["p_child"].text()),
             text::trimBlanks(r["c_val"].text()));
    }
}

// Calls `take` with the trimmed p_child and c_val of every row of the setting, in stored order.
template <typename Take>
void settingRows(const db::Table& settings, std::string_view name, Take take) {
    name = text::trimBlanks(name);
    eachSettingRow(settings, [&](std::string_view rowName, std::string_view child, std::string_view value) {
        if (text::equalsIgnoreCase(rowName, name)) take(child, value);
    });
}

void keep(OrgSettings& values, SettingRow counts, std::string_view child, std::string_view value) {
    if (counts == SettingRow::First)
        values.emplace(child, value);
    else
        values.insert_or_assign(std::string(child), std::string(value));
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
    return std::move(orgSettingsOfEach(settings, {{name, counts}}).front());
}

std::vector<OrgSettings> orgSettingsOfEach(const db::Table& settings,
                                           std::initializer_list<SettingOfEach> settingsRead) {
    std::vector<SettingOfEach> read(settingsRead);
    for (SettingOfEach& setting : read) setting.name = text::trimBlanks(setting.name);
    std::vector<OrgSettings> values(read.size());
    eachSettingRow(settings, [&](std::string_view rowName, std::string_view child, std::string_view value) {
        for (std::size_t i = 0; i < read.size(); ++i)
            if (text::equalsIgnoreCase(rowName, read[i].name)) keep(values[i], read[i].counts, child, value);
    });
    return values;
}

bool settingIsOne(std::string_view value) {
    const auto number = db::Decimal::parse(value);
    return number && *number == db::Decimal(1);
}

}  // namespace pelt::framework::report
