#pragma once
// The functions of libxlsxwriter, opened when the first workbook is written.
#include <xlsxwriter.h>

#include "platform/fs/run_library.h"

namespace pelt::office {

// clang-format off
#define PELT_XLSX_FUNCTIONS(X) \
    X(workbook_new) X(workbook_add_worksheet) X(workbook_add_format) X(workbook_close) \
    X(lxw_workbook_free) X(lxw_strerror) X(format_set_num_format) X(format_set_font_name) \
    X(format_set_font_size) X(format_set_bold) X(format_set_italic) X(format_set_align) \
    X(format_set_text_wrap) X(format_set_left) X(format_set_right) X(format_set_top) \
    X(format_set_bottom) X(format_set_pattern) X(format_set_bg_color) X(worksheet_set_column) \
    X(worksheet_set_row) X(worksheet_merge_range) X(worksheet_set_selection) \
    X(worksheet_write_blank) X(worksheet_write_string) X(worksheet_write_number) \
    X(worksheet_write_datetime) X(worksheet_write_formula_num) X(worksheet_write_formula_str) \
    X(worksheet_set_landscape) X(worksheet_set_paper) X(worksheet_set_margins) \
    X(worksheet_set_header_opt) X(worksheet_set_footer_opt) X(worksheet_fit_to_pages)
// clang-format on

struct XlsxLibrary {
    PELT_XLSX_FUNCTIONS(PELT_LIBRARY_MEMBER)
};

// Throws OfficeError when the library cannot be opened.
const XlsxLibrary& xlsxLibrary();

}  // namespace pelt::office
