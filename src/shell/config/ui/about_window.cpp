#include "shell/config/ui/about_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/config/about_info.h"
#include "shell/config/ui/dialog_parts.h"
#include "shell/config/vuz_ini_file.h"

namespace pelt::shell::config::ui {

AboutWindow::AboutWindow(const std::filesystem::path& vuzIni, QWidget* parent)
    : QDialog(parent, kDialogFlags) {
    const AboutInfo info = aboutInfo(vuzIni);
    setObjectName(QStringLiteral("about1"));
    setWindowTitle(QString::fromStdString(info.caption));
    setWindowIcon(QApplication::windowIcon());
    setModal(false);

    auto* title = new QLabel(QString::fromStdString(info.title), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont big = title->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(QString::fromStdString(info.subtitle), this);
    subtitle->setAlignment(Qt::AlignCenter);

    auto* contacts = new QVBoxLayout;
    for (const std::string& line : info.contactLines) {
        auto* label = new QLabel(QString::fromStdString(line), this);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        contacts->addWidget(label);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(12);
    layout->addLayout(contacts);
    layout->addSpacing(12);
    layout->addLayout(buttons);
}

AboutWindow* showAboutWindow(QWidget* parent) {
    auto* window = new AboutWindow(vuzIniFile(), parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->show();
    return window;
}

}  // namespace pelt::shell::config::ui
