#pragma once
// The report-generator templates of the labour period print, written anew at every print into the print
// folder: a sheet of organisation column pairs ("workzvit" + sheet + ".sab") and the summary by kind
// ("workzvit_1.sab"). Each gives the template's path; a template that cannot be replaced throws
// TemplateReplaceError, so that an older file is never run.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace pelt::reports::branch {

class TemplateReplaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `pairs` value pairs from organisation column `firstColumn` on, the last the total pair when `total` and
// `lastSheet`; font size `size` in points; the signature block when `footerRows` > 0.
std::filesystem::path workzvit_sab(const std::filesystem::path& folder, int pairs, int size, int footerRows,
                                   const std::string& sheet, int firstColumn, bool total, bool lastSheet);
// The pairs of the shafts, management, enrichment and other branches and the enterprise's total.
std::filesystem::path workzvit1_sab(const std::filesystem::path& folder, int footerRows);

}  // namespace pelt::reports::branch
