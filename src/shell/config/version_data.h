#pragma once
// What the change information tells about the running build.
#include <array>
#include <string_view>

namespace pelt::shell::config {

struct VersionData {
    // Seven groups of four "0"/"1": bit j of group i asks for change text 4 * i + j (counted from 0).
    std::array<std::string_view, 7> ver_build;
    // The administrator actions the bits name, in the administrator window's wording.
    std::array<std::string_view, 27> end_ch_build;
    std::string_view ver_data;     // day and month of the change date, "DDMM"
    std::string_view ver_tc;       // "t" marks a test build
    std::string_view ver_primich;  // note at the end of the message
};

inline constexpr VersionData kVersionData{
    .ver_build = {"1000", "0000", "0000", "0000", "0000", "0000", "0000"},
    .end_ch_build = {"Исправление структуры БД",
                     "Исправление структуры системной БД",
                     "Исправление настройки в соответствии с шаблоном",
                     "Создать шаблон настроек",
                     "Интервалы проставления крестиков",
                     "Настройка рекомендаций",
                     "Синхронизация отчетов со справочником zachto",
                     "Экспорт/Импорт сметы",
                     "Импорт справочника Кекв-рядки (zachto.dbf)",
                     "Импорт правил проверки на ошибки",
                     "Импорт интервалов проставления крестиков (X) и информации об отчетах",
                     "Импорт справочника БАЛАНС",
                     "Импорт справочной информации для формы 2Ф",
                     "Проверить на корректность структуру базы данных",
                     "Импорт справочной информации для формы 2-М",
                     "Импорт справочной информации для формы 1-М",
                     "Импорт справочной информации для годовой формы №5 (спецсчет)",
                     "Импорт справочной информации для годовой формы №5",
                     "Импорт справочной информации для годовой формы №6",
                     "Импорт справочной информации для годовой формы №3",
                     "Импорт справочной информации для годовой формы №4",
                     "ZAP & др.",
                     "Формы = таблицы + поля",
                     "Связи",
                     "Импорт справочника РОЗШИФРОВКА видатків по оплаті праці та грошовому забезпеченню",
                     "Импорт справочника Чисельність і грошове утримання",
                     "Импорт справочной информации для отчетов по зарплате"},
    .ver_data = "0505",
    .ver_tc = "c",
    .ver_primich = "",
};

}  // namespace pelt::shell::config
