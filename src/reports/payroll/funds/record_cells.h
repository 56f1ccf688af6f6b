#pragma once
// Reading and writing the amount cells of a report record by name, for the totals.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/db/record.h"

namespace pelt::reports::payroll::funds {

class RecordCells {
public:
    explicit RecordCells(db::Record& record) : record_(record) {}

    db::Decimal operator[](std::string_view field) const { return record_[field].decimal(); }
    // The sum of the fields.
    db::Decimal sum(std::initializer_list<std::string_view> fields) const;
    // stem + first ... stem + last added up.
    db::Decimal sum(std::string_view stem, int first, int last) const;
    void set(std::string_view field, const db::Decimal& value) { record_[field] = value; }

private:
    db::Record& record_;
};

// The value when it is greater than 0, otherwise 0.
db::Decimal positive(const db::Decimal& value);

}  // namespace pelt::reports::payroll::funds
