/*
 * Keeps the communal tax calculations of the prkp table: a dated list to create, pick and delete
 * them, and one card that shows the record in current_. Picking or creating leads to showCard,
 * which sets current_ and fills the card. The card's buttons total, import, print and export that
 * record, and do nothing without one. Whatever changes the record writes to the table first and
 * then has the card read it again. The set ends when its list window is destroyed.
 */
#include "reports/tax/ui/prkp_windows.h"

#include "framework/base/ui/qt_text.h"
#include "framework/imports/import_end.h"
#include "framework/print/print_service.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/tax_xml/ui/declaration_export.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::record_set::written;

// The constructor stores the set's pointer in the list window under this name, and of() looks for
// it there.
constexpr const char* kSetProperty = "prkpSet";
constexpr const char* kTitle = "Податковий розрахунок комунального податку";

// Gives the card's lines from top to bottom: the payer's part first, then the numbered rows of the
// calculation. An entry with an empty box list is text only, such as the unit of measure or the
// column heading.
std::vector<HeadLine> cardLines() {
    std::vector<HeadLine> lines = {
        {"",
         "",
         {{"b1", "Звітний розрахунок", BoxKind::Check},
          {"b2", "Новий звітний розрахунок", BoxKind::Check},
          {"b3", "Уточнюючий розрахунок", BoxKind::Check},
          {"b4", "Юридична особа", BoxKind::Check}}},
        {"", "Базовий податковий (звітний) період за", {{"txt1", "", BoxKind::Text, 7}}},
        {"",
         "року",
         {{"b5", "місяць", BoxKind::Check},
          {"b6", "квартал", BoxKind::Check},
          {"b7", "рік", BoxKind::Check}}},
        {"", "(Тривалість базового податкового (звітного) періоду)", {}},
        {"", "Повна назва платника:", {{"cname"}}},
        {"", "Ідентифікаційний код за ЄДРПОУ", {{"txt2"}}},
        {"", "Код виду єкономічної діяльності (КВЕД)", {{"txt3"}}},
        {"", "Місце знаходження платника:", {{"twn", "город"}, {"addr", "адрес"}, {"email", "E-mail"}}},
        {"",
         "",
         {{"txt4", "Поштовий індекс"}, {"txt5", "Міжміський код"}, {"txt6", "Телефон"}, {"txt7", "Факс"}}},
        {"", "До державної податкової інспекції (адміністрації) в:", {{"nname"}}},
        {"",
         "Код органу місцевого самоврядування за місцезнаходженням об'єкта оподаткування за КОАТУУ",
         {{"txt8"}}},
        {"", "Одиниця виміру - грн.коп.", {}},
        {"Код ряд.", "Показники                                                  Усього", {}},
    };
    const char* const rows[][2] = {
        {"01", "Кількісний склад працівників* за базовий податковий (звітний) період"},
        {"02", "Неоподатковуванний мінімум доходів громадян**"},
        {"03", "Річний фонд оплати праці (р.01 х р.02)"},
        {"04", "Ставка комунального податку***,%"},
        {"05", "Нараховано податку за базовий податковий (звітний) період (р.03 х р.04)"},
        {"06",
         "Нараховано податку за даними раніше поданого розрахунку, що уточнюється, усього (р.05 розрахунку, "
         "що "
         "уточнюється)****"},
        {"07",
         "Сумма недоплати (заниження податкового забов'зяння), яка збільшує податковє забов'язання у зв'язку "
         "з "
         "виправленням помилки (помилок) (р.05 - р.06)**** , якщо р.05 > р.06"},
        {"08",
         "Сумма податку, яка зменшує податковє зобов'язання у зв'язку з виправленням помилки (помилок) (р.06 "
         "- "
         "р.05)****, якщо р.06 > р.05"},
        {"09", "Сумма  штрафу***** (р.07) х 5%"},
    };
    // Row numbers start at 01 and so do the fields: i = 0 gives row 01 with box n1, i = 8 gives
    // row 09 with box n9. The bound must match the number of entries in rows. Row 10 is added
    // apart because its box is txt9.
    for (int i = 0; i < 9; ++i) lines.push_back({rows[i][0], rows[i][1], {{"n" + std::to_string(i + 1)}}});
    lines.push_back({"10", "Зміст помилки (помилок)****", {{"txt9"}}});
    return lines;
}

void say(const std::string& text, shell::MessageIcon icon = shell::MessageIcon::Information,
         std::string_view title = "Сообщение") {
    shell::messages().show(icon, title, text);
}

}  // namespace

// documents_ and prkp_ stand for the same table: the list works through the first, the card
// through the second. The list is made before the card, so the lambdas check or use card_ only
// when an action is run.
PrkpWindows::PrkpWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, CommunalOrg org)
    : reports_(std::move(reports)),
      hooks_(std::move(hooks)),
      org_(std::move(org)),
      prkp_(db::Table::stored(*reports_, "prkp")),
      documents_(prkp_) {
    Vqform12()->hide();
    list_ = new framework::record_set::DatedListWindow(
        {.caption = "Отчет",
         .deleteQuestion = "Удалить?",
         .deleteTitle = "Удаление",
         .dateInQuestion = false,
         .badDate = std::string(framework::record_set::kNoDate),
         .hideOnCreate = false},
        documents_,
        {.create =
             [this](const text::Date& date, const text::Date&) {
                 // Filled inside the write, so it is dereferenced only after written has answered
                 // true.
                 std::optional<std::int64_t> recno;
                 if (!written([&] { recno = documents_.createOn(date); })) return false;
                 showCard(*recno);
                 return true;
             },
         .edit =
             [this](const std::string& key) {
                 // A key that finds no document leaves the card as it was.
                 if (const auto recno = documents_.find(key)) showCard(*recno);
             },
         .remove =
             [this](const std::string& key) {
                 if (!written([&] { documents_.remove(key); })) return false;
                 // The current record is read again after the removal, and only if it is now
                 // deleted is the card emptied and hidden. Deleting another document leaves the
                 // open card alone.
                 if (current_ && prkp_.get(*current_)->deleted()) {
                     current_.reset();
                     if (card_) {
                         card_->showHead(std::nullopt);
                         hidePage(*card_);
                     }
                 }
                 return true;
             }});
    list_->setObjectName(QStringLiteral("prkp"));
    list_->setProperty(kSetProperty, QVariant::fromValue<QObject*>(this));
    addForm(list_);
    buildCard();
    connect(list_, &QObject::destroyed, this, [this] { end(); });
}

PrkpWindows::~PrkpWindows() = default;

PrkpWindows* PrkpWindows::of(const QWidget* listWindow) {
    return listWindow ? qobject_cast<PrkpWindows*>(listWindow->property(kSetProperty).value<QObject*>())
                      : nullptr;
}

void PrkpWindows::buildCard() {
    card_ = new HeadPage("Отчет (Податковий розрахунок комунального податку)", kTitle, prkp_, cardLines());
    card_->setObjectName(QStringLiteral("Form1"));
    // Makes b5, b6 and b7 exclude one another: a click on b6 gives b5 off, b6 on, b7 off. The
    // state the click left is ignored for these three, so clicking the one already set keeps it on
    // and one of them stays chosen. Every other mark just keeps its own new state.
    card_->checkRule = [](const std::string& field, bool checked) {
        std::map<std::string, bool> states{{field, checked}};
        if (field == "b5" || field == "b6" || field == "b7")
            for (const char* f : {"b5", "b6", "b7"}) states[f] = field == f;
        return states;
    };
    const std::pair<const char*, PeriodKind> kinds[] = {
        {"b5", PeriodKind::Month}, {"b6", PeriodKind::Quarter}, {"b7", PeriodKind::Year}};
    // The signal is clicked and not toggled, so only the user's click stores a period kind; marks
    // set by code while a record is shown do not. The lambda takes a copy of the kind, since the
    // array it comes from ends with this function.
    for (const auto& [field, kind] : kinds)
        connect(card_->check(field), &QCheckBox::clicked, this, [this, k = kind] { choosePeriod(k); });
    card_->addButton("+", [this] { total(); })->setToolTip(QStringLiteral("Підсумувати"));
    card_->addButton("Звіт", [this] { print(); });
    card_->addButton("Взяти из Ворлен-Бухгалтерии", [this] { importStaff(); });
    card_->addButton("XML", [this] { writeXml(); });
    card_->addButton("Закрыть", [this] { hidePage(*card_); });
    card_->showHead(std::nullopt);
    addForm(card_);
}

// The payer's data is written into the record before it is read, so the card shows it filled in.
// The period box gets the mask of the record's period kind before the head is shown, so that the
// stored text meets the right mask.
void PrkpWindows::showCard(std::int64_t recno) {
    current_ = recno;
    written([&] { fillPayer(prkp_, recno, org_.payer); });
    const auto row = prkp_.get(recno);
    // A record that cannot be read falls back to the mask for no period kind.
    card_->box("txt1")->setInputMask(qText(periodMask(row ? periodKind(*row) : PeriodKind::None)));
    card_->showHead(recno);
    // The placing hook is for the first showing only; afterwards the card keeps the position it
    // has.
    if (!placed_) {
        placed_ = true;
        if (hooks_.place) hooks_.place(card_);
    }
    showPage(*card_);
}

// A new kind changes both the record and the shape of the period box. The mask is replaced first
// and the record shown after it, and the cursor then goes to the start of the box for typing the
// period.
void PrkpWindows::choosePeriod(PeriodKind kind) {
    if (!current_) return;
    written([&] { prkp_.update(*current_, choosePeriodKind(kind)); });
    vqtextbox* box = card_->box("txt1");
    box->setInputMask(qText(periodMask(kind)));
    card_->showHead(current_);
    box->setFocus();
    box->setCursorPosition(0);
}

void PrkpWindows::total() {
    if (!current_) return;
    // Lives until the function returns, so the wait covers both the sums and the showing of the
    // result.
    shell::WaitScope wait;
    written([&] { dosum(prkp_, *current_); });
    card_->showHead(current_);
}

// Fills the current record from the data vuz.ini leads to and reports how much of it changed.
void PrkpWindows::importStaff() {
    if (!current_) return;
    ImportOutcome outcome;
    // The copy has to be taken before the import overwrites the record; comparing it with the
    // state afterwards gives the changed cells for the closing message.
    const std::vector<db::Record> before = framework::imports::storedRecord(prkp_, *current_);
    {
        // The inner block ends the wait before a message box opens, and also on the early return
        // after a failed write.
        shell::WaitScope wait;
        if (!written([&] { outcome = tax::importStaff(prkp_, *current_, hooks_.vuzIni); })) return;
    }
    if (!outcome.done()) {
        say(outcome.text, shell::MessageIcon::Exclamation, outcome.title);
    } else {
        const auto after = framework::imports::storedRecord(prkp_, *current_);
        say(framework::imports::importEndMessage(framework::imports::changedCells(before, after)),
            shell::MessageIcon::Information, framework::imports::kImportEndTitle);
    }
    // Runs after a refused import as well as a finished one, so the card matches the table in both
    // cases.
    card_->showHead(current_);
}

void PrkpWindows::print() {
    if (!current_) return;
    // The layout gets what prkpPrintCopy makes of the record, not the prkp table itself.
    const auto page = print::renderPrint(
        {.layout = "prkp", .tables = {prkpPrintCopy(prkp_, *prkp_.get(*current_))}}, hooks_.repFolder);
    if (!page.ok) {
        say(page.error, shell::MessageIcon::Stop);
        return;
    }
    if (hooks_.preview) hooks_.preview(page.html);
}

// The record is read once, before the path is asked for, and serves both the proposed name and the
// contents. No path means no file is written.
void PrkpWindows::writeXml() {
    if (!current_) return;
    const db::Record calculation = *prkp_.get(*current_);
    const std::string proposed = (hooks_.startFolder / j0300104FileName(calculation, org_.settings)).string();
    const auto path = framework::tax_xml::askDeclarationPath(card_, proposed);
    if (!path) return;
    framework::tax_xml::writeAndReport(card_, *path, [&] { return j0300104(calculation, org_.settings); });
}

// Called while the list window is being destroyed, so the pointer to it is cleared before the set
// is ended.
void PrkpWindows::end() {
    list_ = nullptr;
    endSet(*this);
}

}  // namespace pelt::reports::tax::ui
