/*
 * Presents a vector of setting copies as a two-column grid; edits change the vector and nothing
 * else. One callback makes a record of each copy, the other stores an edited value and returns the
 * record built anew. The record number links the two, index + 1 going out and recno - 1 coming
 * back, so the vector must not be reordered or shortened while the model lives.
 */
#include "shell/org/ui/settings_copy_model.h"

#include <memory>

namespace pelt::shell {
namespace {

const db::TableDecl& settingsDecl() {
    static const db::TableDecl decl{.name = "settings",
                                    .fields = {{.name = "c_desc", .type = db::FieldType::Memo},
                                               {.name = "c_val", .type = db::FieldType::Memo}}};
    return decl;
}

std::vector<framework::GridColumnDecl> settingsColumns() {
    return {{.field = "c_desc", .caption = QStringLiteral("Параметр"), .editable = false},
            {.field = "c_val", .caption = QStringLiteral("Значение")}};
}

// The row of setting `index`, numbered from 1 as its record number.
db::Record settingRecord(const std::vector<SettingCopy>& rows, std::size_t index) {
    static const auto layout =
        std::make_shared<const db::Layout>("settings", std::vector<std::string>{"c_desc", "c_val"});
    db::Record record(layout);
    record["c_desc"] = rows[index].c_desc;
    record["c_val"] = rows[index].c_val;
    record.setPlace(static_cast<std::int64_t>(index) + 1, false);
    return record;
}

}  // namespace

SettingsCopyModel::SettingsCopyModel(std::vector<SettingCopy>& rows, QObject* parent)
    : RowGridModel(
          settingsDecl(), settingsColumns(),
          [&rows] {
              std::vector<db::Record> records;
              for (std::size_t i = 0; i < rows.size(); ++i) records.push_back(settingRecord(rows, i));
              return records;
          },
          [&rows](const db::Record& row, const std::string&, const db::Value& value) {
              // Record number 3 is rows[2]; at() throws when the vector has no such element.
              const auto index = static_cast<std::size_t>(row.recno() - 1);
              // The description column is read-only, so an edit can only concern the value.
              rows.at(index).c_val = std::string(value.text());
              return std::optional(settingRecord(rows, index));
          },
          parent) {
    setOptions({.numberedRows = true});
}

}  // namespace pelt::shell
