/*
 * Maps the texts of the TRUD section to typed options and back. One static list declares the keys
 * with their fallbacks; the dialog sections pick boxes from it by name, and the single-value reads
 * and writes look up the same list. The option readers take the box texts by index, so the order
 * of names in a dialog section and the indexes in its reader must change together.
 */
#include "reports/payroll/labour/labour_settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/imports/outside_table.h"
#include "platform/text/case_fold.h"
#include "platform/text/ini_file.h"

namespace pelt::reports::payroll::labour {
namespace {

using framework::params::IniBox;
using framework::params::IniSectionDecl;

// Built on the first call and kept until the program ends, which is why trudKey may return a
// reference into it. The order here does not matter to the dialogs, but two keys differing only in
// case would clash, as the first match wins.
const std::vector<IniBox>& keys() {
    static const std::vector<IniBox> all = {
        {.key = "opn67_1"},
        {.key = "opn67_2"},
        {.key = "opn67_3"},
        {.key = "opn67_4"},
        {.key = "opn67_5"},
        {.key = "txtKdnu1020", .fallback = "6000"},
        {.key = "txtKdnu1030", .fallback = "6000"},
        {.key = "txtOznaka1020", .fallback = "01"},
        {.key = "txtStrOtru21020", .fallback = "1020"},
        {.key = "txtStrOtru21030", .fallback = "1030"},
        {.key = "txtvidr1070"},
        {.key = "kNn", .fallback = "1"},
        {.key = "fkate"},
        {.key = "fistat"},
        {.key = "dekretiki"},
        {.key = "fdat1"},
        {.key = "kva"},
        {.key = "fgroup"},
        {.key = "nThousand"},
        {.key = "lnZnak"},
        {.key = "ekvi3"},
        {.key = "KodBoln"},
        {.key = "kod51"},
        {.key = "kod52"},
        {.key = "KodOtp"},
        {.key = "Nn", .fallback = "1"},
        {.key = "is_trud_rep", .fallback = "62"},
        {.key = "kod_KOPFG"},
        {.key = "kod_KODU"},
        {.key = "fdat2"},
        {.key = "fvidr"},
        {.key = "f100"},
        {.key = "f101"},
        {.key = "nDat"},
        {.key = "nRep"},
        {.key = "kod_otp"},
        {.key = "kod_boln"},
        {.key = "kod_51boln"},
        {.key = "kod_52boln"},
        {.key = "fdat22"},
        {.key = "no_kdnu"},
        {.key = "fdat11"},
        {.key = "stip"},
    };
    return all;
}

std::string trimmed(const std::string& s) { return framework::imports::trim(s); }
int number(const std::string& s) { return static_cast<int>(framework::imports::leadingNumber(s)); }

}  // namespace

const IniBox& trudKey(std::string_view key) {
    for (const IniBox& box : keys())
        if (text::equalsIgnoreCase(box.key, key)) return box;
    throw std::out_of_range("Ключ " + std::string(key) + " розділу TRUD не оголошено");
}

// Copies each declaration, and an undeclared name throws out of trudKey before a section is
// returned.
IniSectionDecl trudSection(std::initializer_list<std::string_view> names) {
    IniSectionDecl decl{kTrudSection, {}};
    for (std::string_view name : names) decl.boxes.push_back(trudKey(name));
    return decl;
}

IniSectionDecl monthlyDialogSection() {
    return trudSection({"opn67_1", "opn67_2", "opn67_3", "opn67_4", "opn67_5", "txtKdnu1020", "txtKdnu1030",
                        "txtOznaka1020", "txtStrOtru21020", "txtStrOtru21030", "txtvidr1070"});
}

IniSectionDecl quarterlyDialogSection() {
    return trudSection({"fkate", "fistat", "dekretiki", "fdat1", "kva", "fgroup", "nThousand", "lnZnak",
                        "ekvi3", "KodBoln", "kod51", "kod52", "KodOtp"});
}

// Needs at least the eleven dialog texts, as at() throws on a shorter list; the twelfth is
// optional and nn otherwise stays "1". The four switches mvd, zam, dej and sverx do not come from
// the boxes and keep their default of true here.
MonthlyOptions monthlyOptions(const std::vector<std::string>& boxes) {
    MonthlyOptions o;
    o.headcountDecimals = number(boxes.at(0));
    o.amountDecimals = number(boxes.at(1));
    o.overtime = number(boxes.at(2));
    o.source = number(boxes.at(3));
    o.group = number(boxes.at(4));
    o.kdnu1020 = framework::imports::leadingNumber(boxes.at(5));
    o.kdnu1030 = framework::imports::leadingNumber(boxes.at(6));
    o.oznaka1020 = trimmed(boxes.at(7));
    o.strotru1020 = trimmed(boxes.at(8));
    o.strotru1030 = trimmed(boxes.at(9));
    o.vidr1070 = trimmed(boxes.at(10));
    if (boxes.size() > 11) o.nn = boxes[11];
    return o;
}

std::vector<std::string> monthlyBoxesToStore(const MonthlyOptions& options, std::vector<std::string> boxes) {
    // Drops the subdivision number that may follow the eleven boxes, since the section has no key
    // for it. The first five texts are stored as typed.
    boxes.resize(11);
    boxes[5] = std::to_string(options.kdnu1020);
    boxes[6] = std::to_string(options.kdnu1030);
    boxes[7] = options.oznaka1020;
    boxes[8] = options.strotru1020;
    boxes[9] = options.strotru1030;
    boxes[10] = options.vidr1070;
    return boxes;
}

std::array<std::int64_t, 12> codeGroups(const std::string& text) {
    const std::string t = trimmed(text);
    std::array<std::int64_t, 12> codes{};
    for (std::size_t k = 0; k < codes.size(); ++k)
        if (5 * k < t.size()) codes[k] = framework::imports::leadingNumber(trimmed(t.substr(5 * k, 4)));
    return codes;
}

// A negative entry becomes 0 and one above kMaxScale becomes kMaxScale.
int amountDecimals(int typed) { return std::clamp(typed, 0, db::Decimal::kMaxScale); }

QuarterlyOptions quarterlyOptions(const std::vector<std::string>& boxes) {
    QuarterlyOptions o;
    o.category = number(boxes.at(0));
    o.source = number(boxes.at(1));
    o.maternity = number(boxes.at(2));
    // A text that does not parse or names no real day leaves start at its default and startValid
    // false, so startValid has to be tested before start is used.
    if (const auto start = text::parseDayMonthYear(trimmed(boxes.at(3))); start && start->isValid()) {
        o.start = *start;
        o.startValid = true;
    }
    o.months = number(boxes.at(4));
    o.group = number(boxes.at(5));
    o.thousands = number(boxes.at(6));
    o.decimals = amountDecimals(number(boxes.at(7)));
    o.overtime = number(boxes.at(8));
    o.sickCodes = codeGroups(boxes.at(9));
    o.sickFirstDays = framework::imports::leadingNumber(boxes.at(10));
    // Positions 11 and 12 belong to kod52 and KodOtp, so the subdivision number comes at 13.
    if (boxes.size() > 13) o.nn = boxes[13];
    return o;
}

std::string trudValue(const std::filesystem::path& vuzIni, std::string_view key) {
    const IniBox& box = trudKey(key);
    // The file is read under the declared spelling of the key, whatever case the caller used. The
    // fallback applies only when the read yields no value.
    return text::ReadFileIni(vuzIni, kTrudSection, box.key).value_or(box.fallback);
}

void storeTrudValue(const std::filesystem::path& vuzIni, std::string_view key, const std::string& value) {
    // The lookup comes first, so an undeclared key throws before anything is written.
    text::WriteFileIni(vuzIni, kTrudSection, trudKey(key).key, value);
}

int storedReportKind(const std::filesystem::path& vuzIni) { return number(trudValue(vuzIni, "is_trud_rep")); }

void storeReportKind(const std::filesystem::path& vuzIni, int kind) {
    // 62 is written as eight blanks and the two digits.
    storeTrudValue(vuzIni, "is_trud_rep", fmt::format("{:>10}", kind));
}

}  // namespace pelt::reports::payroll::labour
