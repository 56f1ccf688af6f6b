#include "exchange/head/head_transfer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "exchange/head/family_sum.h"
#include "exchange/transfer/transfer_send.h"
#include "framework/consolidation/kekv_replacement.h"
#include "platform/db/container.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::head {

namespace {

using transfer::TransferError;
using transfer::TransferReport;

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

std::string textOf(const dbf::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return trimmed(*text);
    return {};
}

std::string orderField(std::string_view table) { return table == "balance" ? "nord" : "nstr"; }

// The chosen reports' tables in the order of the summing dispatch, the header-and-lines pairs after them.
std::vector<std::pair<const TransferReport*, std::string>> tablesInOrder(
    std::span<const TransferReport* const> chosen, text::Date date) {
    std::vector<std::pair<const TransferReport*, std::string>> out;
    for (const auto& member : summingMembers())
        for (const TransferReport* report : chosen)
            for (const auto& table : transfer::tablesOf(*report, date))
                if (table == member.table) out.emplace_back(report, table);
    for (const TransferReport* report : chosen)
        if (report->kind == transfer::TakeKind::HeaderLines)
            for (const auto& table : transfer::tablesOf(*report, date)) out.emplace_back(report, table);
    return out;
}

}  // namespace

std::vector<Child> directChildren(const framework::consolidation::OrgTree& tree) {
    const framework::consolidation::OrgDirectory directory(tree);
    const auto org = db::Table::stored(tree.system, "org");
    std::vector<Child> children;
    for (const auto& link : directory.childrenOf(tree.currentOrg)) {
        Child child{link.key, {}, link.reportDb};
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", link.key}}}))
            child.okpo = trimmed(row["codtown"].text());
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<std::filesystem::path> sendHead(const HeadSend& request,
                                            std::span<const TransferReport* const> chosen) {
    if (!request.computer)
        throw TransferError("Не задано номер комп'ютера (COMP_N) цієї установки: передача неможлива.");
    if (!request.kpk) throw TransferError("Вы не ввели данные");
    if (!std::filesystem::is_directory(request.folder))
        throw TransferError("Операция прервана!\nПроверте путь, имя директории или файла!");
    const auto children = directChildren(request.tree);
    std::vector<std::filesystem::path> written;
    if (children.empty()) return written;
    const db::Decimal computer = transfer::computerStamp(*request.computer);
    db::Container head(request.headReportDb, db::OpenMode::ReadOnly);
    for (const TransferReport* report : chosen) {
        if (report->kind == transfer::TakeKind::Energy) continue;
        for (const auto& table : transfer::tablesOf(*report, request.reportDate)) {
            const auto decl = db::Table::stored(head, table).decl();
            std::vector<std::string> names;
            for (const auto& field : decl.fields) names.push_back(field.name);
            names.emplace_back("okpo");
            const auto layout = std::make_shared<const db::Layout>(table, names);
            std::vector<db::Record> rows;
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                db::Container db(child->reportDb, db::OpenMode::ReadOnly);
                db::Query query{.where = "datvz = :d",
                                .params = {{"d", db::DateText{text::toStorageText(request.reportDate)}}}};
                if (report->treasury) {
                    query.where += " AND m_k = :mk AND kpk = :kpk";
                    query.params.push_back({"mk", static_cast<int>(request.periodKind)});
                    query.params.push_back({"kpk", *request.kpk});
                }
                for (const auto& row : db::Table::stored(db, table).fetch(query)) {
                    db::Record record(layout);
                    for (std::size_t i = 0; i < decl.fields.size(); ++i)
                        if (const auto at = row.layout().find(decl.fields[i].name))
                            record.at(i) = row.at(*at);
                    record["okpo"] = child->okpo;
                    rows.push_back(std::move(record));
                }
            }
            const std::string order = orderField(table);
            std::stable_sort(rows.begin(), rows.end(), [&](const db::Record& a, const db::Record& b) {
                if (a["okpo"].text() != b["okpo"].text()) return a["okpo"].text() < b["okpo"].text();
                if (report->kind == transfer::TakeKind::HeaderLines || !decl.find(order)) return false;
                return a[order].decimal() < b[order].decimal();
            });
            if (report->treasury && request.replaceKekv)
                framework::consolidation::replaceKekv(rows, db::Table::stored(head, "zam_kekv"),
                                                      framework::consolidation::transferShape(decl, true));
            const std::vector<dbf::ExtraColumn> extras = {
                {transfer::okpoField(),
                 [&](std::size_t r) { return dbf::Value{std::string(rows[r]["okpo"].text())}; }},
                {transfer::compFromField(), [&](std::size_t) { return dbf::Value{computer}; }}};
            const auto file = request.folder / transfer::transferFileName(table);
            try {
                dbf::writeFreeTable(file, decl, rows, extras);
            } catch (const dbf::DbfError& error) {
                throw TransferError(fmt::format("Не вдалося записати {}: {}", file.string(), error.what()));
            }
            written.push_back(file);
        }
    }
    return written;
}

HeadTakeResult takeHead(const HeadTake& request, std::span<const TransferReport* const> chosen) {
    HeadTakeResult result;
    const auto children = directChildren(request.tree);
    if (children.empty()) return result;
    std::map<std::string, const Child*> byCode;
    for (const auto& child : children) byCode.emplace(child.okpo, &child);

    struct File {
        const TransferReport* report;
        std::string table;
        dbf::Table rows;
        std::map<std::string, std::vector<const dbf::Row*>> byCode;  // the rows of each organisation code
    };
    std::vector<File> files;
    std::set<const TransferReport*> refused;
    for (const auto& [report, table] : tablesInOrder(chosen, request.reportDate)) {
        if (refused.contains(report)) continue;
        const auto path = request.folder / transfer::transferFileName(table);
        std::string refusal;
        dbf::Table rows;
        if (!std::filesystem::is_regular_file(path)) {
            refusal = fmt::format("На диску немає файлу \"{}\"", report->takeCaption);
        } else {
            try {
                rows = dbf::readFreeTable(path);
                std::erase_if(rows.rows, [](const dbf::Row& row) { return row.deleted; });
                if (rows.rows.empty())
                    refusal = fmt::format("Немає даних! \"{}\"", report->takeCaption);
                else if (!dbf::fieldPosition(rows.fields, "okpo") ||
                         !dbf::fieldPosition(rows.fields, "comp_from"))
                    refusal = fmt::format("Файл \"{}\" не є файлом передачі: немає поля okpo або comp_from",
                                          report->takeCaption);
            } catch (const dbf::DbfError& error) {
                refusal = fmt::format("Файл \"{}\" пошкоджено: {}", report->takeCaption, error.what());
            }
        }
        if (!refusal.empty()) {
            refused.insert(report);
            result.refusals.push_back(std::move(refusal));
            continue;
        }
        files.push_back({report, table, std::move(rows), {}});
    }
    std::erase_if(files, [&](const File& file) { return refused.contains(file.report); });

    std::map<std::string, int> untaken;
    for (auto& file : files) {
        const auto okpo = *dbf::fieldPosition(file.rows.fields, "okpo");
        for (const auto& row : file.rows.rows) file.byCode[textOf(row.values[okpo])].push_back(&row);
        for (const auto& [code, rows] : file.byCode)
            if (!byCode.contains(code))
                untaken[fmt::format("{} ({})", code, file.table)] += static_cast<int>(rows.size());
    }
    if (!untaken.empty()) {
        result.untaken = "Рядки, що не взяла жодна підпорядкована організація:";
        for (const auto& [code, count] : untaken) result.untaken += fmt::format("\n{}: {}", code, count);
    }

    std::map<std::string, db::Decimal> computerOf;  // table -> m
    for (const auto& child : children) {
        db::Container db(child.reportDb);
        db::Transaction transaction(db);
        for (const auto& file : files) {
            if (file.report->kind == transfer::TakeKind::HeaderLines) continue;
            const auto comp = *dbf::fieldPosition(file.rows.fields, "comp_from");
            const auto bucket = file.byCode.find(child.okpo);
            if (bucket == file.byCode.end()) continue;
            const std::vector<const dbf::Row*>& mine = bucket->second;
            const auto* m = std::get_if<db::Decimal>(&mine.front()->values[comp]);
            const db::Decimal computer = m ? *m : db::Decimal(0);
            computerOf[file.table] = computer;
            auto table = db::Table::stored(db, file.table);
            // The slice the file brings back: its computer, its dates and, for the KEKV forms, its kinds and
            // KPKs.
            std::vector<std::string> fields = {"datvz"};
            if (file.report->treasury) fields.insert(fields.end(), {"m_k", "kpk"});
            db::Query removal{.where = "ncomp = :ncomp", .params = {{"ncomp", computer}}};
            for (const auto& field : fields) {
                const auto at = dbf::fieldPosition(file.rows.fields, field);
                std::vector<db::Value> values;
                if (at)
                    for (const auto* row : mine) {
                        auto value = dbf::fromFreeValue(row->values[*at]);
                        if (std::ranges::find(values, value) == values.end())
                            values.push_back(std::move(value));
                    }
                removal.where += fmt::format(" AND {} IN (", field);
                for (std::size_t i = 0; i < values.size(); ++i) {
                    removal.where += fmt::format("{}:{}{}", i ? ", " : "", field, i);
                    removal.params.push_back({fmt::format("{}{}", field, i), values[i], field});
                }
                removal.where += values.empty() ? "NULL)" : ")";
            }
            table.markDeleted(removal);
            const dbf::FieldMatch match(file.rows.fields, table.decl());
            for (const auto* row : mine) {
                auto record = match.recordOf(table, *row);
                record["ncomp"] = computer;
                table.insert(record);
                ++result.rows;
            }
        }
        transaction.commit();
    }

    for (const auto& file : files) {
        const SumMember* member = memberFor(file.table);
        if (!member) continue;
        const auto computer = computerOf.contains(file.table) ? computerOf[file.table] : db::Decimal(0);
        sumUpTheTree({request.tree, request.reportDate, computer, request.headReportDb}, *member);
    }
    return result;
}

}  // namespace pelt::exchange::head
