#pragma once
// Styling of a widget from its section of vqlib.conf in the current folder.
#include <string_view>

#include "framework/base/styling.h"

class QWidget;

namespace pelt::framework {

// Sets the properties a widget's kind carries: colours through its palette (item colours on the
// list of a combo box or item view), the picture on a label or button, the grid line colour on a
// table view, border and look codes on a frame; other settings are ignored.
class WidgetStyle : public StyleTarget {
public:
    explicit WidgetStyle(QWidget& widget) : widget_(widget) {}
    void setStyle(const StyleSetting& setting) override;

private:
    QWidget& widget_;
};

void applyStyle(QWidget& widget, std::string_view section);

}  // namespace pelt::framework
