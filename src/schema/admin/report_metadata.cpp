/*
 * Keeps the descriptions of forms, their fields and the links between them in six system tables. A
 * link is a svaz_ record whose expression is a run of ex1_ rows, each either a sign or an operand
 * naming a form and a column; prop1_ holds the property values of an operand. Adding methods
 * return a message on refusal and nullopt on success, except for those that build expressions.
 * Removal only marks records, so lookups choose through byId whether marked ones count.
 */
#include "schema/admin/report_metadata.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/db/container.h"
#include "platform/text/trim.h"
#include "schema/system_tables.h"

namespace pelt::schema::admin {

namespace {

// The id travels as a parameter, but `field` is formatted into the condition text, so pass only
// column names fixed in code. Marked records are included unless the caller passes false.
db::Query byId(std::string_view field, std::int64_t id, bool withDeleted = true) {
    return {.where = fmt::format("{} = :id", field),
            .params = {{"id", id, std::string(field)}},
            .withDeleted = withDeleted};
}

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

}  // namespace

ReportMetadata::ReportMetadata(db::Container& system)
    : frm_(system, schema::frm()),
      fld_(system, schema::fld()),
      svaz_(system, schema::svaz()),
      ex1_(system, schema::ex1()),
      prop1_(system, schema::prop1()),
      prop_(system, schema::prop()) {}

// Marked records count too, so their ids are not handed out again: with ids 1, 2 and a marked 5
// the result is 6. An empty table gives 1. Nothing is reserved, so insert the record before asking
// again.
std::int64_t ReportMetadata::nextId(const db::Table& table) {
    std::int64_t largest = 0;
    for (const db::Record& row : table.fetch({.withDeleted = true}))
        largest = std::max(largest, row["id"].integer());
    return largest + 1;
}

// The order number runs across all links. If link 1 holds 1 to 3, the first row of link 2 gets 4;
// only the relative order within a link matters to expression().
std::int64_t ReportMetadata::nextOrder() const {
    std::int64_t largest = 0;
    for (const db::Record& row : ex1_.fetch()) largest = std::max(largest, row["ord"].integer());
    return largest + 1;
}

// A number held by a marked record still counts as taken, so removing a form does not free its
// number.
std::optional<std::string> ReportMetadata::takenNumber(const db::Table& table, std::int64_t number) const {
    if (table.count(byId("id", number)) == 0) return std::nullopt;
    return fmt::format("Номер {} вже зайнятий іншим записом.", number);
}

std::optional<std::string> ReportMetadata::addForm(std::int64_t number, std::string_view name,
                                                   std::string_view table) {
    if (number == 0 || trimmed(table).empty()) return std::string(kMissingData);
    if (auto taken = takenNumber(frm_, number)) return taken;
    frm_.insert({{"id", number}, {"frm", trimmed(table)}, {"frm_name", trimmed(name)}});
    return std::nullopt;
}

void ReportMetadata::removeForm(std::int64_t number) { frm_.markDeleted(byId("id", number, false)); }

// Gives an empty string when the record is absent or marked as deleted.
std::string ReportMetadata::nameById(const db::Table& table, std::string_view field, std::int64_t id) const {
    const auto rows = table.fetch(byId("id", id, false));
    return rows.empty() ? std::string() : trimmed(rows.front()[field].text());
}

std::string ReportMetadata::fieldsTitle(std::int64_t form) const {
    if (form == 0) return "Общие свойства";
    // Marked forms are found as well, so a removed form still shows its name in the title.
    const auto rows = frm_.fetch(byId("id", form));
    return "Поля :: " + (rows.empty() ? std::string() : trimmed(rows.front()["frm_name"].text()));
}

std::vector<db::Record> ReportMetadata::fieldsOf(std::int64_t form) const {
    return fld_.fetch(byId("frm_id", form));
}

std::optional<std::string> ReportMetadata::addField(std::int64_t form, std::int64_t number,
                                                    std::string_view name, std::string_view column,
                                                    bool property) {
    if (number == 0 || trimmed(column).empty()) return std::string(kMissingData);
    if (auto taken = takenNumber(fld_, number)) return taken;
    // Form 0 holds the common properties, so its fields become properties whatever the flag says.
    fld_.insert({{"id", number},
                 {"frm_id", form},
                 {"fld", trimmed(column)},
                 {"fld_name", trimmed(name)},
                 {"prop_fld", form == 0 || property}});
    return std::nullopt;
}

std::optional<std::string> ReportMetadata::addLink(std::int64_t number, std::string_view text) {
    if (number == 0) return std::string(kMissingData);
    if (auto taken = takenNumber(svaz_, number)) return taken;
    svaz_.insert({{"id", number}, {"naz", trimmed(text)}});
    return std::nullopt;
}

std::optional<std::string> ReportMetadata::linkText(std::int64_t link) const {
    const auto rows = svaz_.fetch(byId("id", link, false));
    // Nullopt means no such link; an existing link without text gives an empty string.
    if (rows.empty()) return std::nullopt;
    return trimmed(rows.front()["naz"].text());
}

// Brings prop_ in step with the fields of form 0 and can be repeated: a field without a record
// gets one with an empty value, and an existing record has its name refreshed while c_val stays as
// it was.
void ReportMetadata::insert_prop() {
    for (const db::Record& field : fld_.fetch(byId("frm_id", 0))) {
        const std::int64_t id = field["id"].integer();
        const std::string name(field["fld_name"].text());
        const auto values = prop_.fetch(byId("fld_id", id));
        if (values.empty()) {
            prop_.insert({{"id", nextId(prop_)}, {"fld_id", id}, {"c_name", name}, {"c_val", ""}});
        } else {
            prop_.update(values.front().recno(), {{"c_name", name}});
        }
    }
}

std::vector<ExpressionRow> ReportMetadata::expression(std::int64_t link) const {
    std::vector<ExpressionRow> rows;
    for (const db::Record& row : ex1_.fetch(byId("svaz_id", link, false))) {
        // Sign rows name no form or column, so the lookups are skipped for them.
        const bool isSign = row["is_sign"].logical();
        rows.push_back(
            {.id = row["id"].integer(),
             .ord = row["ord"].integer(),
             .isSign = isSign,
             .form = isSign ? std::string() : nameById(frm_, "frm_name", row["frm_id"].integer()),
             .column = isSign ? std::string() : nameById(fld_, "fld_name", row["fld_id"].integer()),
             .sign = trimmed(row["c_sign"].text())});
    }
    // Rows with equal `ord` keep the order in which they were fetched.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExpressionRow& a, const ExpressionRow& b) { return a.ord < b.ord; });
    return rows;
}

std::vector<NamedValue> ReportMetadata::operandValues(std::int64_t ex1Id) const {
    std::vector<NamedValue> values;
    for (const db::Record& row : prop1_.fetch(byId("ex1_id", ex1Id, false)))
        values.push_back({nameById(fld_, "fld_name", row["fld_id"].integer()), trimmed(row["c_val"].text())});
    return values;
}

// The values start empty; fld_id is what addOperand stores beside each filled value.
std::vector<PropertyValue> ReportMetadata::propertiesOf(std::int64_t form) const {
    std::vector<PropertyValue> properties;
    for (const db::Record& field : fieldsOf(form)) {
        if (field["prop_fld"].logical())
            properties.push_back({trimmed(field["fld_name"].text()), field["id"].integer(), ""});
    }
    return properties;
}

// The complement of propertiesOf: prop_fld puts each field of the form in exactly one of the two
// lists.
std::vector<db::Record> ReportMetadata::columnsOf(std::int64_t form) const {
    std::vector<db::Record> columns = fieldsOf(form);
    std::erase_if(columns, [](const db::Record& field) { return field["prop_fld"].logical(); });
    return columns;
}

void ReportMetadata::addSign(std::int64_t link, char sign) {
    ex1_.insert({{"id", nextId(ex1_)},
                 {"svaz_id", link},
                 {"is_sign", true},
                 {"c_sign", std::string(1, sign)},
                 {"ord", nextOrder()}});
}

std::int64_t ReportMetadata::addOperand(std::int64_t link, std::int64_t form, std::int64_t column,
                                        const std::vector<PropertyValue>& properties) {
    // Taken once and kept, because the prop1_ rows below refer to the operand by it.
    const std::int64_t id = nextId(ex1_);
    ex1_.insert({{"id", id},
                 {"svaz_id", link},
                 {"frm_id", form},
                 {"fld_id", column},
                 {"ord", nextOrder()},
                 {"is_sign", false},
                 {"c_sign", ""}});
    // nextId is asked anew on each pass, so it sees the row inserted just before.
    for (const PropertyValue& property : properties)
        prop1_.insert(
            {{"id", nextId(prop1_)}, {"fld_id", property.fld_id}, {"ex1_id", id}, {"c_val", property.v}});
    return id;
}

// Other rows are not shifted, so exchanging two rows takes two calls. An unknown or marked id
// changes nothing.
void ReportMetadata::setOrder(std::int64_t ex1Id, std::int64_t ord) {
    for (const db::Record& row : ex1_.fetch(byId("id", ex1Id, false)))
        ex1_.update(row.recno(), {{"ord", ord}});
}

void ReportMetadata::removeExpressionRow(std::int64_t ex1Id) { ex1_.markDeleted(byId("id", ex1Id, false)); }

}  // namespace pelt::schema::admin
