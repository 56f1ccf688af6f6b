#pragma once
// What the output dialog does, without the window: its starting values, the template filters of its
// file choice, opening a template for editing and its help page.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lotrix {

struct DialogStart {
    std::string templatePath;
    bool workInTemplateFolder = false;
};

// The caller's path, or the saved one when the caller gives none; the check box is on for flags 1 or 2.
DialogStart dialogStart(std::string_view callerPath, int flags, const std::filesystem::path& settings);

struct TemplateFilter {
    std::string_view label;
    std::string_view patterns;  // "*.sab;*.sbx"
};

// The file choice's filters; the first is selected.
inline constexpr std::array<TemplateFilter, 6> kTemplateFilters{{
    {"Шаблоны (все)", "*.sab;*.sbx;*.txs;*.txh"},
    {"Шаблоны отчетов Office (*.sab;*.sbx)", "*.sab;*.sbx"},
    {"Шаблоны в RTF (*.rtf)", "*.rtf"},
    {"Шаблоны в text и htm (*.txs;*.txh)", "*.txs;*.txh"},
    {"Шаблоны в xml (*.xml)", "*.xml"},
    {"Все (*.*)", "*.*"},
}};

inline constexpr std::string_view kCreateTemplateQuestion = "Файл не существует. Создать?";

// Opens the template with the desktop's program for it. A file that does not exist is created with its
// skeletons first, when `confirmCreate` agrees; a file that cannot be created is reported.
void editTemplate(const std::filesystem::path& path, const std::function<bool()>& confirmCreate);

// The library's help page in the program folder's help.
std::filesystem::path helpPage();

}  // namespace lotrix
