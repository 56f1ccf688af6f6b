/*
 * Builds the windows over one report table and routes their buttons to it. Create and Edit in the
 * list window choose a record number, held in `current_`; importing, totalling, rounding and
 * printing act on that number and do nothing without it. Commands that change the record go
 * through `redisplay`, which hands it to the part windows and then emits `recordShown`. Hooks
 * replace single steps and decide which boxes the list window gets. Once the list window is
 * destroyed, `end` closes the remaining forms.
 */
#include "framework/record_set/ui/record_set_windows.h"

#include <QDate>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <algorithm>

#include "framework/base/ui/qt_text.h"
#include "framework/imports/import_end.h"
#include "framework/print/ui/print_document.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/record_set/ui/settings_window.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::framework::record_set {
namespace {

void say(const char* title, const std::string& text,
         shell::MessageIcon icon = shell::MessageIcon::Information) {
    shell::messages().show(icon, title, text);
}

}  // namespace

// Keeps `decl` by reference, so the declaration must outlive this object. The hooks must be filled
// in beforehand: the controls are chosen from them here, once.
RecordSetWindows::RecordSetWindows(const RecordSetDecl& decl, const db::TableDecl& table,
                                   std::shared_ptr<db::Container> reports, RecordSetHooks hooks)
    : decl_(decl), reports_(std::move(reports)), hooks_(std::move(hooks)) {
    // The table is built on the container and the record set on the table. The members are
    // declared in that same order, so they are destroyed in reverse.
    table_ = std::make_unique<db::Table>(*reports_, table);
    set_ = std::make_unique<RecordSet>(*table_);
    Vqform12()->hide();
    buildList();
    for (std::size_t i = 0; i < decl.parts.size(); ++i) {
        auto* part = new PartWindow(decl.parts[i], table_->decl(),
                                    {.index = i,
                                     .count = decl.parts.size(),
                                     .minus = static_cast<bool>(hooks_.sum),
                                     .roundSome = !decl.roundSome.empty()});
        part->setObjectName(i == 0 ? QStringLiteral("Form1") : QStringLiteral("Form%1").arg(i + 1));
        addForm(part);
        parts_.push_back(part);
        part->cmdRep->setAction([this] { printrep(); });
        part->cmdClose->setAction([part] { hideWindow(*part); });
        part->cmdSum->setAction([this] { dosum(); });
        // Next on part 0 opens index 1, and Back on part 1 opens index 0. The index is unsigned,
        // so Back is valid only on a part after the first.
        if (part->cmdNext) part->cmdNext->setAction([this, i] { showOnly(i + 1); });
        if (part->cmdBack) part->cmdBack->setAction([this, i] { showOnly(i - 1); });
        if (part->cmdRound) part->cmdRound->setAction([this] { round(); });
        if (part->cmdRoundSome)
            part->cmdRoundSome->setAction([this] {
                // Hands the declaration's field list to the rounding, where `round` passes none.
                if (current_) written([&] { set_->round(*current_, decl_.roundSome); });
                redisplay();
            });
        if (part->cmdMinus) part->cmdMinus->setAction([this] { dominus(); });
        for (std::size_t page = 0; page < part->pages.size(); ++page)
            part->pages[page]->setAction([this, page] { showOnly(page); });
        if (part->cmdImport) {
            part->cmdImport->setEnabled(hooks_.settings != nullptr || static_cast<bool>(hooks_.importNow));
            part->cmdImport->setAction([this, part] {
                // `importNow` takes precedence: the settings window is shown only for a set
                // without that hook.
                if (hooks_.importNow && current_) {
                    // The copy must be taken before the import writes, because `sayImported`
                    // compares it with the record read afterwards.
                    const std::vector<db::Record> before = currentRecord();
                    const ImportReply reply = hooks_.importNow(*table_, *current_);
                    if (!reply.message.empty())
                        say(reply.title.c_str(), reply.message, shell::MessageIcon::Exclamation);
                    if (reply.done) sayImported(before);
                    redisplay();
                } else if (settings_ && current_) {
                    importFrom_ = part;
                    showWindow(settings_);
                }
            });
        }
    }
    // The part buttons were wired before this window exists, which works because their actions
    // read `settings_` at the click. The ini values are loaded once, here.
    if (hooks_.settings) {
        settings_ =
            new SettingsWindow(*hooks_.settings, params::loadIniSection(*hooks_.settings, hooks_.vuzIni));
        settings_->setObjectName(QStringLiteral("inform"));
        addForm(settings_);
        settings_->cmdClose->setAction([this] { runImport(); });
    }
    refresh();
}

RecordSetWindows::~RecordSetWindows() = default;

namespace {
constexpr const char* kSetProperty = "recordSet";
}

// A widget without the property yields a null object, and an object of another class fails the
// cast, so both give null.
RecordSetWindows* RecordSetWindows::of(const QWidget* listWindow) {
    return listWindow ? qobject_cast<RecordSetWindows*>(listWindow->property(kSetProperty).value<QObject*>())
                      : nullptr;
}

void RecordSetWindows::buildList() {
    list_ = new vqform;
    list_->setProperty(kSetProperty, QVariant::fromValue<QObject*>(this));
    list_->setObjectName(QStringLiteral("frmStraxPre"));
    list_->setWindowTitle(qText(decl_.listCaption));
    list_->setAutoCenter(true);
    auto* grid = new QGridLayout(list_);
    grid->addWidget(labelOf<vqlabeltitle>(QStringLiteral("Создание нового"), list_), 0, 0, 1, 3);
    grid->addWidget(labelOf<vqlabel>(qText(decl_.createLabel), list_), 1, 0);
    txtDate = new vqtextbox(list_);
    // Only one pair of boxes is made: date and group, or year and quarter. The other mode's
    // pointer, `szpCV` or `txtGroup`, stays null, so the Create action below must branch on the
    // same hook.
    if (hooks_.createDated) {
        txtDate->setInputMask(QStringLiteral("99/99/9999"));
        txtDate->setText(qText(text::toDayMonthYear(shell::today())));
        grid->addWidget(txtDate, 1, 1, 1, 2);
        grid->addWidget(labelOf<vqlabel>(qText(hooks_.groupCaption), list_), 2, 0);
        txtGroup = new vqtextbox(list_);
        txtGroup->setMaxLength(4);
        grid->addWidget(txtGroup, 2, 1, 1, 2);
    } else {
        txtDate->setInputMask(QStringLiteral("9999"));
        txtDate->setText(QString::number(hooks_.year));
        grid->addWidget(txtDate, 1, 1);
        szpCV = new QSpinBox(list_);
        szpCV->setRange(1, 4);
        szpCV->setValue(1);
        grid->addWidget(szpCV, 1, 2);
    }
    cmdCreate = new vqcommandbutton(QStringLiteral("Создать"), list_);
    // The group box takes grid row 2 in a dated set and pushes what follows down by one: Create
    // goes to row 3 instead of 2, the list to row 5 instead of 4.
    const int shift = txtGroup ? 1 : 0;
    grid->addWidget(cmdCreate, 2 + shift, 0, 1, 3);
    grid->addWidget(labelOf<vqlabeltitle>(QStringLiteral("Редактирование существующего"), list_), 3 + shift,
                    0, 1, 3);
    lstRepList = new vqlistbox(list_);
    grid->addWidget(lstRepList, 4 + shift, 0, 1, 3);
    cmdEdit = new vqcommandbutton(QStringLiteral("Редактировать"), list_);
    cmdRefresh = new vqcommandbutton(QStringLiteral("Обновить"), list_);
    cmdDel = new vqcommandbutton(QStringLiteral("Удалить"), list_);
    grid->addWidget(cmdEdit, 5 + shift, 0);
    grid->addWidget(cmdRefresh, 5 + shift, 1);
    grid->addWidget(cmdDel, 5 + shift, 2);
    cmdCreate->setAction([this] {
        if (hooks_.createDated)
            createDated();
        else
            create();
    });
    cmdEdit->setAction([this] { edit(); });
    cmdRefresh->setAction([this] { refresh(); });
    cmdDel->setAction([this] { remove(); });
    addForm(list_);
    // With `this` as context, Qt drops the connection if this object goes first.
    connect(list_, &QObject::destroyed, this, [this] { end(); });
}

void RecordSetWindows::create() {
    const int year = txtDate->text().trimmed().toInt();
    std::optional<std::int64_t> recno;
    // An empty or non-numeric year converts to 0, so nothing is written, `recno` stays empty and
    // the prompt below appears. A failed write returns here without that prompt.
    if (year > 0 && !written([&] { recno = set_->create(year, szpCV->value()); })) return;
    if (!recno) {
        say("Сообщение", "Введите пожалуйста дату!");
        txtDate->setFocus();
        return;
    }
    // Must be set before `showOnly`, which redisplays whatever record is current.
    current_ = recno;
    showOnly(0);
    refresh();
}

void RecordSetWindows::createDated() {
    const auto date = text::parseDayMonthYear(utf8(txtDate->text()));
    if (!date || date->isEmpty()) {
        say("Сообщение", "Введите пожалуйста дату!");
        txtDate->setFocus();
        return;
    }
    // An empty or non-numeric group becomes 0 and is passed on as such.
    const std::int64_t group = txtGroup->text().trimmed().toLongLong();
    std::int64_t recno = 0;
    if (!written([&] { recno = hooks_.createDated(*table_, *date, group); })) return;
    current_ = recno;
    showOnly(0);
    refresh();
}

void RecordSetWindows::edit() {
    const QListWidgetItem* item = lstRepList->currentItem();
    if (item == nullptr) {
        say("Сообщение", "Выберете пожалуйста на какую дату вы хотите просмотреть отчет!");
        return;
    }
    // The line holds a key, not a record number, so the number is looked up at the click; a key no
    // longer found leaves the current record as it was.
    const auto recno = set_->find(utf8(item->data(Qt::UserRole).toString()));
    if (!recno) return;
    current_ = recno;
    showOnly(0);
}

void RecordSetWindows::refresh() {
    lstRepList->clear();
    for (const ListLine& line : set_->list()) {
        const std::string text =
            hooks_.lineText ? hooks_.lineText(set_->record(*set_->find(line.key))) : line.date;
        auto* item = new QListWidgetItem(qText(text), lstRepList);
        // The visible text may come from `lineText`, so the key is kept apart from it in the
        // item's data, where `edit` and `remove` read it back.
        item->setData(Qt::UserRole, qText(line.key));
    }
}

void RecordSetWindows::remove() {
    if (!shell::messages().ask("Удаление", "Удалить?")) return;
    const QListWidgetItem* item = lstRepList->currentItem();
    if (item) {
        const std::string key = utf8(item->data(Qt::UserRole).toString());
        // The hook's result becomes the current record, and an empty result leaves none.
        if (hooks_.remove) {
            written([&] { current_ = hooks_.remove(*set_, key); });
        } else {
            // Must precede the deletion, while the key can still be found. With record 7 current,
            // deleting the key of 7 clears it; deleting the key of 9 leaves 7 open.
            if (current_ && set_->find(key) == current_) current_.reset();
            written([&] { set_->remove(key); });
        }
    }
    refresh();
    redisplay();
}

void RecordSetWindows::dosum() { total(false); }

void RecordSetWindows::dominus() { total(true); }

// `minus` reaches only the hook; the set's own total ignores it. The check message appears only
// after a successful write, but the parts are redisplayed either way.
void RecordSetWindows::total(bool minus) {
    if (!current_) return;
    std::string check;
    const auto run = [&] {
        check = hooks_.sum ? hooks_.sum(*set_, *current_, minus) : set_->total(*current_, decl_);
    };
    if (written(run) && !check.empty()) say("", check, shell::MessageIcon::None);
    redisplay();
}

void RecordSetWindows::round() {
    if (!current_) return;
    written([&] { set_->round(*current_); });
    redisplay();
}

void RecordSetWindows::printrep() {
    if (!current_) return;
    std::vector<print::PrintResult> pages;
    // With the hook, the tables are computed once and every layout is filled from the same set.
    if (hooks_.printTables) {
        std::vector<print::PrintTable> tables;
        if (!written([&] { tables = hooks_.printTables(*table_, set_->record(*current_)); })) return;
        for (const std::string& layout : decl_.layouts)
            pages.push_back(print::renderPrint({.layout = layout, .tables = tables}, hooks_.repFolder));
        redisplay();  // the print may have added a payment row
    } else {
        pages = renderRecord(*table_, set_->record(*current_), decl_.layouts, hooks_.repFolder);
    }
    // All pages are rendered before the first is previewed. If the second of three failed, the
    // first is still shown, then the error, and the third is dropped.
    for (const print::PrintResult& page : pages) {
        if (!page.ok) {
            say("Сообщение", page.error, shell::MessageIcon::Stop);
            return;
        }
        if (hooks_.preview) hooks_.preview(page.html);
    }
}

// Runs on the settings window's Ok with the box texts as they stand. An import that is not done
// leaves that window open, so the values can be corrected and tried again.
void RecordSetWindows::runImport() {
    if (!current_ || !hooks_.import) return;
    const std::vector<db::Record> before = currentRecord();
    const ImportReply reply = hooks_.import(*table_, *current_, settings_->values());
    if (!reply.message.empty())
        say(reply.title.c_str(), reply.message,
            reply.done ? shell::MessageIcon::Exclamation : shell::MessageIcon::Stop);
    if (reply.done) {
        hideWindow(*settings_);
        sayImported(before);
        // The part the import was asked from comes back in front, not the window activated next.
        if (importFrom_) showWindow(importFrom_);
    }
    redisplay();
}

// Reads from the table on each call, so it reflects what an import has just stored.
std::vector<db::Record> RecordSetWindows::currentRecord() const {
    return current_ ? imports::storedRecord(*table_, *current_) : std::vector<db::Record>{};
}

void RecordSetWindows::sayImported(const std::vector<db::Record>& before) {
    say(imports::kImportEndTitle.data(),
        imports::importEndMessage(imports::changedCells(before, currentRecord())));
}

// `index` must name an existing part, as `at` throws otherwise. A part window already destroyed
// reads as null through its QPointer and is skipped.
void RecordSetWindows::showOnly(std::size_t index) {
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (i != index && parts_[i]) hideWindow(*parts_[i]);
    if (!parts_.at(index)) return;
    showWindow(parts_.at(index));
    redisplay();
}

void RecordSetWindows::showWindow(QWidget* window) {
    // The stored pointers are only compared, never dereferenced; they make the `place` hook run
    // once per window.
    if (std::find(placed_.begin(), placed_.end(), window) == placed_.end()) {
        placed_.push_back(window);
        if (hooks_.place) hooks_.place(window);
    }
    // Inside an MDI area the window's parent is its frame, which has to be shown and activated as
    // well. A window without such a frame skips those steps.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (frame != nullptr) frame->show();
    window->show();
    window->raise();
    if (frame != nullptr && frame->mdiArea() != nullptr) frame->mdiArea()->setActiveSubWindow(frame);
}

void RecordSetWindows::redisplay() {
    // A print saved as PDF from a part is named with the record's date.
    QDate date;
    if (const std::vector<db::Record> record = currentRecord(); !record.empty()) {
        const text::Date d = recordDate(record.front());
        if (!d.isEmpty()) date = QDate(d.year, d.month, d.day);
    }
    for (PartWindow* part : parts_) {
        if (!part) continue;
        // Setting an invalid QVariant removes the dynamic property, so no earlier record's date
        // lingers when there is no record or its date is empty.
        part->setProperty(print::kPrintDateProperty, date.isValid() ? QVariant(date) : QVariant());
        part->showRecord(*set_, current_);
    }
    // Emitted last, so listeners find the part windows already updated.
    emit recordShown(current_);
}

// Runs while the list window is being destroyed, hence the pointer is dropped first. Every ending
// flag is set before any form is closed, because a settings window consults its flag in its close
// event. Qt passes a frame's close on to the form inside it.
void RecordSetWindows::end() {
    list_ = nullptr;
    for (PartWindow* part : parts_)
        if (part) part->setEnding();
    if (settings_) settings_->setEnding();
    for (vqform* form : forms()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            frame->close();
        else
            form->close();
    }
}

}  // namespace pelt::framework::record_set
