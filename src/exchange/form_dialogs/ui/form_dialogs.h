#pragma once
// The modal import and export dialogs of the report forms. Each waits for the user and hands its
// values back; none changes the database.
#include <functional>
#include <string>
#include <vector>

#include "exchange/form_dialogs/dialog_values.h"

class QWidget;

namespace pelt::exchange::form_dialogs::ui {

// import_from_vorlen: true on "OK" with the values as edited; false on "Отмена" or closing (values kept).
bool import_from_vorlen(QWidget* parent, VorlenAccounts& values);

// 7_import_from_vorlen: true on "OK" with the source number (0 for every source).
bool import7_from_vorlen(QWidget* parent, int& nIst);

// The folder picker of path_send_to_k: the chosen folder, or empty when cancelled.
using FolderPicker = std::function<std::string(QWidget* parent)>;
FolderPicker systemFolderPicker();

// path_send_to_k: the folder text as typed or picked on "OK", empty otherwise; lRound as the user left it.
std::string path_send_to_k(QWidget* parent, bool& lRound, const FolderPicker& picker = systemFolderPicker());

// cmbizkazna: "fund#budget#flag#year#" on "Выбрать", empty when closed otherwise. With fundOnly the
// budget list, the flag and the year are hidden but still answered.
std::string cmbizkazna(QWidget* parent, const std::vector<FundRow>& funds,
                       const std::vector<BudgetRow>& budgets, bool fundOnly);

}  // namespace pelt::exchange::form_dialogs::ui
