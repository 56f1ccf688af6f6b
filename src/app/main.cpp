#include <QApplication>
#include <clocale>

#include "app/command_handler.h"
#include "app/main_window.h"
#include "app/qt_message_sink.h"

int main(int argc, char* argv[]) {
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication app(argc, argv);
    pelt::shell::installMessageSink(std::make_unique<pelt::app::QtMessageSink>());
    pelt::app::FormRegistry forms;
    pelt::app::MainWindow window;
    pelt::app::CommandHandler commands(window, forms);
    window.installMenu([&](std::string_view name) { return commands.isAvailable(name); },
                       [&](const auto& command) { commands.run(command); });
    window.show();
    return QApplication::exec();
}
