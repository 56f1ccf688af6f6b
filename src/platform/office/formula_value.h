#pragma once
// The values that a sheet's formulas compute, written into the file beside each formula so that programs
// which show stored values show the right ones. A formula may hold numbers, cell references ("B4",
// "$E$5"), "+", "-", "*", "/", signs, parentheses and SUM over references, ranges ("E5:F5", "D:D",
// "5:5") and expressions, as the spreadsheet reads them: SUM skips text and empty cells, arithmetic
// takes an empty cell as 0 and a text that is no number as an error.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace pelt::office {

class Worksheet;

// A number, or the error the spreadsheet shows ("#VALUE!", "#DIV/0!", "#NUM!").
using FormulaResult = std::variant<double, std::string>;

// Throws OfficeError naming the cell when `a1` ("=...") is no formula of that kind.
void checkFormula(std::string_view a1, int row, int column);

// Computes the formulas of one sheet, each once, following references into other formula cells.
class FormulaValues {
public:
    explicit FormulaValues(const Worksheet& sheet) : sheet_(sheet) {}

    // The value of the formula in the cell; throws OfficeError for a formula that refers back to itself.
    FormulaResult at(int row, int column);

private:
    const Worksheet& sheet_;
    std::map<std::pair<int, int>, std::optional<FormulaResult>> known_;  // nullopt while being computed
    int depth_ = 0;
};

}  // namespace pelt::office
