#include "app/main_window.h"

#include <QMdiArea>
#include <QMenuBar>

namespace pelt::app {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), mdi_(new QMdiArea(this)) {
    setWindowTitle(QStringLiteral("Pelt"));
    setCentralWidget(mdi_);
    auto* service = menuBar()->addMenu(QStringLiteral("Сервіс"));
    auto* quit = service->addAction(QStringLiteral("Вихід"), this, &QWidget::close);
    quit->setObjectName(QStringLiteral("actionQuit"));
    resize(1024, 700);
}

}  // namespace pelt::app
