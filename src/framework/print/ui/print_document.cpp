/*
 * Lays a rendered print out in pages and paints them on a printer, the same way for the preview,
 * for paper and for PDF. The HTML is read into a document, measured on the target device and
 * turned into a page model in points, which the page painter scales to device pixels. The preview
 * goes through this path again whenever it asks for its pages. The folder of the last saved PDF
 * lives in a settings file of the user, read before a preview opens and written after it closes.
 */
#include "framework/print/ui/print_document.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMarginsF>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>
#include <filesystem>
#include <map>

#include "framework/print/page_layout.h"
#include "framework/print/pdf_name.h"
#include "framework/print/print_parts.h"
#include "framework/print/ui/qt_text_metrics.h"
#include "platform/fs/user_config.h"
#include "platform/text/ini_file.h"

namespace pelt::print {

namespace {

// In points, like the page model; scaled to the device when the pen is set.
constexpr double kRuleWidth = 0.5;
constexpr double kFooterFontSize = 7.0;

QString qText(const std::string& text) { return QString::fromStdString(text); }

// The paper, orientation and margins of the model, so that the printer's page area is its frame.
void setUpPage(QPrinter& printer, const PageFrame& frame) {
    // Any paper other than A3 is set up as A4.
    const QPageSize size(frame.paper == Paper::A3 ? QPageSize::A3 : QPageSize::A4);
    printer.setPageLayout(QPageLayout(size, frame.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                                      QPageLayout::Point));
}

// Draws the pages of one model. Positions and sizes stay in points until they reach the painter,
// where rect() and the factor s_ convert them. It keeps references to the painter, document, model
// and metrics, so all four must outlive it.
class PagePainter {
public:
    PagePainter(QPainter& painter, const PrintDocument& document, const PageModel& model,
                const QtTextMetrics& metrics)
        : painter_(painter), document_(document), model_(model), metrics_(metrics), s_(metrics.scale()) {}

    // `number` counts from 1. The pen set here draws the cell borders of the whole page.
    void paint(const PrintPage& page, std::size_t number) {
        QPen rule(Qt::black);
        rule.setWidthF(kRuleWidth * s_);
        painter_.setPen(rule);
        for (const PageItem& item : page.items) {
            switch (item.kind) {
                case PageItem::Kind::Flow:
                    paintFlow(item);
                    break;
                case PageItem::Kind::Header:
                    paintHeader(item);
                    break;
                case PageItem::Kind::Row:
                    paintRow(item);
                    break;
            }
        }
        // The footer strip starts at frame.height, just below the area of the frame.
        painter_.setFont(QtTextMetrics::fontOf({kFooterFontSize, false}));
        painter_.drawText(rect(0, model_.frame.height, model_.frame.width, kFooterHeight), Qt::AlignCenter,
                          QStringLiteral("Сторінка %1 з %2").arg(number).arg(model_.pages.size()));
    }

private:
    // Points to device pixels: at 600 dpi the scale is 600 / 72, about 8.33, so 72 points become
    // 600 pixels.
    QRectF rect(double x, double y, double w, double h) const { return {x * s_, y * s_, w * s_, h * s_}; }

    void paintFlow(const PageItem& item) {
        // Laid out at first use and kept by part index, so a part that runs over several pages is
        // laid out only once.
        auto found = flows_.find(item.part);
        if (found == flows_.end()) {
            const auto& html = std::get<FlowPart>(document_.parts[item.part].content).html;
            found = flows_.emplace(item.part, metrics_.flowDocument(html, model_.frame.width)).first;
        }
        painter_.save();
        // Moves the document so that its height `offset` falls on item.y: with y 0 and offset 700
        // it goes up by 700 points. The clip is set after the move, hence in the document's own
        // coordinates, and hides what lies above and below this slice.
        painter_.translate(0, (item.y - item.offset) * s_);
        const QRectF clip = rect(0, item.offset, model_.frame.width, item.height);
        painter_.setClipRect(clip);
        found->second->drawContents(&painter_, clip);
        painter_.restore();
    }

    // Lines of `font` in a cell, each aligned by `align`, the block from the top or centred.
    void paintLines(const std::vector<std::string>& lines, FontSpec font, const QRectF& cell, Align align,
                    bool centred) {
        painter_.setFont(QtTextMetrics::fontOf(font));
        const double line = metrics_.lineHeight(font) * s_;
        // Needs the font set above. Measuring on the painter's device gives advances in the same
        // pixels as the cell, which right and centred alignment rely on.
        const QFontMetricsF fm(painter_.font(), painter_.device());
        const QRectF inner =
            cell.adjusted(kCellPaddingX * s_, kCellPaddingY * s_, -kCellPaddingX * s_, -kCellPaddingY * s_);
        double top = inner.top();
        // Half of the spare height goes above the block: two lines of 10 in an inner height of 40
        // start 10 down.
        if (centred) top += (inner.height() - line * static_cast<double>(lines.size())) / 2;
        for (const std::string& text : lines) {
            const QString q = qText(text);
            double x = inner.left();
            if (align == Align::Right) x = inner.right() - fm.horizontalAdvance(q);
            if (align == Align::Center) x = inner.left() + (inner.width() - fm.horizontalAdvance(q)) / 2;
            // drawText() at a point takes the baseline, so the ascent is added to the top of the
            // line.
            painter_.drawText(QPointF(x, top + fm.ascent()), q);
            top += line;
        }
    }

    // `part` must be the index of a band; for a flowing part std::get throws
    // std::bad_variant_access.
    const std::vector<BandColumn>& columnsOf(std::size_t part) const {
        return std::get<BandPart>(document_.parts[part].content).columns;
    }

    // item.part finds the band both in the model and in the document. Their columns run in
    // parallel, so index `i` must mean the same column in both.
    void paintHeader(const PageItem& item) {
        const LaidBand& band = model_.bands.at(item.part);
        const auto& columns = columnsOf(item.part);
        for (std::size_t i = 0; i < band.columns.size(); ++i) {
            const LaidColumn& column = band.columns[i];
            const QRectF caption = rect(column.x, item.y, column.width, band.captionHeight);
            const QRectF number =
                rect(column.x, item.y + band.captionHeight, column.width, band.numberHeight);
            painter_.drawRect(caption);
            painter_.drawRect(number);
            paintLines(column.captionLines, {column.captionSize, false}, caption, Align::Center, true);
            paintLines({columns[i].number}, {band.bodySize, false}, number, Align::Center, true);
        }
    }

    void paintRow(const PageItem& item) {
        const LaidBand& band = model_.bands.at(item.part);
        const LaidRow& row = band.rows[item.row];
        const auto& columns = columnsOf(item.part);
        for (std::size_t i = 0; i < band.columns.size(); ++i) {
            const LaidColumn& column = band.columns[i];
            // Each cell takes the height of the whole row, so the borders line up even when the
            // cells hold different numbers of lines.
            const QRectF cell = rect(column.x, item.y, column.width, row.height);
            painter_.drawRect(cell);
            paintLines(row.cells[i], {band.bodySize, row.bold}, cell, columns[i].align, false);
        }
    }

    QPainter& painter_;
    const PrintDocument& document_;
    const PageModel& model_;
    const QtTextMetrics& metrics_;
    double s_;
    std::map<std::size_t, std::unique_ptr<QTextDocument>> flows_;
};

}  // namespace

void paintHtml(QPrinter& printer, const QString& html) {
    const PrintDocument document = readPrintDocument(html.toStdString());
    const QtTextMetrics metrics(printer);
    // The layout comes first, because its frame decides the paper and orientation. These are set
    // before the QPainter starts, since starting it already opens the first page.
    const PageModel model = layOutPages(document, metrics);
    setUpPage(printer, model.frame);
    QPainter painter(&printer);
    // A printer that cannot be started, for example because its output file cannot be opened, gets
    // no pages.
    if (!painter.isActive()) return;
    PagePainter pages(painter, document, model, metrics);
    for (std::size_t index = 0; index < model.pages.size(); ++index) {
        // The painter has opened the first page itself; a newPage() before it would leave a blank
        // sheet.
        if (index > 0) printer.newPage();
        pages.paint(model.pages[index], index + 1);
    }
}

bool saveHtmlAsPdf(const QString& html, const QString& pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // A file left from an earlier save would otherwise pass the size test below even if nothing
    // was painted now.
    QFile::remove(pdfPath);
    printer.setOutputFileName(pdfPath);
    paintHtml(printer, html);
    // The painter inside paintHtml() is gone by now, which finishes the file. A file that does not
    // exist has size 0.
    return QFileInfo(pdfPath).size() > 0;
}

namespace {

// Esc in a preview ends the preview and goes no further: to no shortcut and no window behind it.
class EscEndsPreview final : public QObject {
public:
    // The preview is the parent and deletes the filter with itself. The filter sits on the
    // application because keys go to whichever child has the focus.
    explicit EscEndsPreview(QDialog& preview) : QObject(&preview), preview_(preview) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Qt sends ShortcutOverride before it looks for shortcuts; accepting it makes the key
        // arrive as a plain KeyPress instead. Only the KeyPress closes the dialog, so one press
        // rejects it once.
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_Escape || widget == nullptr || widget->window() != &preview_ ||
            !preview_.isVisible())
            return false;
        key->accept();
        if (type == QEvent::KeyPress) preview_.reject();
        return true;
    }

private:
    QDialog& preview_;
};

}  // namespace

std::unique_ptr<QPrintPreviewDialog> createPreview(QPrinter& printer, const QString& html, QWidget* parent) {
    {
        // Sets the page before the dialog is built, so that the preview starts with the right
        // paper and orientation. These metrics serve this one layout; each paint request measures
        // anew on the printer it is given.
        const QtTextMetrics metrics(printer);
        setUpPage(printer, layOutPages(readPrintDocument(html.toStdString()), metrics).frame);
    }
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Попередній перегляд"));
    new EscEndsPreview(*dialog);
    // The lambda holds its own copy of `html`, as the dialog asks for its pages after this
    // function has returned.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [html](QPrinter* target) { paintHtml(*target, html); });
    return dialog;
}

namespace {

// The user's own print settings: the folder a print was last saved in as PDF.
std::filesystem::path printSettings() { return fs::userConfigFolder() / "Pelt" / "print.ini"; }
constexpr std::string_view kPdfSection = "PDF", kFolderKey = "Folder";

// The folder a print was saved in last, while it exists; empty before the first.
QString lastPdfFolder() {
    try {
        const auto folder = text::IniFile::load(printSettings()).value(kPdfSection, kFolderKey);
        if (folder && QFileInfo(QString::fromStdString(*folder)).isDir())
            return QString::fromStdString(*folder);
    } catch (const std::exception&) {  // an unreadable file remembers nothing
    }
    return {};
}

void rememberPdfFolder(const QString& folder) {
    try {
        std::filesystem::create_directories(printSettings().parent_path());
        // Loaded before the change, so that saving starts from what the file already holds.
        text::IniFile settings = text::IniFile::load(printSettings());
        settings.setValue(kPdfSection, kFolderKey, folder.toStdString());
        settings.save(printSettings());
    } catch (const std::exception&) {  // the next print proposes the folder before this one
    }
}

}  // namespace

// Looks for the widget that names the print in three steps: upwards from the focus or `parent` to
// one with a report date, then the active window of an MDI area inside `parent`, then the
// outermost widget around the start. The title and the date are both taken from that one widget.
QString proposedPdfPath(const QWidget* parent) {
    // The print comes from the window that has the focus, whichever window owns the preview.
    const QWidget* focused = QApplication::focusWidget();
    // A focused widget outside `parent` is ignored; without a parent any focused widget will do.
    const QWidget* start =
        focused != nullptr && (parent == nullptr || parent->isAncestorOf(focused)) ? focused : parent;
    const QWidget* named = start;
    while (named != nullptr && !named->property(kPrintDateProperty).isValid()) named = named->parentWidget();
    // A preview owned by the main window: the report window active in its area.
    const auto* area = parent != nullptr ? parent->findChild<const QMdiArea*>() : nullptr;
    if (named == nullptr && area != nullptr && area->activeSubWindow() != nullptr &&
        area->activeSubWindow()->widget() != nullptr)
        named = start = area->activeSubWindow()->widget();
    if (named == nullptr) {
        // Else the report window inside its frame, or the window itself.
        named = start;
        // Stops just inside an MDI frame, at a window, or where there is no further parent.
        while (named != nullptr && named->parentWidget() != nullptr &&
               qobject_cast<const QMdiSubWindow*>(named->parentWidget()) == nullptr && !named->isWindow())
            named = named->parentWidget();
    }
    QString caption = named != nullptr ? named->windowTitle() : QString();
    // "Balance (March)" becomes "Balance". A title without " (", or one that starts with it, stays
    // whole.
    if (const auto open = caption.indexOf(QStringLiteral(" (")); open > 0) caption.truncate(open);
    std::optional<text::Date> date;
    if (named != nullptr) {
        // A property that is not set converts to an invalid QDate, and the file name is then made
        // without a date.
        if (const QDate d = named->property(kPrintDateProperty).toDate(); d.isValid())
            date = text::Date{d.year(), d.month(), d.day()};
    }
    const QString last = lastPdfFolder();
    const QString folder = last.isEmpty() ? QDir::homePath() : last;
    return QDir(folder).filePath(QString::fromStdString(pdfFileName(caption.toStdString(), date)));
}

void previewHtml(const QString& html, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    // Worked out before the dialog opens, while the focus is still in the window the print comes
    // from.
    const QFileInfo proposed(proposedPdfPath(parent));
    printer.setDocName(proposed.completeBaseName());
    // Once a print was saved as PDF, the next one proposes a file of that folder, in this run or a later one.
    if (!lastPdfFolder().isEmpty()) printer.setOutputFileName(proposed.filePath());
    // The dialog is a temporary that ends with this statement, so it is gone before `printer` is.
    createPreview(printer, html, parent)->exec();
    // The dialog leaves its choices in the printer. Without a PDF file name there is no folder to
    // remember.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        rememberPdfFolder(QFileInfo(printer.outputFileName()).absolutePath());
}

}  // namespace pelt::print
