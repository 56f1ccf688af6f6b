#pragma once
// The captions of the leading columns that Form 2 and Form 2 in currency share.
#include <string_view>

namespace pelt::reports::treasury {

constexpr std::string_view kName2 =
    "Показники ---------------------------------------------------------------- 1";
constexpr std::string_view kCode2 = "Код економіч- ноЇ класи- фікаціЇ видатків ------------------- 2";
constexpr std::string_view kRow2 = "Код рядка ---------------- 3";

}  // namespace pelt::reports::treasury
