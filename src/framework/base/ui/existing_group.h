#pragma once
// The group "Редактирование существующего" of a chooser window: the list of existing reports with
// "Редактировать", "Обновить" and the delete button (a picture, tip "Удалить") beside it.
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

namespace pelt::framework {

struct ExistingGroup {
    QGroupBox* box = nullptr;
    QListWidget* list = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* refresh = nullptr;
    QPushButton* del = nullptr;
};

ExistingGroup existingGroup(QWidget* parent);

}  // namespace pelt::framework
