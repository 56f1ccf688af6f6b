#pragma once
// The report metadata of the system database as the editor keeps it: forms and their fields, common
// properties with their values, links and the operands and signs of their first expression. Every
// change is written at once; numbers follow the greatest stored one, rows marked for deletion included.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/table.h"

namespace pelt::db {
class Container;
}

namespace pelt::schema::admin {

inline constexpr std::string_view kMissingData = "Вы не ввели нужные данные!";

// One row of the expression list; form and column are empty on sign rows.
struct ExpressionRow {
    std::int64_t id = 0;
    std::int64_t ord = 0;
    bool isSign = false;
    std::string form;
    std::string column;
    std::string sign;
};

// A property field of an operand's form and the value typed for it.
struct PropertyValue {
    std::string p;  // the field's human name
    std::int64_t fld_id = 0;
    std::string v;
};

struct NamedValue {
    std::string property;
    std::string value;
};

class ReportMetadata {
public:
    explicit ReportMetadata(db::Container& system);

    db::Table& forms() { return frm_; }
    const db::Table& forms() const { return frm_; }
    db::Table& fields() { return fld_; }
    db::Table& links() { return svaz_; }
    db::Table& expressionRows() { return ex1_; }
    db::Table& operandValueRows() { return prop1_; }
    db::Table& commonValues() { return prop_; }

    // One more than the greatest id of the table, 1 for an empty one (get_max_str).
    static std::int64_t nextId(const db::Table& table);
    // One more than the greatest order of the unmarked expression rows of every link (get_max_ord).
    std::int64_t nextOrder() const;

    // Each add gives the message that refused it, or nullopt when the row was stored.
    std::optional<std::string> addForm(std::int64_t number, std::string_view name, std::string_view table);
    // Marks every form row of that number.
    void removeForm(std::int64_t number);

    // "Поля :: " and the form's name; "Общие свойства" for form 0.
    std::string fieldsTitle(std::int64_t form) const;
    std::vector<db::Record> fieldsOf(std::int64_t form) const;
    // Form 0 keeps common properties, which are always property fields.
    std::optional<std::string> addField(std::int64_t form, std::int64_t number, std::string_view name,
                                        std::string_view column, bool property);

    std::optional<std::string> addLink(std::int64_t number, std::string_view text);
    // The link's text; nullopt when no link has that number.
    std::optional<std::string> linkText(std::int64_t link) const;

    // Gives every common property its value row and copies its name into the row it has (insert_prop).
    void insert_prop();

    // The unmarked expression rows of the link in order, with their form's and column's names.
    std::vector<ExpressionRow> expression(std::int64_t link) const;
    // The property values of one operand row.
    std::vector<NamedValue> operandValues(std::int64_t ex1Id) const;
    // The property fields of a form, in stored order, with empty values.
    std::vector<PropertyValue> propertiesOf(std::int64_t form) const;
    // Columns an operand may take: the form's fields that are not property fields.
    std::vector<db::Record> columnsOf(std::int64_t form) const;

    void addSign(std::int64_t link, char sign);
    // The operand row, then one value row per property; gives the operand's id.
    std::int64_t addOperand(std::int64_t link, std::int64_t form, std::int64_t column,
                            const std::vector<PropertyValue>& properties);
    void setOrder(std::int64_t ex1Id, std::int64_t ord);
    void removeExpressionRow(std::int64_t ex1Id);

private:
    std::optional<std::string> takenNumber(const db::Table& table, std::int64_t number) const;
    std::string nameById(const db::Table& table, std::string_view field, std::int64_t id) const;

    db::Table frm_;
    db::Table fld_;
    db::Table svaz_;
    db::Table ex1_;
    db::Table prop1_;
    db::Table prop_;
};

}  // namespace pelt::schema::admin
