// Table headers of the cost-code turnover sheet and the two KEKV ledgers, and the fixed fragments.
#include <fmt/format.h>

#include <vector>

#include "platform/office/rtf_cells.h"
#include "platform/office/rtf_file.h"
#include "platform/office/rtf_header_words.h"

namespace pelt::office {
namespace {

using rtf::HeaderCell;
using rtf::HeaderRow;
using rtf::markers;
using rtf::TwoRowHeader;

// Strips blanks only, not tabs; a text of nothing but blanks gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

auto debitCredit() {
    return [](int i) { return std::string(i == 0 ? "Дебет" : "Кредит"); };
}

constexpr std::string_view kByKekv = "у тому числі за кодами економічної класифікації видатків";

}  // namespace

void CRtfFile::HeaderShifr(int ij, int n, int m, std::string_view bal, std::string_view sub) {
    // `ij` counts all columns and must exceed 1. The first takes 5 cm and the others share 23 cm:
    // n = 3 and m = 2 make 1 + 2 + 4 + 3 + 2 = 12 columns, each later one 23 / 11 cm wide.
    const double w = 23.0 / (ij - 1);
    const std::string account = fmt::format("{}/{}", trimmed(bal), trimmed(sub));
    TwoRowHeader t;
    t.v(5, "Шифр затрат");
    // Must directly follow the `v` call, since `back()` is the cell just added; the flags go to
    // the lower cell alone.
    t.second().cells.back().flags += "\\cltxbtlr\\clshdrawnil";
    t.h(2, w, "Сальдо на початок місяця", debitCredit(), false);
    // A count of zero drops the total column along with the group.
    if (n > 0) {
        t.h(n, w, "В дебет " + account + "  з кредита", markers("deb"), false);
        t.v(w, "Разом дебет");
    }
    if (m > 0) {
        t.h(m, w, "З кредита " + account + "  в дебет", markers("kre"), false);
        t.v(w, "Разом кредит");
    }
    t.h(2, w, "Сальдо на кінець місяця", debitCredit(), false);
    t.first().cells.front().lead = "\\fs24";
    line(rtf::headerTable(t.rows()));
}

void CRtfFile::RtfKniga(int ri, int ni, int ki) {
    TwoRowHeader t;
    if (ni == 0 || ni == 1) {
        t.v(6, "Показники");
        t.v(2, "Разом");
        t.h(ri - 2, 2, std::string(kByKekv), markers("kekv"));
    } else {
        // Continuation sheet: the first column has no marker and the others count from `ki`, so ri
        // = 4 and ki = 9 give blank, [kekv9], [kekv10], [kekv11].
        t.h(ri, 2, "", [ki](int i) { return i == 0 ? std::string() : rtf::marker("kekv", ki + i - 1); });
    }
    // `front()` needs at least one column, so `ri` must be 1 or more on a continuation sheet.
    t.first().cells.front().lead = "\\fs18";
    line(rtf::headerTable(t.rows()));
}

void CRtfFile::RtfKnigaUr(int ri, int ni, int ki) {
    const bool full = ni == 0 || ni == 1;
    HeaderRow top;
    top.end = "\\trrh500";
    const std::string taken = "Прийнято зобов'язань";
    const std::string paid = "Сплачено за зобов'язанням";
    // The widths of this top row add up to those of the columns below. With ni = 0 and ri = 10 it
    // is 20 + 2 = 22 cm, and below 12 cm of fixed columns, four of 2 cm and a last one of 2 cm.
    switch (ni) {
        case 0:
            top.cells = {HeaderCell(2.0 * ri, "", taken), HeaderCell(2, "", paid)};
            break;
        case 1:
            top.cells = {HeaderCell(2.0 * (ri + 1), "", taken)};
            break;
        case 2:
            top.cells = {HeaderCell(2.0 * (ri - 1) + 3)};
            break;
        default:
            top.cells = {HeaderCell(2.0 * (ri - 2) + 3), HeaderCell(2, "", paid)};
            break;
    }
    top.cells.front().lead = ni == 0 ? "\\fs36" : "\\fs18";
    TwoRowHeader t;
    t.v(2, "Дата");
    if (full) t.v(2, "Номер документа");
    t.v(3,
        "Найменування підприємства, установи, організації та іншої юридичної особи, за якою прийнято "
        "зобов'язання");
    t.first().cells.back().lead = "\\fs16";
    if (full) {
        t.v(3, "Предмет зобов'язання (найменування матеріальних цінностей, перелік послуг тощо)");
        t.v(2, "Сума усього");
    }
    // What remains of `ri` after the fixed columns: five plus the closing one for ni = 0, five for
    // 1, two for 2, and two plus the closing one for 3.
    const int k = ni == 0 ? ri - 6 : ni == 1 ? ri - 5 : ni == 2 ? ri - 2 : ri - 3;
    // Later sheets start their markers at ki - 5, so ki = 15 begins with [kekv10].
    t.h(k, 2, full ? std::string(kByKekv) : "", markers("kekv", full ? 1 : ki - 5));
    // The closing column stands under the second caption of the top row.
    if (ni == 0 || ni == 3) {
        t.first().cells.emplace_back(2);
        t.second().cells.emplace_back(2);
    }
    line(rtf::headerTable({top, t.first(), t.second()}));
}

void CRtfFile::Header_R() { line("{\\rtf1\\titlepg}"); }

// Edges are absolute, so 1000 and 2000 make two equal cells. The second row repeats the
// definitions because `\trowd` resets them.
void CRtfFile::Header_F() {
    using rtf::cellDef;
    using rtf::cellText;
    line("{\\rtf1\\facingp\\header1 {\\trowd" + cellDef(1000) + cellDef(2000) + cellText("A") +
         cellText("B") + "\\row\\trowd" + cellDef(1000) + cellDef(2000) + cellText("C") + cellText("D") +
         "\\row}}");
}

void CRtfFile::number_of_page() { line("{\\rtf1\\trowd\\xe\\bxe\\pgncont\\pgnx720\\pgny11000}"); }

}  // namespace pelt::office
