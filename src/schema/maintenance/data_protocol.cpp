#include "schema/maintenance/data_protocol.h"

#include <map>
#include <tuple>

#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/fs/file_access.h"
#include "platform/text/codepage.h"
#include "schema/maintenance/maintenance_error.h"
#include "shell/core/messages.h"

namespace pelt::schema::maintenance {

using K = ProtocolKind;

const std::array<ProtocolEntry, 46> kProtocolEntries{{
    {"form2", "Форма 2дм", K::A},
    {"form2_v", "Форма 2дм - Валюта", K::A},
    {"form41", "Форма 4.1дм", K::A},
    {"form42", "Форма 4.2дм", K::A},
    {"form43", "Форма 4.3дм", K::A},
    {"form431", "Форма 4.3.1дм", K::A},
    {"form44", "Форма 4.4дм", K::A},
    {"form7kd", "Форма 7дм", K::A},
    {"form7km", "Форма 7дм - Квар.\\Мес.", K::A},
    {"form7kd_1", "Форма 7.1дм", K::A},
    {"form7km_1", "Форма 7.1дм  - Квар.\\Мес.", K::A},
    {"balance", "Форма№1(Баланс)", K::B},
    {"pbalance", "РОЗШИФРОВКА ПОЗАБАЛАНСОВИХ РАХУНКІВ", K::B},
    {"form_dod14y_1", "Форма №5 - перша частина", K::C},
    {"form_dod14y_2", "Форма №5 - друга частина", K::C},
    {"form_dod15y_1", "Форма №6 - перша частина", K::C},
    {"form_dod15y_2", "Форма №6 - друга частина", K::C},
    {"form_dod22y", "Форма №9", K::C},
    {"form_dod2y", "Форма №15", K::C},
    {"dod15", "Додаток №15", K::B},
    {"dod_akb_2006", "квартальный Додаток 14 на 2006г.", K::C},
    {"dod_groshi_y", "Додаток №18", K::B},
    {"form_dod3y", "Додаток №20", K::C},
    {"form_dod4y", "Додаток №21", K::C},
    {"dod_16", "Додаток №23", K::C},
    {"d_7", "Додаток №24", K::C},
    {"form_dod30", "Додаток №25", K::C},
    {"form_dod32y", "Додаток №26", K::C},
    {"dod_akb_y", "Додаток №27", K::C},
    {"d_28y", "Додаток №28", K::C},
    {"d_29y_n", "Додаток №29", K::C},
    {"d_30y_n", "Додаток №30", K::C},
    {"form_dod232y", "Додаток №31", K::C},
    {"dovidka15_n", "Додаток №32", K::C},
    {"d_16", "Додаток №33", K::C},
    {"dod17_n", "Додаток №34", K::C},
    {"dod_18", "Додаток №35", K::C},
    {"dod_19", "Додаток №36", K::C},
    {"dod_20", "Додаток №37", K::C},
    {"dod_21", "Додаток №38", K::C},
    {"dod_22", "Додаток №39", K::C},
    {"dod_23", "Додаток №40", K::C},
    {"dod_24", "Додаток №41", K::C},
    {"d_25", "Додаток №42", K::C},
    {"d_25", "Додаток №43", K::C},
    {"dod_26_j", "Додаток №44", K::C},
}};

namespace {

constexpr text::Date kEarliest{1930, 1, 1};
constexpr std::size_t kTypeWidth = 16;

std::int64_t number(const db::Record& row, std::string_view field) {
    if (!row.layout().find(field)) return 0;
    const db::Value& value = row[field];
    return value.isEmpty() ? 0 : value.decimal().rescaled(0).mantissa();
}

db::Value dateValue(text::Date date) { return db::DateText{text::toStorageText(date)}; }

db::Query rangeQuery(const ProtocolRange& range) {
    db::Query query;
    std::string where = "datvz IS NOT NULL";
    if (range.from) {
        where += " AND datvz >= :from";
        query.params.push_back({"from", dateValue(*range.from), "datvz"});
    }
    if (range.to) {
        where += " AND datvz <= :to";
        query.params.push_back({"to", dateValue(*range.to), "datvz"});
    }
    query.where = where;
    return query;
}

// Report type names by uid, cut to the protocol's width.
std::map<std::int64_t, std::string> typeNames(db::Container& report) {
    std::map<std::int64_t, std::string> names;
    if (!report.hasTable("adi_tp")) return names;
    for (const auto& row : db::Table::stored(report, "adi_tp").fetch())
        names.emplace(number(row, "uid"), std::string(text::firstChars(row["cname"].text(), kTypeWidth)));
    return names;
}

// date text, kpk, type, m_k, d_m; the fields a kind does not tell apart stay 0.
using GroupKey = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

}  // namespace

std::optional<text::Date> protocolBound(std::string_view typed) {
    const auto date = text::parseDayMonthYear(typed);
    if (!date || !date->isValid() || *date < kEarliest) return std::nullopt;
    return date;
}

std::string protocolPeriod(std::int64_t m_k, std::int64_t d_m) {
    static const std::map<std::int64_t, std::string> words{{1, "Квартал"}, {2, "Месяц"}, {3, "Год"}};
    const auto word = words.find(m_k);
    return (word == words.end() ? std::string() : word->second) + (d_m == 1 ? "-Д" : "-М");
}

std::vector<ProtocolLine> rep_protokol(db::Container& report, const ProtocolRange& range) {
    if (fs::CheckAccessToFile(report.path().string(), fs::kAccessFile) != 0)
        throw MaintenanceError("Нет доступа к файлу " + report.path().string() + "!");
    const auto types = typeNames(report);
    const db::Query query = rangeQuery(range);
    std::vector<ProtocolLine> lines;
    for (std::size_t i = 0; i < kProtocolEntries.size(); ++i) {
        const ProtocolEntry& entry = kProtocolEntries[i];
        if (!report.hasTable(entry.table)) {
            shell::messages().show(shell::MessageIcon::Exclamation, "Импорт",
                                   "Невозможно найти файл " + std::string(entry.table) + ".dbf");
            continue;
        }
        const auto table = db::Table::stored(report, entry.table);
        if (!table.decl().find("datvz")) continue;
        std::map<GroupKey, bool> groups;
        for (const auto& row : table.fetch(query)) {
            GroupKey key{std::string(row["datvz"].date()), 0, 0, 0, 0};
            if (entry.kind != K::B) {
                std::get<1>(key) = number(row, "kpk");
                std::get<2>(key) = number(row, "p_adi_tp");
            }
            if (entry.kind == K::A) {
                std::get<3>(key) = number(row, "m_k");
                std::get<4>(key) = number(row, "d_m");
            }
            groups.emplace(std::move(key), true);
        }
        for (const auto& [key, unused] : groups) {
            const auto& [date, kpk, type, m_k, d_m] = key;
            ProtocolLine line{static_cast<int>(i + 1),
                              std::string(entry.caption),
                              -1,
                              text::parseStorageDate(date).value_or(text::Date{}),
                              {},
                              {}};
            if (entry.kind != K::B) {
                line.kpk = kpk;
                if (const auto name = types.find(type); name != types.end()) line.p_adi_tp = name->second;
            }
            if (entry.kind == K::A) line.period = protocolPeriod(m_k, d_m);
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

print::PrintJob protRepJob(const std::vector<ProtocolLine>& lines, print::PrintRequisites requisites) {
    using lotrix::MemoryType;
    print::PrintTable table{"rep_protokol",
                            {{"GRP_N", MemoryType::Integer},
                             {"CNAME", MemoryType::Text},
                             {"KPK", MemoryType::Integer},
                             {"DATVZ", MemoryType::Date},
                             {"P_ADI_TP", MemoryType::Text},
                             {"PERIOD", MemoryType::Text}},
                            {}};
    for (const ProtocolLine& line : lines) {
        lotrix::MemoryValue date = std::monostate{};
        if (line.datvz.isValid())
            date = std::chrono::year_month_day{std::chrono::year{line.datvz.year},
                                               std::chrono::month{static_cast<unsigned>(line.datvz.month)},
                                               std::chrono::day{static_cast<unsigned>(line.datvz.day)}};
        table.rows.push_back({static_cast<std::int32_t>(line.grp_n), line.cname,
                              static_cast<std::int32_t>(line.kpk), date, line.p_adi_tp, line.period});
    }
    const print::TableBand band{"rep_protokol",
                                {{"GRP_N", "№", "1", 6, "", print::Align::Center},
                                 {"CNAME", "Звіт", "2", 40, "", print::Align::Left},
                                 {"KPK", "КПК", "3", 12, "", print::Align::Center},
                                 {"DATVZ", "Дата звіту", "4", 14, "", print::Align::Center},
                                 {"P_ADI_TP", "Тип звіту", "5", 14, "", print::Align::Left},
                                 {"PERIOD", "Період", "6", 14, "", print::Align::Left}},
                                ""};
    return {"prot_rep", {std::move(table)}, {band}, std::move(requisites)};
}

}  // namespace pelt::schema::maintenance
