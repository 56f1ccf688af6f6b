#include "framework/base/ui/dated_list.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace pelt::framework {

DatedListControls buildDatedList(QWidget& form, text::Date shown) {
    const DatedListControls c{new QLineEdit(&form),
                              new QListWidget(&form),
                              new QPushButton(QStringLiteral("Создать"), &form),
                              new QPushButton(QStringLiteral("Редактировать"), &form),
                              new QPushButton(QStringLiteral("Обновить"), &form),
                              new QPushButton(&form)};
    c.date->setInputMask(QStringLiteral("99/99/9999"));
    c.date->setText(QString::fromStdString(text::toDayMonthYear(shown)));
    c.remove->setIcon(form.style()->standardIcon(QStyle::SP_TrashIcon));

    auto* creation = new QGroupBox(QStringLiteral("Создание нового"), &form);
    auto* creationRow = new QHBoxLayout(creation);
    creationRow->addWidget(new QLabel(QStringLiteral("Введите дату"), creation));
    creationRow->addWidget(c.date);
    creationRow->addWidget(c.create);
    auto* editing = new QGroupBox(QStringLiteral("Редактирование существующего"), &form);
    auto* editingLayout = new QVBoxLayout(editing);
    editingLayout->addWidget(c.list);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {c.edit, c.refresh, c.remove}) buttons->addWidget(b);
    editingLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(creation);
    layout->addWidget(editing);
    return c;
}

}  // namespace pelt::framework
