#include "framework/print/ui/print_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace pelt::print {

namespace {

constexpr qreal kFooterHeight = 24.0;  // device-independent points kept free for the page number

// A layout asks for landscape pages with <meta name="orientation" content="landscape">.
QPageLayout::Orientation orientationOf(const QString& html) {
    return html.contains(QStringLiteral("name=\"orientation\" content=\"landscape\""))
               ? QPageLayout::Landscape
               : QPageLayout::Portrait;
}

void setUpPage(QPrinter& printer, const QString& html) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientationOf(html));
}

}  // namespace

void paintHtml(QPrinter& printer, const QString& html) {
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal scale = printer.resolution() / 72.0;
    const QSizeF body(page.width() / scale, page.height() / scale - kFooterHeight);

    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setPageSize(body);
    const int pages = document.pageCount();

    painter.scale(scale, scale);
    QFont footerFont(QStringLiteral("DejaVu Sans"));
    footerFont.setPixelSize(8);  // in points once scaled
    painter.setFont(footerFont);
    for (int index = 0; index < pages; ++index) {
        if (index > 0) printer.newPage();
        painter.save();
        const QRectF clip(0, index * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        painter.setClipRect(clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        painter.drawText(QRectF(0, body.height(), body.width(), kFooterHeight), Qt::AlignCenter,
                         QStringLiteral("Сторінка %1 з %2").arg(index + 1).arg(pages));
    }
}

bool saveHtmlAsPdf(const QString& html, const QString& pdfPath) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setUpPage(printer, html);
    QFile::remove(pdfPath);
    printer.setOutputFileName(pdfPath);
    paintHtml(printer, html);
    return QFileInfo(pdfPath).size() > 0;
}

std::unique_ptr<QPrintPreviewDialog> createPreview(QPrinter& printer, const QString& html, QWidget* parent) {
    setUpPage(printer, html);
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    dialog->setWindowTitle(QStringLiteral("Попередній перегляд"));
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [html](QPrinter* target) { paintHtml(*target, html); });
    return dialog;
}

void previewHtml(const QString& html, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    createPreview(printer, html, parent)->exec();
}

}  // namespace pelt::print
