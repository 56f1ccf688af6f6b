/*
 * Binds the frame's buttons and signals to one annual form session, as far as the declaration and
 * the wiring offer each action. A typical click commits the cell being edited, lets the session or
 * the print actions work on the form, and refreshes the grid. The window owns the session and
 * keeps its own copy of the wiring, but the print handlers refer to the declaration itself, so the
 * declaration must outlive the window. openAnnualForm is the entry that opens the session first
 * and builds the window over it.
 */
#include "reports/annual/ui/annual_form_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/transfer/sent_notice.h"
#include "reports/annual/ui/annual_print_actions.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::annual::ui {

namespace report = framework::report;

namespace {

// The third value is false for "nstr" and "cname" and true for every other field, so "c1" gives
// true.
std::vector<report::ui::GridColumn> gridColumns(const report::FormDeclaration& form) {
    std::vector<report::ui::GridColumn> columns;
    for (const report::FormColumn& c : form.columns)
        columns.push_back({c.field, framework::qText(c.caption), c.field != "nstr" && c.field != "cname"});
    return columns;
}

}  // namespace

// The base is initialised before the members, so session->form() is read while `session` still
// holds the object. Moving the pointer into session_ afterwards does not move the session, and the
// form reference stays valid.
AnnualFormWindow::AnnualFormWindow(std::unique_ptr<AnnualFormSession> session, const AnnualFormDecl& decl,
                                   const AnnualWiring& wiring, QWidget* parent)
    : ReportFormWindow(session->form(), {}, gridColumns(decl.form), parent),
      session_(std::move(session)),
      wiring_(wiring) {
    setWindowTitle(framework::qText(decl.caption));
    // Both prints need a preview to show them and a report layout. The sheet button needs a sheet
    // layout as well, so a form that declares just a sheet layout has both buttons disabled.
    const bool prints = wiring_.preview && !decl.print.reportLayout.empty();
    cmdGetRep->setEnabled(prints);
    cmdSvTotalStr->setEnabled(prints && !decl.print.sheetLayout.empty());
    if (decl.fundName) {
        fundName_ = new QLineEdit(this);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("Назва фонду"), this));
        row->addWidget(fundName_, 1);
        // Index 1 puts the row straight below the first item of the frame's layout.
        if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->insertLayout(1, row);
    }
    connect(this, &ReportFormWindow::printRequested, this, [this, &decl] {
        // The commit comes first so that a value still in the cell editor reaches the print. The
        // fund name is read at the click and trimmed; without the box `texts` stays empty.
        commitEdit();
        PrintTexts texts;
        if (fundName_ != nullptr) texts.emplace_back("nazFond", fundName_->text().trimmed().toStdString());
        printReports({{&session_->form(), &decl.print}}, session_->host(), wiring_, texts);
        refresh();
    });
    connect(this, &ReportFormWindow::svTotalStrRequested, this, [this, &decl] {
        commitEdit();
        printSheets({{&session_->form(), &decl.print}}, session_->host(), wiring_);
    });
    cmdInsert->setText(framework::qText(decl.formulasCaption));
    cmdInsert->setToolTip({});
    connect(cmdInsert, &QPushButton::clicked, this, [this] {
        session_->takeFormulas();
        refresh();
    });
    // The spare button keeps its caption "Еще" where the form carries nothing in at the start.
    if (decl.opening) cmdE->setText(QStringLiteral("Проставить на начало"));
    cmdE->setEnabled(static_cast<bool>(decl.opening));
    connect(this, &ReportFormWindow::moreRequested, this, [this] {
        commitEdit();
        session_->carryOpening();
        refresh();
    });
    if (decl.listedAbove) {
        // The null receiver and slot remove every handler of this click, the frame's included.
        // Otherwise the frame's own action would run as well as insertList.
        disconnect(cmdAddList, &QPushButton::clicked, nullptr, nullptr);
        connect(cmdAddList, &QPushButton::clicked, this, [this] {
            commitEdit();
            session_->insertList();
            refresh();
        });
    }
    if (decl.importData) {
        cmdImport->setVisible(true);
        // The import button is taken over in the same way as cmdAddList. The ini path is read at
        // the click, so it is the one in force then and not the one at opening.
        disconnect(cmdImport, &QPushButton::clicked, nullptr, nullptr);
        connect(cmdImport, &QPushButton::clicked, this, [this] {
            commitEdit();
            session_->importData(shell::appState().lcfileini);
            refresh();
        });
    }
    if (decl.greyRows) model().setGreyRows(decl.greyRows);
    // Shown for the report of all programmes, as the base shows it, but it has no rows to add here.
    cmdCorrect->setVisible(session_->form().identity().nkpk == -1);
    if (decl.print.blankCodes) model().setBlankCodes(decl.print.blankCodes);
    cmdCorrect->setEnabled(false);
    // The button needs both a form that declares checks and a check window in the wiring.
    cmduv->setVisible(decl.checks && static_cast<bool>(wiring_.check));
    connect(this, &ReportFormWindow::checkRequested, this, [this](bool runAtOnce) {
        if (wiring_.check) wiring_.check(session_->form(), runAtOnce);
    });
    setToolbars(wiring_.toolbars);
}

// The flag lets the commit and the session's is_changed() run on the first close event and skips
// them on later ones. The base handler gets each event, whichever way the flag stands.
void AnnualFormWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        commitEdit();
        session_->is_changed();
    }
    ReportFormWindow::closeEvent(event);
}

void AnnualFormWindow::do_send_to_k() {
    if (!wiring_.sendFolder || !session_->sends()) return;
    commitEdit();
    // The folder is asked for after the edit is committed. CODE_SET is brought to no decimals so
    // that its mantissa is the whole number itself: 12.00 gives 12.
    framework::transfer::announceSent(session_->send(
        wiring_.sendFolder(), shell::appState().settingNumber("CODE_SET").rescaled(0).mantissa()));
}

QWidget* openAnnualForm(const AnnualFormDecl& decl, const report::ReportIdentity& id,
                        const AnnualWiring& wiring, QWidget* parent) {
    const shell::AppState& state = shell::appState();
    // The constructor and open() are both under the try, so a failure in either ends in the
    // message. The unique_ptr then frees a session that was built but not opened.
    try {
        auto session = std::make_unique<AnnualFormSession>(decl, report::currentPlaces(state),
                                                           state.PATH_MAIN_DB, report::currentEnv(state));
        session->open(id);
        return new AnnualFormWindow(std::move(session), decl, wiring, parent);
    } catch (const report::ReportOpenError& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
        return nullptr;
    }
}

}  // namespace pelt::reports::annual::ui
