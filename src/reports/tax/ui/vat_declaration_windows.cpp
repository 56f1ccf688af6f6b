/*
 * Runs the VAT declaration's windows: a list, a header page, three section pages and a filling
 * page, all over the same three tables. Creating or opening a declaration in the list passes its
 * record number to setCurrent(), which hands it to the header and its key to the sections;
 * showOnly() then brings up one page. Filling and totalling write to the tables first and call
 * setCurrent() again to show the result. Printing reads the stored records, and the XML export is
 * handed to the annex 5 windows. When the list window is destroyed, the whole set ends.
 */
#include "reports/tax/ui/vat_declaration_windows.h"

#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/imports/import_end.h"
#include "framework/print/print_service.h"
#include "framework/record_set/ui/part_window.h"
#include "reports/tax/nds_org.h"
#include "reports/tax/ui/annex5_windows.h"
#include "shell/core/messages.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::utf8;
using framework::record_set::written;

// Both the header page and the filling page are built from these lines, so a change here shows in
// both. The field names are those of the head table and also the keys by which the boxes are
// found.
const std::vector<HeadLine>& headerLines() {
    static const std::vector<HeadLine> kLines = {
        {"01", "", {{"h1", "Звітна", BoxKind::Check}}},
        {"011", "", {{"h2", "Звітна нова", BoxKind::Check}}},
        {"012", "", {}},
        {"02", "Звітний (податковий) період", {{"h3", "(рік)"}, {"h4", "(квартал)"}, {"h5", "(місяць)"}}},
        {"03",
         "Звітний (податковий) період, за який виправляються помилки",
         {{"h6", "(рік)"}, {"h7", "(квартал)"}, {"h8", "(місяць)"}}},
        {"04", "Платник", {{"h9"}}},
        {"041", "- юридична особа. Ідентифікаційний код платника згідно з ЄДРПОУ", {{"h10"}}},
        {"042", "- фізична особа. Ідентифікаційний код платника згідно з ДРФО", {{"h11"}}},
        {"043",
         "- спільна (сумісна) діяльність. Реєстраційний (обликовий) номер платника",
         {{"h12"}, {"h13", "Договір про спільну діяльність від"}, {"h14", "№"}}},
        {"044",
         "— представництво нерезидента, що не має статусу юридичної особи. Ідентифікаційний код платника "
         "згідно з ЄДРПОУ або реєстраційний (обліковий) номер платника",
         {{"h15"}}},
        {"05",
         "Індивідуальний податковий номер платника ПДВ (номер свідоцтва про реєстрацію платника ПДВ)",
         {{"h16"}, {"h17"}}},
        {"06",
         "Місце знаходження платника податку:",
         {{"h18", "", BoxKind::Text, 0, true},
          {"h19", "Поштовий індекс", BoxKind::Text, 5},
          {"h20", "Телефон"},
          {"h21", "Факс"},
          {"h22", "E-mail"}}},
        {"", "Декларація подається до державної податкової інспекції (адміністрації) в", {{"h23"}}},
    };
    return kLines;
}

const char* const kSectionCaptions[] = {"Отчет по НДС ( I. ПОДАТКОВІ ЗОБОВ'ЯЗАННЯ)",
                                        "Отчет по НДС ( II. ПОДАТКОВИЙ КРЕДИТ)",
                                        "Отчет по НДС ( III. РОЗРАХУНКИ З БЮДЖЕТОМ ЗА ЗВІТНИЙ ПЕРІОД)"};
const char* const kSectionHeads[] = {"І. ПОДАТКОВІ ЗОБОВ'ЯЗАННЯ", "ІІ. ПОДАТКОВИЙ КРЕДИТ",
                                     "ІІІ. РОЗРАХУНКИ З БЮДЖЕТОМ ЗА ЗВІТНИЙ ПЕРІОД"};
const char* const kTitle = "ПОДАТКОВА ДЕКЛАРАЦІЯ З ПОДАТКУ НА ДОДАНУ ВАРТІСТЬ";

// Takes sections 1 to 3, as the number less one indexes kSectionHeads. Section 3 has a single
// figure column, col1, where the other two have col1 and col2.
std::vector<framework::GridColumnDecl> sectionColumns(int section) {
    std::vector<framework::GridColumnDecl> c = {{"cname", qText(kSectionHeads[section - 1]), 400, false}};
    if (section == 1) {
        c.push_back({"col1", QStringLiteral("обсяги продажу без урахув. ПДВ"), 120});
        c.push_back({"col2", QStringLiteral("Сумма ПДВ"), 120});
    } else if (section == 2) {
        c.push_back({"col1", QStringLiteral("обсяги придбання без урахув. ПДВ"), 120});
        c.push_back({"col2", QStringLiteral("дозволений податковий кредит"), 120});
    } else {
        c.push_back({"col1", QStringLiteral("Сума ПДВ"), 120});
    }
    return c;
}

void say(const std::string& text, shell::MessageIcon icon = shell::MessageIcon::Information,
         const char* title = "Сообщение") {
    shell::messages().show(icon, title, text);
}

}  // namespace

// The tables are opened through the member reports_, since the parameter has been moved from by
// then; reports_ must therefore be declared ahead of them, and hooks_ ahead of pages_.
VatDeclarationWindows::VatDeclarationWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks)
    : reports_(std::move(reports)),
      hooks_(std::move(hooks)),
      heads_(db::Table::stored(*reports_, "nds_main")),
      lines_(db::Table::stored(*reports_, "nds_add")),
      book_(db::Table::stored(*reports_, "nds_spr")),
      documents_(heads_),
      pages_(hooks_.place) {
    Vqform12()->hide();
    list_ = new framework::record_set::DatedListWindow(
        {.caption = "Отчеты по НДС",
         .noDeleteChoice = "Выберете пожалуйста на какую дату отчет вы хотите удалить!",
         .deleteQuestion = "Уверены ли вы в том, что хотите удалить отчет по НДС за ",
         .deletedMessage = "Запись удалена"},
        documents_,
        {.create =
             [this](const text::Date& from, const text::Date&) {
                 // The number is set inside the guarded write; when that fails, the function
                 // returns before the current declaration or the visible page has changed.
                 std::optional<std::int64_t> recno;
                 if (!written([&] { recno = createDeclaration({heads_, lines_, book_}, from); }))
                     return false;
                 setCurrent(recno);
                 showOnly(header_);
                 return true;
             },
         .edit =
             [this](const std::string& key) {
                 if (const auto recno = documents_.find(key)) {
                     setCurrent(recno);
                     showOnly(header_);
                 }
             },
         .remove =
             [this](const std::string& key) {
                 if (!written([&] { deleteDeclaration({heads_, lines_, book_}, key); })) return false;
                 // Looks at the deletion mark of the current head instead of comparing keys, so
                 // deleting some other declaration leaves the open pages as they are.
                 if (current_ && heads_.get(*current_)->deleted()) setCurrent(std::nullopt);
                 return true;
             }});
    list_->setObjectName(QStringLiteral("nds"));
    addForm(list_);
    buildHeader();
    buildSections();
    buildFilling();
    connect(list_, &QObject::destroyed, this, [this] { end(); });
}

VatDeclarationWindows::~VatDeclarationWindows() = default;

std::string VatDeclarationWindows::currentKey() const {
    if (!current_) return {};
    const auto head = heads_.get(*current_);
    return head ? std::string((*head)["pkey"].text()) : std::string();
}

// The one place where the current declaration changes, which keeps the header and the sections on
// the same document. Calling it with the number already current is how take() and total() refresh
// the pages after a write. The null checks let it run before the pages are built.
void VatDeclarationWindows::setCurrent(std::optional<std::int64_t> recno) {
    current_ = recno;
    if (header_) header_->showHead(recno);
    for (SectionPage* s : sections_)
        if (s) s->showDocument(currentKey());
}

// The list window is not among these pages, so switching between them neither hides nor raises it.
void VatDeclarationWindows::showOnly(QWidget* page) {
    std::vector<QWidget*> pages = {header_, filling_};
    for (SectionPage* section : sections_) pages.push_back(section);
    pages_.showOnly(pages, page);
}

void VatDeclarationWindows::buildHeader() {
    header_ = new HeadPage("Отчет по  НДС (шапка)", kTitle, heads_, headerLines());
    header_->setObjectName(QStringLiteral("Form1"));
    // Keeps one of h1 and h2 set after a click: ticking h2 gives h2 true and h1 false, and
    // clearing h2 gives h2 false and h1 true.
    header_->checkRule = [](const std::string& field, bool checked) {
        return std::map<std::string, bool>{{field, checked}, {field == "h1" ? "h2" : "h1", !checked}};
    };
    header_->addButton("Звіт", [this] { print(); });
    header_->addButton("Закрыть", [this] { hidePage(*header_); });
    header_->addButton("Далее >>", [this] { showOnly(sectionPage(1)); });
    header_->addButton("Шапка отчета", [this] { showOnly(filling_); });
    header_->addButton("+", [this] { total(); })->setToolTip(QStringLiteral("Підсумувати"));
    header_->addButton("XML", [this] { xml(); });
    addForm(header_);
}

void VatDeclarationWindows::buildSections() {
    for (int s = 1; s <= 3; ++s) {
        // The three pages share one table; "rozdil = 2", for instance, limits the second page to
        // its own section of the current declaration.
        auto* page = new SectionPage(kSectionCaptions[s - 1], lines_, "pkey", sectionColumns(s),
                                     "rozdil = " + std::to_string(s));
        page->setObjectName(QStringLiteral("Form%1").arg(s + 1));
        page->addButton("Звіт", [this] { print(); });
        page->addButton("Закрыть", [page] { hidePage(*page); });
        page->addButton("<< Назад", [this, s] {
            showOnly(s == 1 ? static_cast<QWidget*>(header_) : sectionPage(s - 1));
        });
        if (s < 3) page->addButton("Далее >>", [this, s] { showOnly(sectionPage(s + 1)); });
        // Rows may have been written while another page was in front, so they are fetched again
        // whenever this one is shown or activated.
        page->onActivated = [page] { page->model().reload(); };
        addForm(page);
        sections_.push_back(page);
    }
}

void VatDeclarationWindows::buildFilling() {
    filling_ = new TaxPage("Формування");
    filling_->setObjectName(QStringLiteral("Form5"));
    auto* form = new QWidget(filling_);
    auto* grid = new QGridLayout(form);
    int row = 0;
    grid->addWidget(framework::record_set::labelOf<framework::vqlabeltitle>(qText(kTitle), form), row++, 0, 1,
                    3);
    // Captures row by reference, so each box lands in the row reached when check is called; the
    // increments between the pairs below matter.
    const auto check = [&](vqcheckbox*& box, const char* caption, int column) {
        box = new vqcheckbox(form);
        box->setText(qText(caption));
        grid->addWidget(box, row, column);
    };
    check(fillReporting, "Звітна", 0);
    check(fillNew, "Звітна нова", 1);
    ++row;
    check(fillMonthly, "Місячна", 0);
    check(fillQuarterly, "квартальна", 1);
    ++row;
    fillReporting->setChecked(true);
    fillMonthly->setChecked(true);
    // Joins two boxes so that clicking either sets the other to the opposite. As clicked is not
    // emitted by setChecked(), the two handlers do not set each other off, but code that changes
    // one box must set its partner too, as propose() does.
    const auto exclusive = [](vqcheckbox* a, vqcheckbox* b) {
        connect(a, &QCheckBox::clicked, b, [b](bool on) { b->setChecked(!on); });
        connect(b, &QCheckBox::clicked, a, [a](bool on) { a->setChecked(!on); });
    };
    exclusive(fillReporting, fillNew);
    exclusive(fillMonthly, fillQuarterly);
    fillQuarter = new QSpinBox(form);
    fillQuarter->setRange(1, 4);
    const auto periodKind = [this] {
        fillBoxes["h5"]->setEnabled(fillMonthly->isChecked());
        fillQuarter->setEnabled(!fillMonthly->isChecked());
    };
    for (const HeadLine& line : headerLines()) {
        if (line.code == "01" || line.code == "011" || line.code == "03") continue;
        addLine(*grid, row++, form, line, [&](const HeadBox& b) -> QWidget* {
            if (b.field == "h4") return fillQuarter;
            auto* edit = new vqtextbox(form);
            edit->setObjectName(qText(b.field));
            const db::FieldDecl& decl = heads_.decl().field(b.field);
            // The box's own width comes first, then the declared width of a text field, and 5 for
            // other fields. So h19 takes 5 characters whatever its field's width.
            edit->setMaxLength(b.width > 0 ? b.width : decl.isText() ? decl.width : 5);
            // The address the page proposes shows whole.
            if (b.wide) edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 45);
            fillBoxes[b.field] = edit;
            return edit;
        });
    }
    // Uses toggled rather than clicked, so the change propose() makes with setChecked() also
    // switches between the month box and the quarter box.
    connect(fillMonthly, &QCheckBox::toggled, filling_, periodKind);
    // The first call has to come after the loop that makes h5: before it, the lookup in fillBoxes
    // would yield a null pointer.
    periodKind();
    filling_->addButton("Взять из Ворлена", [this] { take(); });
    filling_->addButton("Отмена", [this] { showOnly(header_); });
    // Esc does the same as the cancel button: it goes back to the header instead of leaving no
    // page in view.
    filling_->onEscape = [this] { showOnly(header_); };
    filling_->addButton("Взять из Реестров", [] {})->setEnabled(false);
    // outer_ is protected in TaxPage, so the page's layout is looked up as a child object; the
    // form then stands below the button row.
    filling_->findChild<QVBoxLayout*>()->addWidget(form);
    filling_->onActivated = [this] { propose(); };
    addForm(filling_);
}

// Runs at each activation of the filling page. What the boxes already hold is copied into the page
// first, so proposeFilling() works on the user's present entries, and the result is then copied
// back.
void VatDeclarationWindows::propose() {
    if (!current_) return;
    FillingPage page;
    for (auto& [field, edit] : fillBoxes) page.boxes[field] = utf8(edit->text());
    page.quarter = fillQuarter->value();
    page.monthly = fillMonthly->isChecked();
    const text::Date date = framework::record_set::recordDate(*heads_.get(*current_));
    if (!proposeFilling(page, date, orgCardIn(hooks_.systemDatabase, hooks_.org), hooks_.vuzIni))
        say(kNoVuzIni);
    for (auto& [field, edit] : fillBoxes) edit->setText(qText(page.boxes[field]));
    fillQuarter->setValue(page.quarter);
    fillMonthly->setChecked(page.monthly);
    // Set by hand, because the link between the two boxes answers only to clicks.
    fillQuarterly->setChecked(!page.monthly);
}

void VatDeclarationWindows::take() {
    if (!current_) return;
    FillingPage page;
    for (auto& [field, edit] : fillBoxes) page.boxes[field] = utf8(edit->text());
    page.quarter = fillQuarter->value();
    page.monthly = fillMonthly->isChecked();
    page.reporting = fillReporting->isChecked();
    TakeResult result;
    // Has to be read before the import writes: the end message compares these rows with those
    // found afterwards, and a later reading would show no difference.
    const std::vector<db::Record> before = declarationLines(lines_, currentKey());
    if (!written([&] {
            result = takeFromVorlen(page, heads_, lines_, *current_, hooks_.vuzIni, hooks_.currentYear);
        }))
        return;
    // A refusal is a result and not a failed write, so it is tested separately. The filling page
    // stays open with its entries for another try.
    if (result.refusal) {
        say(*result.refusal);
        return;
    }
    for (const std::string& message : result.messages)
        say(message, shell::MessageIcon::Information, "Информация");
    if (result.imported)
        say(framework::imports::importEndMessage(
                framework::imports::changedCells(before, declarationLines(lines_, currentKey()))),
            shell::MessageIcon::Information, framework::imports::kImportEndTitle.data());
    setCurrent(current_);
    showOnly(header_);
}

void VatDeclarationWindows::total() {
    if (!current_) return;
    std::vector<int> skipped;
    if (!written([&] { skipped = totalDeclaration(lines_, currentKey()); })) return;
    // The pages are refreshed before the message about skipped steps, so the new totals already
    // stand behind it.
    setCurrent(current_);
    if (!skipped.empty()) say(skippedStepsMessage(skipped), shell::MessageIcon::Exclamation);
}

// Prints from the stored tables, not from the boxes on the pages. A rendering error is shown and
// ends the call; without a preview hook the finished page is not displayed.
void VatDeclarationWindows::print() {
    if (!current_) return;
    const auto page =
        print::renderPrint({.layout = "nds",
                            .tables = declarationPrint({heads_, lines_, book_}, *heads_.get(*current_)),
                            .bands = {},
                            .requisites = {}},
                           hooks_.repFolder);
    if (!page.ok) {
        say(page.error, shell::MessageIcon::Stop);
        return;
    }
    if (hooks_.preview) hooks_.preview(page.html);
}

void VatDeclarationWindows::xml() {
    Annex5Windows* annex = Annex5Windows::open();
    // The order of the tests matters, as annex may be null. Beyond being open, the annex windows
    // must have a current document and a head shown on their header page; otherwise the user is
    // told and nothing is exported.
    if (annex == nullptr || !annex->current() || !annex->headerPage()->head()) {
        say(kOpenAnnex5, shell::MessageIcon::Exclamation, "Выгрузка в формате XML");
        return;
    }
    annex->exportXml(Annex5Variant::Declaration, header_);
}

void VatDeclarationWindows::end() {
    // The list window is already being destroyed when this runs, so the pointer is dropped before
    // the other pages are closed.
    list_ = nullptr;
    endSet(*this);
}

}  // namespace pelt::reports::tax::ui
