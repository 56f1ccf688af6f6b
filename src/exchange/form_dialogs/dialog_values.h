#pragma once
// What the import and export dialogs of the report forms hand back to their callers.
#include <string>
#include <string_view>

namespace pelt::exchange::form_dialogs {

// import_from_vorlen: the balance accounts that select the accounting product's postings, with the
// callers' presets.
struct VorlenAccounts {
    std::string cBs = "000";
    std::string cSs = "00";
    std::string cLotOfBs = {};
    std::string cBsZat = {};
    std::string cLotOfBsNdoch = {};
};

// A fund and budget row as the picker shows them.
struct FundRow {
    std::string pkey, fond, fondname;
};
struct BudgetRow {
    std::string pkey, budgetname;
};

// cmbizkazna's answer: "fund#budget#flag#year#", the keys as stored.
std::string kaznaChoice(std::string_view fundKey, std::string_view budgetKey, bool materials, int year);

// A folder from the folder picker, ending with a separator.
std::string pickedFolder(std::string folder);

}  // namespace pelt::exchange::form_dialogs
