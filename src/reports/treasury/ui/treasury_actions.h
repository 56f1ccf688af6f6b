#pragma once
// The sequences behind the treasury window's buttons: the prints, the spreadsheet outputs, the
// transfer files and the imports, over the logic of the prints, transfer and imports libraries.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "exchange/form_dialogs/dialog_values.h"
#include "reports/treasury/ui/treasury_window.h"

namespace pelt::reports::treasury::ui {

// What the sequences ask the user and hand to the desktop. qtDialogs() gives the program's dialogs;
// tests answer in their place.
struct TreasuryDialogs {
    std::function<std::string(bool& lRound)> sendFolder;  // path_send_to_k; empty: cancelled
    std::function<std::string()> cashFilePath;            // the typed path of the cash file
    std::function<int()> signatureRows;                   // set_sn_for_rep: rows moved, 0 to print as is
    std::function<std::string(const std::vector<std::string>& groups)> kpkGroup;  // energo_kpk
    std::function<bool(exchange::form_dialogs::VorlenAccounts&)> vorlenAccounts;  // import_from_vorlen
    std::function<bool(int& source)> vorlenSource;                                // 7_import_from_vorlen
    std::function<std::string(const std::vector<exchange::form_dialogs::FundRow>&,
                              const std::vector<exchange::form_dialogs::BudgetRow>&)>
        fund;                                                    // cmbizkazna with the fund list only
    std::function<void(const std::string& html)> preview;        // the print preview
    std::function<void(const std::filesystem::path&)> openFile;  // a written workbook
    std::function<void(const std::filesystem::path&)> runRep;    // the report generator's RunRep, flags 1
};

// The dialogs of the program, owned by `parent` (the main window).
TreasuryDialogs qtDialogs(QWidget* parent);

TreasuryActions treasuryActions(TreasuryDialogs dialogs);

}  // namespace pelt::reports::treasury::ui
