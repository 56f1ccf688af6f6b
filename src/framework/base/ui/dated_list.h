#pragma once
// The controls of a list of dated reports: "Создание нового" with the date box and "Создать", and
// "Редактирование существующего" with the list, "Редактировать", "Обновить" and the delete button.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/text/date.h"

namespace pelt::framework {

struct DatedListControls {
    QLineEdit* date;
    QListWidget* list;
    QPushButton* create;
    QPushButton* edit;
    QPushButton* refresh;
    QPushButton* remove;
};

// Lays the controls out in `form`, the date box masked for day/month/year and holding `shown`.
DatedListControls buildDatedList(QWidget& form, text::Date shown);

}  // namespace pelt::framework
