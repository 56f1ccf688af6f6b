#include "reports/estimate/kpk_select.h"

#include <string>

#include "framework/params/table_values.h"
#include "platform/db/table.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"

namespace pelt::reports::estimate {

namespace {

constexpr std::string_view kSection = "KPKSEL";

// The first k digits of the number.
std::int64_t leadingDigits(std::int64_t number, int k) {
    std::int64_t limit = 1;
    for (int i = 0; i < k; ++i) limit *= 10;
    while (number >= limit || number <= -limit) number /= 10;
    return number;
}

}  // namespace

std::string datzText(const text::Date& date) { return date.isEmpty() ? "/  /" : text::toDayMonthYear(date); }

KpkSelValues readKpkSel(const std::filesystem::path& ini, int currentYear) {
    KpkSelValues values;
    const auto year = text::ReadFileIni(ini, kSection, "YEAR");
    values.year = currentYear;
    if (year) {
        try {
            values.year = std::stoi(std::string(text::trimBlanks(*year)));
        } catch (const std::exception&) {
            values.year = 0;
        }
    }
    values.dlg = text::ReadFileIni(ini, kSection, "DLG").value_or("");
    values.zatver = text::ReadFileIni(ini, kSection, "ZATVER").value_or("");
    if (const auto datz = text::ReadFileIni(ini, kSection, "DATZ"))
        values.datz = text::parseDayMonthYear(*datz).value_or(text::Date{});
    return values;
}

void writeKpkSel(const std::filesystem::path& ini, const KpkSelValues& values) {
    text::WriteFileIni(ini, kSection, "YEAR", std::to_string(values.year));
    text::WriteFileIni(ini, kSection, "DLG", text::trimBlanks(values.dlg));
    text::WriteFileIni(ini, kSection, "ZATVER", text::trimBlanks(values.zatver));
    text::WriteFileIni(ini, kSection, "DATZ", datzText(values.datz));
}

framework::params::ListEntries kpkSelectEntries(const db::Table& kpk, int gOrMBud, std::int64_t codeSet) {
    framework::params::ListEntries list;
    for (const auto& row : kpk.fetch({.order = "kpk"})) {
        const std::int64_t code = framework::params::wholeNumber(row["kpk"]);
        if (code == -1) continue;
        if (gOrMBud == 0 && leadingDigits(code, 3) != codeSet) continue;
        list.push_back({std::to_string(code) + " | " +
                            std::string(framework::params::firstChars(row["ckpk"].text(), 60)),
                        std::to_string(code)});
    }
    return list;
}

}  // namespace pelt::reports::estimate
