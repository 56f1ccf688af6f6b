#pragma once
// The printed fonts measured on a paint device: DejaVu Sans, flowing parts laid out by QTextDocument.
#include <QFont>
#include <QFontMetricsF>
#include <map>
#include <memory>
#include <utility>

#include "framework/print/text_metrics.h"

class QPaintDevice;
class QTextDocument;

namespace pelt::print {

class QtTextMetrics : public TextMetrics {
public:
    // `device` (a printer, or an image for measuring alone) must outlive the metrics.
    explicit QtTextMetrics(QPaintDevice& device);

    double width(std::string_view text, FontSpec font) const override;
    double lineHeight(FontSpec font) const override;
    double flowHeight(const std::string& html, double width) const override;

    // Device pixels per point.
    double scale() const { return scale_; }
    static QFont fontOf(FontSpec font);
    // The HTML part laid out `width` points wide on the device.
    std::unique_ptr<QTextDocument> flowDocument(const std::string& html, double width) const;

private:
    const QFontMetricsF& metricsOf(FontSpec font) const;

    QPaintDevice& device_;
    double scale_;
    mutable std::map<std::pair<double, bool>, QFontMetricsF> metrics_;
};

}  // namespace pelt::print
