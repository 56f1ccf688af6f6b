// Table headers of the tariff lists.
#include <fmt/format.h>

#include <vector>

#include "platform/office/rtf_file.h"
#include "platform/office/rtf_header_words.h"

namespace pelt::office {
namespace {

using rtf::lang;
using rtf::markers;
using rtf::TwoRowHeader;

// The class ranges of a group, with the educators when the list has them.
std::vector<std::string> classRanges(const RtfContext& c, bool vosp, bool classWord) {
    // Returns three texts, or four with vosp. The callers derive their group size g from the same
    // flag, and the two must stay equal because from() indexes this list by column.
    const std::string word = classWord ? lang(c, "класи", "классы") : "";
    std::vector<std::string> ranges;
    if (classWord) {
        ranges = {"I-IV " + word, "V-IX " + word, "X-XI(XII) " + word};
    } else {
        ranges = {"I-IV", "V-IX", "X-XI (XII)"};
    }
    if (vosp) ranges.push_back(lang(c, "Вихователі", "Воспитатели"));
    return ranges;
}

// The lambda refers to the vector instead of copying it and does not check the index. Pass a named
// vector that outlives the lambda and holds a text for each column of the group, never a
// temporary.
auto from(const std::vector<std::string>& texts) {
    return [&texts](int i) { return texts[static_cast<std::size_t>(i)]; };
}

// Bold 9 pt in the first caption; the row heights of the later tariff lists.
void boldRows(TwoRowHeader& t) {
    // Needs a header that already has a cell, so call it after the first column is added. RTF font
    // sizes are in half-points, which makes \fs18 the 9 pt.
    t.first().cells.front().lead = "\\fs18\\b";
    t.first().height = "\\trrh1000";
    t.second().height = "\\trrh1500";
}

// The lists by post and of employees with their posts, from the additional payments on.
void byPostTail(TwoRowHeader& t, const RtfContext& c, int n_d, bool percentUnderLast) {
    // Both callers add seven fixed columns first and this adds n_d + 4 more, so the tail fills 15
    // cm when c.fld is the total column count. With n_d 6, fld is 17 and each column is 1.5 cm
    // wide. fld must be above 7.
    const double y = 15.0 / (c.fld - 7);
    t.h(n_d, y, "Дополнительная оплата", markers("dopl_"), true, false, "\\clvmgf");
    t.v(y, lang(c, "ФОТ за місяць", "ФОТ за месяц"));
    const std::vector<std::string> service = {"%", lang(c, "Сума", "Сумма")};
    t.h(2, y, "Выслуга лет", from(service), true, false, "\\clvmgf");
    t.v(y, lang(c, "ФОТ за місяць+вислуга", "ФОТ за месяц+выслуга"), false, true,
        percentUnderLast ? "%" : "");
    boldRows(t);
}

}  // namespace

// The table comes to ij columns when kkn is the number of single columns after the "dopl_" group:
// 3, or 4 with the northern allowance. WriteHeader_school lays out its number row with the same
// widths, so the two must change together.
void CRtfFile::TarifRtfTable2(const RtfContext& c, int ij, int kkn, bool vosp) {
    const int g = vosp ? 4 : 3;
    // 17 columns stand before this group, or 20 with vosp, since each of the three class groups
    // then gains one. For ij 30 and kkn 4, the group has 9 columns without vosp and 6 with it.
    const int v = vosp ? ij - 20 - kkn : ij - 17 - kkn;
    // Without vosp the ij - 17 columns from this group on share 18 cm, so ij 26 gives 2 cm each.
    // ij must be above 17.
    const double w = (vosp ? 21.0 : 18.0) / (ij - 17);
    const std::vector<std::string> ranges = classRanges(c, vosp, true);
    TwoRowHeader t;
    t.v(1, "№п/п", false, false);
    t.v(3, lang(c, "Прізвище, Імя, Побатькові", "Фамилия, имя, отчество"));
    t.v(2, lang(c, "Посада, предмет, що викладається", "Занимаемая должность ,преподаваемый предмет"));
    t.v(2, lang(c, "Освіта(наявність документа учбового закладу)",
                "Образование(наименование учебного заведения)"));
    t.v(2, lang(c, "Таріфний розряд, назва документу про освіту, його номекр і дата видачі",
                "Тарифный разряд,наименование документа об образовании, его номер и дата выдачи"));
    t.v(1, lang(c, "Педагогічний стаж(число років і місяців)", "Педагогический стаж(число лет и месяцев)"),
        true);
    t.v(1, lang(c, "Ставка в місяць із врахуванням підвищення", "Ставка в месяц с учетом повышения"), true);
    t.h(g, 1, lang(c, "Число годин в тиждень", "Число часов в неделю"), from(ranges), true, true);
    t.h(g, 1, lang(c, "Зарплата в місяць", "Зарплата в месяц"), from(ranges), true, true);
    t.h(g, 1, lang(c, "Доплата за перевірку зошитів", "Доплата за проверку тетрадей"), from(ranges), true,
        true);
    t.v(1,
        lang(c, "Разом: педагогічна заробітна плата в місяць",
             "Итого: педагогическая заработная плата в месяц"),
        true);
    t.h(v, w, lang(c, "Додаткова плата за", "Дополнительная плата за"), markers("dopl_"), true, true);
    t.v(w,
        lang(c, "Оклад(ставка) уч допом, адміністративного та іншого персоналу",
             "Оклад(ставка) уч вспомог, административного и другого персонала"),
        true);
    // This column exists only for kkn 4, which keeps the number of columns after the group equal
    // to kkn.
    if (kkn == 4)
        t.v(w,
            lang(c, "Надбавка за роботу у р-н Крайньої Півночі.Район.Коефіцієнт",
                 "Надбавка за работу в р-н Крайнего Севера.Район.Коэффициент"),
            true);
    t.v(w, lang(c, "Інші надбавки", "Прочие надбавки"), true);
    t.v(w, lang(c, "Усього зарплата у місяць", "Всего зарплата в месяц"), true);
    t.first().cells.front().lead = "\\fs18";
    t.second().height = "\\trrh1550";
    line(rtf::headerTable(t.rows()));
}

// The three columns of width s narrow from 2 to 1.5 cm with vosp to make room for the educators'
// columns in both groups. The total is 28 cm without vosp and 28.5 with it, given at least one
// "gr_" column. WriteHeader_polt1 repeats these widths.
void CRtfFile::TarifRtfTable3(const RtfContext& c, int /*ij*/, int ggr, bool vosp) {
    const int g = vosp ? 4 : 3;
    const double s = vosp ? 1.5 : 2;
    const std::vector<std::string> ranges = classRanges(c, vosp, false);
    TwoRowHeader t;
    t.v(1, "№п/п", false, false);
    t.v(3, lang(c, "Прізвище, Ім'я, Побатькові", "Фамилия, имя, отчество"));
    t.v(5, lang(c, "Посада", "Занимаемая должность"));
    t.v(s, lang(c, "Освіта/Категорія", "Образование/Категория"));
    t.v(s, lang(c, "Педагогічний стаж роботи", "Педагогический стаж работы"));
    t.v(1, lang(c, "Таріфний розряд", "Тарифный разряд"));
    t.v(1, lang(c, "Відсоток вислуги", "Процент выслуги"));
    t.v(s, lang(c, "Ставка в місяць", "Ставка в месяц"));
    // The ggr columns share 4 cm, so five of them get 0.8 cm each. With ggr 0 the loop does not
    // run and nothing is divided.
    for (int i = 1; i <= ggr; ++i) t.v(4.0 / ggr, rtf::marker("gr_", i));
    t.v(1, lang(c, "Ставка з підвищеннями", "Ставка с повышениями"));
    t.h(g, 1, lang(c, "Кількість годин в тиждень", "Количество часов в неделю"), from(ranges));
    t.h(g, 1, lang(c, "Зарплата на місяць", "Зарплата в месяц"), from(ranges));
    boldRows(t);
    line(rtf::headerTable(t.rows()));
}

// Continues the list of TarifRtfTable3, and WriteHeader_polt2 repeats its widths. With a "dopl_"
// or "nad_" column present, the table is 28.5 cm wide whether vosp is set or not.
void CRtfFile::TarifRtfTable4(const RtfContext& c, int /*ij*/, int nd, int nn, bool vosp) {
    const int g = vosp ? 4 : 3;
    const double s = vosp ? 1.5 : 2;
    // Both groups draw on the same 14 cm: nd 5 and nn 2 give 2 cm per column. The test avoids
    // dividing by zero when both are empty.
    const double x = nd + nn > 0 ? 14.0 / (nd + nn) : 0;
    const std::vector<std::string> ranges = classRanges(c, vosp, false);
    TwoRowHeader t;
    t.v(1, "№");
    t.v(5, lang(c, "Посада", "Занимаемая должность"));
    t.h(g, 1, lang(c, "Доплата за перевірку зошитів", "Доплата за проверку тетрадей"), from(ranges));
    t.v(s, lang(c, "Всього педагогічна заробітна плата", "Всего педагогическая заработная плата"));
    t.h(nd, x, lang(c, "Додаткова плата за", "Дополнительная плата за "), markers("dopl_"));
    t.v(s, lang(c, "Оклад(ставка) уч допом, адміністративного та іншого персоналу",
                "Оклад(ставка) уч вспомог, административного и другого персонала"));
    t.h(nn, x, lang(c, "Інші доплати", "Другие доплаты"), markers("nad_"));
    t.v(1.5, lang(c, "Всього заробітна плата за місяць", "Всего заработная плата за месяц"));
    t.first().cells.front().lead = "\\fs18\\b";
    // Both row heights stand in the first row, before its first two cell definitions.
    t.first().cells[0].flags.insert(0, "\\trrh1000");
    t.first().cells[1].flags.insert(0, "\\trrh1500");
    line(rtf::headerTable(t.rows()));
}

// The width of the tail comes from c.fld, not from the ignored ij, so c.fld must match the 11 +
// n_d columns built here.
void CRtfFile::TarifRtfTableDolgn(const RtfContext& c, int /*ij*/, int n_d, bool /*vosp*/) {
    TwoRowHeader t;
    t.v(1, "№п/п", false, false);
    t.v(3, lang(c, "Прізвище, Ім'я, Побатькові", "Фамилия, имя, отчество"));
    t.v(3, lang(c, "Cтаж роботи", "Cтаж работы"));
    t.v(2, "Ставка");
    t.v(2, lang(c, "Категорія", "Категория"));
    t.v(1, lang(c, "Pозряд", "Pазряд"));
    t.v(1.5, lang(c, "Посадовий оклад", "Должностной оклад"));
    byPostTail(t, c, n_d, false);
    line(rtf::headerTable(t.rows()));
}

// Also has seven columns before the shared tail, as byPostTail expects, and passes true to get a
// "%" under the last caption.
void CRtfFile::TarifRtfTableSotd(const RtfContext& c, int /*ij*/, int n_d, bool /*vosp*/) {
    TwoRowHeader t;
    t.v(1, "№п/п", false, false);
    t.v(3, lang(c, "Прізвище, Ім'я, Побатькові", "Фамилия, имя, отчество"));
    t.v(5, lang(c, "Посада", "Занимаемая должность"));
    t.v(1.5, lang(c, "Cтаж роботи", "Cтаж работы"));
    t.v(1, lang(c, "Pозряд", "Pазряд"));
    t.v(1, "Ставка");
    t.v(1.5, lang(c, "Посадовий оклад", "Должностной оклад"));
    byPostTail(t, c, n_d, true);
    line(rtf::headerTable(t.rows()));
}

}  // namespace pelt::office
