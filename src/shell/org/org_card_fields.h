#pragma once
// The fields of the organisation card: its data page over org, the extra signatories and the grid of
// which branch report prints which signatory.
#include <array>
#include <string_view>

namespace pelt::shell {

enum class Written { Trimmed, AsTyped, Number };

struct CardField {
    std::string_view caption;  // empty for the hidden field
    std::string_view field;
    int input;       // longest input accepted
    int rubleInput;  // the same when VALUTA names roubles
    Written written;
};

inline constexpr std::array<CardField, 21> kCardFields = {{
    {"Организация:", "napos", 120, 120, Written::Trimmed},
    {"Сокращенное название", "naposk", 120, 120, Written::AsTyped},
    {"Адрес организации:", "adres", 100, 100, Written::Trimmed},
    {"Фактический адрес:", "fadres", 100, 100, Written::AsTyped},
    {"Код ОКПО:", "codtown", 10, 10, Written::Trimmed},
    {"МФО:", "mfo", 6, 9, Written::Trimmed},
    {"Банк:", "bank", 80, 80, Written::Trimmed},
    {"Город банка:", "gor", 32, 32, Written::Trimmed},
    {"Расчетный счет:", "rs", 14, 20, Written::Trimmed},
    {"Индекс организации:", "codpred", 6, 6, Written::Trimmed},
    {"Город организации:", "gorpredp", 32, 32, Written::Trimmed},
    {"Телефоны:", "telef", 40, 40, Written::Trimmed},
    {"Код налогоплательщика:", "identif", 12, 12, Written::Trimmed},
    {"ИНН:", "inn", 15, 15, Written::AsTyped},
    {"КПП:", "kpp", 9, 9, Written::AsTyped},
    {"ОГРН:", "ogrn", 13, 13, Written::AsTyped},
    {"Лицензия:", "licensi", 20, 20, Written::Trimmed},
    {"Рег.номер в ПФР:", "pfu", 14, 14, Written::AsTyped},
    {"Форма:", "formap", 14, 14, Written::AsTyped},
    {"Порядковый номер", "iord", 6, 6, Written::Number},
    {"", "codnalog", 15, 15, Written::Trimmed},
}};

inline constexpr std::string_view kPageData = "Данные организации";
inline constexpr std::string_view kPageSettings = "Настройки";
inline constexpr std::string_view kPageSignatures = "Подписи";

// The two extra signatories: caption, position field, name field.
struct ExtraSignatory {
    std::string_view caption;
    std::string_view position;
    std::string_view name;
};
inline constexpr std::array<ExtraSignatory, 2> kExtraSignatories = {{
    {"Додатковий підпис 1:", "dolgn1", "fio1"},
    {"Додатковий підпис 2:", "dolgn2", "fio2"},
}};
inline constexpr int kSignatureFieldWidth = 254;

// Rows of the signature grid: report i of the field s<i><j>.
inline constexpr std::array<std::string_view, 6> kSignedReports = {
    "Розрахунок витрат",
    "Розрахунок планової повної собівартості вугілля",
    "Техніко-економічні показники",
    "Аналіз показників виробництва",
    "Планові показники з виробництва",
    "Звіт з праці",
};
// Columns of the signature grid: signatory j of the field s<i><j>.
inline constexpr std::array<std::string_view, 4> kSignatories = {"директ.", "гл. бухг.", "доп.1", "доп.2"};

}  // namespace pelt::shell
