/*
 * Replays in-memory sheets as libxlsxwriter calls and saves the result as one .xlsx file.
 * writeXlsx holds the workbook, shares one format cache among its sheets and runs a writer per
 * sheet, which sends widths, row layouts, merges, cells, page setup and selection in that order.
 * Errors the library reports turn into OfficeError. The library assembles the file only when the
 * workbook is closed, so the thread keeps the "C" number locale until after that step.
 */
#include "platform/office/xlsx_export.h"

#include <locale.h>

#include <array>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "platform/office/formula_value.h"
#include "platform/office/office_error.h"
#include "platform/office/xlsx_library.h"

namespace pelt::office {
namespace {

const XlsxLibrary& xl() { return xlsxLibrary(); }

// libxlsxwriter prints numbers with printf, which follows LC_NUMERIC; a decimal comma of the user's
// locale would spoil every number of the file.
class ClassicNumbers {
public:
    // Copies the global locale and replaces only its LC_NUMERIC. newlocale takes `base` over when
    // it succeeds, so `base` is freed here only on failure. If either call fails, locale_ stays
    // null and the thread keeps the locale it had.
    ClassicNumbers() {
        const locale_t base = duplocale(LC_GLOBAL_LOCALE);
        if (base == nullptr) return;
        locale_ = newlocale(LC_NUMERIC_MASK, "C", base);
        if (locale_ == nullptr) {
            freelocale(base);
            return;
        }
        // uselocale affects the calling thread alone; other threads keep their decimal comma while
        // a file is written.
        previous_ = uselocale(locale_);
    }
    // Puts the former locale back before freeing ours, since a locale in use must not be freed. A
    // null locale_ means the constructor switched nothing.
    ~ClassicNumbers() {
        if (locale_ == nullptr) return;
        uselocale(previous_);
        freelocale(locale_);
    }
    // A copy would restore and free the same locale a second time.
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t locale_ = nullptr;
    // What uselocale returned, possibly the LC_GLOBAL_LOCALE handle; it is only put back, not
    // freed.
    locale_t previous_ = nullptr;
};

// Runs when a workbook is dropped without being closed, as after an exception; the normal path
// releases the handle to workbook_close, which does the freeing.
struct WorkbookCloser {
    void operator()(lxw_workbook* workbook) const { xl().lxw_workbook_free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookCloser>;

constexpr std::uint8_t kPaperA4 = 9;
constexpr std::uint8_t kPaperA3 = 8;

// Library codes in the order of the enums.
constexpr std::array<std::uint8_t, 8> kLineStyles = {LXW_BORDER_NONE,   LXW_BORDER_THIN,   LXW_BORDER_MEDIUM,
                                                     LXW_BORDER_THICK,  LXW_BORDER_DOUBLE, LXW_BORDER_DOTTED,
                                                     LXW_BORDER_DASHED, LXW_BORDER_HAIR};
constexpr std::array<std::uint8_t, 7> kHorizontal = {
    LXW_ALIGN_NONE,    LXW_ALIGN_LEFT, LXW_ALIGN_CENTER,       LXW_ALIGN_RIGHT,
    LXW_ALIGN_JUSTIFY, LXW_ALIGN_FILL, LXW_ALIGN_CENTER_ACROSS};
constexpr std::array<std::uint8_t, 4> kVertical = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_TOP,
                                                   LXW_ALIGN_VERTICAL_CENTER,
                                                   LXW_ALIGN_VERTICAL_JUSTIFY};  // bottom is the default

// The enumerator's number is the index, so reordering an enum means reordering its table. at()
// throws for a value past the end instead of reading beyond the array.
template <std::size_t N, typename E>
std::uint8_t code(const std::array<std::uint8_t, N>& table, E value) {
    return table.at(static_cast<std::size_t>(value));
}

// One library format per distinct Format; the default format is the library's null format.
class FormatCache {
public:
    explicit FormatCache(lxw_workbook* workbook) : workbook_(workbook) {}

    // Equal formats share one library object, so a thousand cells of one look add one format to
    // the file. The pointer belongs to the workbook and is valid only as long as the workbook is.
    lxw_format* get(const Format& format) {
        if (format == Format{}) return nullptr;
        const auto [it, inserted] = formats_.try_emplace(format, nullptr);
        if (inserted) it->second = create(format);
        return it->second;
    }

private:
    // Leaves the library's defaults alone where the format says nothing: empty text, a zero size
    // or a false flag makes no call. Borders are the exception, as all four sides are sent, a side
    // without a line included.
    lxw_format* create(const Format& f) {
        lxw_format* x = xl().workbook_add_format(workbook_);
        if (x == nullptr) throw OfficeError("недостатньо пам'яті для формату клітинок");
        if (!f.numberFormat.empty()) xl().format_set_num_format(x, fileNumberFormat(f.numberFormat).c_str());
        if (!f.fontName.empty()) xl().format_set_font_name(x, f.fontName.c_str());
        if (f.fontSize > 0) xl().format_set_font_size(x, f.fontSize);
        if (f.bold) xl().format_set_bold(x);
        if (f.italic) xl().format_set_italic(x);
        // One library setter serves both directions and tells them apart by the code, so the
        // vertical call does not undo the horizontal one.
        if (f.horizontal != HAlign::General) xl().format_set_align(x, code(kHorizontal, f.horizontal));
        if (f.vertical != VAlign::Bottom) xl().format_set_align(x, code(kVertical, f.vertical));
        if (f.wrap) xl().format_set_text_wrap(x);
        xl().format_set_left(x, code(kLineStyles, f.borders.left));
        xl().format_set_right(x, code(kLineStyles, f.borders.right));
        xl().format_set_top(x, code(kLineStyles, f.borders.top));
        xl().format_set_bottom(x, code(kLineStyles, f.borders.bottom));
        if (f.fill) {
            xl().format_set_pattern(x, LXW_PATTERN_SOLID);
            xl().format_set_bg_color(x, *f.fill);
        }
        return x;
    }

    lxw_workbook* workbook_;
    // Looked up by Format's ordering: a field left out of it would make two different looks share
    // one library object.
    std::map<Format, lxw_format*> formats_;
};

// The format the cell is written with: amounts show their decimals and dates a date, unless the cell
// has a number format of its own.
Format effectiveFormat(const Cell& cell) {
    // Works on a copy, so the sheet's own cell keeps its empty number format.
    Format format = cell.format;
    if (!format.numberFormat.empty()) return format;
    if (const auto* amount = std::get_if<db::Decimal>(&cell.value)) {
        // A scale of 2 gives "0.00" and a scale of 0 gives "0", so 12.50 still shows its last zero
        // although it is stored as a plain number.
        format.numberFormat = amount->scale() == 0 ? "0" : "0." + std::string(amount->scale(), '0');
    } else if (std::holds_alternative<std::chrono::year_month_day>(cell.value)) {
        // The file stores a date as a day count; without a date format the spreadsheet would show
        // that bare number.
        format.numberFormat = "dd.mm.yyyy";
    }
    return format;
}

// Writes one sheet into one library worksheet. It keeps references to the sheet and the cache, so
// both must outlive it.
class SheetWriter {
public:
    SheetWriter(const Worksheet& sheet, lxw_worksheet* target, FormatCache& formats)
        : sheet_(sheet), target_(target), formats_(formats), formulaValues_(sheet) {}

    void write() {
        for (const auto& [column, width] : sheet_.columnWidths())
            check(xl().worksheet_set_column(target_, col(column), col(column), width, nullptr),
                  "ширину стовпця");
        for (const auto& [row, layout] : sheet_.rows()) {
            lxw_format* format = layout.format ? formats_.get(*layout.format) : nullptr;
            // A row listed only for its format has no height of its own and is sent with the
            // library's default one.
            check(xl().worksheet_set_row(target_, rowIndex(row), layout.height.value_or(LXW_DEF_ROW_HEIGHT),
                                         format),
                  "висоту рядка");
        }
        // worksheet_merge_range fills the area itself, with the empty text given here at the top
        // left and blanks elsewhere. It therefore runs before the cells, which then put their real
        // values and formats over it; run after them, it could wipe the value of the corner.
        for (const CellRange& m : sheet_.merges()) {
            // The look of the top-left cell covers the whole area. format() falls back to the row
            // and then to the default, so the corner need not exist as a cell.
            lxw_format* format = formats_.get(sheet_.format(m.firstRow, m.firstColumn));
            check(xl().worksheet_merge_range(target_, rowIndex(m.firstRow), col(m.firstColumn),
                                             rowIndex(m.lastRow), col(m.lastColumn), "", format),
                  "об'єднання клітинок");
        }
        for (const auto& [key, cell] : sheet_.cells()) writeCell(key.first, key.second, cell);
        writePageSetup();
        if (const auto& s = sheet_.selection()) {
            xl().worksheet_set_selection(target_, rowIndex(s->first), col(s->second), rowIndex(s->first),
                                         col(s->second));
        }
    }

private:
    // The sheet counts from 1 and the library from 0: row 5 becomes 4, column 1 becomes 0. The
    // casts do not check their input and rely on the sheet refusing cells outside its bounds.
    static lxw_row_t rowIndex(int row) { return static_cast<lxw_row_t>(row - 1); }
    static lxw_col_t col(int column) { return static_cast<lxw_col_t>(column - 1); }

    // Wraps the calls that return an lxw_error. `what` names the part being written and goes into
    // the message beside the sheet name and the library's own text.
    void check(lxw_error error, std::string_view what) const {
        if (error != LXW_NO_ERROR)
            throw OfficeError(fmt::format("аркуш «{}»: не вдалося записати {} ({})", sheet_.name(), what,
                                          xl().lxw_strerror(error)));
    }

    void writeCell(int row, int column, const Cell& cell) {
        const lxw_row_t r = rowIndex(row);
        const lxw_col_t c = col(column);
        lxw_format* format = formats_.get(effectiveFormat(cell));
        const std::string what = "клітинку " + cellName(row, column);
        // The branch is picked at compile time for each kind of value. The last one takes whatever
        // the others leave, a formula with its `a1` text, so a new kind of value needs a branch of
        // its own above it.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) {
                    // An empty cell matters only for its look; with the default format there is
                    // nothing to write.
                    if (format != nullptr) check(xl().worksheet_write_blank(target_, r, c, format), what);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    check(xl().worksheet_write_string(target_, r, c, v.c_str(), format), what);
                } else if constexpr (std::is_same_v<T, double>) {
                    check(xl().worksheet_write_number(target_, r, c, v, format), what);
                } else if constexpr (std::is_same_v<T, db::Decimal>) {
                    // The sheet admits amounts of at most 15 significant digits, which a double
                    // carries without changing the digits shown.
                    check(xl().worksheet_write_number(target_, r, c, v.toDouble(), format), what);
                } else if constexpr (std::is_same_v<T, std::chrono::year_month_day>) {
                    // The time fields stay zero, so the stored number is a whole day. Month and
                    // day convert only to unsigned, and only explicitly, hence the two casts.
                    lxw_datetime date{.year = static_cast<int>(v.year()),
                                      .month = static_cast<int>(unsigned(v.month())),
                                      .day = static_cast<int>(unsigned(v.day())),
                                      .hour = 0,
                                      .min = 0,
                                      .sec = 0};
                    check(xl().worksheet_write_datetime(target_, r, c, &date, format), what);
                } else {
                    // Stored with its value, which programs that do not compute formulas show.
                    const FormulaResult result = formulaValues_.at(row, column);
                    // A result that is not a number is taken as text; std::get would throw for any
                    // third kind.
                    if (const auto* number = std::get_if<double>(&result)) {
                        check(xl().worksheet_write_formula_num(target_, r, c, v.a1.c_str(), format, *number),
                              what);
                    } else {
                        check(xl().worksheet_write_formula_str(target_, r, c, v.a1.c_str(), format,
                                                               std::get<std::string>(result).c_str()),
                              what);
                    }
                }
            },
            cell.value);
    }

    // What the sheet leaves unset keeps the library's default, such as portrait or its own
    // margins. The paper is sent every time, and anything other than A3 goes out as A4.
    void writePageSetup() {
        const PageSetup& page = sheet_.pageSetup();
        if (page.landscape) xl().worksheet_set_landscape(target_);
        xl().worksheet_set_paper(target_, page.paper == Paper::A3 ? kPaperA3 : kPaperA4);
        if (const auto& m = page.margins) {
            xl().worksheet_set_margins(target_, m->left, m->right, m->top, m->bottom);
            // The library takes the header and footer distances only as options of their text, so
            // both are set with empty text just to carry the margin. The braces zero the options
            // not filled in here.
            lxw_header_footer_options header{};
            header.margin = m->header;
            check(xl().worksheet_set_header_opt(target_, "", &header), "верхній колонтитул");
            lxw_header_footer_options footer{};
            footer.margin = m->footer;
            check(xl().worksheet_set_footer_opt(target_, "", &footer), "нижній колонтитул");
        }
        // A width of 0 pages turns fitting off. A height of 0 is passed on and means as many pages
        // as needed: 1 wide and 0 tall fits the columns on one page and lets the rows run on.
        if (page.fitPagesWide > 0)
            xl().worksheet_fit_to_pages(target_, static_cast<std::uint16_t>(page.fitPagesWide),
                                        static_cast<std::uint16_t>(page.fitPagesTall));
    }

    const Worksheet& sheet_;
    // Owned by the workbook.
    lxw_worksheet* target_;
    FormatCache& formats_;
    FormulaValues formulaValues_;
};

std::string closeMessage(lxw_error error) {
    switch (error) {
        case LXW_ERROR_CREATING_XLSX_FILE:
            return "не вдалося створити файл (немає доступу до папки або файл зайнятий іншою програмою)";
        case LXW_ERROR_CREATING_TMPFILE:
            return "не вдалося створити тимчасовий файл";
        default:
            return fmt::format("помилка запису файлу ({})", xl().lxw_strerror(error));
    }
}

}  // namespace

// Sheets appear in the order of the vector. The target file is not touched before the close, so a
// failure while the sheets are being filled leaves an existing file as it was.
void writeXlsx(const std::vector<std::unique_ptr<Worksheet>>& sheets, const std::filesystem::path& file) {
    // Declared first to be destroyed last, after the workbook has been closed or, on an exception,
    // freed.
    const ClassicNumbers classicNumbers;
    WorkbookHandle workbook(xl().workbook_new(file.string().c_str()));
    if (!workbook) throw OfficeError("недостатньо пам'яті для книги");
    // One cache for all sheets, because library formats belong to the workbook and not to a
    // worksheet.
    FormatCache formats(workbook.get());
    for (const auto& sheet : sheets) {
        lxw_worksheet* target = xl().workbook_add_worksheet(workbook.get(), sheet->name().c_str());
        if (target == nullptr) throw OfficeError(fmt::format("не вдалося додати аркуш «{}»", sheet->name()));
        SheetWriter(*sheet, target, formats).write();
    }
    // An .xlsx file must hold at least one sheet, so an empty list gives a single blank one.
    if (sheets.empty() && xl().workbook_add_worksheet(workbook.get(), "Аркуш1") == nullptr)
        throw OfficeError("не вдалося додати аркуш");
    // workbook_close frees the workbook whatever it returns.
    const lxw_error error = xl().workbook_close(workbook.release());
    // The handle was released before the close, so this throw does not free the workbook again.
    if (error != LXW_NO_ERROR) throw OfficeError(closeMessage(error));
}

}  // namespace pelt::office
