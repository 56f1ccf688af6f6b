#include "framework/text/amount_print_text.h"

#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "shell/core/app_state.h"

namespace pelt::framework::text {
namespace {

constexpr int kGroups = 7;

// Seven groups of three integer digits, highest first, one blank between neighbours; empty high groups
// keep their blank. The sign goes with the highest group that holds digits.
std::string groupedForm(const db::Decimal& amount) {
    const auto cents = amount.rescaled(2).mantissa();
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::array<std::uint64_t, kGroups> groups{};
    int used = 0;
    for (std::uint64_t whole = magnitude / 100; used == 0 || (whole > 0 && used < kGroups); whole /= 1000)
        groups[static_cast<std::size_t>(used++)] = whole % 1000;

    std::string text(static_cast<std::size_t>(kGroups - used), ' ');
    text += fmt::format("{}{}", cents < 0 ? "-" : "", groups[static_cast<std::size_t>(used - 1)]);
    for (int i = used - 2; i >= 0; --i) text += fmt::format(" {:03}", groups[static_cast<std::size_t>(i)]);
    return fmt::format("{}.{:02}", text, magnitude % 100);
}

// Text of a zero amount for NL 0, 1 and 2; nullptr for any other NL.
const char* zeroText(const db::Decimal& nl) {
    if (nl == db::Decimal(0)) return "";
    if (nl == db::Decimal(1)) return "0.00";
    if (nl == db::Decimal(2)) return "------";
    return nullptr;
}

}  // namespace

std::string myseparator(const db::Decimal& amount, const db::Decimal& my_separat, const db::Decimal& nl) {
    const bool grouping = my_separat == db::Decimal(1);
    if (amount.isZero()) {
        if (const char* text = zeroText(nl)) return text;
        return grouping ? groupedForm(amount) : "0.00";
    }
    if (amount == db::Decimal(-1)) return "-1";
    if (!grouping) return amount.toString(2);
    if (amount == db::Decimal(-2)) return "-2";
    return groupedForm(amount);
}

std::string myseparator(const db::Decimal& amount) {
    const auto& state = shell::appState();
    return myseparator(amount, state.settingNumber("MY_SEPARAT"), state.settingNumber("NL"));
}

}  // namespace pelt::framework::text
