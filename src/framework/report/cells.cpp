#include "framework/report/cells.h"
#include "platform/text/trim.h"

#include <algorithm>
#include <variant>

namespace pelt::framework::report {

std::int64_t wholeOf(const db::Value& value) {
    if (value.isEmpty()) return 0;
    if (const auto* i = std::get_if<std::int64_t>(&value.variant())) return *i;
    const db::Decimal d = value.decimal();
    std::int64_t m = d.mantissa();
    for (int s = 0; s < d.scale(); ++s) m /= 10;
    return m;
}

db::Decimal amountOf(const db::Value& value) { return value.isEmpty() ? db::Decimal(0) : value.decimal(); }

bool isCrossCell(const db::Value& value) {
    if (const auto* t = std::get_if<std::string>(&value.variant())) {
        return text::trimBlanks(*t) == "X";
    }
    if (const auto* d = std::get_if<db::Decimal>(&value.variant())) return d->isCross();
    if (const auto* i = std::get_if<std::int64_t>(&value.variant())) return *i == -1;
    return false;
}

db::Value crossFor(const db::FieldDecl& field) {
    if (field.isText()) return db::Value("X");
    return db::Value(db::Decimal(-1));
}

int yearOf(const db::Value& date) {
    const std::string_view text = date.date();
    int year = 0;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) year = year * 10 + (text[i] - '0');
    return year;
}

bool isAmountField(const db::FieldDecl& field) { return field.isScaled() && field.width >= 16; }

std::vector<std::string> amountFields(const db::TableDecl& decl) {
    std::vector<std::string> out;
    for (const auto& f : decl.fields)
        if (isAmountField(f)) out.push_back(f.name);
    return out;
}

void sortByRowNumber(std::vector<db::Record>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
        return wholeOf(a["nstr"]) < wholeOf(b["nstr"]);
    });
}

}  // namespace pelt::framework::report
