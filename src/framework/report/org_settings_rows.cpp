#include "framework/report/org_settings_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/db/decimal.h"
#include "platform/db/key_columns.h"
#include "platform/db/machine_order.h"
#include "platform/db/names.h"
#include "platform/db/statement.h"
#include "platform/text/case_fold.h"
#include "platform/text/trim.h"

namespace pelt::framework::report {
namespace {

// The rows that may hold the settings `names`: where the table keeps c_name's key column, those whose key
// is one of the names' or blank (a row written by other means), found through its index; else every row.
db::Query settingRowsOf(const db::Table& settings, std::span<const std::string_view> names) {
    db::Query query{.fields = {"p_child", "c_name", "c_val"}, .withPlace = false};
    const auto& keyed = settings.keyedFields();
    if (std::none_of(keyed.begin(), keyed.end(),
                     [&](std::size_t at) { return db::sameName(settings.decl().fields[at].name, "c_name"); }))
        return query;
    std::string keys;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string param = fmt::format("n{}", i);
        keys += fmt::format(":{}, ", param);
        query.params.push_back({param, db::keyText(names[i]), {}, true});
    }
    // The record numbers from the index alone, then the rows in one pass in record-number order.
    query.where = fmt::format("rowid IN (SELECT rowid FROM {} WHERE {} IN ({}''))", settings.qualifiedName(),
                              db::quoteIdent(db::keyColumnOf("c_name")), keys);
    return query;
}

// Calls `take` with the trimmed c_name, p_child and c_val of every row that may hold the settings
// `names`, in stored order.
template <typename Take>
void eachSettingRow(const db::Table& settings, std::span<const std::string_view> names, Take take) {
    db::Cursor cursor = settings.select(settingRowsOf(settings, names));
    const db::Layout& layout = *settings.layout();
    const std::size_t name = layout.at("c_name"), child = layout.at("p_child"), value = layout.at("c_val");
    while (cursor.step())
        take(text::trimBlanks(cursor.textAt(name)), text::trimBlanks(cursor.textAt(child)),
             text::trimBlanks(cursor.textAt(value)));
}

// Calls `take` with the trimmed p_child and c_val of every row of the setting, in stored order.
template <typename Take>
void settingRows(const db::Table& settings, std::string_view name, Take take) {
    name = text::trimBlanks(name);
    eachSettingRow(settings, std::span(&name, 1),
                   [&](std::string_view rowName, std::string_view child, std::string_view value) {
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
    std::vector<std::string_view> names;
    for (const SettingOfEach& setting : read) names.push_back(setting.name);
    std::vector<OrgSettings> values(read.size());
    eachSettingRow(settings, names, [&](std::string_view rowName, std::string_view child, std::string_view value) {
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
