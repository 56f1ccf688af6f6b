#include "reports/annual/annual_file.h"

#include <fmt/format.h>

#include "framework/report/cells.h"
#include "framework/transfer/transfer_writer.h"

namespace pelt::reports::annual {

namespace report = framework::report;
namespace transfer = framework::transfer;

std::string annualFileName(std::string_view form, std::int64_t codeSet, text::Date date) {
    return fmt::format("F{}{}{:02}.dbf", form, codeSet, date.year % 100);
}

std::filesystem::path writeAnnualFile(const std::filesystem::path& folder, const AnnualFileDecl& decl,
                                      const std::vector<AnnualFilePart>& parts, std::int64_t codeSet,
                                      text::Date date, std::optional<std::chrono::year_month_day> stamp) {
    const std::string name = annualFileName(decl.form, codeSet, date);
    transfer::Groups groups;
    for (const AnnualFilePart& part : parts) {
        for (const db::Record& r : part.table->fetch(part.rows.toQuery(part.table->decl()))) {
            const std::int64_t nstr = report::wholeOf(r["nstr"]);
            if (nstr > kLargestFileRow)
                throw AnnualFileError(fmt::format(
                    "Рядок {} не вміщується в поле kodr файлу {}: файл не записано.", nstr, name));
            std::vector<db::Decimal> amounts;
            for (const std::string& source : part.sources)
                amounts.push_back(source.empty() ? db::Decimal() : report::amountOf(r[source]));
            groups.try_emplace({nstr}, std::move(amounts));
        }
    }
    transfer::TransferDecl file{.keyFields = {{"kodr", dbf::FieldType::Numeric, 3, 0}}};
    for (const std::string& amount : decl.amounts) file.amounts.push_back({.field = amount, .source = {}});
    const std::filesystem::path target = folder / name;
    transfer::TransferWriter writer(target, file, stamp);
    writer.append(groups);
    writer.finish();
    return target;
}

}  // namespace pelt::reports::annual
