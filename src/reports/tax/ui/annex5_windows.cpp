/*
 * Runs the set of windows for one VAT annex: a list of documents, a header page, two section pages
 * and a page that fills the header from the organisation's settings. The list callbacks choose a
 * document and its dates, setCurrent passes it to the pages, and showOnly switches between them.
 * The current record number and the two dates are shared by all pages, and most actions stop early
 * when no document is current. Activating the header refills the sections from the VAT registers,
 * while printing, the workbook and the XML export read the section rows back by the document's
 * key. The set ends when its list window is destroyed.
 */
#include "reports/tax/ui/annex5_windows.h"

#include <QFile>
#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/tax_xml/declaration_file.h"
#include "framework/tax_xml/ui/declaration_export.h"
#include "platform/db/db_error.h"
#include "platform/office/default_program.h"
#include "platform/office/office_error.h"
#include "platform/text/ini_file.h"
#include "reports/tax/annex5_print.h"
#include "reports/tax/annex5_workbook.h"
#include "reports/tax/nds_org.h"
#include "shell/core/local_time.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::utf8;
using framework::record_set::written;

// A QPointer turns null by itself when the object it watches is destroyed, so a set that has gone
// is never handed out. The function-local static is created on first use.
QPointer<Annex5Windows>& lastOpen() {
    static QPointer<Annex5Windows> set;
    return set;
}

const char* const kTitle =
    "Розшифровки податкових зобов'язань та податкового кредиту в розрізі котрагентів  (Д5)";
const char* const kCodeCaption =
    "Ідентифікаційний код платника згідно з ЄДРПОУ або реєстраційний (обліковий) номер платника";

std::vector<HeadLine> payerLines() {
    return {
        {"04", "Платник", {{"h10"}}},
        {"041", "- юридична особа; Ідентифікаційний код платника згідно з ЄДРПОУ", {{"h11"}}},
        {"042",
         "- фізична особа; Ідентифікаційний код платника згідно з ДРФО; Реєстраційний (обликовий) номер "
         "платника",
         {{"h12"}, {"h13"}}},
        {"043",
         "- спільна  діяльність; Договір про спільну (сумісну)  діяльність від",
         {{"h14"}, {"h15", "№"}}},
        {"044", "- управління майном; Договір про управління майном від", {{"h19"}, {"h20", "№"}}},
        {"045", "-  представництво нерезидента, що не має статусу юридичної особи", {}},
        {"046", "Угода про розподіл продукції від", {{"h23"}, {"h24", "№"}}},
        {"043-045", kCodeCaption, {{"h16"}, {"h21"}, {"h22"}}},
        {"05",
         "Індивідуальний податковий номер платника податку на додану вартість; (номер свідоцтва про "
         "реєстрацію "
         "платника на додану вартість)",
         {{"h17"}, {"h18"}}},
    };
}

std::vector<HeadLine> headerLines() {
    std::vector<HeadLine> lines = {
        {"01",
         "",
         {{"h1", "011 Звітний", BoxKind::Check},
          {"h2", "012 Звітний новий", BoxKind::Check},
          {"h3", "013 Уточнюючий", BoxKind::Check}}},
        {"02", "Звітний (податковий) період", {{"h4", "(рік)"}, {"h5", "(квартал)"}, {"h6", "(місяць)"}}},
        {"03",
         "Звітний (податковий) період, за який виправляються помилки",
         {{"h7", "(рік)"}, {"h8", "(квартал)"}, {"h9", "(місяць)"}}},
    };
    // The range-for keeps the returned temporary vector alive for the whole loop, so its lines can
    // be moved out instead of copied.
    for (HeadLine& line : payerLines()) lines.push_back(std::move(line));
    lines.push_back({"", "Дата подання ", {{"datap", "", BoxKind::Date}}});
    return lines;
}

// The two sections differ in more than captions: only the second has a period column, and the flag
// columns are lInshi and lOsn in the first but lOsn and lnet in the second.
std::vector<framework::GridColumnDecl> sectionColumns(int section) {
    std::vector<framework::GridColumnDecl> c = {{"cname1", QStringLiteral("Назва"), 250}};
    if (section == 1) {
        c.push_back(
            {"cname", QStringLiteral("Платник податку - покупець (індивідуальний податковий номер)"), 140});
    } else {
        c.push_back({"cname", QStringLiteral("Постачальник (іднивідуальний податковий номер)"), 140});
        c.push_back(
            {"period",
             QStringLiteral("Період виписки податкових накладних, інших документів, що дають право на "
                            "податковий кредит"),
             100});
    }
    c.push_back({"col1", QStringLiteral("Обсяг поставки (без ПДВ)"), 110});
    c.push_back({"col2", QStringLiteral("Сума ПДВ"), 110});
    if (section == 1) {
        c.push_back({"lInshi", QStringLiteral("Інші"), 50});
        c.push_back({"lOsn", QStringLiteral("Основні"), 60});
    } else {
        c.push_back({"lOsn", QStringLiteral("Основні"), 60});
        c.push_back({"lnet", QStringLiteral("Не надають право форм."), 80});
    }
    return c;
}

void say(const std::string& text, shell::MessageIcon icon = shell::MessageIcon::Information,
         const char* title = "Сообщение") {
    shell::messages().show(icon, title, text);
}

// A register that cannot be opened is not an error here: the annex still works, and fill passes a
// null pointer in its place. Only DbError is caught; any other exception goes on to the caller.
std::optional<db::Table> registerTable(db::Container& reports, const char* name) {
    try {
        return db::Table::stored(reports, name);
    } catch (const db::DbError&) {
        return std::nullopt;
    }
}

// Two boxes of which one is ticked: ticking or clearing one sets the other to the opposite.
void exclusive(vqcheckbox* a, vqcheckbox* b) {
    // Listens to clicked rather than toggled because setChecked does not emit clicked, so the two
    // connections cannot set each other off in a loop. setChecked does emit toggled when the state
    // changes, and the period boxes depend on that.
    QObject::connect(a, &QCheckBox::clicked, b, [b](bool on) { b->setChecked(!on); });
    QObject::connect(b, &QCheckBox::clicked, a, [a](bool on) { a->setChecked(!on); });
}

}  // namespace

Annex5Windows* Annex5Windows::open() { return lastOpen(); }

// The head table and the two section tables are required, so a failure to open one leaves the
// constructor as an exception; the two registers are optional. The pages are built here once and
// then only shown or hidden.
Annex5Windows::Annex5Windows(std::shared_ptr<db::Container> reports, TaxHooks hooks)
    : reports_(std::move(reports)),
      hooks_(std::move(hooks)),
      heads_(db::Table::stored(*reports_, "nal5_main")),
      buyers_t_(db::Table::stored(*reports_, "nal5_1")),
      suppliers_t_(db::Table::stored(*reports_, "nal5_2")),
      issued_(registerTable(*reports_, "nal2_1")),
      received_(registerTable(*reports_, "nal1_1")),
      documents_(heads_),
      pages_(hooks_.place) {
    Vqform12()->hide();
    list_ = new framework::record_set::DatedListWindow(
        {.caption = "Отчеты по НДС",
         .twoDates = true,
         .noDeleteChoice = "Выберите пожалуйста, на какую дату отчет вы хотите удалить!",
         .deleteQuestion = "Вы действительно хотите удалить Додаток 5 за ",
         .deletedMessage = "Запись удалена!"},
        documents_,
        {.create =
             [this](const text::Date& from, const text::Date& to) {
                 std::optional<std::int64_t> recno;
                 // The dates and the current document change only after the row has been created,
                 // so a failed write leaves the previous document in place and tells the list that
                 // nothing was made.
                 if (!written([&] { recno = documents_.createOn(from); })) return false;
                 date1_ = from;
                 date2_ = to;
                 setCurrent(recno);
                 showOnly(header_);
                 return true;
             },
         .edit =
             [this](const std::string& key) {
                 const auto recno = documents_.find(key);
                 if (!recno) return;
                 // The two dates are worked out again from the date of the stored record, because
                 // fill needs both when the header page is activated.
                 std::tie(date1_, date2_) =
                     editPeriod(framework::record_set::recordDate(*heads_.get(*recno)));
                 setCurrent(recno);
                 showOnly(header_);
             },
         .remove =
             [this](const std::string& key) {
                 if (!written([&] { deleteAnnex(tables(), key); })) return false;
                 // Deleting the document that is open must also empty the pages. A deleted row can
                 // still be fetched by its number, so the mark is tested rather than the row's
                 // absence; deleting another document leaves the open one alone.
                 if (current_ && heads_.get(*current_)->deleted()) setCurrent(std::nullopt);
                 return true;
             }});
    list_->setObjectName(QStringLiteral("nal5"));
    addForm(list_);
    buildHeader();
    buyers_ = buildSection(1);
    suppliers_ = buildSection(2);
    buildFilling();
    // Registered only after every page exists, so open() cannot return a half-built set.
    lastOpen() = this;
    // The list window's life decides that of the set. list_ is cleared first because the window is
    // already going, and lastOpen() is cleared only if it still points here, since a newer set may
    // have taken its place.
    connect(list_, &QObject::destroyed, this, [this] {
        list_ = nullptr;
        if (lastOpen() == this) lastOpen() = nullptr;
        endSet(*this);
    });
}

Annex5Windows::~Annex5Windows() = default;

// Gives an empty key when no document is chosen, its row is missing or the row is marked deleted.
// Callers take the empty key as a sign to do nothing.
std::string Annex5Windows::currentKey() const {
    if (!current_) return {};
    const auto head = heads_.get(*current_);
    return head && !head->deleted() ? std::string((*head)["pkey"].text()) : std::string();
}

// Also called with the unchanged number after a write, to make the pages read the tables again.
// current_ has to be set first because currentKey() reads it, and the null tests allow for pages
// that do not exist.
void Annex5Windows::setCurrent(std::optional<std::int64_t> recno) {
    current_ = recno;
    if (header_) header_->showHead(recno);
    for (SectionPage* s : {buyers_.data(), suppliers_.data()})
        if (s) s->showDocument(currentKey());
}

// The list window is not among the pages named here, so switching pages does not ask for it to be
// hidden.
void Annex5Windows::showOnly(QWidget* page) {
    pages_.showOnly({header_, buyers_, suppliers_, filling_}, page);
}

// Uses the dates kept from the list callbacks, not ones typed on a page. The pages are refreshed
// whether or not the write succeeded, so they show what the tables hold.
void Annex5Windows::fill() {
    const std::string key = currentKey();
    if (key.empty()) return;
    written([&] {
        fillSections(tables(), issued_ ? &*issued_ : nullptr, received_ ? &*received_ : nullptr, key, date1_,
                     date2_);
    });
    setCurrent(current_);
}

void Annex5Windows::buildHeader() {
    header_ = new HeadPage("Отчет по  НДС (шапка)", kTitle, heads_, headerLines());
    header_->setObjectName(QStringLiteral("Form1"));
    // Ticking one report kind can change the others, so the rule returns all three flags. The
    // state before the click comes from the stored row, and the last index stands for h3, the only
    // other check box in headerLines().
    header_->checkRule = [this](const std::string& field, bool checked) {
        const auto head = heads_.get(*header_->head());
        const std::array<bool, 3> before = {(*head)["h1"].logical(), (*head)["h2"].logical(),
                                            (*head)["h3"].logical()};
        const auto after = reportKindsAfter(before, field == "h1" ? 0 : field == "h2" ? 1 : 2, checked);
        return std::map<std::string, bool>{{"h1", after[0]}, {"h2", after[1]}, {"h3", after[2]}};
    };
    auto* kinds = new QWidget(header_);
    auto* row = new QHBoxLayout(kinds);
    headMonthly = new vqcheckbox(kinds);
    headMonthly->setText(QStringLiteral("Місячна"));
    headMonthly->setChecked(true);
    headQuarterly = new vqcheckbox(kinds);
    headQuarterly->setText(QStringLiteral("квартальна"));
    row->addWidget(headMonthly);
    row->addWidget(headQuarterly);
    header_->addAbove(kinds);
    exclusive(headMonthly, headQuarterly);
    // Tied to toggled so that it also runs when the quarterly box is clicked, which changes this
    // one through exclusive(). With monthly ticked the month h6 is open and the quarter h5 closed,
    // and the other way round.
    connect(headMonthly, &QCheckBox::toggled, header_, [this](bool monthly) {
        header_->box("h6")->setEnabled(monthly);
        header_->box("h5")->setEnabled(!monthly);
    });
    header_->addButton("Звіт", [this] { print(); });
    header_->addButton("XML", [this] { exportXml(Annex5Variant::Annex, header_); });
    header_->addButton("Звіт XLS", [this] { workbook(); });
    // The filling and section pages are built after the header. These callbacks read the members
    // when clicked, not now, so the order of building does no harm.
    header_->addButton("Шапка отчета", [this] { showOnly(filling_); });
    header_->addButton("Далее >>", [this] { showOnly(buyers_); });
    header_->addButton("Закрыть", [this] { hidePage(*header_); });
    // The sections are filled again on each activation of the header, including a return from
    // another page.
    header_->onActivated = [this] { fill(); };
    addForm(header_);
}

SectionPage* Annex5Windows::buildSection(int section) {
    // A reference to a member table, and the button below captures it as such: it works on the
    // set's own table, not on a copy.
    db::Table& rows = section == 1 ? buyers_t_ : suppliers_t_;
    auto* page = new SectionPage(
        section == 1 ? "Отчет по НДС ( I. ПОДАТКОВІ ЗОБОВ'ЯЗАННЯ)" : "Отчет по НДС ( II. ПОДАТКОВИЙ КРЕДИТ)",
        rows, "main", sectionColumns(section));
    // Section 1 becomes Form2 and section 2 Form3, between the header's Form1 and the filling
    // page's Form4.
    page->setObjectName(QStringLiteral("Form%1").arg(section + 1));
    page->addButton("+",
                    [this, page, &rows] {
                        // A new row needs the key of its document, so nothing is added while none
                        // is current. The model is reloaded afterwards because the row was written
                        // to the table behind its back.
                        if (currentKey().empty()) return;
                        written([&] { addSectionRow(rows, currentKey()); });
                        page->model().reload();
                    })
        ->setToolTip(QStringLiteral("Додати рядок"));
    page->addButton("Удалить", [this, page] { deleteRow(*page); })
        ->setToolTip(QStringLiteral("Видалити рядок"));
    page->addButton("Удалить ВСЕ", [this, page] { deleteAll(*page); });
    page->addButton("Звіт", [this] { print(); });
    page->addButton("<< Назад", [this, section] {
        // The casts give both branches one type, which the conditional operator needs. Section 1
        // goes back to the header and section 2 to section 1.
        showOnly(section == 1 ? static_cast<QWidget*>(header_) : static_cast<QWidget*>(buyers_));
    });
    if (section == 1) page->addButton("Далее >>", [this] { showOnly(suppliers_); });
    page->addButton("Закрыть", [page] { hidePage(*page); });
    addForm(page);
    return page;
}

void Annex5Windows::deleteRow(SectionPage& page) {
    const auto recno = page.currentRow();
    if (!recno) return;
    if (!shell::messages().ask("Внимание", "Удалить строку ?")) return;
    // The page decides the table: anything other than the buyers page is taken as suppliers, so a
    // third section would need its own case here and in deleteAll.
    db::Table& rows = &page == buyers_ ? buyers_t_ : suppliers_t_;
    written([&] { rows.markDeleted(*recno); });
    page.model().reload();
}

void Annex5Windows::deleteAll(SectionPage& page) {
    // The key is tested before the question, so the user is not asked to confirm a deletion that
    // has no document to act on.
    if (currentKey().empty() || !shell::messages().ask("Внимание", "Удалить ВСЕ?")) return;
    db::Table& rows = &page == buyers_ ? buyers_t_ : suppliers_t_;
    written([&] { deleteSectionRows(rows, currentKey()); });
    page.model().reload();
}

void Annex5Windows::buildFilling() {
    filling_ = new TaxPage("Формування");
    filling_->setObjectName(QStringLiteral("Form4"));
    auto* form = new QWidget(filling_);
    auto* grid = new QGridLayout(form);
    int row = 0;
    grid->addWidget(framework::record_set::labelOf<framework::vqlabeltitle>(
                        QStringLiteral("Розшифровки податкових зобов'язань та податкового кредиту в розрізі "
                                       "котрагентів (Д5)"),
                        form),
                    row++, 0, 1, 4);
    const char* const kKinds[] = {"Звітний", "Звітний новий", "Уточнюючий"};
    for (int k = 0; k < 3; ++k) {
        fillKinds[std::size_t(k)] = new vqcheckbox(form);
        fillKinds[std::size_t(k)]->setText(qText(kKinds[k]));
        fillKinds[std::size_t(k)]->setChecked(k == 0);
        grid->addWidget(fillKinds[std::size_t(k)], row, k);
        // When clicked arrives the box has already changed, so its earlier state is put back
        // before the rule is applied. With the first kind ticked and the third clicked, the boxes
        // read 1, 0, 1 and before becomes 1, 0, 0. Setting the boxes afterwards does not emit
        // clicked, so the handler is not entered again.
        connect(fillKinds[std::size_t(k)], &QCheckBox::clicked, filling_, [this, k](bool on) {
            std::array<bool, 3> before{};
            for (std::size_t i = 0; i < 3; ++i) before[i] = fillKinds[i]->isChecked();
            before[std::size_t(k)] = !on;
            const auto after = reportKindsAfter(before, k, on);
            for (std::size_t i = 0; i < 3; ++i) fillKinds[i]->setChecked(after[i]);
        });
    }
    // The three kinds share one grid row, so the counter moves on once after the loop.
    ++row;
    fillMonthly = new vqcheckbox(form);
    fillMonthly->setText(QStringLiteral("Місячна"));
    fillMonthly->setChecked(true);
    fillQuarterly = new vqcheckbox(form);
    fillQuarterly->setText(QStringLiteral("квартальна"));
    grid->addWidget(fillMonthly, row, 0);
    grid->addWidget(fillQuarterly, row++, 1);
    exclusive(fillMonthly, fillQuarterly);
    const auto periodLine = [&](const char* code, const char* caption, const std::string& prefix) {
        grid->addWidget(framework::record_set::labelOf<framework::vqlabel>(qText(code), form), row, 0);
        grid->addWidget(framework::record_set::labelOf<framework::vqlabel>(qText(caption), form), row, 1);
        auto* boxes = new QHBoxLayout;
        for (auto [name, label, width] :
             {std::tuple{"year", "(рік)", 4}, {"quarter", "(квартал)", 1}, {"month", "(місяць)", 2}}) {
            boxes->addWidget(framework::record_set::labelOf<framework::vqlabel>(qText(label), form));
            auto* edit = new vqtextbox(form);
            edit->setMaxLength(width);
            fillBoxes[prefix + name] = edit;
            boxes->addWidget(edit);
        }
        grid->addLayout(boxes, row++, 2);
    };
    periodLine("02", "Звітний (податковий) період", "");
    periodLine("03", "Звітний (податковий) період, за який виправляються помилки", "03");
    // Set by hand because the monthly box was ticked before the toggled handler below was
    // connected, so no signal brings the boxes into their first state.
    fillBoxes["quarter"]->setEnabled(false);
    fillBoxes["03quarter"]->setEnabled(false);
    connect(fillMonthly, &QCheckBox::toggled, filling_, [this](bool monthly) {
        fillBoxes["month"]->setEnabled(monthly);
        fillBoxes["quarter"]->setEnabled(!monthly);
    });
    for (HeadLine& line : payerLines()) {
        if (line.code == "05")
            line.caption =
                "Індивідуальний податковий номер платника податку на додану вартість; (номер свідоцтва про "
                "реєстрацію платника ПДВ)";
        // The field name serves both as the object name and as the key in fillBoxes. The length
        // limit comes from the table declaration, so a wider column widens the box without a
        // change here.
        addLine(*grid, row++, form, line, [&](const HeadBox& b) -> QWidget* {
            auto* edit = new vqtextbox(form);
            edit->setObjectName(qText(b.field));
            edit->setMaxLength(heads_.decl().field(b.field).width);
            fillBoxes[b.field] = edit;
            return edit;
        });
    }
    filling_->addButton("Взять из Настройки", [this] { take(); });
    filling_->addButton("Отмена", [this] { showOnly(header_); });
    filling_->onEscape = [this] { showOnly(header_); };
    // The layout is looked up among the page's children, so this relies on TaxPage having a
    // vertical layout of its own.
    filling_->findChild<QVBoxLayout*>()->addWidget(form);
    filling_->onActivated = [this] {
        if (!current_) return;
        Annex5FillingPage page;
        proposeAnnex5Period(page, framework::record_set::recordDate(*heads_.get(*current_)));
        fillBoxes["year"]->setText(qText(page.year));
        fillBoxes["quarter"]->setText(qText(page.quarter));
        fillBoxes["month"]->setText(qText(page.month));
    };
    addForm(filling_);
}

// Gathers the page into a plain structure, lets takeAnnex5Filling work on the head row, and
// returns to the header only on success. A failed write and a refusal both leave the filling page
// open with its entries.
void Annex5Windows::take() {
    if (!current_) return;
    Annex5FillingPage page;
    for (std::size_t i = 0; i < 3; ++i) page.kinds[i] = fillKinds[i]->isChecked();
    page.monthly = fillMonthly->isChecked();
    page.year = utf8(fillBoxes["year"]->text());
    page.quarter = utf8(fillBoxes["quarter"]->text());
    page.month = utf8(fillBoxes["month"]->text());
    // Only these five payer fields pass through here, and the same list is used below to show them
    // again; the two lists must stay equal.
    for (const char* f : {"h10", "h11", "h12", "h17", "h18"}) page.payer[f] = utf8(fillBoxes[f]->text());
    std::optional<std::string> refusal;
    const auto card = orgCardIn(hooks_.systemDatabase, hooks_.org);
    // There are two ways to fail: written() gives false when the write did not go through, while a
    // refusal comes back as text from a call that ran normally and is shown to the user here.
    if (!written([&] { refusal = takeAnnex5Filling(page, heads_, *current_, card, hooks_.currentYear); }))
        return;
    if (refusal) {
        say(*refusal, shell::MessageIcon::Exclamation, "");
        return;
    }
    // The boxes are set from the structure after the call, then setCurrent makes the header page
    // read the changed row before it is shown.
    for (const char* f : {"h10", "h11", "h12", "h17", "h18"}) fillBoxes[f]->setText(qText(page.payer[f]));
    setCurrent(current_);
    showOnly(header_);
}

void Annex5Windows::print() {
    if (!current_) return;
    const db::Record head = *heads_.get(*current_);
    const std::string key = currentKey();
    // Both sections' data are gathered before the first is rendered. They are then handled in
    // order, so an error in the second comes after the first has been previewed, and an error in
    // the first stops both.
    for (const auto& [layout, data] :
         {std::pair{"nal5_1", sectionOnePrint(head, annexRows(buyers_t_, key))},
          std::pair{"nal5_2", sectionTwoPrint(head, annexRows(suppliers_t_, key))}}) {
        const auto page = print::renderPrint(
            {.layout = layout, .tables = data, .bands = {}, .requisites = {}}, hooks_.repFolder);
        if (!page.ok) {
            say(page.error, shell::MessageIcon::Stop);
            return;
        }
        // The preview is an optional hook; without it the page is rendered and checked for errors
        // but not shown.
        if (hooks_.preview) hooks_.preview(page.html);
    }
}

void Annex5Windows::workbook() {
    if (!current_) return;
    const std::string key = currentKey();
    const Annex5Sheet sheet{
        .annexDate = framework::record_set::recordDate(*heads_.get(*current_)),
        .title = text::ReadFileIni(hooks_.vuzIni, "NDS_REPORT", "D5_TITLE").value_or(hooks_.rName),
        .buhName = hooks_.buhName,
        .buh = hooks_.buh,
        .buyers = annexRows(buyers_t_, key),
        .suppliers = annexRows(suppliers_t_, key)};
    // The name is fixed, so each new workbook takes the place of the one before it in the work
    // folder.
    const std::filesystem::path file = hooks_.workFolder / "dodatok5.xlsx";
    try {
        // The workbook is built before the old file is touched, so a failure while building leaves
        // the earlier one in place.
        office::Workbook book = annex5Workbook(file, sheet);
        std::error_code ec;
        // The old file goes to the trash and is removed for good only if that fails. The
        // error_code forms do not throw on file-system errors, so a file that cannot be checked or
        // removed does not end the work before save() is tried.
        if (std::filesystem::exists(file, ec) && !QFile::moveToTrash(qText(file.string())))
            std::filesystem::remove(file, ec);
        book.save();
    } catch (const std::exception& e) {
        say(e.what(), shell::MessageIcon::Stop);
        return;
    }
    // When the hook is set it takes over the finished file, and the default program is not
    // started.
    if (hooks_.keepDocument) {
        hooks_.keepDocument(file, sheet.annexDate);
        return;
    }
    std::string error;
    if (!office::openWithDefaultProgram(file, error)) say(error, shell::MessageIcon::Stop);
}

void Annex5Windows::exportXml(Annex5Variant variant, QWidget* parent) {
    const std::string key = currentKey();
    // A key that is not empty also proves that current_ is set and its row exists, which makes the
    // dereference below valid.
    if (key.empty()) return;
    const Annex5Xml annex{.head = *heads_.get(*current_),
                          .buyers = annexRows(buyers_t_, key, Names::Skipped),
                          .suppliers = annexRows(suppliers_t_, key, Names::Skipped),
                          .kodDpi = orgSettingIn(hooks_.systemDatabase, hooks_.org, "KOD_DPI"),
                          .edrpou = hooks_.edrpou,
                          .rName = hooks_.rName,
                          .boss = hooks_.boss,
                          .buh = hooks_.buh,
                          .filled = shell::today(),
                          .software = framework::tax_xml::softwareName(hooks_.vuzIni)};
    // The annex is put together first because the proposed file name is derived from it.
    // Cancelling the dialog ends here, before any declaration is made or written.
    const auto path = framework::tax_xml::askDeclarationPath(
        parent, framework::tax_xml::proposedPath(annex5FileName(annex)));
    if (!path) return;
    framework::tax_xml::writeAndReport(parent, *path, [&] { return annex5Declaration(annex, variant); });
}

}  // namespace pelt::reports::tax::ui
