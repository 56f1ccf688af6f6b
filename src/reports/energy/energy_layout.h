#pragma once
// The two layouts of the energy report as declarations: the report table, its value columns in the
// printed form's order with their cell letters and formula fields, the order the formulas walk them,
// and the field sets of the operations that treat the number of institutions and the tariff apart.
#include <string>
#include <string_view>
#include <vector>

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
    std::vector<std::string> zeroed, rounded, divided, merged, summedForAllKpk;
    std::string tariff;                // averaged over the programmes of the all-KPK build
    bool mergeAveragesTariff = false;  // false: the merge sets the tariff to 0
    std::string ownTariff;             // where the own tariff waits while the subordinates' mean stands
    std::vector<std::string> printed;  // the amount fields of the prints

    framework::formula::RowPlan plan() const;
    const ValueColumn& column(std::string_view field) const;
};

const EnergyLayout& currentLayout();  // energo_zvit_new
const EnergyLayout& layout2010();     // energo_zvit
// By table name; std::invalid_argument for another.
const EnergyLayout& layoutOf(std::string_view table);

}  // namespace pelt::reports::energy
