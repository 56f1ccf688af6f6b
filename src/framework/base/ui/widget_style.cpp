#include "framework/base/ui/widget_style.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTableView>

#include "framework/base/ui/qt_text.h"

namespace pelt::framework {
namespace {

QColor colour(std::int64_t number) {
    const Rgb rgb = splitRgb(number);
    return {rgb.red, rgb.green, rgb.blue};
}

void setColour(QWidget& widget, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    QPalette palette = widget.palette();
    for (QPalette::ColorRole role : roles) palette.setColor(role, c);
    widget.setPalette(palette);
}

QWidget* itemList(QWidget& widget) {
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) return combo->view();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) return view->viewport();
    return nullptr;
}

void addStyleSheet(QWidget& widget, const QString& rule) { widget.setStyleSheet(widget.styleSheet() + rule); }

}  // namespace

void WidgetStyle::setStyle(const StyleSetting& setting) {
    auto* frame = qobject_cast<QFrame*>(&widget_);
    switch (setting.property) {
        case StyleProperty::BackColor:
            widget_.setAutoFillBackground(true);
            setColour(widget_, {QPalette::Window, QPalette::Base, QPalette::Button}, colour(setting.number));
            break;
        case StyleProperty::ForeColor:
            setColour(widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText},
                      colour(setting.number));
            break;
        case StyleProperty::ItemBackColor:
            if (QWidget* list = itemList(widget_)) setColour(*list, {QPalette::Base}, colour(setting.number));
            break;
        case StyleProperty::ItemForeColor:
            if (QWidget* list = itemList(widget_)) setColour(*list, {QPalette::Text}, colour(setting.number));
            break;
        case StyleProperty::Picture:
            if (auto* label = qobject_cast<QLabel*>(&widget_))
                label->setPixmap(QPixmap(qText(setting.text)));
            else if (auto* button = qobject_cast<QAbstractButton*>(&widget_))
                button->setIcon(QIcon(qText(setting.text)));
            break;
        case StyleProperty::BorderColor:
            if (frame)
                addStyleSheet(widget_,
                              QStringLiteral("border: 1px solid %1;").arg(colour(setting.number).name()));
            break;
        case StyleProperty::GridLineColor:
            if (qobject_cast<QTableView*>(&widget_))
                addStyleSheet(widget_,
                              QStringLiteral("gridline-color: %1;").arg(colour(setting.number).name()));
            break;
        case StyleProperty::BackStyle:
            // 0 transparent, otherwise opaque.
            widget_.setAutoFillBackground(setting.number != 0);
            break;
        case StyleProperty::BorderStyle:
            if (frame) frame->setFrameShape(setting.number == 0 ? QFrame::NoFrame : QFrame::Box);
            break;
        case StyleProperty::SpecialEffect:
            // 0 raised, 1 sunken, 2 flat.
            if (frame)
                frame->setFrameShadow(setting.number == 0   ? QFrame::Raised
                                      : setting.number == 1 ? QFrame::Sunken
                                                            : QFrame::Plain);
            break;
    }
}

void applyStyle(QWidget& widget, std::string_view section) {
    WidgetStyle style(widget);
    SetObjFeatures(section, style);
}

}  // namespace pelt::framework
