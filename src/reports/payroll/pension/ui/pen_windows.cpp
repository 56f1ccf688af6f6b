#include "reports/payroll/pension/ui/pen_windows.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "framework/base/ui/existing_group.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/refusal.h"
#include "framework/record_set/ui/part_window.h"
#include "platform/db/db_error.h"
#include "reports/payroll/pension/pen_report.h"
#include "reports/payroll/pension/pen_tables.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::pension::ui {
namespace {

using framework::record_set::written;

// Both balance texts end in a colon because partOne appends " Дт" for the debit box; the credit
// box that follows has the short caption "Кт".
constexpr const char* kStart =
    "Сальдо розрахунків рахунка 65 \"Розрахунки за страхування\" субрахунка 651 \"За "
    "пенсійним забезпеченням\" на початок звітного періода:";
constexpr const char* kEnd =
    "Сальдо розрахунків рахунка 65 \"Розрахунки за страхування\" субрахунка 651 \"За "
    "пенсійним забезпеченням\" на кінець звітного періода:";
// These five captions serve the opening and the closing balance alike. Their order must match the
// start and end arrays in partOne: index 2, "пеня", belongs to penya at the start and to penyaos
// at the end.
constexpr const char* kListed[] = {
    "відповідно до пункту \"а\" статті 13 Закону України \"Про пенсійне забезпечення\"",
    "відповідно до пунктів \"б\"-\"з\" статті 13 Закону України \"Про пенсійне забезпечення\"", "пеня",
    "штрафні санкції", "інші"};

struct BoxLine {
    // Captions repeat ("Кт" stands twice, the kListed texts too), so a line can't be identified by
    // its caption.
    std::string caption;
    // Unique within partOne; it names the column of the head and is also the key of the window's
    // boxes map.
    std::string field;
};

// Part I: one box per field of the head under its caption.
std::vector<BoxLine> partOne() {
    // The order of this list is the order of the boxes on the page. It comes to 18 lines: these
    // four, five opening items, two closing balances, five closing items and two totals.
    std::vector<BoxLine> lines = {
        {"Сума заборгованості з виплати заработної плати на початок звітного періоду", "zoborgst"},
        {"Сума заборгованості з виплати заработної плати на кінець звітного періоду", "zoborg"},
        {std::string(kStart) + " Дт", "saldodeb"},
        {"Кт", "saldokre"}};
    // Paired with kListed by index, as is the array below; a field inserted in one place shifts
    // the captions of those after it.
    const char* start[] = {"pensii_a", "pensii", "penya", "shtraf", "inshi"};
    const char* end[] = {"pensiios_a", "pensiios", "penyaos", "shtrafos", "inshios"};
    for (int i = 0; i < 5; ++i) lines.push_back({kListed[i], start[i]});
    lines.push_back({std::string(kEnd) + " Дт", "saldod"});
    lines.push_back({"Кт", "saldok"});
    for (int i = 0; i < 5; ++i) lines.push_back({kListed[i], end[i]});
    lines.push_back(
        {"Довідково: виплачено заробітної плати та інших виплат та винагород, пов'язаних з "
         "видносинами трудового найму, нарахованих до виплати у звітному періоді: всього",
         "totalsum"});
    lines.push_back({"в т.ч. в натуральній формі", "cnature"});
    return lines;
}

// Gives a refusal the caption the user sees beside the box. A field outside partOne comes back as
// its own name, so the message still has something to show.
std::string captionOf(const std::string& field) {
    for (const BoxLine& line : partOne())
        if (line.field == field) return line.caption;
    return field;
}

db::Table open(db::Container& reports, const db::TableDecl& decl) { return db::Table(reports, decl); }

}  // namespace

// The tables are opened from reports_, not from the parameter, which is empty after the move. This
// relies on reports_ being declared before heads_ and annex_ in the class, as members are
// initialised in declaration order.
PenPreForm::PenPreForm(std::shared_ptr<db::Container> reports, std::string frm, OpenHead open_head,
                       QWidget* parent)
    : vqform(parent),
      reports_(std::move(reports)),
      heads_(open(*reports_, penTable())),
      annex_(open(*reports_, penDodTable())),
      frm_(std::move(frm)),
      open_(std::move(open_head)) {
    setObjectName(QStringLiteral("pen_pre"));
    setWindowTitle(QStringLiteral("Отчет"));
    setAutoCenter(true);
    auto* created = new QGroupBox(QStringLiteral("Создание нового"), this);
    auto* c = new QHBoxLayout(created);
    txtDate = new QLineEdit(created);
    txtDate->setInputMask(QStringLiteral("99/99/9999"));
    txtDate->setText(QString::fromStdString(text::toDayMonthYear(shell::today())));
    cmdCreate = new QPushButton(QStringLiteral("Создать"), created);
    c->addWidget(new QLabel(QStringLiteral("Введите дату"), created));
    c->addWidget(txtDate);
    c->addWidget(cmdCreate);
    const framework::ExistingGroup existing = framework::existingGroup(this);
    lstHeads = existing.list;
    cmdEdit = existing.edit;
    cmdRefresh = existing.refresh;
    cmdDel = existing.del;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(created);
    layout->addWidget(existing.box);
    connect(cmdCreate, &QPushButton::clicked, this, &PenPreForm::create);
    connect(cmdEdit, &QPushButton::clicked, this, &PenPreForm::edit);
    connect(cmdRefresh, &QPushButton::clicked, this, &PenPreForm::buildList);
    connect(cmdDel, &QPushButton::clicked, this, &PenPreForm::remove);
    // Runs last because it fills lstHeads, which exists only once the group above has been built.
    buildList();
}

void PenPreForm::buildList() {
    lstHeads->clear();
    for (const HeadLine& line : headList(heads_)) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.date), lstHeads);
        // The row carries the head's key beside the visible date, so edit and remove address the
        // right head even when two rows show the same date.
        item->setData(Qt::UserRole, QString::fromStdString(line.key));
    }
}

void PenPreForm::create() {
    const auto date = text::parseDayMonthYear(txtDate->text().toStdString());
    // Two cases are turned away here: text that is no date, and a parse that succeeds with an
    // empty date. Nothing has been written at this point.
    if (!date || date->isEmpty()) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение", "Введите, пожалуйста, дату!");
        txtDate->setFocus();
        return;
    }
    std::string key;
    // If the write fails, no form is opened and the list stays as it was; key is meaningful only
    // past this line.
    if (!written([&] { key = createHead(heads_, *date); })) return;
    // The head is already stored when the callback gets its key, so the opened form can look it
    // up.
    if (open_) open_(frm_, key, *date);
    buildList();
}

void PenPreForm::edit() {
    const QListWidgetItem* item = lstHeads->currentItem();
    // The key is looked up again rather than relied on, since the list is a snapshot: a head
    // deleted after the last refresh gives nullopt here and ends in the same message as no
    // selection.
    const auto head =
        item ? findHead(heads_, item->data(Qt::UserRole).toString().toStdString()) : std::nullopt;
    if (!head) {
        shell::messages().show(shell::MessageIcon::Information, "Сообщение",
                               "Выберите, пожалуйста, на какую дату вы хотите просмотреть отчет!");
        return;
    }
    // The date handed on comes from the table and not from the list text. A stored date that can't
    // be parsed is passed as an empty Date.
    const db::Record r = *heads_.get(*head);
    if (open_)
        open_(frm_, std::string(r["pkey"].text()),
              text::parseStorageDate(r["ddate"].date()).value_or(text::Date{}));
}

void PenPreForm::remove() {
    const QListWidgetItem* item = lstHeads->currentItem();
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    // The key has to be read from the item before buildList, because clearing the list deletes its
    // items. With no current row nothing is deleted and the list is only rebuilt.
    if (item) written([&] { deleteHead(heads_, annex_, item->data(Qt::UserRole).toString().toStdString()); });
    buildList();
}

// key_ ties the annex rows to the head, while head_ is the record number used to read and update
// the head itself. As in the chooser, the tables depend on reports_ being initialised first.
PenDodWindow::PenDodWindow(std::shared_ptr<db::Container> reports, std::string key, AnnexPrint print,
                           QWidget* parent)
    : ReportWindowShell(parent),
      reports_(std::move(reports)),
      heads_(open(*reports_, penTable())),
      annex_(open(*reports_, penDodTable())),
      key_(std::move(key)),
      print_(std::move(print)) {
    const auto head = findHead(heads_, key_);
    // Thrown before any widget is made, so the code below may take head_ as a valid record number.
    if (!head) throw db::DbError("Звіт не знайдено.");
    head_ = *head;
    setObjectName(QStringLiteral("pen_dod"));
    setWindowTitle(QStringLiteral("Отчет"));
    pages = new QTabWidget(this);

    auto* one = new QWidget;
    auto* form = new QFormLayout(one);
    const db::Record r = *heads_.get(head_);
    for (const BoxLine& line : partOne()) {
        auto* box = new QLineEdit(QString::fromStdString(r[line.field].decimal().toString(2)), one);
        auto* caption = new QLabel(QString::fromStdString(line.caption), one);
        caption->setWordWrap(true);
        form->addRow(caption, box);
        boxes[line.field] = box;
        // The field name is captured by copy because line belongs to the temporary list of
        // partOne, which is gone after the loop, while the connection lives on.
        connect(box, &QLineEdit::editingFinished, this, [this, field = line.field] { leave(field); });
    }
    auto* scroll = new QScrollArea;
    // The page has had no parent until now; the scroll area takes ownership of it here, with its
    // layout already filled.
    scroll->setWidget(one);
    scroll->setWidgetResizable(true);
    pages->addTab(scroll, QStringLiteral("Часть I"));

    auto* two = new QWidget;
    auto* column = new QVBoxLayout(two);
    // The model gets its rows from the callback at the end, which selects them by key_. Each
    // change to the annex is therefore followed by reload, which brings the grid in line with the
    // table.
    model_ = new framework::RowGridModel(
        annex_,
        {{.field = "monthi2",
          .caption = QStringLiteral("Назва місяця, за який виплачується заробітна плата")},
         {.field = "fond",
          .caption = QStringLiteral("Одержаний фонд оплати праці у звітному місяці (чистий)")},
         {.field = "koef", .caption = QStringLiteral("Коефіціент К=НЗП:ВЗП")},
         {.field = "sumall",
          .caption = QStringLiteral("Належить до сплати -------------------------- Усього")},
         {.field = "sum32",
          .caption =
              QStringLiteral("Належить до сплати ------------------------------ 32% (гр. 2 х гр. 3 х 32%)")},
         {.field = "sum4",
          .caption =
              QStringLiteral("Належить до сплати ------------------------------ 4% (гр. 2 х гр. 3 х 4%)")},
         {.field = "sum42",
          .caption =
              QStringLiteral("Належить до сплати ------------------------------ 42% (гр. 2 х гр. 3 х 42%)")},
         {.field = "summe",
          .caption = QStringLiteral("Належить до сплати ------------------------------ 1-5%")},
         {.field = "fondnar",
          .caption =
              QStringLiteral("Одержаний фонд оплати праці у звітному місяці, приведений до нарахованого")},
         {.field = "nstr", .caption = QStringLiteral("Порядок сортировки")}},
        [this] { return annexRows(annex_, key_); }, this);
    grid_ = new QTableView(two);
    grid_->setModel(model_);
    column->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    // Builds one button of part II and appends it to the row, so the order of the calls below is
    // the order on screen. The command is copied into the handler, since the parameter ends with
    // the call.
    const auto partTwo = [&](const char* caption, const char* tip, void (PenDodWindow::*command)()) {
        auto* button = new QPushButton(QString::fromUtf8(caption), two);
        button->setToolTip(QString::fromUtf8(tip));
        onCommand(button, [this, command] { (this->*command)(); });
        buttons->addWidget(button);
        return button;
    };
    cmdAdd = partTwo("Додати одну", "Добавление одной записи из справочника", &PenDodWindow::addRow);
    cmdDel = partTwo("Видалити", "Видалити один запис", &PenDodWindow::deleteRow);
    cmdDelAll = partTwo("Видалити все", "Видалення УСІХ записив", &PenDodWindow::deleteAll);
    buttons->addStretch(1);
    column->addLayout(buttons);
    pages->addTab(two, QStringLiteral("Часть II"));

    hideBaseInfo();
    setBody(pages);
    using framework::report::ui::SharedCommand;
    cmdSum = addCommand(framework::report::ui::sharedCommand(SharedCommand::Totals, {}));  // computes nothing
    cmdRep = addCommand(framework::report::ui::sharedCommand(SharedCommand::Print, [this] { printrep(); }));
    cmdImport = addCommand({.caption = "Взяти из Ворлен-Бухгалтерии"});
    model_->reload();
}

// The boxes are child widgets, destroyed by the base class after boxes, heads_ and the other
// members are gone. An editingFinished signal at that stage would run leave on dead members, so
// the connections are cut while they still exist.
PenDodWindow::~PenDodWindow() {
    for (const auto& [field, box] : boxes) box->disconnect(this);
}

// leave always finishes with setText, which clears a box's modified flag, so a box handled here is
// not stored again by the next call.
bool PenDodWindow::finishEdit() {
    // A box still being typed in is left first, as a click elsewhere leaves it.
    for (const auto& [field, box] : boxes)
        if (box->isModified()) leave(field);
    return ReportWindowShell::finishEdit();
}

void PenDodWindow::leave(const std::string& field) {
    QLineEdit* box = boxes.at(field);
    // Reads the record afresh on each call, so the box shows what the table holds, whether the
    // write succeeded or not.
    const auto stored = [this, field] {
        return QString::fromStdString((*heads_.get(head_))[field].decimal().toString(2));
    };
    const QString typed = box->text().trimmed();
    // A decimal comma is accepted: "12,5" is parsed as 12.5 and shown again as "12.50". The
    // replacement works on a copy, because the refusal below quotes the text as typed.
    const auto value = db::Decimal::parse(QString(typed).replace(',', '.').toStdString());
    if (!value) {
        // The old value is put back before the refusal is raised, which also leaves the box
        // unmodified for finishEdit.
        box->setText(stored());
        framework::refuseLater(*this, framework::refusedNumber(captionOf(field), framework::utf8(typed)));
        return;
    }
    written([&] { heads_.update(head_, {{field, *value}}); });
    box->setText(stored());
}

void PenDodWindow::addRow() {
    if (written([&] { addAnnexRow(annex_, key_); })) model_->reload();
    grid_->setFocus();
}

void PenDodWindow::deleteRow() {
    // The record number is taken before the question is asked. Without one, or with an empty grid,
    // the user is not asked at all.
    const auto recno = model_->recnoAt(grid_->currentIndex().row());
    if (model_->rowCount() > 0 && recno && shell::messages().ask("Удаление", "Удалить?"))
        if (written([&] { annex_.markDeleted(*recno); })) model_->reload();
    grid_->setFocus();
}

void PenDodWindow::deleteAll() {
    if (model_->rowCount() > 0 &&
        shell::messages().ask("Удаление", "Удалить?\nБУДУТ УДАЛЕНЫ ВСЕ ЗАПИСИ ИЗ ОТЧЕТА!"))
        if (written([&] { deleteAnnex(annex_, key_); })) model_->reload();
    grid_->setFocus();
}

void PenDodWindow::printrep() {
    const db::Record r = *heads_.get(head_);
    // The date selects the print layout; one that can't be parsed selects it as an empty Date. The
    // head is read anew, so amounts stored since the window opened are the ones in use.
    const text::Date date = text::parseStorageDate(r["ddate"].date()).value_or(text::Date{});
    if (print_) print_(annexLayout(date), annexPrint(heads_, annex_, head_));
}

}  // namespace pelt::reports::payroll::pension::ui
