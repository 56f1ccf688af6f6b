#include <QApplication>
#include <clocale>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication app(argc, argv);
    pelt::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
