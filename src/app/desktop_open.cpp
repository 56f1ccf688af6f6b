#include "app/desktop_open.h"

#include <fmt/format.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <filesystem>

#include "framework/base/ui/qt_text.h"
#include "platform/fs/shell_execute.h"
#include "shell/core/messages.h"

namespace pelt::app {

namespace {

constexpr std::string_view kOpenerTitle = "Відкриття файлу";

void tell(const std::string& title, const std::string& text) {
    shell::messages().show(shell::MessageIcon::Exclamation, title, text);
}

bool isDocument(std::string_view target) {
    if (target.find("://") != std::string_view::npos) return true;
    std::error_code ec;
    const std::filesystem::path path(target);
    return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) != 0;
}

}  // namespace

std::string openFailureMessage(int exitCode, std::string_view target) {
    switch (exitCode) {
        case 0:
            return {};
        case 2:
            return fmt::format("Файл «{}» не знайдено.", target);
        case 3:
        case 4:
            return fmt::format(
                "Не вдалося відкрити «{}»: на цьому комп'ютері немає програми, яка відкриває такі файли. "
                "Встановіть її або відкрийте файл вручну.",
                target);
        default:
            return fmt::format("Не вдалося відкрити «{}» (код завершення програми відкриття {}).", target,
                               exitCode);
    }
}

bool openOnDesktop(const std::string& target, const std::string& title) {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({framework::qText(target)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, target, title](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit) return;
                         if (const auto message = openFailureMessage(exitCode, target); !message.empty())
                             tell(title, message);
                     });
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [opener, target, title](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart) return;
            opener->deleteLater();
            tell(title, fmt::format("Не вдалося відкрити «{}»: на цьому комп'ютері немає програми відкриття "
                                    "файлів (xdg-open).",
                                    target));
        });
    opener->start();
    return true;
}

bool openPageOrProgram(std::string_view target) {
    if (isDocument(target)) return openOnDesktop(std::string(target), std::string(kOpenerTitle));
    return fs::MyShellExecute(target);
}

}  // namespace pelt::app
