/*
 * Moves report rows between the head organisation and its direct children through one transfer
 * table per report table. The send reads every child's rows of the date into the head's own column
 * layout, stamps them with okpo and comp_from and writes the file. The take works in strict
 * phases: read and check all files, write each child in a transaction of its own, then sum the
 * families up the tree. Codes from directChildren link the two directions: the send stamps them,
 * the take sorts rows by them.
 */
#include "exchange/head/head_transfer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "exchange/head/family_sum.h"
#include "exchange/head/take_record.h"
#include "exchange/transfer/taken_file.h"
#include "exchange/transfer/taken_slice.h"
#include "exchange/transfer/transfer_send.h"
#include "framework/consolidation/kekv_replacement.h"
#include "framework/consolidation/subordinate_reader.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/table_bridge.h"
#include "platform/text/trim.h"

namespace pelt::exchange::head {

namespace {

// A subordinate that cannot be read ends the send; files written before it are written again by a rerun.
constexpr std::string_view kSendStopped = "Передачу перервано: запустіть її ще раз, коли базу буде доступно.";

using transfer::TransferError;
using transfer::TransferReport;

std::string trimmed(std::string_view text) { return std::string(text::trimBlanks(text)); }

// The balance keeps its line number in nord, the other tables in nstr; the send sorts by it.
std::string orderField(std::string_view table) { return table == "balance" ? "nord" : "nstr"; }

// The caption the take's messages give a report: the form's own, by its first table; an annex's is the
// caption of its box.
std::string_view headTakeCaption(const TransferReport& report) {
    static constexpr std::pair<std::string_view, std::string_view> kForms[] = {
        {"balance", "Форма 1 - Баланс"},
        {"form2", "Форма 2"},
        {"form41", "Форма 4_1"},
        {"form42", "Форма 4_2"},
        {"form43", "Форма 4_3"},
        {"form431", "Форма 4_3_1"},
        {"form45", "Форма 4_5"},
        {"form_dod14y_1", "Форма 5"},
        {"form_dod15y_1", "Форма 6"},
        {"form7kd", "Форма 7"},
        {"form7km_1", "Форма 7_1"},
        {"form_dod22y", "Форма 9"},
        {"d_26y_n", "Форма 14"},
        {"form_dod2y", "Форма 15"},
        {"pbalance", "Розшифровка позабалансових рахунків"}};
    // Only the first table is compared, so a report with several tables still gets one caption; a
    // report without tables, or with a first table not listed, falls back to its own.
    if (!report.tables.empty())
        for (const auto& [table, caption] : kForms)
            if (report.tables.front() == table) return caption;
    return report.caption;
}

// The chosen reports' tables in the order of the summing dispatch, the header-and-lines pairs after them.
std::vector<std::pair<const TransferReport*, std::string>> tablesInOrder(
    std::span<const TransferReport* const> chosen, text::Date date) {
    // The members form the outer loop, so the dispatch order wins over the order of choice, and
    // the tables of one report need not end up side by side. The header-and-lines tables are
    // appended report by report and do stay adjacent, which takeHead relies on when it takes the
    // next file as the lines of a header.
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

// The row pointers in byCode and the field pointer given by rowsOf lead into this object's own
// rows. takeHead therefore fills byCode only once its list of files is complete, and the rows must
// stay untouched while the pointers are in use.
struct File {
    const TransferReport* report;
    std::string table;
    dbf::Table rows;
    std::map<std::string, std::vector<const dbf::Row*>> byCode;  // the rows of each organisation code

    // A code the file does not have gives the fields with no rows, so callers need only test for
    // emptiness.
    transfer::TransferRows rowsOf(const std::string& okpo) const {
        const auto bucket = byCode.find(okpo);
        return {&rows.fields, bucket == byCode.end() ? std::vector<const dbf::Row*>() : bucket->second};
    }
    // The column position is used without a test, so the file must have comp_from; takeHead names
    // that column in its file check. A value that is not a number counts as computer 0.
    db::Decimal computerOf(const dbf::Row& row) const {
        const auto* m = std::get_if<db::Decimal>(&row.values[*dbf::fieldPosition(rows.fields, "comp_from")]);
        return m ? *m : db::Decimal(0);
    }
};

// One subordinate's header-and-lines rows: nothing without lines rows of its code; otherwise the rows of
// the lines' computer and the transferred dates are replaced, each header under a new key with its lines.
int takeHeadersAndLines(db::Container& db, const std::string& okpo, const File& header, const File& lines) {
    // Returns before anything is marked: headers that come without lines leave the child's earlier
    // rows in place.
    const transfer::TransferRows body = lines.rowsOf(okpo);
    if (body.rows.empty()) return 0;
    const db::Decimal computer = lines.computerOf(*body.rows.front());
    const transfer::TransferRows head = header.rowsOf(okpo);
    // The dates of both files are joined, each once. With headers of 31.03 and lines of 31.03 and
    // 30.06, both dates are replaced in both tables, so neither table keeps old rows of a date the
    // other has renewed.
    std::vector<db::Value> dates = transfer::distinctValues(head, "datvz");
    for (auto& date : transfer::distinctValues(body, "datvz"))
        if (std::ranges::find(dates, date) == dates.end()) dates.push_back(std::move(date));
    auto headers = db::Table::stored(db, header.table);
    auto lineTable = db::Table::stored(db, lines.table);
    // Both slices are marked before the append, because the new rows carry the same computer and
    // dates and would otherwise fall into the slice themselves.
    for (db::Table* table : {&headers, &lineTable}) transfer::markSlice(*table, computer, {{"datvz", dates}});
    return transfer::appendHeadersAndLines(headers, lineTable, head, body, computer);
}

// The subordinates' rows are taken but the sums of the tree stopped: a rerun completes them.
TransferError sumsLeft(const std::vector<std::string>& taken, const std::exception& error) {
    // Built from the names of the children already committed; the text of the underlying error
    // stands in the middle, so the user sees what stopped the sums.
    return TransferError(fmt::format(
        "Дані взято для: {}.\nАле суми за деревом не оновлено: {}\nЗапустіть приймання ще раз: воно "
        "оновить суми, вже взяті рядки буде замінено тими самими.",
        taken.empty() ? std::string("жодної організації") : fmt::format("{}", fmt::join(taken, ", ")),
        error.what()));
}

}  // namespace

std::vector<transfer::ChoiceBox> headChoiceBoxes() {
    // Box caption, then the caption of the report it chooses where the two differ.
    static constexpr std::pair<std::string_view, std::string_view> kBoxes[] = {
        {"Форма1 - Баланс", {}}, {"Форма2", "Форма 2"}, {"Форма 41", {}},   {"Форма 42", {}},
        {"Форма 43", {}},        {"Форма 431", {}},     {"Форма 45", {}},   {"Форма 5", {}},
        {"Форма 6", {}},         {"Форма 7", {}},       {"Форма 71", {}},   {"Форма 9", {}},
        {"Форма 14", {}},        {"Форма 15", {}},      {"Додаток 15", {}}, {"Додаток 3", {}},
        {"Додаток 13", {}},      {"Додаток 20", {}},    {"Додаток 21", {}}, {"Додаток 22", {}},
        {"Додаток 23", {}},      {"Додаток 24", {}},    {"Додаток 25", {}}, {"Додаток 26", {}},
        {"Додаток 19", {}},      {"Додаток 28", {}},    {"Додаток 29", {}}, {"Додаток 27", {}},
        {"Додаток 30", {}},      {"Додаток 31", {}},    {"Додаток 32", {}}, {"Додаток 33", {}},
        {"Додаток 34", {}},      {"Додаток 35", {}},    {"Додаток 38", {}}, {"Розшифровка", {}},
        {"Енергоносії", {}}};
    std::vector<transfer::ChoiceBox> boxes;
    // An empty second caption means the box and the report are named alike; otherwise the report
    // is looked up by the second, as the box "Форма2" finds "Форма 2".
    for (const auto& [caption, report] : kBoxes)
        boxes.push_back({caption, transfer::findReport(report.empty() ? caption : report)});
    return boxes;
}

// Links come from the tree, codes from the org table of the system database. A child with no
// matching org row stays in the list with an empty okpo; if several rows match, the last one read
// gives the code.
std::vector<Child> directChildren(const framework::consolidation::OrgTree& tree) {
    const framework::consolidation::OrgDirectory directory(tree);
    const auto org = db::Table::stored(tree.system, "org");
    std::vector<Child> children;
    for (const auto& link : directory.childrenOf(tree.currentOrg)) {
        Child child{link, {}};
        // The key is compared with blanks trimmed, and the code is trimmed as well, since it is
        // later compared as plain text with the okpo of the file rows.
        for (const auto& row : org.fetch({.where = "trim(pkey) = :k", .params = {{"k", link.key}}}))
            child.okpo = trimmed(row["codtown"].text());
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<std::filesystem::path> sendHead(const HeadSend& request,
                                            std::span<const TransferReport* const> chosen) {
    // All three conditions are tested before any database is opened or file written, so a refused
    // send leaves the folder as it was. The KPK is demanded even when no chosen report filters by
    // it.
    if (!request.computer)
        throw TransferError("Не задано номер комп'ютера (COMP_N) цієї установки: передача неможлива.");
    if (!request.kpk) throw TransferError("Вы не ввели данные");
    if (!std::filesystem::is_directory(request.folder))
        throw TransferError("Операция прервана!\nПроверте путь, имя директории или файла!");
    const auto children = directChildren(request.tree);
    std::vector<std::filesystem::path> written;
    if (children.empty()) return written;
    // Read from the last child to the first; a child in the head's own folder sends nothing of its own.
    std::vector<framework::consolidation::OrgLink> links;
    // The reader's callback receives only the link, so the code to stamp is looked up by the
    // link's key.
    std::map<std::string, std::string, std::less<>> okpoOf;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        links.push_back(child->link);
        okpoOf.emplace(child->link.key, child->okpo);
    }
    const db::Decimal computer = transfer::computerStamp(*request.computer);
    db::Container head(request.headReportDb, db::OpenMode::ReadOnly);
    for (const TransferReport* report : chosen) {
        for (const auto& table : transfer::tablesOf(*report, request.reportDate)) {
            // The head's own table sets the columns of the file. Child rows are fitted to it by
            // name: a column the child lacks stays empty, and one only the child has is not sent.
            const auto decl = db::Table::stored(head, table).decl();
            std::vector<std::string> names;
            for (const auto& field : decl.fields) names.push_back(field.name);
            // okpo rides along as an extra last column of the gathered records. It is not part of
            // decl, so it reaches the file through the extra columns below.
            names.emplace_back("okpo");
            const auto layout = std::make_shared<const db::Layout>(table, names);
            std::vector<db::Record> rows;
            db::Query query{.where = "datvz = :d",
                            .params = {{"d", db::DateText{text::toStorageText(request.reportDate)}}}};
            // Only the treasury reports are narrowed further, to the chosen period kind and
            // programme; the others are selected by date alone.
            if (report->treasury) {
                query.where += " AND m_k = :mk AND kpk = :kpk";
                query.params.push_back({"mk", static_cast<int>(request.periodKind)});
                query.params.push_back({"kpk", *request.kpk});
            }
            try {
                // One table is gathered from all children before its file is written, so a child
                // that cannot be read never leaves a file with only some of the children. Files of
                // earlier tables remain.
                framework::consolidation::readSubordinateReports(
                    links, request.headReportDb, {table},
                    [&](const framework::consolidation::OrgLink& org, db::Container& db) {
                        for (const auto& row : db::Table::stored(db, table).fetch(query)) {
                            db::Record record(layout);
                            for (std::size_t i = 0; i < decl.fields.size(); ++i)
                                if (const auto at = row.layout().find(decl.fields[i].name))
                                    record.at(i) = row.at(*at);
                            record["okpo"] = okpoOf.at(org.key);
                            rows.push_back(std::move(record));
                        }
                    },
                    kSendStopped);
            } catch (const framework::consolidation::ConsolidationError& error) {
                throw TransferError(error.what());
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
            // The okpo cell is fetched by row index while the file is written, so rows must
            // already be in final order here and must not change until writeFreeTable returns. The
            // computer is the same on every row.
            const std::vector<dbf::ExtraColumn> extras = {
                {transfer::okpoField(),
                 [&](std::size_t r) { return dbf::Value{std::string(rows[r]["okpo"].text())}; }},
                {transfer::compFromField(), [&](std::size_t) { return dbf::Value{computer}; }}};
            const auto file = request.folder / transfer::transferFileName(table);
            try {
                // A table for which no child had rows is written too, as an empty file, so the
                // take finds a file for every table sent.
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
    // Used only to ask whether a code belongs to some child; children that share a code share one
    // entry.
    std::map<std::string, const Child*> byCode;
    for (const auto& child : children) byCode.emplace(child.okpo, &child);

    // Every file read and checked before any subordinate is written; a report is refused as a whole.
    const auto tables = tablesInOrder(chosen, request.reportDate);
    std::vector<transfer::ReportFiles> checks;
    {
        db::Container head(request.headReportDb, db::OpenMode::ReadOnly);
        for (const auto& [report, table] : tables) {
            transfer::FileCheck check{request.folder / transfer::transferFileName(table),
                                      fmt::format("Немає даних! \"{}\"", headTakeCaption(*report)),
                                      {"okpo", "comp_from"}};
            // Without the table in the head's database the check gets no declaration to go by.
            if (head.hasTable(table)) check.decl = db::Table::stored(head, table).decl();
            // One entry is made per table, not per report, so that checked[i] below answers for
            // tables[i].
            checks.push_back({headTakeCaption(*report), {std::move(check)}});
        }
    }
    auto checked = transfer::checkReports(checks);
    // One refused table refuses its whole report, and only the first refusal of a report is passed
    // on: when two tables of a report both fail, the user sees one message.
    std::set<const TransferReport*> refused;
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (!checked[i].refusal.empty() && refused.insert(tables[i].first).second)
            result.refusals.push_back(checked[i].refusal);
    // A second pass is needed because a later table may refuse a report whose earlier table had
    // passed.
    std::vector<File> files;
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (!refused.contains(tables[i].first))
            files.push_back({tables[i].first, tables[i].second, std::move(checked[i].files.front()), {}});

    std::map<std::string, int> untaken;
    // Runs only now that the list of files no longer grows, because byCode keeps pointers into
    // each file's rows.
    for (auto& file : files) {
        const auto okpo = *dbf::fieldPosition(file.rows.fields, "okpo");
        for (const auto& row : file.rows.rows)
            file.byCode[transfer::textOf(row.values[okpo])].push_back(&row);
        // Rows of an unknown code are counted by code and table and do not stop the take. A code
        // with 3 rows in form2 and 5 in balance gives two lines, one with 3 and one with 5.
        for (const auto& [code, rows] : file.byCode)
            if (!byCode.contains(code))
                untaken[fmt::format("{} ({})", code, file.table)] += static_cast<int>(rows.size());
    }
    if (!untaken.empty()) {
        result.untaken = "Рядки, що не взяла жодна підпорядкована організація:";
        for (const auto& [code, count] : untaken) result.untaken += fmt::format("\n{}: {}", code, count);
    }

    // Filled as the children are written; when their files name different computers for a table,
    // the last child's stays.
    std::map<std::string, db::Decimal> computerOf;  // table -> m
    // A child working in the head's own folder has no database of its own: its rows of a summed table are
    // counted in the head's sum, which would replace them if they were written there.
    const std::string headDb = framework::consolidation::normalText(request.headReportDb);
    std::map<std::string, std::vector<db::Record>> sharedRows;  // table -> rows
    std::vector<std::string> taken;
    // Opened before the first child is changed and closed by done() at the very end. An exception
    // on the way skips done(), which is how a broken-off take remains on record.
    TakeRecord record(request.record, fmt::format("папка {}, дата {:02}.{:02}.{:04}", request.folder.string(),
                                                  request.reportDate.day, request.reportDate.month,
                                                  request.reportDate.year));
    for (const auto& child : children) {
        const bool sharing = framework::consolidation::normalText(child.link.reportDb) == headDb;
        try {
            db::Container db(child.link.reportDb);
            // Covers all tables of one child: an error part way through undoes this child only,
            // while the children committed before it keep their new rows.
            db::Transaction transaction(db);
            for (std::size_t f = 0; f < files.size(); ++f) {
                const File& file = files[f];
                // The ++f consumes the lines table together with its header, so the loop does not
                // meet it again. Since refusals hold for whole reports, the two files are either
                // both present or both absent.
                if (file.report->kind == transfer::TakeKind::HeaderLines) {
                    // The lines table follows its header table.
                    if (f + 1 < files.size() && files[f + 1].report == file.report)
                        result.rows += takeHeadersAndLines(db, child.okpo, file, files[++f]);
                    continue;
                }
                const transfer::TransferRows mine = file.rowsOf(child.okpo);
                // A child with no rows in the file is left alone: nothing is marked, so its
                // earlier rows of the table stay.
                if (mine.rows.empty()) continue;
                // The first row speaks for all of the child's rows in this table: its comp_from
                // selects the slice to replace and is stamped on every new row.
                const db::Decimal computer = file.computerOf(*mine.rows.front());
                computerOf[file.table] = computer;
                auto table = db::Table::stored(db, file.table);
                // The slice the file brings back: its computer, its dates and, for the KEKV forms, its kinds
                // and KPKs.
                std::vector<std::string> fields = {"datvz"};
                if (file.report->treasury) fields.insert(fields.end(), {"m_k", "kpk"});
                std::vector<std::pair<std::string, std::vector<db::Value>>> slice;
                // The values come from the rows themselves, not from the request: rows dated 31.03
                // and 30.06 replace both dates, whichever date the take was started for.
                for (const auto& field : fields)
                    slice.emplace_back(field, transfer::distinctValues(mine, field));
                const bool summed = sharing && memberFor(file.table) != nullptr;
                // Must come before the inserts, since the new rows carry the same computer and
                // dates as the slice. Shared rows of a summed table skip it, because they are not
                // written here at all.
                if (!summed) transfer::markSlice(table, computer, slice);
                const dbf::FieldMatch match(file.rows.fields, table.decl());
                for (const auto* row : mine.rows) {
                    auto record = match.recordOf(table, *row);
                    // Overrides whatever the file brought in ncomp, so that a repeated take finds
                    // these rows again by their computer.
                    record["ncomp"] = computer;
                    if (summed)
                        sharedRows[file.table].push_back(std::move(record));
                    else
                        table.insert(record);
                    // Shared rows are counted as taken too, although they reach the table only
                    // through the sum.
                    ++result.rows;
                }
            }
            transaction.commit();
            // Named only after the commit, so the list in an error message holds finished children
            // only.
            taken.push_back(fmt::format("«{}»", child.link.name));
        } catch (const db::DbError& error) {
            const std::string done = taken.empty()
                                         ? std::string("Дані жодної організації ще не взято.")
                                         : fmt::format("Дані взято для: {}.", fmt::join(taken, ", "));
            throw TransferError(fmt::format(
                "Дані організації «{}» не взято: {}\n{}\nЗапустіть приймання ще раз: воно завершить його, "
                "вже взяті рядки буде замінено тими самими.",
                child.link.name, error.what(), done));
        }
    }

    try {
        // Starts after all children are committed, because the sums read the children's databases.
        // Tables with no summing member, such as ones that are only replaced, are passed over.
        for (const auto& file : files) {
            const SumMember* member = memberFor(file.table);
            if (!member) continue;
            // A table for which no child had rows is still summed, with computer 0, so the levels
            // follow what the children hold now.
            const auto computer = computerOf.contains(file.table) ? computerOf[file.table] : db::Decimal(0);
            // The shared rows are moved out, as each table is summed once; a table without any
            // gets an empty list from the map.
            const FamilySumResult sum = sumUpTheTree({.tree = request.tree,
                                                      .reportDate = request.reportDate,
                                                      .computer = computer,
                                                      .currentReportDb = request.headReportDb,
                                                      .sharedRows = std::move(sharedRows[file.table])},
                                                     *member);
            if (!sum.unplaced.empty())
                result.unplaced += fmt::format("{}{}\n{}", result.unplaced.empty() ? "" : "\n\n",
                                               headTakeCaption(*file.report), sum.unplaced);
        }
    } catch (const db::DbError& error) {
        // Database and consolidation errors end alike: the children's rows are already committed,
        // so the message says what was taken and that only the sums are left.
        throw sumsLeft(taken, error);
    } catch (const framework::consolidation::ConsolidationError& error) {
        throw sumsLeft(taken, error);
    }
    record.done();
    return result;
}

}  // namespace pelt::exchange::head
