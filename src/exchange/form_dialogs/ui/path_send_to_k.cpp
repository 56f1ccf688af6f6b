#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "exchange/form_dialogs/ui/dialog_frame.h"
#include "exchange/form_dialogs/ui/form_dialogs.h"

namespace pelt::exchange::form_dialogs::ui {

FolderPicker systemFolderPicker() {
    return [](QWidget* parent) {
        const QString folder =
            QFileDialog::getExistingDirectory(parent, "Передача", QString(), QFileDialog::ShowDirsOnly);
        return folder.isEmpty() ? std::string() : pickedFolder(folder.toStdString());
    };
}

std::string path_send_to_k(QWidget* parent, bool& lRound, const FolderPicker& picker) {
    DialogFrame d(parent, "Введите путь к каталогу куда требуется сохранить файл");
    auto* row = new QWidget(&d);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* folder = new QLineEdit(row);
    folder->setObjectName("folder");
    folder->setToolTip("Выберете каталог, куда сохранить экспортируемую таблицу:");
    auto* browse = new QPushButton("...", row);
    browse->setObjectName("browse");
    browse->setAutoDefault(false);
    layout->addWidget(folder);
    layout->addWidget(browse);
    d.fields()->addRow(row);
    auto* round = new QCheckBox("Округлять до 1000", &d);
    round->setObjectName("round");
    round->setChecked(lRound);
    d.fields()->addRow(round);
    QObject::connect(browse, &QPushButton::clicked, &d, [&] {
        const std::string chosen = picker(&d);
        if (chosen.empty()) return;
        folder->setText(QString::fromStdString(chosen));
        folder->setFocus();
    });
    const bool ok = d.exec() == QDialog::Accepted;
    lRound = round->isChecked();
    return ok ? folder->text().toStdString() : std::string();
}

}  // namespace pelt::exchange::form_dialogs::ui
