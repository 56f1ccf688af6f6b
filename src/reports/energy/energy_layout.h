#pragma once
// The two layouts of the energy report as declarations: the report table, its value columns in the
// printed form's order with their cell letters and formula fields, the order the formulas walk them,
// the field sets of the operations that treat the number of institutions and the tariff apart, and how the
// value columns combine when the subordinates are added or taken out, in the all-KPK build and in prints.
#include <string>
#include <string_view>
#include <vector>

#include "framework/consolidation/combine_rule.h"
#include "framework/formula/row_plan.h"

namespace pelt::reports::energy {

struct ValueColumn {
    std::string field;
    std::string letters;  // empty: the text column n35, which no formula names
    bool pink = false;    // coloured as computed in the current layout
    std::string formulaField() const { return "f_" + field; }
};

struct EnergyLayout {
    std::string table;  // and the window's name
    std::string caption;
    std::vector<ValueColumn> columns;        // form-column order, the grid's and the work cursor's
    std::vector<std::string> formulaOrder;   // the fields the formulas walk, in their order
    std::vector<std::string> formulaFields;  // of the book, in the work cursor's order
    std::vector<std::string> zeroed, rounded, divided;
    std::vector<std::string> combined;  // the value fields the merge and the all-KPK build combine
    // How the combined fields combine; one not named is added.
    std::vector<framework::consolidation::CombineRule<std::string>> combine;
    std::vector<std::string> printed;  // the amount fields of the prints

    framework::formula::RowPlan plan() const;
    const ValueColumn& column(std::string_view field) const;
    framework::consolidation::CombineRule<std::string> ruleOf(const std::string& field) const;
    // The tariff: the field combined as the mean of the values above 0.
    const std::string& tariff() const;
    // Sets each Recomputed field among `fields` in `values` (combined values in the order of `fields`, each
    // to its field's decimals) from the combined values of its numerator and divisor, to the decimals of
    // its combined value; a crossed one stays crossed.
    void recompute(const std::vector<std::string>& fields, std::vector<db::Decimal>& values) const;
};

// `numerator` as a per cent of `divisor` to `decimals`; 0 when either is crossed or the divisor is 0.
db::Decimal percentOf(const db::Decimal& numerator, const db::Decimal& divisor, int decimals);

const EnergyLayout& currentLayout();  // energo_zvit_new
const EnergyLayout& layout2010();     // energo_zvit
// By table name; std::invalid_argument for another.
const EnergyLayout& layoutOf(std::string_view table);

}  // namespace pelt::reports::energy
