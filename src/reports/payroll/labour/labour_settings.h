#pragma once
// Settings of the labour report window, its two dialogs and the labour selections, kept in section TRUD
// of vuz.ini. Each key is declared once with its default (a key that several dialogs share is one
// setting); a dialog's boxes are a list of these keys.
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/params/ini_section.h"
#include "platform/text/date.h"

namespace pelt::reports::payroll::labour {

inline constexpr const char* kTrudSection = "TRUD";

// The declaration of the key; std::out_of_range for a key not declared.
const framework::params::IniBox& trudKey(std::string_view key);
// The section with the boxes of the keys, in the order given.
framework::params::IniSectionDecl trudSection(std::initializer_list<std::string_view> keys);

// The boxes of the monthly dialog, stored when it hides after its computation.
framework::params::IniSectionDecl monthlyDialogSection();
// The boxes of the quarterly dialog, in the order they are stored.
framework::params::IniSectionDecl quarterlyDialogSection();

// The settings of the monthly computation, read from the dialog's boxes.
struct MonthlyOptions {
    int headcountDecimals = 0;  // txt1
    int amountDecimals = 0;     // txt2
    int overtime = 0;           // txt3: 1 with `sverx` adds overtime hours
    int source = 0;             // txt4: 0 takes every source of financing
    int group = 0;              // txt5: 0 takes every department
    bool mvd = true;            // chkMVD: police staff taken
    bool zam = true;            // chkZam: substitution hours added
    bool dej = true;            // chkDej: duty hours added
    bool sverx = true;          // chkSverx
    std::int64_t kdnu1020 = 6000;
    std::string oznaka1020 = "01";
    std::string strotru1020 = "1020";
    std::int64_t kdnu1030 = 6000;
    std::string strotru1030 = "1030";
    std::string vidr1070;  // worker kinds, each digit followed by ","
    std::string nn = "1";  // number of the structural subdivision
};

// The boxes' texts in the order of monthlyDialogSection(), the number of txtNn last; a number is the one
// the text begins with, 0 when it is empty.
MonthlyOptions monthlyOptions(const std::vector<std::string>& boxes);
// The boxes' texts as the hiding stores them: the two code numbers without blanks, the row texts trimmed.
std::vector<std::string> monthlyBoxesToStore(const MonthlyOptions& options, std::vector<std::string> boxes);

// The settings of the quarterly computation, read from the dialog's boxes.
struct QuarterlyOptions {
    bool mvd = true;    // chkMVD: police staff taken
    int category = 0;   // txt1: 0 takes every category
    int source = 0;     // txt2: 0 takes every source of financing
    int maternity = 0;  // txt3: the schedule of the staff on maternity leave
    text::Date start;   // txt4: the first day of the period; empty when the text is no date
    bool startValid = false;
    int months = 0;     // txt5
    int group = 0;      // txt6: 0 takes every department
    int thousands = 0;  // txt7: 1 gives the amounts of sections III and IV in thousands
    int decimals = 0;   // txt8, one digit
    int overtime = 0;   // txt9: 1 adds overtime hours
    std::array<std::int64_t, 12> sickCodes{};  // txtKodBoln
    std::int64_t sickFirstDays = 0;            // txtKod51
    std::string nn = "1";                      // txtNn
};

// The decimals of the amounts as typed, 0 to the most an amount holds.
int amountDecimals(int typed);

// The boxes' texts in the order of quarterlyDialogSection(), the number of txtNn after them when given.
QuarterlyOptions quarterlyOptions(const std::vector<std::string>& boxes);
// The twelve codes of a code list: code k is the number in characters 5k-4 to 5k-1 of the trimmed text.
std::array<std::int64_t, 12> codeGroups(const std::string& text);
// The stored report kind: 62 when the key is missing, the leading number of its text otherwise.
int storedReportKind(const std::filesystem::path& vuzIni);
// The kind as the window stores it: the number right-aligned in ten characters.
void storeReportKind(const std::filesystem::path& vuzIni, int kind);
// The value of one key, its default when missing.
std::string trudValue(const std::filesystem::path& vuzIni, std::string_view key);
void storeTrudValue(const std::filesystem::path& vuzIni, std::string_view key, const std::string& value);

}  // namespace pelt::reports::payroll::labour
