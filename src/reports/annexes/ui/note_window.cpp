/*
 * Shows one dated note: a header record edited through text boxes and its rows in a grid, both
 * picked out by the note's key. The declaration supplies the tables, texts and optional steps, and
 * the window calls those steps in a fixed order. Steps on the rows write straight to the table, so
 * the actions end by reloading the model and returning the focus to the grid. Header texts are
 * stored as they are edited, and printing reads header and rows back from the tables.
 */
#include "reports/annexes/ui/note_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "framework/print/heading_words.h"
#include "framework/print/print_service.h"
#include "framework/print/requisites.h"
#include "platform/db/transaction.h"
#include "platform/text/ini_file.h"
#include "platform/text/trim.h"
#include "shell/core/app_state.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {

// The initialisers depend on the order of the members: host_ must exist before the two tables
// opened in its database, and decl_ and key_ before note_. They read the members because the
// parameters have been moved from by then.
NoteWindow::NoteWindow(NoteWindowDecl decl, std::unique_ptr<framework::report::ReportHost> host,
                       kpk::NoteKey key, AnnexDialogs dialogs, QWidget* parent)
    : ReportWindowShell(parent),
      decl_(std::move(decl)),
      host_(std::move(host)),
      headers_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), decl_.headerTable))),
      rows_(std::make_unique<db::Table>(db::Table::stored(host_->reports(), decl_.rowsTable))),
      key_(std::move(key)),
      note_{.headerField = decl_.linesKey, .key = key_.pkey, .date = key_.date, .number = decl_.number},
      dialogs_(std::move(dialogs)) {
    setObjectName(QString::fromStdString(decl_.formName));
    setWindowTitle(QString::fromStdString(decl_.caption));
    // Both steps run before the boxes and the grid read the tables, so whatever they write is
    // already visible when the window opens.
    if (decl_.opened) decl_.opened(*headers_, key_);
    if (decl_.seed) decl_.seed(*rows_, note_);

    hideBaseInfo();
    auto* header = new QWidget(this);
    auto* boxes = new QGridLayout(header);
    boxes->setContentsMargins(0, 0, 0, 0);
    // Boxes and settings share one row counter: with 2 boxes in rows 0 and 1, the first setting
    // lands in row 2.
    int row = 0;
    for (const NoteWindowDecl::Box& box : decl_.boxes) {
        boxes->addWidget(new QLabel(QString::fromStdString(box.caption), this), row, 0);
        boxes->addWidget(headerBox(box), row++, 1);
    }
    const std::filesystem::path ini = shell::appState().lcfileini;
    // A key missing from the file opens as an empty box. The text is trimmed both when read and
    // when written, and the lambda keeps its own copies of the path and the setting.
    for (const NoteWindowDecl::Setting& setting : decl_.settings) {
        boxes->addWidget(new QLabel(QString::fromStdString(setting.caption), this), row, 0);
        auto* edit = new QLineEdit(QString::fromStdString(std::string(text::trimBlanks(
                                       text::ReadFileIni(ini, setting.section, setting.key).value_or("")))),
                                   this);
        edit->setObjectName(QString::fromStdString(setting.key));
        connect(edit, &QLineEdit::editingFinished, this, [ini, setting, edit] {
            text::WriteFileIni(ini, setting.section, setting.key,
                               std::string(text::trimBlanks(edit->text().toStdString())));
        });
        boxes->addWidget(edit, row++, 1);
    }
    // The model calls this query on every reload, so it shows the table as it is at that moment,
    // limited to this note's rows.
    model_ = new framework::RowGridModel(
        *rows_, decl_.columns, [this] { return rows_->fetch(note_.query(rows_->decl())); }, this);
    grid_ = new QTableView(this);
    grid_->setModel(model_);
    model_->reload();

    setBody(header, 0);
    setBody(grid_);
    addCommands();
}

// Offers only what the declaration supports: an empty addCaption leaves out the add button, and
// totals need both the step and plusButton. Captions are passed as pointers into decl_, so its
// strings must not change while a command may still read them.
void NoteWindow::addCommands() {
    using framework::report::ui::SharedCommand;
    using framework::report::ui::sharedCommand;
    addCommand(sharedCommand(SharedCommand::Print, [this] { printNote(); }));
    if (!decl_.addCaption.empty())
        addCommand({.caption = decl_.addCaption.c_str(), .run = [this] { addRow(); }});
    if (decl_.deletes) {
        addCommand({.caption = "Видалити одну", .tip = "Видалити одну", .run = [this] { deleteRow(); }});
        addCommand({.caption = decl_.deleteAllTip.c_str(), .tip = decl_.deleteAllTip.c_str(), .run = [this] {
                        deleteAll();
                    }});
    }
    if (decl_.totals && decl_.plusButton)
        addCommand(sharedCommand(SharedCommand::Totals, [this] { totalNote(); }));
    if (decl_.copy)
        addCommand({.caption = "Додати списком",
                    .tip = "Добавление одной записи из справочника",
                    .run = [this] { copyNote(); }});
}

NoteWindow::~NoteWindow() = default;

// Makes the editor for one header field, filled from the note's header record or empty if there is
// none. The text is set before the signal is connected, so filling the box does not store it back.
QWidget* NoteWindow::headerBox(const NoteWindowDecl::Box& box) {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    const QString text =
        header.empty() ? QString() : QString::fromStdString(std::string(header.front()[box.field].text()));
    const std::string field = box.field;
    if (box.multiline) {
        auto* edit = new QPlainTextEdit(text, this);
        edit->setObjectName(QString::fromStdString(field));
        // A plain text edit has no signal for the end of editing, so the field is stored at every
        // change; the single-line box below stores on Enter or on leaving.
        connect(edit, &QPlainTextEdit::textChanged, this,
                [this, edit, field] { storeHeader(field, edit->toPlainText().toStdString()); });
        return edit;
    }
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromStdString(field));
    connect(edit, &QLineEdit::editingFinished, this,
            [this, edit, field] { storeHeader(field, edit->text().toStdString()); });
    return edit;
}

// The record is looked up anew for its current number at each store. If the note has no header
// record, the text is not kept.
void NoteWindow::storeHeader(const std::string& field, const std::string& value) {
    const std::vector<db::Record> found = headers_->fetch(kpk::noteQuery(key_));
    if (!found.empty()) headers_->update(found.front().recno(), {{field, value}});
}

bool NoteWindow::hasRows() const { return rows_->count(note_.query(rows_->decl())) > 0; }

// The declaration's own add step replaces the blank row; the two are never combined.
void NoteWindow::addRow() {
    if (decl_.add)
        decl_.add(*rows_, note_);
    else
        kpk::addNoteRow(*rows_, key_);
    model_->reload();
    grid_->setFocus();
}

void NoteWindow::deleteRow() {
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    // The question is asked only when the note has rows and a row is current, and the row is
    // marked deleted only after a yes.
    if (hasRows() && recno && shell::messages().ask("Удаление", "Удалить?")) rows_->markDeleted(*recno);
    // totalsAfterDelete requires a totals step: it is called here without a check, and calling an
    // empty std::function throws.
    if (decl_.totalsAfterDelete) decl_.totals(*rows_, note_);
    model_->reload();
    grid_->setFocus();
}

// An empty note asks nothing; the reload and focus follow in any case.
void NoteWindow::deleteAll() {
    if (hasRows() && shell::messages().ask(decl_.deleteAllTitle, decl_.deleteAllQuestion))
        framework::annex::deleteNoteRows(*rows_, note_);
    model_->reload();
    grid_->setFocus();
}

// Needs a declaration with a totals step; the button that leads here is added only when there is
// one.
void NoteWindow::totalNote() {
    decl_.totals(*rows_, note_);
    model_->reload();
    grid_->setFocus();
}

// The delete-all question first where the note has rows; its answer decides only what goes before.
void NoteWindow::copyNote() {
    if (hasRows() && shell::messages().ask(decl_.deleteAllTitle, decl_.deleteAllQuestion))
        framework::annex::deleteNoteRows(*rows_, note_);
    // With 3 rows in the note, a yes lets the copy start from none and a no lets it start with the
    // 3 still there.
    decl_.copy(*rows_, note_);
    model_->reload();
    grid_->setFocus();
}

// A note without a header record prints nothing.
void NoteWindow::printNote() {
    const std::vector<db::Record> header = headers_->fetch(kpk::noteQuery(key_));
    if (header.empty()) return;
    // Must run before the rows are fetched below, or the print would show totals from before the
    // last edits.
    if (decl_.totals) decl_.totals(*rows_, note_);
    const auto requisites = print::requisitesFromSettings(
        [this](std::string_view k) { return host_->currentSetting(k); }, print::reportPeriod(key_.date, 1));
    const print::PrintResult result = print::renderPrint(
        decl_.print(header.front(), rows_->fetch(note_.query(rows_->decl())), key_, requisites),
        print::programRepFolder());
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else if (dialogs_.preview)
        dialogs_.preview(result.html);
    // Done even when rendering failed, because the totals step may already have changed the rows.
    model_->reload();
    grid_->setFocus();
}

}  // namespace pelt::reports::annexes::ui
