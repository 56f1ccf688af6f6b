#include "reports/treasury/transfer/transfer_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "platform/dbf/writer.h"
#include "platform/text/trim.h"
#include "reports/treasury/transfer/transfer_groups.h"

namespace pelt::reports::treasury::transfer {

namespace {

using framework::report::CompareOp;
using framework::report::ReportCondition;

// The KEKV codes whose approved-for-the-period amount Form 2 hands over.
constexpr std::array<std::int64_t, 10> kForm2LimitKekv = {2110, 2120, 2220, 2230, 2270,
                                                          2281, 2282, 2700, 0,    5000};

const db::Decimal kThousand(1000);
constexpr int kThousandthsScale = 5;  // two decimals divided by 1000, exactly

ReportCondition exportCondition(const TransferRequest& request) {
    const auto& id = request.id;
    ReportCondition c;
    c.add("datvz", db::DateText{text::toStorageText(id.ddate)})
        .add("kpk", -1, CompareOp::Ne)
        .add("d_m", id.dm)
        .add("m_k", id.mk)
        .add("p_adi_tp", id.naditp);
    // Only the window's material kind, so that total rows are not counted beside the rows they sum.
    if (request.form == TransferForm::Form41) c.add("tp", id.tp);
    return c;
}

db::Decimal contributionOf(const db::Record& r, const TransferAmount& a, const TransferRequest& request) {
    if (a.source.empty()) return {};
    const std::int64_t kekv = codeOf(r, "kekv");
    switch (request.form) {
        case TransferForm::Form2:
            if (a.field == "sum_lim" && std::ranges::find(kForm2LimitKekv, kekv) == kForm2LimitKekv.end())
                return {};
            if (a.field == "sum_fak" && request.id.mk == 3) return {};
            break;
        case TransferForm::Form41:
            if (a.field == "zat" && codeOf(r, "nstr") == 10) return {};
            break;
        case TransferForm::Form2V:
            if (request.thousands)
                return db::Decimal::divide(amountOf(r, a.source), kThousand, kThousandthsScale);
            break;
    }
    return amountOf(r, a.source);
}

}  // namespace

std::string transferFileName(TransferForm form, std::int64_t codeSet, text::Date date) {
    const int quarter = (date.month + 2) / 3;
    return fmt::format("{}{}{:02}{}.dbf", transferLayout(form).prefix, codeSet, date.year % 100, quarter);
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
    const TransferLayout& layout = transferLayout(request.form);
    auto target = transferTarget(folder, transferFileName(request.form, request.codeSet, request.id.ddate));
    if (!target) return std::nullopt;

    const Groups groups = sumGroups(
        report, exportCondition(request),
        [&](const db::Record& r) { return is_nstr_k(request.form, codeOf(r, "nstr")); },
        [&](const db::Record& r) {
            std::vector<db::Decimal> add;
            for (const TransferAmount& a : layout.amounts) add.push_back(contributionOf(r, a, request));
            return add;
        });

    std::filesystem::create_directories(target->parent_path());
    dbf::Writer writer(*target, transferFields(layout),
                       dbf::WriteOptions(text::CodePage::Cp1251, dbf::MemoFormat::Fpt, request.stamp));
    std::vector<dbf::Value> values;
    for (const auto& [key, sums] : groups) {
        values = {db::Decimal(key.first), db::Decimal(key.second)};
        for (const db::Decimal& s : sums) values.emplace_back(s.rounded(2));
        writer.append(values);
    }
    writer.finish();
    return target;
}

}  // namespace pelt::reports::treasury::transfer
