#pragma once
// Printing a rendered print page by page, as its page layout lays it out: table headings repeat on
// every page, rows never split, kept parts share a page, and each page gets its number.
#include <QString>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace pelt::print {

// Sets the printer's paper, orientation and margins to what `html` needs and paints it on the
// printer's pages, a page number "Сторінка N з M" at the foot of each.
void paintHtml(QPrinter& printer, const QString& html);

// Writes `html` as a PDF file without any dialog. False when the file cannot be written.
bool saveHtmlAsPdf(const QString& html, const QString& pdfPath);

// A print preview of `html` on `printer`, which must outlive it.
std::unique_ptr<QPrintPreviewDialog> createPreview(QPrinter& printer, const QString& html, QWidget* parent);

// The window property holding the report date (QDate) that a print's PDF file is named with.
inline constexpr const char* kPrintDateProperty = "printDate";

// The PDF file a print from `parent` proposes: in the folder a print was saved in last, in this run or an
// earlier one (a setting of the user's own; the home folder before the first, or once that folder is
// gone), named by pdfFileName() from the title of the nearest window up to its first " (" and
// that window's kPrintDateProperty.
QString proposedPdfPath(const QWidget* parent);

// Shows the print preview of `html` (modal), from which the user may print; saved as a PDF file, it
// proposes proposedPdfPath() and remembers the folder it was saved in.
void previewHtml(const QString& html, QWidget* parent);

}  // namespace pelt::print
