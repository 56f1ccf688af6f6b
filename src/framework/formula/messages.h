#pragma once
// Reasons a formula is not evaluated, as the user reads them.
namespace pelt::framework::formula::messages {

inline constexpr const char* kOverflow = "переповнення";
inline constexpr const char* kDivisionByZero = "ділення на нуль";
inline constexpr const char* kEmpty = "порожня формула";
inline constexpr const char* kExpectedOperand = "очікується число, клітинка або «(»";
inline constexpr const char* kExpectedClose = "очікується «)»";
inline constexpr const char* kExpectedComma = "очікується «,»";
inline constexpr const char* kExpectedOpenAfterIif = "після iif очікується «(»";
inline constexpr const char* kExpectedEnd = "зайвий текст після виразу";
inline constexpr const char* kChainedComparison = "порівняння не можна ставити одне за одним";
inline constexpr const char* kNumberTooLong = "число задовге";
inline constexpr const char* kTooManyDecimals = "забагато десяткових знаків";
inline constexpr const char* kRowTooLong = "номер рядка задовгий";
inline constexpr const char* kTooDeep = "формула надто складна";
// Followed by the name or the character in quotes.
inline constexpr const char* kUnknownName = "невідоме ім'я";
inline constexpr const char* kBadCharacter = "недопустимий символ";
inline constexpr const char* kUnboundPrefix = "невідомий префікс";
// Followed by the row number.
inline constexpr const char* kAbsentRow = "немає рядка";
// Followed by the field name.
inline constexpr const char* kFieldTooNarrow = "результат не вміщується в поле";
inline constexpr const char* kNotComputed = "Не обчислено формули:";

}  // namespace pelt::framework::formula::messages
