#include "shell/config/ui/vuz_ini_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/config/ui/access_code_change_dialog.h"
#include "shell/config/vuz_ini_file.h"
#include "shell/config/vuz_ini_paths.h"

namespace pelt::shell::config::ui {
namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

VuzIniWindow::VuzIniWindow(std::filesystem::path vuzIni, VuzIniForm form, std::function<void()> endProgram,
                           QWidget* parent)
    : QWidget(parent),
      vuzIni_(std::move(vuzIni)),
      form_(std::move(form)),
      endProgram_(std::move(endProgram)) {
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("vuz_ini"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Пути к базе данных Ворлена"), this));
    for (std::size_t l = 0; l < pathLists().size(); ++l) layout->addWidget(buildPathList(l));
    layout->addWidget(buildChoices());

    auto* buttons = new QHBoxLayout;
    auto* accessCodes = new QPushButton(QStringLiteral("Коди доступу..."), this);
    accessCodes->setObjectName(QStringLiteral("cmdAccessCodes"));
    connect(accessCodes, &QPushButton::clicked, this, [this] {
        AccessCodeChangeDialog dialog(AccessCodeStore(vuzIni_), this);
        dialog.exec();
    });
    auto* saveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    saveButton->setObjectName(QStringLiteral("cmdSave"));
    connect(saveButton, &QPushButton::clicked, this, &VuzIniWindow::save);
    buttons->addWidget(accessCodes);
    buttons->addStretch();
    buttons->addWidget(saveButton);
    layout->addLayout(buttons);

    for (std::size_t l = 0; l < pathControls_.size(); ++l) showPath(l);
}

QWidget* VuzIniWindow::buildPathList(std::size_t l) {
    const PathList& decl = pathLists()[l];
    const QString name = qs(decl.section);
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* list = new QComboBox(row);
    list->setObjectName(QStringLiteral("cbo") + name);
    list->setEditable(false);
    for (const PathEntry& entry : decl.entries) list->addItem(qs(entry.listText));
    auto* path = new QLineEdit(row);
    path->setObjectName(QStringLiteral("txt") + name);
    auto* choose = new QPushButton(QStringLiteral("..."), row);
    choose->setObjectName(QStringLiteral("cmd") + name);
    choose->setToolTip(QStringLiteral("Вибір файлу"));
    layout->addWidget(list, 1);
    layout->addWidget(path, 2);
    layout->addWidget(choose);

    pathControls_.push_back({list, path});
    connect(list, &QComboBox::currentIndexChanged, this, [this, l] { showPath(l); });
    connect(path, &QLineEdit::textEdited, this, [this, l](const QString& text) {
        const int index = pathControls_[l].list->currentIndex();
        if (index >= 0) form_.paths[l][static_cast<std::size_t>(index)] = text.toStdString();
    });
    connect(choose, &QPushButton::clicked, this, [this, l] { choosePath(l); });
    return row;
}

QWidget* VuzIniWindow::buildChoices() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto decls = choiceDecls();
    for (std::size_t i = 0; i < decls.size(); ++i) {
        const ChoiceDecl& decl = decls[i];
        const QString name = QStringLiteral("opt") + qs(decl.entry);
        auto* group = new QButtonGroup(box);
        group->setObjectName(name);
        auto* first = new QRadioButton(qs(decl.button1), box);
        auto* second = new QRadioButton(qs(decl.button2), box);
        first->setObjectName(name + QStringLiteral("_1"));
        second->setObjectName(name + QStringLiteral("_2"));
        group->addButton(first, 1);
        group->addButton(second, 2);
        (form_.choices[i] == ChoiceButton::First ? first : second)->setChecked(true);
        const int row = static_cast<int>(i);
        grid->addWidget(new QLabel(qs(decl.label), box), row, 0);
        grid->addWidget(first, row, 1);
        grid->addWidget(second, row, 2);
        choiceGroups_.push_back(group);
    }
    return box;
}

void VuzIniWindow::showPath(std::size_t l) {
    const int index = pathControls_[l].list->currentIndex();
    pathControls_[l].path->setText(
        index < 0 ? QString() : QString::fromStdString(form_.paths[l][static_cast<std::size_t>(index)]));
}

void VuzIniWindow::choosePath(std::size_t l) {
    const int index = pathControls_[l].list->currentIndex();
    if (index < 0) return;
    QFileDialog dialog(this);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Таблиці DBF (*.dbf *.DBF *.Dbf)"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Вибір файлу"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString file = dialog.selectedFiles().constFirst();
    pathControls_[l].path->setText(file);
    form_.paths[l][static_cast<std::size_t>(index)] = file.toStdString();
}

void VuzIniWindow::save() {
    for (std::size_t i = 0; i < choiceGroups_.size(); ++i)
        form_.choices[i] = choiceGroups_[i]->checkedId() == 1 ? ChoiceButton::First : ChoiceButton::Second;
    if (saveVuzIniForm(vuzIni_, form_)) {
        endProgram_();
        return;
    }
    if (const auto problem = findPathProblem(form_)) {
        pathControls_[problem->list].list->setCurrentIndex(static_cast<int>(problem->index));
        pathControls_[problem->list].path->setFocus();
    }
}

VuzIniWindow* createVuzIniWindow(QWidget* parent, std::function<void()> endProgram) {
    const auto file = vuzIniFile();
    auto form = loadVuzIniForm(file);
    if (!form) return nullptr;
    auto* window = new VuzIniWindow(file, std::move(*form), std::move(endProgram), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

}  // namespace pelt::shell::config::ui
