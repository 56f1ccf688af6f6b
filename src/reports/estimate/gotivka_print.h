#pragma once
// The print of a cash-withdrawal request through the layout gotivka: the request's rows as the sets
// _vuz1 to _vuz4, the cells of sections I to III as named values, and the signatories of vuz.ini.
#include <filesystem>
#include <string>
#include <string_view>

#include "framework/print/print_job.h"
#include "reports/estimate/request_books.h"

namespace pelt::reports::estimate {

// Head_name and GlBuh_name of section Requisit; a missing entry is empty.
struct RequestSigners {
    std::string gHead_name;
    std::string gGlBuh_name;
};
RequestSigners readRequisit(const std::filesystem::path& ini);

// The named values are "n1g", "n2g" and "n3g" followed by the column, "a" and the row (n1g3a5: column 3
// of row 5 of section I). The one-row tables head1, head2 and head3 are the first rows of _vuz1, _vuz2 and
// _vuz3, read by the parts of the layout that print a request's head fields once.
print::PrintJob gotivkaPrintJob(const RequestBooks& books, std::string_view key,
                                const RequestSigners& signers);

}  // namespace pelt::reports::estimate
