/*
 * Hands files and pages to xdg-open as a separate process and reports a failure later, from the
 * process's signals. The public functions differ in the text they add to a failure message and in
 * whether the target goes to the opener or is started as a program.
 */
#include "app/desktop_open.h"

#include <fmt/format.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <functional>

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

namespace {

// Hands `target` to xdg-open; a failure's message, once it has ended, passes through `explain` first.
void startOpener(const std::string& target, const std::string& title,
                 const std::function<std::string(const std::string&)>& explain) {
    // The application owns the process object, so it survives the window that asked; each of the
    // two handlers below releases it with deleteLater.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({framework::qText(target)});
    // With all three streams on the null device, the opener cannot wait for input and leaves no
    // output to be read.
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, target, title, explain](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         // After a crash the exit code means nothing, so no message is shown.
                         if (status != QProcess::NormalExit) return;
                         if (const auto message = openFailureMessage(exitCode, target); !message.empty())
                             tell(title, explain(message));
                     });
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [opener, target, title, explain](QProcess::ProcessError e) {
            // Only a failed start is handled here, because then `finished` is not emitted. A crash
            // does emit it and is dealt with above.
            if (e != QProcess::FailedToStart) return;
            opener->deleteLater();
            tell(title,
                 explain(fmt::format("Не вдалося відкрити «{}»: на цьому комп'ютері немає програми відкриття "
                                     "файлів (xdg-open).",
                                     target)));
        });
    opener->start();
}

}  // namespace

bool openOnDesktop(const std::string& target, const std::string& title) {
    startOpener(target, title, [](const std::string& message) { return message; });
    return true;
}

void openWrittenDocument(const std::filesystem::path& file, const std::string& title) {
    const std::string name = file.filename().string();
    const std::string folder = file.parent_path().string();
    // Name and folder are copied into the lambda, which runs after this function has returned:
    // "/a/b.xlsx" is reported as "b.xlsx" in "/a".
    startOpener(file.string(), title, [name, folder](const std::string& message) {
        return fmt::format("{}\nДокумент «{}» записано в папку «{}».", message, name, folder);
    });
}

bool openPageOrProgram(std::string_view target) {
    if (isDocument(target)) return openOnDesktop(std::string(target), std::string(kOpenerTitle));
    return fs::MyShellExecute(target);
}

}  // namespace pelt::app
