#include "framework/base/ui/existing_group.h"

#include <QGridLayout>

#include "framework/base/ui/button_picture.h"

namespace pelt::framework {

ExistingGroup existingGroup(QWidget* parent) {
    ExistingGroup g;
    g.box = new QGroupBox(QStringLiteral("Редактирование существующего"), parent);
    auto* grid = new QGridLayout(g.box);
    g.list = new QListWidget(g.box);
    g.edit = new QPushButton(QStringLiteral("Редактировать"), g.box);
    g.refresh = new QPushButton(QStringLiteral("Обновить"), g.box);
    g.del = new QPushButton(g.box);
    g.del->setToolTip(QStringLiteral("Удалить"));
    showPictureOrText(*g.del, QStringLiteral("delete.bmp"), QStringLiteral("Удалить"));
    grid->addWidget(g.list, 0, 0, 4, 1);
    grid->addWidget(g.edit, 0, 1);
    grid->addWidget(g.refresh, 1, 1);
    grid->addWidget(g.del, 2, 1);
    return g;
}

}  // namespace pelt::framework
