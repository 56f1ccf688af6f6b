/*
 * Supplies the two lists of table paths that the dialog shows, loads and saves. The data is
 * constant, and callers get views of it through pathLists(). A VuzIniForm stores paths without
 * their names, so the position of a list and of a row is what ties a path to its entry:
 * paths[0][0] belongs to VORLEN_PATH_TO_STABN and paths[1][0] to KAZNA_PATH_TO_ESTIMATE.
 */
#include "shell/config/vuz_ini_paths.h"

#include <array>

namespace pelt::shell::config {
namespace {

// The array size has to follow the number of rows: too many rows don't compile, but too few leave
// trailing entries with empty names. A longer entry name also shortens the longest path that can
// be saved, as both share one line.
constexpr std::array<PathEntry, 30> kVorlenPaths{{
    {"VORLEN_PATH_TO_STABN", "Сотрудников (stabn)"},
    {"VORLEN_PATH_TO_OPER", "Операций (oper)"},
    {"VORLEN_PATH_TO_SNU", "Начислений/удержаний (snu)"},
    {"VORLEN_PATH_TO_SOTD", "Отделв (sotd)"},
    {"VORLEN_PATH_TO_NAK", "Накопительные по сотрудникам (nak)"},
    {"VORLEN_PATH_TO_PROMZAR", "Б.д расчитанной з/пл. (promzar)"},
    {"VORLEN_PATH_TO_KPK", "Справочник КПК (kpk)"},
    {"VORLEN_PATH_TO_ZACHTO", "Шифры затрат (zachto)"},
    {"VORLEN_PATH_TO_BALANS", "Б.д. балансовых проводок (balans)"},
    {"VORLEN_PATH_TO_SSB", "План счетов (ssb)"},
    {"VORLEN_PATH_TO_KOSHTO", "Смета на год (koshto)"},
    {"VORLEN_PATH_TO_OSTATOK", "Сальдо на б/сч. (ostatok)"},
    {"VORLEN_PATH_TO_IST", "Источники финансирования (ist)"},
    {"VORLEN_PATH_TO_ZOBOV", "Обязательства юредические (zobov)"},
    {"VORLEN_PATH_TO_RASHOD1", "Платежные поручения (rashod1)"},
    {"VORLEN_PATH_TO_OLDBAL", "OLDBAL"},
    {"VORLEN_PATH_TO_POS", "Внешние организации (pos)"},
    {"VORLEN_PATH_TO_FOND23", "Промежут. б.д. для расчета (fond23)"},
    {"VORLEN_PATH_TO_ATABEL", "Архив табелей (atabel)"},
    {"VORLEN_PATH_TO_BACNAK", "Архив накоплений увол. сотр. (bacnak)"},
    {"VORLEN_PATH_TO_BACKUP", "Архив уволеных сотрудников (backup)"},
    {"VORLEN_PATH_TO_TABEL", "Табель для расч. тек. з/пл. (tabel)"},
    {"VORLEN_PATH_TO_GRAF", "Графики (graf)"},
    {"VORLEN_PATH_TO_HOLIDAY", "Праздники (holiday)"},
    {"VORLEN_PATH_TO_OZNAKA", "Ознака дохода (oznaka)"},
    {"VORLEN_PATH_TO_UCHET", "Отчет 1-ДФ (uchet)"},
    {"VORLEN_PATH_TO_SVP", "Льготы(svp)"},
    {"VORLEN_PATH_TO_ORGI", "Группы отделов(orgi)"},
    {"VORLEN_PATH_TO_SPNU", "Постоянная часть(spnu)"},
    {"VORLEN_PATH_TO_REQUISIT", "REQUISIT.DBF"},
}};

// Kpk and zachto occur in both lists, with entry names kept apart by the prefix.
constexpr std::array<PathEntry, 9> kKaznaPaths{{
    {"KAZNA_PATH_TO_ESTIMATE", "Кошторис (estimate)"},
    {"KAZNA_PATH_TO_KPK", "Справочник кпк (kpk)"},
    {"KAZNA_PATH_TO_ACC", "Счета (acc)"},
    {"KAZNA_PATH_TO_FOND", "Фонды (fond)"},
    {"KAZNA_PATH_TO_BUDGET", "Бюджет (budget)"},
    {"KAZNA_PATH_TO_VIPISKA", "Выписка (vipiska)"},
    {"KAZNA_PATH_TO_DOCS", "Финансирование/Списание (docs)"},
    {"KAZNA_PATH_TO_KEKV_ACC", "Остатки по кеквам (kekv_acc)"},
    {"KAZNA_PATH_TO_ZACHTO", "Кеквы (zachto)"},
}};

constexpr std::array<PathList, 2> kPathLists{{
    {"VORLEN_PATH", kVorlenPaths},
    {"KAZNA_PATH", kKaznaPaths},
}};

}  // namespace

// The spans stay valid for the whole run because the arrays have static storage.
std::span<const PathList> pathLists() { return kPathLists; }

}  // namespace pelt::shell::config
