/*
 * Builds and runs the registers of issued and received tax invoices, one RegisterSet per opened
 * register, with `section_` choosing the table, columns and captions. openRegister creates the
 * set, build() makes the register window and its dialogs once, and the dialogs are then shown and
 * hidden again as needed. User actions write to the report tables through `written` and reload the
 * grid from them, so the tables hold the state and the windows mirror it. One head record, in
 * nal1_main, serves both registers: it supplies the import period and part of the XML file name,
 * and goes into the section prints. The set ends with its register window.
 */
#include "reports/tax/ui/invoice_register_windows.h"

#include <fmt/format.h>
#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <cstdlib>

#include "framework/base/cell_text.h"
#include "framework/base/ui/code_picker.h"
#include "framework/base/ui/dialog_over.h"
#include "framework/base/ui/qt_text.h"
#include "framework/base/ui/row_grid_model.h"
#include "framework/base/ui/vq_form_set.h"
#include "framework/print/ui/print_document.h"
#include "framework/tax_xml/declaration_file.h"
#include "platform/db/container.h"
#include "platform/db/db_error.h"
#include "platform/text/date.h"
#include "reports/tax/invoice_import.h"
#include "reports/tax/invoice_register.h"
#include "reports/tax/invoice_register_tables.h"
#include "reports/tax/j12_export.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::GridColumnDecl;
using framework::qText;
using framework::utf8;
using framework::vqform;
using pelt::text::Date;

// Issued invoices are in nal2_1 with their lines in nal2_2; received ones are single rows of
// nal1_1. The head table nal1_main is common to both.
enum class Section { Issued, Received };

// The tables a set works in, on its own connection to the report database.
struct Tables {
    explicit Tables(std::shared_ptr<db::Container> container)
        : db(std::move(container)),
          nal2_1(*db, nal2_1Table()),
          nal2_2(*db, nal2_2Table()),
          nal1_main(*db, nal1_mainTable()),
          nal1_1(*db, nal1_1Table()) {}
    // Declared ahead of the tables because members are initialised in this order: the tables are
    // opened through *db, and on destruction they go before the connection does.
    std::shared_ptr<db::Container> db;
    db::Table nal2_1, nal2_2, nal1_main, nal1_1;
};

bool askYesNo(const std::string& text) { return shell::messages().ask("Внимание", text); }

void showError(const std::exception& e) {
    shell::messages().show(shell::MessageIcon::Stop, "Помилка", e.what());
}

// Runs a write; a failure is shown and the write is left undone.
template <class Write>
bool written(Write&& write) {
    // Database errors alone are caught here. Another kind of exception passes through to the
    // caller, so the result false means that a db::DbError was shown.
    try {
        write();
        return true;
    } catch (const db::DbError& e) {
        showError(e);
    }
    return false;
}

QLineEdit* dateBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setInputMask(QStringLiteral("99/99/9999"));
    return box;
}

// The separators of the mask remain in the text of an unfilled box, so it reads "//" and not an
// empty string. A text that does not parse as a date becomes the empty Date, which callers can
// test with isEmpty().
Date boxDate(const QLineEdit* box) {
    return pelt::text::parseDayMonthYear(utf8(box->text())).value_or(Date{});
}

void setBoxDate(QLineEdit* box, Date d) { box->setText(qText(pelt::text::toDayMonthYear(d))); }

// SP_CustomBase stands for "no picture" here, so a button with only a caption simply leaves the
// argument out.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip = {},
                    QStyle::StandardPixmap picture = QStyle::SP_CustomBase) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (picture != QStyle::SP_CustomBase) b->setIcon(parent->style()->standardIcon(picture));
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

// A box bound to one field of one row: shows the stored value and writes every edit that is a value of
// the field when the box is left; another text is refused with a message and stays in the box.
class FieldBox : public QLineEdit {
public:
    // The row is passed as a function and asked for at each load and store, so one box can follow
    // whatever record is current. The table is held by reference and must outlive the box;
    // RegisterSet deletes the windows that hold these boxes before its tables go.
    FieldBox(QWidget* parent, db::Table& table, std::string field,
             std::function<std::optional<std::int64_t>()> row)
        : QLineEdit(parent), table_(table), field_(std::move(field)), row_(std::move(row)) {
        setObjectName(qText(field_));
        if (table_.decl().field(field_).isDateLike()) setInputMask(QStringLiteral("99/99/9999"));
        connect(this, &QLineEdit::editingFinished, this, [this] { store(); });
    }
    // setText clears the modified flag, so filling a box from the table does not count as an edit
    // and causes no write. Without a row, or when the record is not found, the box is emptied.
    void load() {
        const auto recno = row_();
        const auto r = recno ? table_.get(*recno) : std::nullopt;
        setText(r ? qText(framework::cellText(table_.decl().field(field_), (*r)[field_])) : QString());
    }

private:
    void store() {
        const auto recno = row_();
        // editingFinished also comes when the user merely passes through the box, and the modified
        // flag keeps that from writing the record.
        if (!recno || !isModified()) return;
        const framework::CellRead read = framework::readCell(table_.decl().field(field_), utf8(text()));
        // On a refused text the method leaves before the flag is cleared, so the box still counts
        // as edited and is checked again the next time it is left.
        if (!read.value) {
            shell::messages().show(shell::MessageIcon::Exclamation, "Помилка",
                                   framework::refusalMessage(field_, utf8(text()), read.refusal));
            return;
        }
        written([&] { table_.update(*recno, {{field_, *read.value}}); });
        setModified(false);
    }
    db::Table& table_;
    std::string field_;
    std::function<std::optional<std::int64_t>()> row_;
};

// Stacks the caption, a dashed rule and the column number of the paper form: "Номер" and "3"
// become three lines, the last being 3.
QString header(const char* title, const char* column) {
    return QString::fromUtf8(title) + QStringLiteral("\n------\n") + QString::fromUtf8(column);
}

// The positions in this list are used by buildRegisterWindow, which puts code pickers on columns
// 3, 4 and 5, that is f33, f36 and f37. The field names are those of nal2_1: the running number is
// f7 and the date f1, unlike in the received list, where f1 is the number.
std::vector<GridColumnDecl> issuedColumns() {
    return {
        {"f7", header("№ з/п", "1"), 50},
        {"f1", header("Дата складання", "2"), 90},
        {"f3", header("Номер", "3"), 70},
        {"f33", header("Вид документа", "4"), 70},
        {"f36", header("Тип причини", "4а"), 60},
        {"f37", header("Уточн.", "4б"), 50},
        {"f8", header("Найменування (П.І.Б. - для фізичної особи)", "5"), 200},
        {"f9", header("Індивідуальний податковий номер", "6"), 110},
        {"f30", header("Загальна сума, включаючи ПДВ", "7"), 100},
        {"f17", header("Ставка 20% ______________ база оподаткування", "8"), 100},
        {"f28", header("Ставка 20% ______________ сума ПДВ", "9"), 100},
        {"f14", header("Ставка 0% ______________ база оподаткування", "10"), 100},
        {"f16", header("Звільнені від оподаткування, не є об'ектами оподаткування (сума поставки)", "11"),
         100},
        {"f15", header("Експорт товарів та супутніх такому експорту послуг (база оподаткування)", "12"), 100},
        {.field = "chzvil3", .caption = header("Звіль- нені Ст.3", "12а"), .width = 50, .checkBox = true},
        {"f35", header("Постачання послуг за межами митної території України", "13"), 100}};
}

// Code pickers go by position here too: 1 is f15, 5 is f16, 17 is f18 and 18 is f19. A column
// added or removed before one of them shifts the numbers in buildRegisterWindow.
std::vector<GridColumnDecl> receivedColumns() {
    return {{"f1", header("№ з/п", "1"), 50},
            {"f15", header("Ознака коригування", ""), 50},
            {"f2", header("Дата отримання", "2"), 90},
            {"f17", header("Дата виписки", "3"), 90},
            {"f3", header("Номер", "4"), 70},
            {"f16", header("Вид документа", "5"), 70},
            {"f4", header("Назва", "6"), 200},
            {"f5", header("індиві- дуальний податковий номер", "7"), 110},
            {"f6", header("Загальна сума", "8"), 100},
            {"f7", header("ставка 20%,0%", "9"), 90},
            {"f8", header("ставка 20%,0%", "10"), 90},
            {"f9", header("звільнені", "11"), 90},
            {"f10", header("звільнені", "12"), 90},
            {"f11", header("які не викор.", "13"), 90},
            {"f12", header("які не викор.", "14"), 90},
            {"f13", header("для поставки.", "15"), 90},
            {"f14", header("для поставки.", "16"), 90},
            {"f18", header("Розподіл", "5"), 60},
            {"f19", header("Уточн.", "5"), 50}};
}

// Runs an action when its window is closed.
class CloseFilter : public QObject {
public:
    CloseFilter(std::function<void()> action, QObject* parent)
        : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The action is queued so that it runs after the close event has been dealt with, not in
        // the middle of it. Because the filter is the context of the call, an action still waiting
        // is dropped if the window and its filter are destroyed first. The event itself is passed
        // on, so the window closes as usual.
        if (event->type() == QEvent::Close) QMetaObject::invokeMethod(this, action_, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

// Holds one opened register: its tables, its windows and the state they share. Once openRegister
// has made it a child of the register window, it is destroyed together with that window.
class RegisterSet : public framework::vqformset {
public:
    RegisterSet(Section section, RegisterHooks hooks)
        : framework::vqformset(nullptr), section_(section), hooks_(std::move(hooks)), t_(hooks_.reports) {}
    // The dialogs have no parent, so they are deleted here, while the tables their boxes refer to
    // still exist. Vqform12() is left out because the set is its child: deleting that window is
    // what brings the destructor about.
    ~RegisterSet() override {
        for (vqform* f : forms())
            if (f != Vqform12()) delete f;
    }

    vqform* build();

private:
    db::Table& rows() { return section_ == Section::Issued ? t_.nal2_1 : t_.nal1_1; }
    // The card is read at each call instead of being kept, so a print or export takes the
    // organisation's data as they are at that moment.
    OrgCard card() const { return readOrgCard(hooks_.systemDatabase, hooks_.org); }
    // Without a clock hook the result is the empty Date, and the code that derives the first of a
    // month from it has to allow for that.
    Date today() const { return hooks_.today ? hooks_.today() : Date{}; }
    // The register's month (its year h7 and month h9), or today's month when the head names none.
    std::pair<Date, Date> reportMonth() const {
        // For an empty today the day stays 0, so the result remains an empty date instead of a day
        // without month and year.
        Date first{today().year, today().month, today().isEmpty() ? 0 : 1};
        if (const auto h = currentHead(t_.nal1_main)) {
            // atoi gives 0 for a text that does not start with a number, and the range check then
            // rejects it, leaving today's month. A head with year 2015 and month 2 gives
            // 01.02.2015 to 28.02.2015.
            const int year = std::atoi(std::string((*h)["h7"].text()).c_str());
            const int month = std::atoi(std::string((*h)["h9"].text()).c_str());
            if (year > 0 && month >= 1 && month <= 12) first = {year, month, 1};
        }
        return {first, first.isEmpty() ? first : pelt::text::lastDayOfMonth(first)};
    }
    // Translates the grid's cursor into a record number. The result is empty when no cell is
    // current, and callers then do nothing.
    std::optional<std::int64_t> currentRow() const {
        const QModelIndex at = grid_->currentIndex();
        return at.isValid() ? model_->recnoAt(at.row()) : std::nullopt;
    }
    void refresh() {
        model_->reload();
        framework::applyColumnWidths(*grid_, *model_);
    }
    // A window of the set that lives as long as the set: closing it (Esc) only hides it and runs `closed`.
    vqform* window(const char* name, const QString& caption, std::function<void()> closed = {}) {
        auto* w = new vqform(nullptr);
        w->setObjectName(QString::fromLatin1(name));
        w->setWindowTitle(caption);
        w->setWindowFlag(Qt::WindowCloseButtonHint, false);
        addForm(w);
        // Set after addForm so that this value is the one that stands. The set shows its dialogs
        // again through the same raw pointers, which would dangle if closing deleted the window.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        // The filter is a child of the window it watches and goes with it. Only a close event
        // triggers it; a window put away with hide() does not run `closed`, so such code has to
        // bring the register back itself.
        if (closed) w->installEventFilter(new CloseFilter(std::move(closed), w));
        return w;
    }
    // Puts one window in the place of another and makes the new one active. The cast gives null
    // when the window has no parent widget or its parent is not an MDI frame, and the last step is
    // then skipped.
    void swap(QWidget* hide, QWidget* show) {
        hide->hide();
        show->show();
        show->raise();
        show->activateWindow();
        // In the main window's area the shown window becomes the active one, whose print a preview names.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(show->parentWidget()); sub != nullptr && sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    }

    void buildRegisterWindow(vqform* w);
    void buildHeadWindow();
    void buildPrintDialog();
    void buildImportDialog();
    void buildXmlDialog();
    void buildEntryWindow();

    void newRow();
    void deleteRow();
    void deleteAll();

    Section section_;
    RegisterHooks hooks_;
    // Stands after hooks_ in the class because it is constructed from hooks_.reports, which must
    // already be in place.
    Tables t_;
    // Both this grid and its model are owned through Qt parents, the register window and the grid;
    // the pointers here do not own them.
    QTableView* grid_ = nullptr;
    framework::RowGridModel* model_ = nullptr;
    vqform* head_ = nullptr;
    vqform* print_ = nullptr;
    vqform* import_ = nullptr;
    vqform* xml_ = nullptr;
    vqform* entry_ = nullptr;
    std::vector<FieldBox*> headBoxes_;
    // Filled by buildHeadWindow, and called before the head window is shown: its boxes are empty
    // until they are loaded.
    std::function<void()> loadHead_;
    // Set by buildEntryWindow, which build() calls for issued invoices alone. For the received
    // register it stays an empty function, so newRow() checks the section before calling it.
    std::function<void(std::int64_t)> openEntry_;
};

// The register window is built first because it also makes sure that the head record exists, which
// the XML dialog then reads for its proposed path. Its button handlers may refer to dialogs not
// yet built, since they read the pointers when clicked.
vqform* RegisterSet::build() {
    vqform* w = Vqform12();
    w->setWindowModality(Qt::NonModal);
    buildRegisterWindow(w);
    buildHeadWindow();
    buildPrintDialog();
    buildImportDialog();
    buildXmlDialog();
    if (section_ == Section::Issued) buildEntryWindow();
    return w;
}

void RegisterSet::buildRegisterWindow(vqform* w) {
    const bool issued = section_ == Section::Issued;
    w->setWindowTitle(issued ? QStringLiteral("РОЗДІЛ І. ВИДАНІ ПОДАТКОВІ НАКЛАДНІ")
                             : QStringLiteral("РОЗДІЛ ІI. ОТРИМАНІ ПОДАТКОВІ НАКЛАДНІ"));
    auto* layout = new QVBoxLayout(w);
    auto* bar = new QHBoxLayout;
    auto* add = button(w, "cmdNew", {},
                       issued ? QStringLiteral("Добавить новую накладную") : QStringLiteral("Новий рядок"),
                       QStyle::SP_FileIcon);
    auto* del = button(
        w, "cmdDel", {},
        issued ? QStringLiteral("Удалить запись о налоговой накладой") : QStringLiteral("Удалить строку"),
        QStyle::SP_TrashIcon);
    auto* print = button(w, "cmdPrint", {}, QStringLiteral("Печать"), QStyle::SP_FileDialogContentsView);
    auto* delAll = button(w, "cmdDelAll", {}, QStringLiteral("Удалить ВСЕ"), QStyle::SP_DialogDiscardButton);
    auto* imp = button(w, "cmdImport", QStringLiteral("Взяти из Ворлен-Бухгалтерии"));
    auto* xml = button(w, "cmdXml", QStringLiteral("XML"));
    auto* head = button(w, "cmdHead", QStringLiteral("Шапка звіту"));
    for (QPushButton* b : {add, del, print, delAll, imp, xml, head}) bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);

    grid_ = new QTableView(w);
    grid_->setObjectName(QStringLiteral("grd"));
    grid_->setStatusTip(QStringLiteral("Список налоговых накладних"));
    // A reference to a member of the set, so the fetch function that captures it can use it long
    // after this method has returned.
    db::Table& table = rows();
    model_ = new framework::RowGridModel(
        table, issued ? issuedColumns() : receivedColumns(), [&table] { return table.fetch(); }, grid_);
    grid_->setModel(model_);
    // The first number is a position in the column list above, the second selects the code list
    // offered in it.
    auto picker = [this](int column, int number) {
        grid_->setItemDelegateForColumn(column,
                                        new framework::CodePickerDelegate(framework::oznaka(number), grid_));
    };
    if (issued) {
        picker(3, 2);
        picker(4, 4);
        picker(5, 5);
    } else {
        picker(1, 1);
        // Hidden rather than left out of the list, so the later columns keep the positions that
        // the pickers rely on.
        grid_->setColumnHidden(1, true);
        picker(5, 6);
        picker(17, 7);
        picker(18, 5);
    }
    grid_->horizontalHeader()->setMinimumSectionSize(30);
    framework::applyColumnWidths(*grid_, *model_);
    layout->addWidget(grid_);

    QObject::connect(add, &QPushButton::clicked, w, [this] { newRow(); });
    QObject::connect(del, &QPushButton::clicked, w, [this] { deleteRow(); });
    QObject::connect(delAll, &QPushButton::clicked, w, [this] { deleteAll(); });
    // The register stays shown behind its dialogs.
    QObject::connect(print, &QPushButton::clicked, w, [this, w] { framework::showOver(*print_, *w); });
    QObject::connect(imp, &QPushButton::clicked, w, [this, w] {
        // The period is proposed anew at each opening, from the head as it then is, and replaces
        // what was left in the boxes. The print and XML dialogs have boxes of the same names,
        // which is why the search starts from import_.
        const auto [first, last] = reportMonth();
        setBoxDate(import_->findChild<QLineEdit*>(QStringLiteral("txtFrom")), first);
        setBoxDate(import_->findChild<QLineEdit*>(QStringLiteral("txtTo")), last);
        framework::showOver(*import_, *w);
    });
    QObject::connect(xml, &QPushButton::clicked, w, [this, w] { framework::showOver(*xml_, *w); });
    QObject::connect(head, &QPushButton::clicked, w, [this, w] {
        loadHead_();
        framework::showOver(*head_, *w);
    });
    // The head record exists whenever the register is shown.
    written([this] { ensureHead(t_.nal1_main); });
}

// The grid has to be reloaded before the new record can be found in it. If it is not among the
// rows, rowOf gives a negative number and the selection is left alone. A new issued invoice goes
// straight to the entry window, while a received one is filled in the grid.
void RegisterSet::newRow() {
    std::int64_t recno = 0;
    if (!written([&] {
            recno = section_ == Section::Issued ? addIssuedInvoice(t_.nal2_1)
                                                : addReceivedRow(t_.nal1_1, today());
        }))
        return;
    refresh();
    const int row = model_->rowOf(recno);
    if (row >= 0) grid_->selectRow(row);
    if (section_ == Section::Issued) openEntry_(recno);
}

void RegisterSet::deleteRow() {
    const auto recno = currentRow();
    if (!recno) return;
    const auto r = rows().get(*recno);
    // A row that is gone or already marked as deleted is passed over without a question.
    if (!r || r->deleted()) return;
    if (section_ == Section::Issued) {
        if (!askYesNo("Удалить накладную №" + std::string((*r)["f7"].text()) + " ?")) return;
        // An issued invoice is removed through a function that is given the line table as well,
        // whereas a received row stands alone and is just marked.
        written([&] { deleteIssuedInvoice(t_.nal2_1, t_.nal2_2, *recno); });
    } else {
        // The number is a decimal field, and rescaling it to no decimals keeps a value such as
        // 12.00 from appearing in the question as anything but 12.
        const std::string number = (*r)["f1"].decimal().rescaled(0).toString();
        if (!askYesNo("Удалить строку №" + number + "?")) return;
        written([&] { t_.nal1_1.markDeleted(*recno); });
    }
    refresh();
}

void RegisterSet::deleteAll() {
    // For received invoices the rows already marked as deleted are counted too, so a register
    // holding nothing else still gets the question and the deletion. For issued ones the count
    // leaves marked rows out.
    if (rows().count({.withDeleted = section_ == Section::Received}) == 0) return;
    if (!askYesNo("Удалить ВСЕ?")) return;
    written([&] {
        if (section_ == Section::Issued)
            deleteAllIssued(t_.nal2_1, t_.nal2_2);
        else
            deleteAllReceived(t_.nal1_1);
    });
    refresh();
}

void RegisterSet::buildHeadWindow() {
    const bool issued = section_ == Section::Issued;
    // Closing the window, with Esc for example, brings the register back through this function;
    // the Ok button does the same through swap().
    head_ = window(issued ? "Vqform24" : "Vqform14", QStringLiteral("Шапка звіту"),
                   [this] { Vqform12()->show(); });
    auto* layout = new QGridLayout(head_);
    layout->addWidget(new QLabel(QStringLiteral("Реєстр виданих та отриманих податкових накладних"), head_),
                      0, 0, 1, 3);
    // Looks the head up at each use instead of remembering its number. The function is copied into
    // every box of this window, so they all follow the same record.
    auto headRow = [this]() -> std::optional<std::int64_t> {
        const auto h = currentHead(t_.nal1_main);
        return h ? std::optional(h->recno()) : std::nullopt;
    };
    auto* h1 = new QCheckBox(QStringLiteral("ЗвітноЇ"), head_);
    auto* h2 = new QCheckBox(QStringLiteral("Звітної нової"), head_);
    h1->setObjectName(QStringLiteral("h1"));
    h2->setObjectName(QStringLiteral("h2"));
    layout->addWidget(new QLabel(QStringLiteral("01"), head_), 1, 0);
    layout->addWidget(h1, 1, 1);
    layout->addWidget(h2, 1, 2);
    // After the write both ticks are set from the stored record, not from the click. If
    // setHeadKind changes the other mark as well, the window shows it, and if the write fails, the
    // tick goes back to its stored state.
    auto kind = [this, headRow, h1, h2](const char* field, bool value) {
        const auto recno = headRow();
        if (!recno) return;
        written([&] { setHeadKind(t_.nal1_main, *recno, field, value); });
        const auto r = t_.nal1_main.get(*recno);
        const QSignalBlocker b1(h1), b2(h2);
        h1->setChecked((*r)["h1"].logical());
        h2->setChecked((*r)["h2"].logical());
    };
    QObject::connect(h1, &QCheckBox::clicked, head_, [kind](bool on) { kind("h1", on); });
    QObject::connect(h2, &QCheckBox::clicked, head_, [kind](bool on) { kind("h2", on); });
    // One line of the head form: the printed line code, the field of nal1_main, its caption and
    // the longest text allowed. A length of 0 sets no limit, as for the date h20.
    struct Box {
        const char* code;
        const char* field;
        const char* caption;
        int length;
    };
    const Box boxes[] = {
        {"011", "h4", "Номер порції реєстру (подається до декларації з податку на додану вартість)", 4},
        {"012", "h7", "Звітний (податковий) період (рік)", 4},
        {"012", "h8", "ознака квартального звітування", 1},
        {"012", "h9", "(місяць)", 2},
        {issued ? "02" : "021", "h11", issued ? "(0110) загальна" : "загальна", 8},
        {issued ? "021" : "022", "h12",
         issued ? "(0121-0123) спеціальний режим оподаткування діяльності у сфері сільського та лісового "
                  "господарства, а також рибальства (стаття 209)"
                : "скорочена (стаття 209 Кодексу)",
         10},
        {issued ? "022" : "023", "h13",
         issued
             ? "(0130)сільськогосподарське підприємство,яке не обрало спец.режим оподаткування (пункт 209.18 "
               "статті 209 розділу V Податкового кодексу)"
             : "спеціальна (пункт 209.18 статті Кодексу)",
         9},
        {issued ? "023" : "024", "h16",
         issued ? "(0140) спеціальний режим оподаткування переробного підприємства (пункт 1 підрозділу 2 "
                  "розділу "
                  "XX Податкового Кодексу України)"
                : "переробного підприємства (пункт 1 підрозділу 2 розділу XIX Кодексу)",
         12},
        {"03", "h10", "Платник", 254},
        {"04", "h17", "Індивідуальний податковий номер платника ПДВ", 12},
        {"05", "h18", "Номер свідоцтва про реєстрації платника ПДВ", 30},
        {"06", "h20", "Дата подання реєстру", 0},
    };
    // Grid rows 0 and 1 hold the title and the two ticks. The heading takes row 2, the twelve
    // boxes rows 3 to 14, and `line` is left at 15 for the buttons.
    int line = 2;
    layout->addWidget(
        new QLabel(QStringLiteral("Відмітка про подання декларації з податку на додану вартість за формою"),
                   head_),
        line++, 1, 1, 2);
    for (const Box& b : boxes) {
        auto* box = new FieldBox(head_, t_.nal1_main, b.field, headRow);
        if (b.length > 0) box->setMaxLength(b.length);
        auto* label = new QLabel(QString::fromUtf8(b.caption), head_);
        label->setWordWrap(true);
        layout->addWidget(new QLabel(QString::fromUtf8(b.code), head_), line, 0);
        layout->addWidget(label, line, 1);
        layout->addWidget(box, line++, 2);
        headBoxes_.push_back(box);
    }
    auto* fill = button(head_, "cmdFill", QStringLiteral("Узяти из налаштування"));
    auto* ok = button(head_, "cmdOk", QStringLiteral("Ok"));
    layout->addWidget(fill, line, 1);
    layout->addWidget(ok, line, 2);
    // The head is created first if there is none, since without a record the boxes would be empty
    // and would ignore what is typed. Setting the ticks from code does not emit clicked, so
    // loading writes nothing back through `kind`.
    loadHead_ = [this, headRow, h1, h2] {
        written([this] { ensureHead(t_.nal1_main); });
        const auto recno = headRow();
        const auto r = recno ? t_.nal1_main.get(*recno) : std::nullopt;
        h1->setChecked(r && (*r)["h1"].logical());
        h2->setChecked(r && (*r)["h2"].logical());
        for (FieldBox* b : headBoxes_) b->load();
    };
    // The card's data are written to the record first and the boxes loaded from it afterwards, so
    // the window shows what was really stored.
    QObject::connect(fill, &QPushButton::clicked, head_, [this, headRow] {
        const auto recno = headRow();
        if (!recno) return;
        written([&] { fillHeadFromCard(t_.nal1_main, *recno, card(), hooks_.curDate); });
        loadHead_();
    });
    // There is nothing to save at this point, because each box writes its field when it is left.
    QObject::connect(ok, &QPushButton::clicked, head_, [this] { swap(head_, Vqform12()); });
}

void RegisterSet::buildPrintDialog() {
    const bool issued = section_ == Section::Issued;
    print_ = window("vqform_rep",
                    issued ? QStringLiteral("Печать роздiла I") : QStringLiteral("Печать роздiла II"),
                    [this] { Vqform12()->show(); });
    auto* layout = new QGridLayout(print_);
    layout->addWidget(new QLabel(issued ? QStringLiteral("Выберите интервал дат для печати")
                                        : QStringLiteral("Выберете интервал дат для печати "),
                                 print_),
                      0, 0, 1, 4);
    auto* from = dateBox(print_, QStringLiteral("txtFrom"));
    auto* to = dateBox(print_, QStringLiteral("txtTo"));
    setBoxDate(from, today());
    setBoxDate(to, today());
    layout->addWidget(new QLabel(QStringLiteral("С"), print_), 1, 0);
    layout->addWidget(from, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("по"), print_), 1, 2);
    layout->addWidget(to, 1, 3);
    auto* section =
        button(print_, "cmdSection", {}, QStringLiteral("Печать"), QStyle::SP_FileDialogContentsView);
    auto* book = button(print_, "cmdBook", {}, QStringLiteral("Excel"), QStyle::SP_FileDialogDetailedView);
    auto* exit = button(print_, "cmdExit", {}, QStringLiteral("Выход"), QStyle::SP_DialogCloseButton);
    layout->addWidget(section, 2, 1);
    layout->addWidget(book, 2, 2);
    layout->addWidget(exit, 2, 3);
    // Reads the boxes when it is called, so every print takes the dates as they stand at the
    // click. A box that does not hold a date yields an empty end of the period.
    auto period = [from, to] { return PrintPeriod{boxDate(from), boxDate(to)}; };
    QObject::connect(section, &QPushButton::clicked, print_, [this, period, issued] {
        // The register stands behind the preview, and the PDF it proposes is named by the register and the
        // period's last day.
        if (const Date last = period().to; !last.isEmpty())
            Vqform12()->setProperty(print::kPrintDateProperty, QDate(last.year, last.month, last.day));
        swap(print_, Vqform12());
        try {
            // The issued section comes as a series of print jobs handed over one after another,
            // the received one as a single job. An exception ends the series, and the register is
            // shown again in either case.
            if (issued) {
                for (const print::PrintJob& job :
                     issuedSectionJobs(t_.nal2_1, t_.nal1_main, period(), hooks_.signatories))
                    hooks_.print(job);
            } else {
                hooks_.print(
                    receivedSectionJob(t_.nal1_1, t_.nal1_main, period(), hooks_.signatories, card()));
            }
        } catch (const std::exception& e) {
            showError(e);
        }
        Vqform12()->show();
    });
    QObject::connect(book, &QPushButton::clicked, print_, [this, period, issued] {
        print_->hide();
        try {
            // Both invoice tables are passed whichever register is open, and the dialog value
            // tells the writer where the request came from. The template is run after the tables
            // are written, so a failure there shows the message and starts no report.
            writeRegisterWorkbookTables(hooks_.sabFolder, t_.nal2_1, t_.nal1_1, t_.nal1_main, period(),
                                        issued ? PrintDialog::Issued : PrintDialog::Received,
                                        hooks_.signatories, card(), hooks_.discard);
            if (hooks_.runRep) hooks_.runRep(hooks_.sabFolder / kWorkbookTemplate);
        } catch (const std::exception& e) {
            showError(e);
        }
        Vqform12()->show();
    });
    QObject::connect(exit, &QPushButton::clicked, print_, [this] { swap(print_, Vqform12()); });
}

void RegisterSet::buildImportDialog() {
    const bool issued = section_ == Section::Issued;
    // No closing action is given: the register stays visible behind this dialog, so there is
    // nothing to bring back.
    import_ = window(issued ? "Vqform23" : "Vqform13", QStringLiteral("Взяти из Ворлен-Бухгалтерии"));
    auto* layout = new QGridLayout(import_);
    auto* from = dateBox(import_, QStringLiteral("txtFrom"));
    auto* to = dateBox(import_, QStringLiteral("txtTo"));
    setBoxDate(from, today());
    setBoxDate(to, today());
    auto* account = new QLineEdit(import_);
    account->setObjectName(QStringLiteral("tBS"));
    account->setMaxLength(3);
    auto* sub = new QLineEdit(import_);
    sub->setObjectName(QStringLiteral("tSS"));
    sub->setMaxLength(2);
    layout->addWidget(new QLabel(QStringLiteral("С"), import_), 0, 0);
    layout->addWidget(from, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("по"), import_), 0, 2);
    layout->addWidget(to, 0, 3);
    layout->addWidget(new QLabel(QStringLiteral("Бал.счет"), import_), 1, 0);
    layout->addWidget(account, 1, 1);
    layout->addWidget(sub, 1, 2);
    auto* ok = button(import_, "cmdOk", QStringLiteral("Ok"));
    layout->addWidget(ok, 2, 3);
    // A reply can carry a message without being stopped, so the text is shown first and `stopped`
    // checked after it. A stopped import leaves the dialog open with its values. Otherwise the
    // user is told the result, say 5 invoices added, or that the named period held no new ones,
    // and the dialog is hidden.
    QObject::connect(ok, &QPushButton::clicked, import_, [this, from, to, account, sub, issued] {
        const InvoiceImportReply reply = importInvoices(
            issued ? InvoiceSide::Issued : InvoiceSide::Received, rows(),
            {boxDate(from), boxDate(to), utf8(account->text()), utf8(sub->text())}, hooks_.vuzIni);
        if (!reply.text.empty())
            shell::messages().show(shell::MessageIcon::Exclamation, reply.title, reply.text);
        if (reply.stopped) return;
        shell::messages().show(shell::MessageIcon::Information, "Импорт",
                               reply.appended > 0
                                   ? fmt::format("Імпорт завершено: додано накладних: {}.", reply.appended)
                                   : fmt::format("За період з {} по {} нових накладних не знайдено.",
                                                 pelt::text::toDayMonthYear(boxDate(from)),
                                                 pelt::text::toDayMonthYear(boxDate(to))));
        refresh();
        import_->hide();
    });
}

void RegisterSet::buildXmlDialog() {
    xml_ = window("VqXml", QStringLiteral("Xml"));
    auto* layout = new QGridLayout(xml_);
    auto* from = dateBox(xml_, QStringLiteral("txtFrom"));
    auto* to = dateBox(xml_, QStringLiteral("txtTo"));
    auto* path = new QLineEdit(xml_);
    path->setObjectName(QStringLiteral("txtPath"));
    // The proposed name depends on the card, the organisation's code, the head's h2 mark and the
    // given date. Without a head record the mark counts as not set.
    auto defaultPath = [this](Date d) {
        const auto h = currentHead(t_.nal1_main);
        return qText(framework::tax_xml::proposedPath(
            j12FileName(card(), hooks_.edrpou, h && (*h)["h2"].logical(), d)));
    };
    const Date now = today();
    // The proposed period runs from the first of the current month to today: on 17.03.2015 it is
    // 01/03/2015 to 17/03/2015. With no clock the day stays 0 and the box gets an empty date.
    setBoxDate(from, {now.year, now.month, now.isEmpty() ? 0 : 1});
    setBoxDate(to, now);
    path->setText(defaultPath(boxDate(from)));
    layout->addWidget(new QLabel(QStringLiteral("С"), xml_), 0, 0);
    layout->addWidget(from, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("по"), xml_), 0, 2);
    layout->addWidget(to, 0, 3);
    layout->addWidget(new QLabel(QStringLiteral("Шлях до файлу"), xml_), 1, 0);
    layout->addWidget(path, 1, 1, 1, 3);
    auto* ok = button(xml_, "cmdOk", QStringLiteral("Ok"));
    layout->addWidget(ok, 2, 3);
    // Leaving the start date proposes the path again and replaces the text in the path box, so a
    // path of one's own is entered after the dates.
    QObject::connect(from, &QLineEdit::editingFinished, xml_,
                     [from, path, defaultPath] { path->setText(defaultPath(boxDate(from))); });
    QObject::connect(ok, &QPushButton::clicked, xml_, [this, from, to, path] {
        J12Inputs in;
        in.from = boxDate(from);
        in.to = boxDate(to);
        in.edrpou = hooks_.edrpou;
        in.rName = hooks_.rName;
        in.boss = hooks_.signatories.boss;
        in.buh = hooks_.signatories.buh;
        in.card = card();
        in.software = hooks_.software;
        // The declaration is built from the issued and the received invoices together, whichever
        // of the two registers the dialog was opened from.
        const J12Outcome out = exportJ12(t_.nal2_1, t_.nal1_1, t_.nal1_main, in, utf8(path->text()));
        shell::messages().show(out.written ? shell::MessageIcon::Information : shell::MessageIcon::Stop,
                               out.title, out.text);
        // The dialog is hidden only after a written file. When the outcome's text is the one
        // asking for all boxes to be filled, the cursor goes to the first date; after another
        // failure the dialog is left as it is.
        if (out.written)
            xml_->hide();
        else if (out.text == kJ12FillAll)
            from->setFocus();
    });
}

void RegisterSet::buildEntryWindow() {
    // openEntry_ hides the register, so closing the invoice has to show it again. The grid is
    // reloaded first, because the boxes have written to the same table meanwhile.
    entry_ = window("Vqform1", QStringLiteral("ПОДАТКОВА НАКЛАДНА"), [this] {
        refresh();
        Vqform12()->show();
    });
    // Holds the number of the invoice being shown. It is shared because the boxes and handlers
    // live on after this method ends: openEntry_ puts a new number in, and they all see it through
    // `row`.
    auto invoice = std::make_shared<std::optional<std::int64_t>>();
    auto row = [invoice]() { return *invoice; };
    auto* layout = new QVBoxLayout(entry_);
    auto* bar = new QHBoxLayout;
    auto* print =
        button(entry_, "cmdPrint", {}, QStringLiteral("Печать накладной"), QStyle::SP_FileDialogContentsView);
    auto* add = button(entry_, "cmdAddLine", {}, QStringLiteral("Добавить строку"), QStyle::SP_FileIcon);
    auto* del = button(entry_, "cmdDelLine", {}, QStringLiteral("Удалить строку"), QStyle::SP_TrashIcon);
    auto* delAll =
        button(entry_, "cmdDelLines", {}, QStringLiteral("Удалить ВСЕ"), QStyle::SP_DialogDiscardButton);
    auto* sum = button(entry_, "cmdSum", {}, QStringLiteral("Суммировать"), QStyle::SP_DialogApplyButton);
    auto* seller = button(entry_, "cmdSeller", {}, QStringLiteral("Продавець з картки організації"),
                          QStyle::SP_DirHomeIcon);
    auto* exit = button(entry_, "cmdExit", {}, QStringLiteral("Выход(Вернутся в родительское окно)"),
                        QStyle::SP_DialogCloseButton);
    for (QPushButton* b : {print, add, del, delAll, sum, seller, exit}) bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);
    layout->addWidget(
        new QLabel(QStringLiteral("ЗАТВЕРДЖЕНО наказом ДПА України від 30.05.97 р. № 165 (у редакції "
                                  "наказу ДПА України від 08.10.98 р. №469. з урахуванням змін "
                                  "внесених наказом ДПА від 30.06.2005 р. № 244)"),
                   entry_));
    layout->addWidget(new QLabel(QStringLiteral("<b>ПОДАТКОВА НАКЛАДНА</b>"), entry_));

    auto* copies = new QHBoxLayout;
    auto* f01 = new QCheckBox(QStringLiteral("Оригінал (видається покупцю)"), entry_);
    auto* f02 = new QCheckBox(QStringLiteral("Перша копія (залишається у продавця)"), entry_);
    f01->setObjectName(QStringLiteral("f01"));
    f02->setObjectName(QStringLiteral("f02"));
    auto* x1 = new QLabel(QStringLiteral("Х"), entry_);
    auto* x2 = new QLabel(QStringLiteral("Х"), entry_);
    copies->addWidget(f01);
    copies->addWidget(x1);
    copies->addWidget(f02);
    copies->addWidget(x2);
    copies->addWidget(new QLabel(QStringLiteral("(непотрібне виділити поміткою \"Х\")"), entry_));
    layout->addLayout(copies);
    // The two copy marks exclude each other. Ticking the first writes f01 = 1 and f02 = 0 in one
    // update; clearing it writes f01 = 0 and leaves f02 alone, so both may be unset. The "Х"
    // labels are then shown or hidden according to the boxes.
    auto copy = [this, row, f01, f02, x1, x2](bool first, bool on) {
        const auto recno = row();
        if (!recno) return;
        QCheckBox* self = first ? f01 : f02;
        QCheckBox* other = first ? f02 : f01;
        db::FieldValues v = {{first ? "f01" : "f02", on ? 1 : 0}};
        if (on) v.emplace_back(first ? "f02" : "f01", 0);
        written([&] { t_.nal2_1.update(*recno, v); });
        const QSignalBlocker b(other);
        if (on) other->setChecked(false);
        (first ? x1 : x2)->setVisible(self->isChecked());
        (first ? x2 : x1)->setVisible(other->isChecked());
    };
    QObject::connect(f01, &QCheckBox::clicked, entry_, [copy](bool on) { copy(true, on); });
    QObject::connect(f02, &QCheckBox::clicked, entry_, [copy](bool on) { copy(false, on); });

    auto* boxes = new QGridLayout;
    std::vector<FieldBox*> fields;
    // Captures local variables by reference, so it may be used during this method but must not be
    // stored in a handler. Each logical column takes two grid columns: column 1 puts the caption
    // in 2 and the box in 3.
    auto addBox = [&](int line, int column, const char* caption, const char* field) {
        auto* box = new FieldBox(entry_, t_.nal2_1, field, row);
        auto* label = new QLabel(QString::fromUtf8(caption), entry_);
        label->setWordWrap(true);
        boxes->addWidget(label, line, column * 2);
        boxes->addWidget(box, line, column * 2 + 1);
        fields.push_back(box);
    };
    addBox(0, 0, "Дата виписки податкової накладної", "f1");
    addBox(0, 1, "Порядковий номер", "f7");
    addBox(1, 0, "Продавець (назва; призвіще, ім'я, по-батькові - для физичної особи)", "f2");
    addBox(1, 1, "Покупець (назва; призвіще, ім'я, по-батькові - для физичної особи)", "f8");
    // Not bound to the invoice: load() fills it from the organisation card, and being read-only it
    // stores nothing. It takes the left half of row 2, which is why addBox is used there for the
    // buyer alone.
    auto* sellerTax = new QLineEdit(entry_);
    sellerTax->setObjectName(QStringLiteral("sellerIdentif"));
    sellerTax->setReadOnly(true);
    boxes->addWidget(new QLabel(QStringLiteral("Індивідуальний податковий номер продавця"), entry_), 2, 0);
    boxes->addWidget(sellerTax, 2, 1);
    addBox(2, 1, "Індивідуальний податковий номер покупця", "f9");
    addBox(3, 0, "(місцезнаходження продавця та номер телефону)", "f4");
    addBox(3, 1, "(місцезнаходження покупця та номер телефону)", "f10");
    addBox(4, 0, "Номер свідоцтва про реєстрацію платника ПДВ (продавця)", "f5");
    addBox(4, 1, "Номер свідоцтва про реєстрацію платника ПДВ (покупця)", "f11");
    addBox(5, 0, "Умова поставки (форма цивільно-правого договору)", "f6");
    addBox(5, 1, "Форма проведених розрахунків (бартер, готівка, оплата з розрахункового рахунку, чек, тощо)",
           "f12");
    addBox(6, 0, "Номер документа", "f3");
    layout->addLayout(boxes);

    // Key of the invoice whose lines the grid shows, shared between the model's fetch function and
    // the handlers. It is empty until an invoice has been loaded, and the handlers that add a line
    // or delete all lines then do nothing.
    auto lines = std::make_shared<std::string>();
    auto* lineGrid = new QTableView(entry_);
    lineGrid->setObjectName(QStringLiteral("grdLines"));
    auto* lineModel = new framework::RowGridModel(
        t_.nal2_2,
        {{"f1", QStringLiteral("№"), 40},
         {"f2", QStringLiteral("Дата відвантаження"), 90},
         {"f3", QStringLiteral("Номенклотура поставки"), 200},
         {"f4", QStringLiteral("Одиниця"), 60},
         {"f5", QStringLiteral("Кількість"), 70},
         {"f6", QStringLiteral("Ціна поставки"), 80},
         {"f7", QStringLiteral("20%"), 80},
         {"f8", QStringLiteral("0%(реалізація на миній території)"), 80},
         {"f9", QStringLiteral("0%(експорт)"), 80},
         {"f10", QStringLiteral("звільнення"), 80},
         {"f11", QStringLiteral("Загальна сума"), 90}},
        [this, lines] { return invoiceLines(t_.nal2_2, *lines); }, lineGrid);
    lineGrid->setModel(lineModel);
    layout->addWidget(lineGrid);

    auto* totals = new QGridLayout;
    // Each entry is one row of the totals, its fields placed from grid column 1 onwards: the first
    // row has f13 to f17 in columns 1 to 5. After the seven rows `line` is 7, where the signature
    // box goes.
    const std::pair<const char*, std::vector<const char*>> sections[] = {
        {"I Усього по розділу І", {"f13", "f14", "f15", "f16", "f17"}},
        {"II Товарно-транспортні витрати", {"f18"}},
        {"III Зворотня (заставна) тара", {"f19"}},
        {"IV Надано покупцю: Надбавка (+), Знижка (-)", {"f20", "f21"}},
        {"V Усього по розділах I + II + IV", {"f22", "f23", "f24", "f25", "f26"}},
        {"VI Податок на додану вартість", {"f27", "f28"}},
        {"VII Загальна сума з ПДВ", {"f29", "f30"}},
    };
    int line = 0;
    for (const auto& [caption, names] : sections) {
        totals->addWidget(new QLabel(QString::fromUtf8(caption), entry_), line, 0);
        int column = 1;
        for (const char* name : names) {
            auto* box = new FieldBox(entry_, t_.nal2_1, name, row);
            totals->addWidget(box, line, column++);
            fields.push_back(box);
        }
        ++line;
    }
    totals->addWidget(
        new QLabel(QStringLiteral("(підпіс і прізвище особи, яка складає податкову накладну)"), entry_), line,
        0);
    auto* writer = new FieldBox(entry_, t_.nal2_1, "f31", row);
    totals->addWidget(writer, line, 1, 1, 2);
    totals->addWidget(new QLabel(QStringLiteral("М.П."), entry_), line, 3);
    fields.push_back(writer);
    layout->addLayout(totals);
    layout->addWidget(
        new QLabel(QStringLiteral("Суми ПДВ, нараховані (сплачені) у зв'язку з поставкою товарів (послуг), "
                                  "зазначених у цій накладній, визначені правильно, відповідають сумі "
                                  "податкових зобов'язань продавця і включені до реєстру виданих та "
                                  "отриманих податкових накладних."),
                   entry_));

    // `fields` is captured by copy, so this function has to be created after the last box was
    // added; a box added later would not be loaded. The line key is set before the model reloads,
    // because the model fetches by it.
    auto load = [this, fields, lineModel, row, lines, sellerTax] {
        const auto recno = row();
        const auto r = recno ? t_.nal2_1.get(*recno) : std::nullopt;
        *lines = r ? std::string((*r)["pkey"].text()) : std::string();
        for (FieldBox* b : fields) b->load();
        lineModel->reload();
        sellerTax->setText(qText(card().identif));
    };
    // Makes a record the shown invoice. The number is stored first, since load() reads it through
    // `row`. The copy marks are cleared in the table as well as on screen, because setting the
    // boxes from code does not emit clicked and so would write nothing.
    openEntry_ = [this, invoice, load, f01, f02, x1, x2](std::int64_t recno) {
        *invoice = recno;
        entry_->setWindowTitle(QStringLiteral("ПОДАТКОВА НАКЛАДНА -> Создание новой накладной"));
        written([&] { t_.nal2_1.update(recno, {{"f01", 0}, {"f02", 0}}); });
        f01->setChecked(false);
        f02->setChecked(false);
        x1->hide();
        x2->hide();
        load();
        Vqform12()->hide();
        entry_->showMaximized();
    };
    QObject::connect(add, &QPushButton::clicked, entry_, [this, lines, lineModel] {
        if (lines->empty()) return;
        written([&] { addInvoiceLine(t_.nal2_2, *lines, today()); });
        lineModel->reload();
    });
    // The line is taken from the grid's cursor and marked as deleted after the question; with no
    // current line nothing happens.
    QObject::connect(del, &QPushButton::clicked, entry_, [this, lineGrid, lineModel] {
        const QModelIndex at = lineGrid->currentIndex();
        const auto recno = at.isValid() ? lineModel->recnoAt(at.row()) : std::nullopt;
        if (!recno) return;
        const auto l = t_.nal2_2.get(*recno);
        if (!askYesNo("Удалить строку №" + (*l)["f1"].decimal().rescaled(0).toString() + "?")) return;
        written([&] { t_.nal2_2.markDeleted(*recno); });
        lineModel->reload();
    });
    QObject::connect(delAll, &QPushButton::clicked, entry_, [this, lines, lineModel] {
        // The empty key is tested first, so no question is asked when there is no invoice.
        if (lines->empty() || !askYesNo("Удалить ВСЕ?")) return;
        written([&] { deleteInvoiceLines(t_.nal2_2, *lines); });
        lineModel->reload();
    });
    // The totals are worked out in the tables from the stored lines, and the whole window is then
    // loaded again to show them.
    QObject::connect(sum, &QPushButton::clicked, entry_, [this, row, load] {
        const auto recno = row();
        if (!recno) return;
        written([&] { sumInvoice(t_.nal2_1, t_.nal2_2, *recno); });
        load();
    });
    QObject::connect(seller, &QPushButton::clicked, entry_, [this, row, load] {
        const auto recno = row();
        if (!recno) return;
        written([&] { fillSeller(t_.nal2_1, *recno, card(), today()); });
        load();
    });
    // The print takes the record from the table, not the texts in the boxes. The window is hidden
    // while the print hook runs and comes back afterwards, also when an error was shown.
    QObject::connect(print, &QPushButton::clicked, entry_, [this, row] {
        const auto recno = row();
        const auto r = recno ? t_.nal2_1.get(*recno) : std::nullopt;
        if (!r) return;
        entry_->hide();
        try {
            hooks_.print(invoiceJob(*r, t_.nal2_2, card()));
        } catch (const std::exception& e) {
            showError(e);
        }
        entry_->show();
    });
    // Hiding is not closing, so the action given to window() does not run here, and the grid
    // reload and the return to the register are repeated.
    QObject::connect(exit, &QPushButton::clicked, entry_, [this] {
        entry_->hide();
        refresh();
        Vqform12()->show();
    });
}

QWidget* openRegister(Section section, RegisterHooks hooks) {
    try {
        // Read before the hooks are moved into the set, as the moved-from object can no longer be
        // relied on to tell.
        const bool placed = bool(hooks.place);
        auto* set = new RegisterSet(section, std::move(hooks));
        vqform* w = set->build();
        // Ties the set to its window: when the register window is deleted, Qt deletes the set as
        // its child, and the set's destructor removes the dialogs.
        set->setParent(w);
        // With a main window the caller adds the register window to it; placing it here as well left an
        // empty twin frame.
        if (!placed) w->show();
        return w;
    } catch (const db::DbError& e) {
        // A database error while the tables are opened or the windows built is shown, and the
        // caller gets null instead of a window.
        showError(e);
    }
    return nullptr;
}

}  // namespace

QWidget* openIssuedRegister(RegisterHooks hooks) { return openRegister(Section::Issued, std::move(hooks)); }
QWidget* openReceivedRegister(RegisterHooks hooks) {
    return openRegister(Section::Received, std::move(hooks));
}

}  // namespace pelt::reports::tax::ui
