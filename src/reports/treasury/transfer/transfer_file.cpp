#include "reports/treasury/transfer/transfer_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/text/trim.h"

namespace pelt::reports::treasury::transfer {

using framework::report::CompareOp;
using framework::report::ReportCondition;

ReportCondition exportCondition(const TransferRequest& request) {
    const auto& id = request.id;
    ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", -1, CompareOp::Ne)
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("p_adi_tp", id.naditp);
    // Only the span of the exported rows is read; the row list picks among them.
    const std::vector<std::int64_t>& rows = request.layout->rows;
    if (!rows.empty()) c.add("nstr", rows.front(), CompareOp::Ge).add("nstr", rows.back(), CompareOp::Le);
    // Only the window's material kind, so that total rows are not counted beside the rows they sum.
    if (request.layout->byMaterial) c.add("tp", id.tp);
    return c;
}

std::string transferFileName(const TransferLayout& layout, std::int64_t codeSet, text::Date date) {
    return framework::transfer::quarterFileName(layout.file, codeSet, date);
}

std::optional<std::filesystem::path> transferTarget(std::string_view folder, const std::string& name) {
    std::string dir(text::trimBlanks(folder));
    if (dir.empty()) return std::nullopt;
    std::ranges::replace(dir, '\\', '/');
    return std::filesystem::path(dir) / name;
}

std::optional<std::filesystem::path> writeTransferFile(const db::Table& report,
                                                       const TransferRequest& request,
                                                       std::string_view folder) {
    const TransferLayout& layout = *request.layout;
    auto target = transferTarget(folder, transferFileName(layout, request.codeSet, request.id.ddate));
    if (!target) return std::nullopt;

    framework::transfer::TransferDecl file = layout.file;
    file.thousands = request.thousands && layout.divides;
    framework::transfer::TransferWriter writer(*target, file, request.stamp);
    writer.append(framework::transfer::sumGroups(report, exportCondition(request), file, request.id));
    writer.finish();
    return target;
}

}  // namespace pelt::reports::treasury::transfer
