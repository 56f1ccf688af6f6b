/*
 * Gives out the treasury forms' layouts as a list or by form name, and builds column lists that
 * start with the shared name, code and row columns. The lookups scan in order and compare names
 * exactly.
 */
#include <algorithm>
#include <array>

#include "reports/treasury/treasury_form.h"

namespace pelt::reports::treasury {

std::vector<TreasuryColumn> withLead(std::string_view nameCaption, std::string_view codeCaption,
                                     std::string_view rowCaption, std::vector<TreasuryColumn> amounts) {
    std::vector<TreasuryColumn> columns = {{"cname", std::string(nameCaption), 1, 40},
                                           {"kekv", std::string(codeCaption), 2, 8},
                                           {"nstr", std::string(rowCaption), 3, 6}};
    // With three lead columns in place the first amount gets number 4 and the next 5; a number or
    // width set by the caller is overwritten.
    for (TreasuryColumn& c : amounts) {
        c.number = static_cast<int>(columns.size()) + 1;
        c.width = 14;
        columns.push_back(std::move(c));
    }
    return columns;
}

std::span<const TreasuryLayout* const> treasuryLayouts() {
    // Built once, at the first call; being static, it keeps the returned span valid after the
    // function returns.
    static const std::array all = {
        &form2Layout(),  &form2vLayout(), &form41Layout(),   &form7Layout(),
        &form42Layout(), &form71Layout(), &form7kd1Layout(), &form7kmLayout(),
        &form44Layout(), &form45Layout(), &form43Layout(),   &form431Layout(),
    };
    return all;
}

const TreasuryLayout* treasuryLayoutOf(std::string_view formName) {
    for (const TreasuryLayout* l : treasuryLayouts())
        if (l->formName == formName) return l;
    // An unknown name gives null, so callers must test the result.
    return nullptr;
}

bool isAmountOf(const TreasuryLayout& form, std::string_view field) {
    return std::ranges::find(form.amountFields, field) != form.amountFields.end();
}

}  // namespace pelt::reports::treasury
