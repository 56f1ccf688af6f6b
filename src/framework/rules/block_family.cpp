/*
 * Maps the name of a report table to the tests that pick its rows. The table below states just
 * what differs from the defaults of BlockFamily: the rule's effective type, an equal KPK, the date
 * in datvz, the row number in nstr and the first matching row. A name in no row gets those
 * defaults unchanged.
 */
#include "framework/rules/block_family.h"

#include <array>
#include <initializer_list>

#include "platform/text/case_fold.h"

namespace pelt::framework::rules {

namespace {

struct FamilyRow {
    std::initializer_list<std::string_view> tables;
    BlockFamily family;
};

// Leaves sum false, so a reference takes the first matching row of the fixed type.
constexpr BlockFamily fixedFirst(int type, KpkTest kpk = KpkTest::Equal) {
    return {.type = TypeTest::Fixed, .fixedType = type, .kpk = kpk};
}

// Adds the d_m and m_k tests to a fixed type; the KPK test stays Equal and the first matching row
// is taken.
constexpr BlockFamily treasury(int type, ExtraTest extra = ExtraTest::None) {
    return {.type = TypeTest::Fixed,
            .fixedType = type,
            .budget = BudgetTest::PlusOne,
            .period = true,
            .extra = extra};
}

// Names match whole, so "form7kd" does not cover "form7kd_1", which has its own row without a type
// test. The first match wins, so a name should stand in one row.
const std::array<FamilyRow, 15> kFamilies = {{
    {{"balance"}, {.type = TypeTest::Fixed, .fixedType = 1, .kpk = KpkTest::None, .rowBook = "bal_spr"}},
    {{"pbalance"}, fixedFirst(1, KpkTest::None)},
    {{"m_1"}, {.kpk = KpkTest::None, .rowBook = "m_1_spr"}},
    {{"d_21_2004_1"}, {.kpk = KpkTest::None}},
    {{"form2"}, treasury(1)},
    {{"form41", "form42"}, treasury(2, ExtraTest::TpByF4Mat)},
    {{"form43", "form431", "form44", "form45"}, treasury(2)},
    {{"form7kd", "form7km"},
     {.budget = BudgetTest::PlusOne, .period = true, .extra = ExtraTest::NotRecipients, .sum = true}},
    {{"form7kd_1", "form7km_1"},
     {.type = TypeTest::None, .budget = BudgetTest::PlusOne, .period = true, .sum = true}},
    {{"form_dod232y"}, {.type = TypeTest::Fixed, .fixedType = 3, .sum = true}},
    {{"g_1", "g_2", "g3_1", "g3_2", "g3_3", "g3_4", "g4_1", "g4_2", "g4_3", "g4_4", "g4_5", "g5"},
     {.type = TypeTest::Fixed, .fixedType = 2, .kpk = KpkTest::AllOrZero, .dateField = "ddate"}},
    {{"f3", "f4"}, {.kpk = KpkTest::EqualOrZero}},
    {{"form_dod22y"}, {.type = TypeTest::Fixed, .fixedType = 1, .budget = BudgetTest::Itself}},
    {{"form_dod14y_1", "form_dod14y_2", "form_dod15y_1", "form_dod15y_2", "form_dod2y",    "d_26y_n",
      "dod_groshi_y",  "dod17",         "form_dod32y",   "d_dovidka_yg",  "d_dovidka_yg5", "form_dod3y",
      "form_dod4y",    "dod_16",        "dod_29",        "form_dod20",    "dod_18",        "dovidka15_n",
      "dod17_n",       "d_29y_n",       "dod_34"},
     fixedFirst(1)},
    {{"form_dod30"}, fixedFirst(2)},
}};

const BlockFamily kOther = {};

}  // namespace

// The reference is to static data, so callers may keep its address, as BlockValues does.
const BlockFamily& blockFamily(std::string_view table) {
    for (const auto& row : kFamilies) {
        for (auto name : row.tables) {
            if (text::equalsIgnoreCase(table, name)) return row.family;
        }
    }
    return kOther;
}

}  // namespace pelt::framework::rules
