/*
 * Runs the window of one register: it shows the lines in a grid, builds them on request and prints
 * them. Building and printing both commit the cell being edited first, then refresh the grid and
 * give it the focus. A register may bring its own build and print hooks in its parts; without them
 * the form's own build and the form 2 print are used. The type names in the grid and on the form 2
 * print come from the adi_tp table in the host's reports.
 */
#include "reports/annexes/ui/register_window.h"

#include <fmt/format.h>

#include <QCloseEvent>

#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "framework/report/cells.h"
#include "framework/report/header_caption.h"
#include "platform/text/date.h"
#include "platform/text/trim.h"
#include "reports/annexes/registers.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {
namespace {

std::vector<framework::report::ui::GridColumn> gridColumns(const framework::reg::RegisterDecl& decl) {
    std::vector<framework::report::ui::GridColumn> columns;
    for (const auto& c : decl.columns)
        columns.push_back({c.field, QString::fromStdString(c.header), c.editable});
    return columns;
}

// The grid's columns, the type column showing the name of the line's type in `types`.
std::vector<framework::GridColumnDecl> typedColumns(const framework::reg::RegisterDecl& decl,
                                                    const db::Table& types) {
    std::vector<framework::GridColumnDecl> columns;
    for (const auto& c : decl.columns) {
        // A column with a typeName is never editable, even if declared so, because its cell shows
        // a looked-up name and not the stored value.
        framework::GridColumnDecl column{
            .field = c.field,
            .caption = QString::fromStdString(framework::report::gridHeaderText(c.header)),
            .editable = c.editable && !c.typeName};
        if (c.shown) column.text = c.shown;
        // Set after `shown`, so the type lookup wins if a column has both.
        if (c.typeName)
            column.text = [&types](const db::Record& row) {
                // The lambda keeps a reference to `types`, so that table has to outlive the
                // columns; the window holds it in types_ for this reason.
                const auto found =
                    types.fetch({.where = "uid = :uid", .params = {{"uid", row["p_adi_tp"], "uid"}}});
                // A line whose type has no adi_tp row gets an empty cell, not an error.
                return found.empty() ? std::string()
                                     : std::string(text::trimBlanks(found.front()["cname"].text()));
            };
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace

// The base is initialised before parts_, so it reads parts.form while the pointer is still there.
// The later move hands over the pointer but leaves the form at its address, and the reference
// given to the base stays valid.
RegisterWindow::RegisterWindow(RegisterParts parts, AnnexDialogs dialogs, QWidget* parent)
    : ReportFormWindow(*parts.form, {}, gridColumns(parts.form->registerDecl()), parent),
      parts_(std::move(parts)),
      dialogs_(std::move(dialogs)) {
    setObjectName(QString::fromStdString(form().registerDecl().formName));
    setWindowTitle(QString::fromStdString(form().registerDecl().caption));
    cmdDoSum->setVisible(false);
    cmdInsert->setVisible(false);
    cmdCorrect->setVisible(false);
    cmdAddList->setVisible(true);
    cmduv->setVisible(false);
    // Drops all existing connections of the click; otherwise it would run the earlier handler as
    // well as build().
    disconnect(cmdAddList, &QPushButton::clicked, nullptr, nullptr);
    connect(cmdAddList, &QPushButton::clicked, this, &RegisterWindow::build);
    connect(this, &ReportFormWindow::printRequested, this, &RegisterWindow::printReport);
    const auto& columns = form().registerDecl().columns;
    // Without the adi_tp table the grid keeps the plain columns passed to the base.
    if (std::ranges::any_of(columns, [](const auto& c) { return c.typeName || c.shown; }) &&
        parts_.host->reports().hasTable("adi_tp")) {
        types_ = std::make_unique<db::Table>(db::Table::stored(parts_.host->reports(), "adi_tp"));
        model().setColumns(typedColumns(form().registerDecl(), *types_));
        refresh();
    }
}

RegisterWindow::~RegisterWindow() = default;

void RegisterWindow::build() {
    commitEdit();
    try {
        // The count returned by the hook or the form decides the message: 0 means nothing was
        // added. A RegisterError becomes a message too, while other exceptions pass on to the
        // caller.
        if ((parts_.build ? parts_.build() : form().build()) == 0)
            shell::messages().show(
                shell::MessageIcon::Information, "Реєстр",
                fmt::format("На {} немає звітів, які вносяться до реєстру: нічого не додано.",
                            text::toDayMonthYear(form().identity().ddate)));
    } catch (const framework::reg::RegisterError& e) {
        shell::messages().show(shell::MessageIcon::Exclamation, "Реєстр", e.what());
    }
    refresh();
    grid().setFocus();
}

void RegisterWindow::printReport() {
    commitEdit();
    const auto& id = form().identity();
    auto requisites = print::requisitesFromSettings(
        [this](std::string_view key) { return parts_.host->currentSetting(key); },
        print::reportPeriod(id.ddate, id.mk));
    // Call this once per print: the hook branch moves the requisites out.
    const auto jobs = [&]() -> std::vector<print::PrintJob> {
        if (parts_.print) return parts_.print(std::move(requisites));
        const db::Table adiTp = db::Table::stored(parts_.host->reports(), "adi_tp");
        return {form2RegisterPrint(framework::reg::printedLines(form().table(), adiTp, id.ddate), id.ddate,
                                   parts_.qvartal, parts_.host->settingIsOne("MY_SEPARAT"), requisites)};
    };
    for (const print::PrintJob& job : jobs()) {
        const print::PrintResult result = print::renderPrint(job, print::programRepFolder());
        // The first failed document ends the run; those before it have already been previewed.
        if (!result.ok) {
            shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
            break;
        }
        if (dialogs_.preview) dialogs_.preview(result.html);
    }
    refresh();
    grid().setFocus();
}

// The flag is cleared before the base handler runs, so that handler finds it false.
void RegisterWindow::closeEvent(QCloseEvent* event) {
    form().is_save = false;  // a register carries nothing to the parent organisation
    ReportFormWindow::closeEvent(event);
}

}  // namespace pelt::reports::annexes::ui
