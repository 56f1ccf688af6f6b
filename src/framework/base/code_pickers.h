#pragma once
// The fixed drop-down pickers: report-type class, tax-invoice marks and code lists. Where a list has
// a second column, it is the stored value; otherwise the shown text is the value.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace pelt::framework {

using PickerValue = std::variant<long, std::string_view>;

struct PickerRow {
    std::string_view shown;
    PickerValue value;
};

struct PickerDecl {
    std::string_view name;
    std::span<const PickerRow> rows;
    // Delete empties the choice.
    bool deleteClears = true;
};

const PickerDecl& aditpcombobox();
const PickerDecl& oznaka(int number);  // 1..7
const PickerDecl& kod(int number);     // 1..6
// Every picker, for lookups by class name.
std::span<const PickerDecl> pickers();
const PickerDecl* findPicker(std::string_view name);

// The row that carries a stored value; nullopt when no row does (or the value is empty).
std::optional<std::size_t> rowOf(const PickerDecl& picker, const PickerValue& value);

}  // namespace pelt::framework
