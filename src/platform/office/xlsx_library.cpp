/*
 * Binds the libxlsxwriter functions at run time into one table shared by all callers.
 */
#include "platform/office/xlsx_library.h"

#include "platform/office/office_error.h"

namespace pelt::office {

const XlsxLibrary& xlsxLibrary() {
    // If opening throws, the static stays unset and the next call tries again.
    static const auto table = fs::openRunLibrary<OfficeError, XlsxLibrary>(
        PELT_XLSXWRITER_LIBRARY,
        [](const fs::RunLibrary& library, XlsxLibrary& table) { PELT_XLSX_FUNCTIONS(PELT_LIBRARY_BIND) });
    return table;
}

}  // namespace pelt::office
