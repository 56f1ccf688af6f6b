/*
 * Measures text and flowing HTML on a paint device and converts the device's pixels to points. The
 * painting code takes its fonts and flow documents from here as well, so what is drawn matches
 * what was measured.
 */
#include "framework/print/ui/qt_text_metrics.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextDocument>

#include "framework/print/page_layout.h"

namespace pelt::print {

// At 600 dpi the scale is about 8.33, so an advance of 250 pixels is 30 points.
QtTextMetrics::QtTextMetrics(QPaintDevice& device) : device_(device), scale_(device.logicalDpiX() / 72.0) {}

QFont QtTextMetrics::fontOf(FontSpec font) {
    QFont qfont(QStringLiteral("DejaVu Sans"));
    qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    return qfont;
}

const QFontMetricsF& QtTextMetrics::metricsOf(FontSpec font) const {
    const std::pair key{font.size, font.bold};
    auto found = metrics_.find(key);
    // Built once for each size and weight. References into a std::map stay valid when more entries
    // are added.
    if (found == metrics_.end()) found = metrics_.emplace(key, QFontMetricsF(fontOf(font), &device_)).first;
    return found->second;
}

double QtTextMetrics::width(std::string_view text, FontSpec font) const {
    return metricsOf(font).horizontalAdvance(
               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) /
           scale_;
}

double QtTextMetrics::lineHeight(FontSpec font) const { return metricsOf(font).lineSpacing() / scale_; }

std::unique_ptr<QTextDocument> QtTextMetrics::flowDocument(const std::string& html, double width) const {
    auto document = std::make_unique<QTextDocument>();
    // Makes point sizes resolve at the device's resolution instead of the screen's.
    document->documentLayout()->setPaintDevice(&device_);
    document->setDefaultFont(fontOf({kFlowFontSize, false}));
    // The default margin would add to the height and narrow the text.
    document->setDocumentMargin(0);
    document->setHtml(QString::fromStdString(html));
    // The document works in device pixels, hence the conversion from points.
    document->setTextWidth(width * scale_);
    return document;
}

double QtTextMetrics::flowHeight(const std::string& html, double width) const {
    return flowDocument(html, width)->size().height() / scale_;
}

}  // namespace pelt::print
