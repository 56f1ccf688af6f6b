#pragma once
// Fixed sets of report row numbers.
namespace pelt::framework::text {

// Rows 12, 32, 162, 360, 370 and 416 of the balance.
bool balance_2_nstr(int nstr);
// Rows 15, 20, 25, 30, 40, 55, 70, 80, 90, 105, 140, 150, 160, 175, 180, 195, 205, 210 and 225 of form 2.
bool f_2_nstr(int nstr);

}  // namespace pelt::framework::text
