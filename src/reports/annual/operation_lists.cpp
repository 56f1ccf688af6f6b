/*
 * Splits the comma-separated operation codes of the annual imports, moves such texts to and from
 * the ini file, and describes the dialogs of Forms 5 and 6 that hold them. A list is stored as
 * plain text under a key made from its position, so a box, its caption and its stored value are
 * tied together by index alone. Texts are stored as given and are cut into codes only by
 * operationCodeTexts, on which operationCodes builds.
 */
#include "reports/annual/operation_lists.h"

#include <algorithm>
#include <cctype>

#include "platform/text/ini_file.h"
#include "platform/text/trim.h"

namespace pelt::reports::annual {

namespace {

// Pieces are counted, not codes: an empty piece uses up one of the four, so "1,,2,3,4" gives 1, 2
// and 3.
constexpr std::size_t kCodesUsed = 4;

// Indexes count from 0 and keys from 1: index 0 is edit1.
std::string key(std::size_t index) { return "edit" + std::to_string(index + 1); }

}  // namespace

std::vector<std::string> operationCodeTexts(std::string_view list) {
    std::vector<std::string> codes;
    std::size_t start = 0;
    // `start` may equal the size, as after the comma of "12,": the last piece is then empty and
    // dropped. With no comma left, `start` becomes size + 1, which ends the loop before substr
    // could throw.
    for (std::size_t piece = 0; piece < kCodesUsed && start <= list.size(); ++piece) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view code = text::trimBlanks(list.substr(start, comma - start));
        start = comma + 1;
        if (!code.empty()) codes.emplace_back(code);
    }
    return codes;
}

std::vector<std::int64_t> operationCodes(std::string_view list) {
    std::vector<std::int64_t> codes;
    for (const std::string& code : operationCodeTexts(list)) {
        // One non-digit drops the whole code, as in "12a" or "-5". The cast is needed because
        // isdigit is undefined for a negative char, which Cyrillic text can hold.
        if (!std::ranges::all_of(code, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            continue;
        std::int64_t value = 0;
        for (const char c : code) value = value * 10 + (c - '0');
        codes.push_back(value);
    }
    return codes;
}

std::vector<std::string> storedLists(const std::filesystem::path& vuzIni, std::string_view section,
                                     int count) {
    std::vector<std::string> lists;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
        lists.push_back(text::ReadFileIni(vuzIni, section, key(i)).value_or(std::string()));
    return lists;
}

bool storeLists(const std::filesystem::path& vuzIni, std::string_view section,
                const std::vector<std::string>& lists) {
    try {
        // The values are set on the loaded copy and reach the disk only in save, so a failure
        // before it writes nothing.
        text::IniFile file = text::IniFile::load(vuzIni);
        for (std::size_t i = 0; i < lists.size(); ++i) file.setValue(section, key(i), lists[i]);
        file.save(vuzIni);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A caption's place decides its key, so reordering the captions would put stored lists under the
// wrong ones. The items pair up by place too: the eleventh box shows 1.9, the last two show none.
const OperationListsDecl& form5Lists() {
    static const OperationListsDecl decl{
        .title = "Форма №5",
        .section = "form5",
        .captions = {"Вкажіть коди операцій загального фонду", "Вкажіть коди операцій спеціального фонду",
                     "Вкажіть отримані благодійні внески", "Вкажіть коди операцій ( по ОС)",
                     "Вкажіть коди операцій ( по ОС)", "Вкажіть коди операцій ( по ОС)",
                     "Вкажіть види операцій продаж ОС", "Вкажіть безоплатну передачу головному розпоряднику",
                     "Вкажіть безоплатну передачу ішншим установам", "Вкажіть коди списання",
                     "Інші надходження", "Інші вибуття",
                     "Введено в експлуатацію після закінчення капітального будівництва"},
        // Rows 611, 612, 620, 650, 660, 670, 710, 721, 722, 730 and 690 of part 2; the three lists
        // "( по ОС)" differ only by them.
        .items = {"1.1", "1.2", "1.3", "1.5", "1.6", "1.7", "2.1", "2.2", "2.3", "2.5", "1.9"}};
    return decl;
}

// Captions 5 and 6 return as 10 and 11, so only the position tells these boxes apart.
const OperationListsDecl& form6Lists() {
    static const OperationListsDecl decl{
        .title = "Форма №6",
        .section = "form6",
        .captions = {"Вкажіть коди операцій загального фонду", "Вкажіть коди операцій спеціального фонду",
                     "Вкажіть отримані гранти", "Вкажіть лишки",
                     "Вкажіть коди операцій безоплатних надходжень", "З них централізоване постачання",
                     "Вкажіть коди операцій переоцінок", "Вкажіть коди інших надходжень",
                     "Витрачено на потреби установи", "Вкажіть коди операцій безоплатних надходжень",
                     "З них централізоване постачання",
                     "Списано недостач, виявлених в результаті інвентаризацій", "За рахунок установи",
                     "За рахунок винних осіб", "Списано непридатні",
                     "Реалізауія зайвих та непотрібних матеріалів і продуктів харчування", "Інші вибуття"}};
    return decl;
}

}  // namespace pelt::reports::annual
