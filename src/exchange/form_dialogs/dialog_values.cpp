#include "exchange/form_dialogs/dialog_values.h"

namespace pelt::exchange::form_dialogs {

std::string kaznaChoice(std::string_view fundKey, std::string_view budgetKey, bool materials, int year) {
    return std::string(fundKey) + "#" + std::string(budgetKey) + "#" + (materials ? "1" : "0") + "#" +
           std::to_string(year) + "#";
}

std::string pickedFolder(std::string folder) {
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    return folder;
}

}  // namespace pelt::exchange::form_dialogs
