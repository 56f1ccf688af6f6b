/*
 * Edits one annex 20 note through three heading boxes and a grid of accounts, and renders it for
 * the preview callback. Each change in a box goes straight into the note object, and the grid's
 * rows come from the note's accounts. The add and delete handlers therefore change the note first
 * and reload the model afterwards. Printing works from the note, not from the widgets.
 */
#include "reports/annexes/ui/annex20_note_window.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "shell/core/messages.h"

namespace pelt::reports::annexes::ui {
namespace {

// Ties a note field to the label beside its box. The position in kHeadings is both the layout row
// and the index that headingBox takes, so index 1 is the box of p3, not p2.
struct Heading {
    const char* field;
    const char* caption;
};
// The first box is the institution, the second p3, the third p2.
constexpr std::array<Heading, 3> kHeadings = {{{"p1", "найменування установи-клієнта"},
                                               {"p3", "орган Державного казначейства України"},
                                               {"p2", "Клієнт у"}}};

}  // namespace

// note_ is declared after reports_, so it is destroyed before the container.
Annex20NoteWindow::Annex20NoteWindow(std::unique_ptr<db::Container> reports,
                                     std::unique_ptr<Annex20Note> note, print::PrintRequisites requisites,
                                     std::function<void(const std::string&)> preview, QWidget* parent)
    : ReportWindowShell(parent),
      reports_(std::move(reports)),
      note_(std::move(note)),
      requisites_(std::move(requisites)),
      preview_(std::move(preview)),
      grid_(new QTableView(this)) {
    setObjectName(QStringLiteral("dovidka"));
    setWindowTitle(QStringLiteral("Довідка про залишки коштів загального та спеціального... (Додаток 20)"));
    hideBaseInfo();
    auto* headings = new QWidget(this);
    auto* headingsLayout = new QGridLayout(headings);
    headingsLayout->setContentsMargins(0, 0, 0, 0);
    const db::Record header = note_->header();
    for (std::size_t i = 0; i < kHeadings.size(); ++i) {
        // The text is set here, before textChanged is connected, so filling the box does not write
        // the heading back to the note.
        auto* box = new QLineEdit(framework::qText(header[kHeadings[i].field].text()), this);
        headings_[i] = box;
        headingsLayout->addWidget(box, static_cast<int>(i), 0);
        headingsLayout->addWidget(new QLabel(QString::fromUtf8(kHeadings[i].caption), this),
                                  static_cast<int>(i), 1);
        // textChanged fires on every keystroke and on setText, so the note is current without a
        // commit step before printing. The field name is copied into the handler.
        connect(box, &QLineEdit::textChanged, this,
                [this, field = std::string(kHeadings[i].field)](const QString& t) {
                    note_->setHeading(field, framework::utf8(t));
                });
    }
    model_ = new framework::RowGridModel(
        note_->linesTable(),
        {{"p4", QStringLiteral("№ та назва рахунку"), 240},
         {"p5", QStringLiteral("цифрами"), 120},
         {"p6", QStringLiteral("літерами"), 320}},
        [this] { return note_->accounts(); }, this);
    grid_->setModel(model_);
    grid_->horizontalHeader()->setStretchLastSection(true);

    setBody(headings, 0);
    setBody(grid_);
    addCommands();
}

void Annex20NoteWindow::addCommands() {
    using framework::report::ui::SharedCommand;
    addCommand(framework::report::ui::sharedCommand(SharedCommand::Print, [this] { printNote(); }));
    addCommand({.caption = "Додати одну", .run = [this] { addAccount(); }});
    addCommand({.tip = "Видалити одну",
                .run = [this] { deleteAccount(); },
                .icon = style()->standardIcon(QStyle::SP_DialogDiscardButton)})
        ->setObjectName(QStringLiteral("cmdDel"));
    addCommand({.tip = "Видалити все",
                .run = [this] { deleteAll(); },
                .icon = style()->standardIcon(QStyle::SP_TrashIcon)})
        ->setObjectName(QStringLiteral("cmdDelAll"));
}

Annex20NoteWindow::~Annex20NoteWindow() = default;

void Annex20NoteWindow::addAccount() {
    const std::int64_t recno = note_->addAccount();
    model_->reload();
    // The row is looked up only after the reload, when the model has read the new account.
    grid_->setCurrentIndex(model_->index(model_->rowOf(recno), 0));
    grid_->setFocus();
}

void Annex20NoteWindow::deleteAccount() {
    // With no current cell the index is invalid and its row is -1; the question is asked only if
    // recnoAt yields a record number.
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    if (recno && shell::messages().ask("Удаление", "Удалить?")) {
        note_->deleteAccount(*recno);
        model_->reload();
    }
    grid_->setFocus();
}

void Annex20NoteWindow::deleteAll() {
    // An empty grid asks nothing, since the row count is tested before the question.
    if (model_->rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!")) {
        note_->deleteAll();
        model_->reload();
    }
    grid_->setFocus();
}

void Annex20NoteWindow::printNote() {
    const print::PrintResult result =
        print::renderPrint(note_->print(requisites_), print::programRepFolder());
    // A failed render shows its error and never reaches the preview; a successful one shows
    // nothing when no callback was given.
    if (!result.ok)
        shell::messages().show(shell::MessageIcon::Stop, "Помилка", result.error);
    else if (preview_)
        preview_(result.html);
}

}  // namespace pelt::reports::annexes::ui
