/*
 * Supplies the library's fixed name and version texts and joins them into the two lines of the
 * about box.
 */
#include "lotrix/engine/core/version.h"

namespace lotrix {

std::string_view libraryName() { return "Lotrix"; }
std::string_view libraryVersion() { return "2.00b"; }

std::string_view aboutCaption() { return "О программе"; }

std::string aboutText() {
    return "Библиотека работы с отчетами " + std::string(libraryName()) + "\nВерсия " +
           std::string(libraryVersion());
}

}  // namespace lotrix
