/*
 * Runs the print, export and import commands of a treasury report window. Each command is wrapped
 * so that an exception ends in a message, and it talks to the user through a set of dialog
 * callbacks, which can be filled with the real Qt windows. A typical print gathers rows, asks the
 * user what to mark or leave out, then renders HTML and previews it. The command object holds only
 * the callbacks; the report is passed in on every call, so nothing of a report is kept between
 * commands.
 */
#include "reports/treasury/ui/treasury_actions.h"

#include <algorithm>
#include <optional>

#include "exchange/form_dialogs/ui/form_dialogs.h"
#include "framework/base/ui/line_dialog.h"
#include "framework/consolidation/org_links.h"
#include "framework/consolidation/subordinate_reader.h"
#include "framework/params/programme_groups.h"
#include "framework/params/ui/programme_group_dialog.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/print/ui/print_document.h"
#include "framework/print/ui/signature_page_dialog.h"
#include "framework/report/cells.h"
#include "framework/report/list_helpers.h"
#include "framework/transfer/sent_notice.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"
#include "platform/dbf/dbf_error.h"
#include "platform/fs/unique_file.h"
#include "platform/text/date.h"
#include "platform/office/default_program.h"
#include "platform/text/trim.h"
#include "reports/treasury/imports/income_groups_import.h"
#include "reports/treasury/imports/kazna_import.h"
#include "reports/treasury/imports/report_cells.h"
#include "reports/treasury/kpk_group_totals.h"
#include "reports/treasury/prints/consolidated_print.h"
#include "reports/treasury/prints/consolidated_sheet.h"
#include "reports/treasury/prints/form_print_job.h"
#include "reports/treasury/prints/generator_sheet.h"
#include "reports/treasury/prints/heading_words.h"
#include "reports/treasury/prints/replacement_print.h"
#include "reports/treasury/totalled_copy.h"
#include "reports/treasury/transfer/cash_file.h"
#include "reports/treasury/transfer/fund_file.h"
#include "reports/treasury/transfer/transfer_file.h"
#include "reports/treasury/transfer/transfer_layout.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::reports::treasury::ui {
namespace {

namespace imports = treasury::imports;
namespace prints = treasury::prints;
namespace transfer = treasury::transfer;
namespace fd = exchange::form_dialogs;
using shell::MessageIcon;

constexpr std::string_view kErrorTitle = "Помилка";
constexpr std::string_view kImportTitle = "Импорт";

void stop(std::string_view title, std::string_view text) {
    shell::messages().show(MessageIcon::Stop, title, text);
}

db::Table storedTable(db::Container& container, const char* name) {
    // Checking the name first gives the user a message that names the table. The exception ends
    // the command and is shown by guarded.
    if (!container.hasTable(name)) throw db::DbError(std::string("У базі даних немає таблиці ") + name);
    return db::Table::stored(container, name);
}

prints::AmountStyle amountStyle(const TreasuryReport& report) {
    // Only the exact text "1" turns grouping on; any other setting leaves it off.
    return {.grouped = report.currentSetting("MY_SEPARAT") == "1",
            .nl = static_cast<int>(framework::report::wholeOf(db::Value(report.currentSetting("NL"))))};
}

print::SettingLookup settingLookup(const TreasuryReport& report) {
    // The report is captured by reference, so the lookup must not be kept longer than the report.
    return [&report](std::string_view key) { return report.currentSetting(key); };
}

print::PrintRequisites requisites(TreasuryReport& report) {
    const auto& id = report.form().identity();
    return print::requisitesFromSettings(settingLookup(report), prints::reportPeriod(id.ddate, id.mk));
}

framework::consolidation::OrgTree orgTree(TreasuryReport& report) {
    const shell::AppState& state = shell::appState();
    // The root and this organisation come from the application state, but the current organisation
    // from the report's own places, so the tree is seen from where the report was opened.
    return {.system = report.system(),
            .root = state.MAIN_DB_PATH,
            .thisOrg = state.THIS_ORG,
            .currentOrg = report.places().currentOrg};
}

std::string typeName(TreasuryReport& report) {
    const db::Table adiTp = storedTable(report.reports(), "adi_tp");
    // The first row whose uid equals the window's report type wins; a type without a row gives an
    // empty name rather than an error.
    for (const db::Record& r : adiTp.fetch())
        if (r["uid"].decimal() == db::Decimal(report.form().identity().naditp))
            return std::string(text::trimBlanks(r["cname"].text()));
    return {};
}

// The rows a print shows of a copy of the form's table: totalled as "+" totals them.
prints::ShownRows totalled(const TreasuryForm& form) {
    // Holds the form by reference, so the callback is valid only while the form lives.
    return [&form](const db::Table& report, const framework::report::ReportCondition& condition) {
        return totalledRows(form, report, condition);
    };
}

// The class of the window's report type; 0 for a type the types table lacks.
int typeClass(const TreasuryForm& f) {
    const auto classes = f.classes();
    const auto found = classes.find(f.identity().naditp);
    return found == classes.end() ? 0 : found->second;
}

// Runs a sequence; a database or file failure ends it with its message and keeps the wait window hidden.
void guarded(std::string_view title, const std::function<void()>& sequence) {
    try {
        sequence();
    } catch (const std::exception& e) {
        // The wait window is closed before the message, wherever in the sequence the exception
        // arose. Only exceptions derived from std::exception are caught here.
        shell::end_wait();
        stop(title, e.what());
    }
}

// One constant instance is shared by all the actions, so its methods must not rely on anything
// remembered from an earlier command.
class Sequences {
public:
    explicit Sequences(TreasuryDialogs dialogs) : d_(std::move(dialogs)) {}

    void show(const print::PrintJob& job) const {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        // A failed render shows its error and opens no preview.
        if (!result.ok) {
            stop(kErrorTitle, result.error);
            return;
        }
        d_.preview(result.html);
    }

    template <typename Rows>
    void moveToSignatures(Rows& rows) const {
        // The user is asked here, after the rows have been gathered and before the print job is
        // built from them, so the marks reach the print. The template lets prints with different
        // row types share this step.
        prints::markSignatureRows(rows, d_.signatureRows());
    }

    void printrep(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        // A missing kpk table stops the print before the signature question is asked.
        const db::Table kpk = storedTable(report.reports(), "kpk");
        auto rows = prints::plainPrintRows(f.layout(), f.table(), kpk, f.identity());
        moveToSignatures(rows);
        show(prints::formPrintJob(f.layout(), rows, f.identity(), amountStyle(report), requisites(report)));
    }

    void replacementPrint(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const db::Table kpk = storedTable(report.reports(), "kpk");
        // Beyond the plain print this one needs zam_kekv; both tables are opened before any dialog
        // appears.
        const db::Table zamKekv = storedTable(report.reports(), "zam_kekv");
        auto rows = prints::replacementPrintRows(f.layout(), f.table(), kpk, zamKekv, f.identity());
        moveToSignatures(rows);
        show(prints::formPrintJob(f.layout(), rows, f.identity(), amountStyle(report), requisites(report)));
    }

    void dosumkpk(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const db::Table kpk = storedTable(report.reports(), "kpk");
        const std::string chosen = d_.kpkGroup(framework::params::programmeGroups(kpk));
        const auto code = db::Decimal::parse(text::trimBlanks(chosen));
        // A choice that does not parse as a number ends the command with the "no group" message,
        // before any rows are gathered.
        if (!code) {
            stop(prints::kNoGroupTitle, prints::kNoGroupMessage);
            return;
        }
        auto rows = prints::groupPrintRows(
            kpkGroupRows(f.layout(), f.table(), kpk, f.identity(), code->rescaled(0).mantissa()));
        moveToSignatures(rows);
        show(prints::kpkGroupPrintJob(f.layout(), rows, f.identity(), amountStyle(report),
                                      requisites(report)));
    }

    void askEmptyLines(const TreasuryLayout& form, std::vector<prints::ConsolidatedLine>& lines) const {
        // Callers arrive with the wait window showing. It is hidden before the question unless the
        // layout asks to keep it, and it is closed in either case afterwards, so callers need no
        // end_wait of their own. Answering no removes the empty lines.
        if (!form.prints.waitWhileAskingEmptyLines) shell::end_wait();
        if (!shell::messages().ask(prints::kEmptyLinesTitle, prints::kEmptyLinesQuestion))
            prints::dropEmptyLines(lines);
        shell::end_wait();
    }

    void printsvtotalstr(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const auto& id = f.identity();
        shell::begin_wait();
        const auto tree = orgTree(report);
        // Subordinates are looked for first, so that an organisation without them gets its message
        // and is not asked about code replacement.
        if (framework::consolidation::OrgDirectory(tree).childrenOf(tree.currentOrg).empty()) {
            shell::end_wait();
            shell::messages().show(MessageIcon::Information, "", prints::kNoSubordinatesMessage);
            return;
        }
        const bool replace =
            report.replacesKekv() && shell::messages().ask("Внимание!", "Ввести замену КЕКРов?");
        // An nkpk of -1 stands for all kpk: the rows are then chosen by allKpkRowsOf instead of
        // the window's condition, and both the reading and the line building are told so.
        const bool allKpk = id.nkpk == -1;
        auto subordinates = prints::subordinateReports(
            tree, f.table().decl(), allKpk ? prints::allKpkRowsOf(f.layout(), id) : f.condition(), allKpk,
            replace, totalled(f));
        // The reports are moved into the line builder, so `subordinates` must not be used after
        // this.
        auto lines = prints::linesBySubordinate(f.layout(), std::move(subordinates), allKpk);
        askEmptyLines(f.layout(), lines);
        show(prints::consolidatedPrintJob(f.layout(), lines, id, typeName(report), requisites(report)));
    }

    void printkpktotalstr(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const auto& id = f.identity();
        shell::begin_wait();
        const db::Table kpk = storedTable(report.reports(), "kpk");
        std::vector<db::Record> rows = totalledRows(f, f.table(), prints::allKpkRowsOf(f.layout(), id));
        // Puts the rows of one kpk together and orders them by row number: (2, 10), (2, 20), then
        // (3, 10). Rows with equal pairs keep the order totalledRows gave them.
        std::stable_sort(rows.begin(), rows.end(), [](const db::Record& a, const db::Record& b) {
            return std::pair(a["kpk"].decimal(), a["nstr"].decimal()) <
                   std::pair(b["kpk"].decimal(), b["nstr"].decimal());
        });
        auto lines = prints::linesByKpk(f.layout(), rows, kpkNames(kpk));
        askEmptyLines(f.layout(), lines);
        show(prints::consolidatedPrintJob(f.layout(), lines, id, typeName(report), requisites(report)));
    }

    void printsvexcel(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        // A form with a generator sheet takes this path and returns: its data is written to the
        // folder first, and the template is run only if there was something to write. Other forms
        // go on to the workbook of subordinates.
        if (const prints::GeneratorSheet* sheet = prints::generatorSheetOf(f.layout().formName)) {
            const db::Table kpk = storedTable(report.reports(), "kpk");
            if (prints::writeSheetData(*sheet, prints::sabFolder(), f.table(), kpk, f.identity(),
                                       settingLookup(report), typeClass(f)))
                d_.runRep(prints::sabFolder() / sheet->templateName);
            else
                shell::messages().show(MessageIcon::Information, prints::kNoRowsTitle,
                                       prints::kNoRowsMessage);
            return;
        }
        // Closes the wait window on every way out, exceptions included. The explicit end_wait
        // calls below hide it earlier, before a message or the finished file comes up.
        shell::WaitScope wait;
        const db::Table zachto = storedTable(report.reports(), "zachto");
        const auto book = prints::rowBook(zachto, f.decl().c_str_name);
        // The two false arguments mean that only the window's own kpk selection is read and no
        // codes are replaced.
        const auto subordinates = prints::subordinateReports(orgTree(report), f.table().decl(), f.condition(),
                                                             false, false, totalled(f));
        if (subordinates.empty()) {
            shell::end_wait();
            shell::messages().show(MessageIcon::Information, "", prints::kNoSubordinatesMessage);
            return;
        }
        const std::filesystem::path file = fs::createTempFile(
            f.layout().formName + "_svod_" + text::toStorageText(f.identity().ddate) + "_", ".xlsx");
        // The workbook has to be saved before openFile, because another program reads it from
        // disk.
        prints::consolidatedWorkbook(file, f.layout(), f.identity(), book, subordinates).save();
        shell::end_wait();
        d_.openFile(file);
    }

    void sendToK(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const TreasuryPlaces& places = report.places();
        // The settings pointer is tested before it is dereferenced, so the order of these
        // conditions matters. When all three hold, the cash file replaces the ordinary transfer.
        if (f.layout().cashFile && report.settings() != nullptr &&
            transfer::exportsCashFile(*report.settings(), places.currentOrg)) {
            sendCashFile(report);
            return;
        }
        const transfer::TransferLayout& form = f.layout().transfer;
        // Starts from the form's default and is passed by reference, so the dialog can change it.
        // The request must therefore be built after the dialog returns.
        bool lRound = form.thousandsAtStart;
        const std::string folder = d_.sendFolder(lRound);
        // A blank folder counts as giving up, and the command ends without a message.
        if (text::trimBlanks(folder).empty()) return;
        shell::WaitScope wait;
        const std::int64_t codeSet = shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa();
        const transfer::TransferRequest request{
            .layout = &form, .id = f.identity(), .codeSet = codeSet, .thousands = lRound};
        // Fund forms ask which fund is meant, write their own kind of file and return, so the
        // check for left-out rows below does not apply to them.
        if (form.fund) {
            const bool general = shell::messages().ask(transfer::kFundTitle, transfer::kFundQuestion);
            framework::transfer::announceSent(transfer::writeFundFile(f.table(), request, general, folder));
            return;
        }
        const auto written = transfer::writeTransferFile(f.table(), request, folder);
        // Without a written file the command ends here with no message of its own.
        if (!written) return;
        std::string message = framework::transfer::sentMessage(*written);
        // The text on left-out rows is added only when there is some, separated from the sent
        // message by an empty line.
        if (const std::string leftOut = transfer::leftOutText(transfer::leftOutRows(f.table(), request));
            !leftOut.empty())
            message += "\n\n" + leftOut;
        shell::messages().show(MessageIcon::Information, "Передача", message);
    }

    void sendCashFile(TreasuryReport& report) const {
        std::string typed;
        std::optional<std::filesystem::path> path;
        // Repeats until the name is accepted. A blank entry leaves the command, while a name that
        // cashFilePath rejects brings the message and the question again. `typed` keeps the user's
        // own text for the closing message.
        while (!path) {
            typed = d_.cashFilePath();
            if (text::trimBlanks(typed).empty()) return;
            path = transfer::cashFilePath(typed);
            if (!path)
                shell::messages().show(MessageIcon::Exclamation, "Увага",
                                       std::string(transfer::kCashFileNameMessage));
        }
        shell::WaitScope wait;
        const auto tree = orgTree(report);
        const db::Table org = storedTable(report.system(), "org");
        // Locals are destroyed in reverse order: the tables go first, then the transactions, then
        // the containers they refer to. Keep these declarations in this order.
        std::vector<std::unique_ptr<db::Container>> containers;
        std::vector<std::unique_ptr<db::Transaction>> reading;  // ends before its container closes
        std::vector<db::Table> tables;
        std::vector<std::string> okpo;
        // A child working in the current folder has no report of its own to send.
        const auto children = framework::consolidation::OrgDirectory(tree).addedChildrenOf(tree.currentOrg);
        tables.reserve(children.size());
        for (const auto& child : children) {
            containers.push_back(framework::consolidation::openOrgReports(child));
            // The transaction refers to the container itself, not to the vector slot, so it stays
            // valid when `containers` grows.
            reading.push_back(std::make_unique<db::Transaction>(*containers.back()));
            const std::string& table = report.form().layout().table;
            framework::consolidation::requireOrgTable(child, *containers.back(), table);
            tables.push_back(storedTable(*containers.back(), table.c_str()));
            // Stays empty when org has no row for the child. It is pushed even then, because okpo
            // and tables are matched by index below.
            std::string code;
            for (const db::Record& r : org.fetch())
                if (r["pkey"].text() == child.key) code = r["codtown"].text();
            okpo.push_back(code);
        }
        std::vector<transfer::CashSource> sources;
        // Pointers into `tables` are taken only after the loop has filled it, so no later growth
        // can move the elements they point to.
        for (std::size_t i = 0; i < tables.size(); ++i) sources.push_back({okpo[i], &tables[i]});
        const bool written = transfer::writeCashFile(*path, sources, report.form().identity(),
                                                     report.form().layout().transfer);
        shell::end_wait();
        shell::messages().show(MessageIcon::Exclamation, "Увага",
                               written ? transfer::cashFileDoneMessage(typed)
                                       : std::string(transfer::kCashFileNoSubordinatesMessage));
    }

    // The report's rows for an import: the row list when the window has none.
    static void rowsForImport(TreasuryForm& f) {
        // A window that already has rows keeps them; the list is inserted only when the count is
        // 0.
        if (framework::report::MyRecCount(f.table(), f.condition()) == 0) f.insert_list();
    }

    // The configured files, or nullopt after the stop message.
    static std::optional<std::vector<std::filesystem::path>> sourceFiles(
        std::span<const imports::SourceFile> files, const TreasuryReport& report) {
        auto checked = imports::checkSourceFiles(files, report.places().vuzIni);
        // The check gives either a stop or the paths. The stop is shown here, so callers simply
        // return on nullopt.
        if (const auto* stopped = std::get_if<imports::ImportStop>(&checked)) {
            shell::messages().show(MessageIcon::Exclamation, stopped->title, stopped->text);
            return std::nullopt;
        }
        return std::get<std::vector<std::filesystem::path>>(std::move(checked));
    }

    void importVorlen(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        // Totals are brought up to date before anything is asked, so this takes effect even if the
        // user then cancels the import.
        f.DoSum();
        if (f.layout().debts) {
            importDebts(report);
            return;
        }
        const imports::VorlenRules& form = f.layout().vorlen;
        const auto paths = sourceFiles(imports::vorlenFiles(form), report);
        // The files are checked before the account dialog, which spares the user the typing when
        // one is not usable. Rows are inserted only after the dialog is confirmed, so cancelling
        // adds none.
        if (!paths) return;
        imports::VorlenValues values;
        if (!d_.vorlenAccounts(values)) return;
        rowsForImport(f);
        shell::WaitScope wait;
        const auto& id = f.identity();
        // A group row column in the rules selects the income-group import, which needs three
        // files. The order in which vorlenFiles lists them is binding: 0 is the postings, 1 the
        // chart and 2 zachto.
        if (!form.groupRowColumn.empty()) {
            const imports::DbfColumns postings = imports::readColumns(paths->at(0));
            const imports::DbfColumns chart = imports::readColumns(paths->at(1));
            const imports::DbfColumns zachto = imports::readColumns(paths->at(2));
            const auto result =
                imports::incomeGroupsImport(form, postings, chart, zachto, id.nkpk, id.ddate, values);
            const std::size_t cells =
                imports::writeIncomeGroups(f.table(), f.condition(), form, result, values);
            shell::end_wait();
            shell::messages().show(MessageIcon::Information, std::string(kImportTitle),
                                   imports::filledCellsMessage(cells));
            return;
        }
        // The postings are read record by record: only those of the window are kept.
        const imports::DbfColumns chart = imports::readColumns(paths->at(1));
        // The postings go in as a path and the chart as loaded columns. The totals are complete
        // before the first cell is written.
        const auto totals = imports::vorlenCodeTotals(form, paths->at(0), chart, id.nkpk, id.ddate, values);
        const std::size_t cells = imports::writeVorlenTotals(f.table(), f.condition(), form, totals, values);
        shell::end_wait();
        shell::messages().show(MessageIcon::Information, std::string(kImportTitle),
                               imports::filledCellsMessage(cells));
    }

    // The debts from the accounting product's balances; the fund follows the report type's class.
    void importDebts(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        const int fund = imports::fundOfClass(typeClass(f));
        std::optional<std::size_t> filled;
        // Inside this method the name `stop` means this result and hides the helper function of
        // the same name.
        const auto stop = imports::importDebts(
            f, *f.layout().debts, report.places().vuzIni, fund,
            [this]() -> std::optional<std::int64_t> {
                int source = 0;
                // Cancelling the choice hands nullopt to the import. The wait window opens only
                // after the choice is made, so it does not cover the dialog.
                if (!d_.vorlenSource(source)) return std::nullopt;
                shell::begin_wait();
                return source;
            },
            &filled);
        // Closes the window opened in the callback, and is also reached when the user cancelled.
        // After that there are three outcomes: a stop message, the count of filled cells, or
        // silence when neither was given.
        shell::end_wait();
        if (stop)
            shell::messages().show(MessageIcon::Exclamation, stop->title, stop->text);
        else if (filled)
            shell::messages().show(MessageIcon::Information, std::string(kImportTitle),
                                   imports::filledCellsMessage(*filled));
    }

    void importKazna(TreasuryReport& report) const {
        TreasuryForm& f = report.form();
        // Forms without these cells leave at once, before even the totals are recalculated.
        if (!f.layout().kazna) return;
        f.DoSum();
        const auto paths = sourceFiles(imports::kaznaFiles(), report);
        if (!paths) return;
        std::vector<imports::DbfColumns> files;
        // All the files are read before the fund dialog, because its two lists come from files 4
        // and 7. Those at() calls throw if the list is too short, ahead of the unchecked indexes 0
        // to 6 used below.
        for (const auto& path : *paths) files.push_back(imports::readColumns(path));
        const std::string fundKey =
            imports::fundKeyOf(d_.fund(fundRows(files.at(4)), budgetRows(files.at(7))));
        std::size_t cells = 0;
        {
            // The inner block ends the wait window before the totals and the message that follow.
            shell::WaitScope wait;
            const auto& id = f.identity();
            const imports::KaznaTables tables{files[0], files[1], files[2], files[3],
                                              files[4], files[5], files[6]};
            const imports::KaznaCells& form = *f.layout().kazna;
            const imports::KaznaGroups groups =
                imports::kaznaGroups(form, tables, fundKey, id.nkpk, id.ddate, id.mk);
            // Every file is read before the report changes: the row list and the cells in one go.
            db::Transaction transaction(f.table().container());
            rowsForImport(f);
            cells = imports::writeKaznaGroups(f.table(), f.condition(), form, groups);
            // An exception from inserting the rows or writing the cells leaves the block before
            // this commit.
            transaction.commit();
        }
        // Runs after the import is committed, so that the totals take in the new cells.
        f.DoSum();
        shell::messages().show(MessageIcon::Information, std::string(kImportTitle),
                               imports::filledCellsMessage(cells));
    }

private:
    static std::vector<fd::FundRow> fundRows(const imports::DbfColumns& fond) {
        std::vector<fd::FundRow> rows;
        // Column positions are looked up once for the whole file, not for each row.
        const std::size_t key = fond.at("pkey"), code = fond.at("fond"), name = fond.at("fondname");
        for (const dbf::Row& r : fond.table().rows)
            if (!r.deleted)
                rows.push_back({imports::trim(fond.text(r, key)), imports::trim(fond.text(r, code)),
                                imports::trim(fond.text(r, name))});
        return rows;
    }
    static std::vector<fd::BudgetRow> budgetRows(const imports::DbfColumns& budget) {
        std::vector<fd::BudgetRow> rows;
        const std::size_t key = budget.at("pkey"), name = budget.at("budgetname");
        // Deleted records are skipped as in fundRows; a budget has no code column, so only the key
        // and the name are taken.
        for (const dbf::Row& r : budget.table().rows)
            if (!r.deleted)
                rows.push_back({imports::trim(budget.text(r, key)), imports::trim(budget.text(r, name))});
        return rows;
    }

    TreasuryDialogs d_;
};

}  // namespace

TreasuryDialogs qtDialogs(QWidget* parent) {
    // The callbacks keep the raw parent pointer, so the widget must outlive them. runRep is left
    // empty here, and printsvexcel calls it for a form with a generator sheet, so it has to be
    // filled in before that.
    return {
        .sendFolder = [parent](bool& lRound) { return fd::ui::path_send_to_k(parent, lRound); },
        .cashFilePath =
            [parent] {
                // A cancelled dialog becomes an empty string, which sendCashFile takes as giving
                // up.
                return framework::askLine(parent, QStringLiteral("Англійськими літерами та без пропусків"),
                                          QStringLiteral("Шлях та ім'я файлу:"))
                    .value_or(QString())
                    .toStdString();
            },
        .signatureRows = [parent] { return print::ui::askSignatureRows(parent); },
        .kpkGroup =
            [parent](const std::vector<std::string>& groups) {
                framework::params::ProgrammeGroupDialog dialog(groups, parent);
                // The result of exec is not looked at; what counts is chosen(), which dosumkpk
                // then checks.
                dialog.exec();
                return dialog.chosen();
            },
        .vorlenAccounts =
            [parent](fd::VorlenAccounts& values) { return fd::ui::import_from_vorlen(parent, values); },
        .vorlenSource = [parent](int& source) { return fd::ui::import7_from_vorlen(parent, source); },
        .fund =
            [parent](const std::vector<fd::FundRow>& funds, const std::vector<fd::BudgetRow>& budgets) {
                return fd::ui::cmbizkazna(parent, funds, budgets, true);
            },
        .preview =
            [parent](const std::string& html) { print::previewHtml(QString::fromStdString(html), parent); },
        .openFile =
            [](const std::filesystem::path& file) {
                std::string error;
                // A failure to open is reported here, with the text that the call put in `error`.
                if (!office::openWithDefaultProgram(file, error)) stop(kErrorTitle, error);
            },
        .runRep = {},
    };
}

TreasuryActions treasuryActions(TreasuryDialogs dialogs) {
    // Each action holds a share of this object, so the dialogs live as long as any one of the
    // actions does.
    auto s = std::make_shared<const Sequences>(std::move(dialogs));
    // The title is kept as a view, so it must point to text that lasts as long as the action, as
    // the two title constants do.
    const auto action = [s](std::string_view title, void (Sequences::*step)(TreasuryReport&) const) {
        return [s, title, step](TreasuryReport& report) { guarded(title, [&] { ((*s).*step)(report); }); };
    };
    // The title given here heads only the messages for exceptions; messages a step shows itself
    // carry their own. check is left empty.
    return {.printrep = action(kErrorTitle, &Sequences::printrep),
            .replacementPrint = action(kErrorTitle, &Sequences::replacementPrint),
            .dosumkpk = action(kErrorTitle, &Sequences::dosumkpk),
            .printsvexcel = action(kErrorTitle, &Sequences::printsvexcel),
            .printsvtotalstr = action(kErrorTitle, &Sequences::printsvtotalstr),
            .printkpktotalstr = action(kErrorTitle, &Sequences::printkpktotalstr),
            .importVorlen = action(kImportTitle, &Sequences::importVorlen),
            .importKazna = action(kImportTitle, &Sequences::importKazna),
            .sendToK = action(kErrorTitle, &Sequences::sendToK),
            .check = {}};
}

}  // namespace pelt::reports::treasury::ui
