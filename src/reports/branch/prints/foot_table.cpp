/*
 * Prepares the signature block shared by the prints: picks the signers switched on for a report,
 * writes them to Foot.dbf and chooses the template variant by their number.
 */
#include "reports/branch/prints/foot_table.h"

#include <fmt/format.h>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/writer.h"
#include "platform/text/trim.h"

namespace pelt::reports::branch {

std::vector<Signature> reportSignatures(const db::Record& org, int report,
                                        const SignatureSettings& settings) {
    const auto trimmed = [](std::string_view text) { return std::string(text::trimBlanks(text)); };
    // The position here is the flag's last digit: for report 3, s31 and s32 switch the two signers
    // from the settings, s33 and s34 those of the organisation's record.
    const Signature all[] = {{settings.bossName, settings.boss},
                             {settings.buhName, settings.buh},
                             {trimmed(org["dolgn1"].text()), trimmed(org["fio1"].text())},
                             {trimmed(org["dolgn2"].text()), trimmed(org["fio2"].text())}};
    std::vector<Signature> on;
    for (int i = 0; i < 4; ++i)
        if (org[fmt::format("s{}{}", report, i + 1)].logical()) on.push_back(all[i]);
    return on;
}

bool removeOld(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    // The result rests on whether the file is gone, not on the removal's error, so a file that
    // never existed counts as success.
    return !std::filesystem::exists(file);
}

void writeFoot(const std::filesystem::path& folder, const std::vector<Signature>& signatures) {
    const auto file = folder / "Foot.dbf";
    if (!removeOld(file)) throw dbf::DbfError(file, "старий файл не вдалося видалити");
    dbf::Writer out(file,
                    {{"dolgn", dbf::FieldType::Character, 254}, {"fio", dbf::FieldType::Character, 254}},
                    dbf::WriteOptions(text::CodePage::Cp1251));
    // Without signatures the table is still created, with no records.
    for (const auto& s : signatures) {
        const std::vector<dbf::Value> values = {s.dolgn, s.fio};
        out.append(values);
    }
    out.finish();
}

std::string signedTemplate(std::string_view base, std::size_t signatures) {
    return signatures == 0 ? std::string(base) + "_no" : std::string(base);
}

}  // namespace pelt::reports::branch
