/*
 * Finds the calculator program in the ini file, falling back to a default that it also writes
 * there, and starts it through the function the caller passes in.
 */
#include "shell/config/calculator.h"

#include <fmt/format.h>

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/core/messages.h"

namespace pelt::shell::config {
namespace {

constexpr std::string_view kSection = "OTHER";
constexpr std::string_view kEntry = "CALC";

}  // namespace

std::string calculatorProgram(const std::filesystem::path& vuzIni) {
    const auto value = text::ReadFileIni(vuzIni, kSection, kEntry);
    // An entry of blanks alone counts as missing and is overwritten with the default below.
    if (value && !text::trimBlanks(*value).empty()) return std::string(text::trimBlanks(*value));
    text::WriteFileIni(vuzIni, kSection, kEntry, kDefaultCalculator);
    return std::string(kDefaultCalculator);
}

bool startCalculator(const std::filesystem::path& vuzIni, const Opener& starter) {
    // The entry is looked up on each start, so a corrected program name is used at the next
    // attempt.
    const std::string program = calculatorProgram(vuzIni);
    if (starter(program)) return true;
    messages().show(MessageIcon::Exclamation, "Увага!",
                    fmt::format("Не вдалося запустити калькулятор «{}». Вкажіть програму калькулятора в "
                                "файлі {}, розділ [{}], параметр {}.",
                                program, vuzIni.string(), kSection, kEntry));
    return false;
}

}  // namespace pelt::shell::config
