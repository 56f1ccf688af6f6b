/*
 * Runs the windows of the benefit application around one piece of shared state, `current_`, the
 * record number of the application being worked on. The list window creates, picks or deletes an
 * application; setCurrent then points both part pages at it, and their grids fetch rows by the key
 * that currentKey() looks up. Edits go to the tables through `written`, after which total() and
 * redrawPart2() bring the grids in line with what is stored. Prints, template tables and the
 * payroll import read the same rows by the same key. Destroying the list window ends the set
 * through end().
 */
#include "reports/tax/ui/bol_windows.h"

#include "framework/base/cell_text.h"
#include "framework/base/ui/code_picker.h"
#include "framework/base/ui/dialog_over.h"
#include "framework/base/ui/qt_text.h"
#include "framework/imports/import_end.h"
#include "framework/print/print_service.h"
#include "framework/record_set/ui/part_window.h"
#include "reports/tax/bol_import.h"
#include "reports/tax/ui/import_window.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::record_set::written;

// Name of the dynamic property that ties a list window to its set. The constructor stores the set
// under it as a QObject* and of() reads it back as that same type, so both must change together.
constexpr const char* kSetProperty = "bolSet";
constexpr const char* kCaption = "Заява-Розрахунок";

// A line with an empty box list is plain text between the boxes. The currency flag changes one
// caption: box c8 is labelled "БИК" for the rouble and "МФО" otherwise, while the field behind it
// stays the same.
std::vector<HeadLine> headerLines(bool rouble) {
    return {
        {"", "Найменування страхувальника", {{"c1"}}},
        {"",
         "Просимо здійснити фінансування для надання матеріального забезпечення застрахованим особам за "
         "рахунок коштів Фонду. Повідомляємо наші реквізити:",
         {}},
        {"", "Місцезнаходження юридичної особи (місце проживання фізичної особи-підприємця)", {{"c2"}}},
        {"", "Реєстраційний номер страхувальника (для зареєстрованих до 01.01.2011)", {{"c3"}}},
        {"",
         "Реєстраційний номер у Державному реєстрі загальнообовязкового державного соціального страхування "
         "(для зареєстрованих після 01.01.2011)",
         {{"c4"}}},
        {"",
         "Код за ЄДРПОУ - для юридичних осіб (реєстраційний номер облікової картки платника податків - для "
         "фізичних осіб)",
         {{"c5"}}},
        {"", "Телефон", {{"c6"}}},
        {"",
         "Окремий поточний рахунок у банку або окремий рахунок у відповідному органі Державного казначейства "
         "України (відкривається згідно з частиною другою статті 21 Закону України від 18.01.2001 № 2240)",
         {{"c7"}}},
        {"", rouble ? "БИК" : "МФО", {{"c8"}}},
    };
}

// The causes of incapacity as the drop-down of part 2 offers them.
const framework::PickerDecl& causePicker() {
    // Both statics are built once, on the first call, and live until the program ends, so the
    // returned reference stays valid for a delegate that outlives the call.
    static const std::vector<framework::PickerRow> rows = [] {
        std::vector<framework::PickerRow> out;
        for (const auto& [text, code] : kIncapacityCauses) out.push_back({text, long(code)});
        return out;
    }();
    static const framework::PickerDecl picker{.name = "bol_n3", .rows = rows, .deleteClears = true};
    return picker;
}

// Positions count here: buildPages puts the cause drop-down on column 4, which is n3 (nstr 0,
// cname 1, n1 2, n2 3, n3 4). A column inserted before n3 needs that number raised as well.
std::vector<framework::GridColumnDecl> part2Columns() {
    return {
        {"nstr", QStringLiteral("№"), 40},
        {"cname", QStringLiteral("П.І.Б."), 200},
        {"n1", QStringLiteral("№ страх. свід."), 100},
        {"n2", QStringLiteral("№ листка працездатності"), 120},
        {"n3", QStringLiteral("Причина непрацездатности"), 200},
        {"n4", QStringLiteral("Період непрац."), 160},
        {"n5", QStringLiteral("Кількість днів, що підл. оплаті : _________________ разом"), 90},
        {"n6",
         QStringLiteral(
             "Кількість днів, що підл. оплаті : _________________  в т.ч. за рахунок коштів Фонду"),
         90},
        {"n7",
         QStringLiteral("           Сума                               ____________________________ разом"),
         100},
        {"n8",
         QStringLiteral(
             "           Сума                               ____________________________ в т.ч. за "
             "рахунок коштів Фонду"),
         100}};
}

}  // namespace

// The members are initialised in the order the class declares them: the container first, since the
// four tables are opened through *reports_, and hooks_ before pages_. The parameters have been
// moved from by then, so the initialisers read the members instead.
BolWindows::BolWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, BenefitHooks benefit)
    : reports_(std::move(reports)),
      hooks_(std::move(hooks)),
      benefit_(std::move(benefit)),
      heads_(db::Table::stored(*reports_, "bol_main")),
      part1Rows_(db::Table::stored(*reports_, "bol_add1")),
      part2Rows_(db::Table::stored(*reports_, "bol_add2")),
      book_(db::Table::stored(*reports_, "bol_spr")),
      pages_(hooks_.place) {
    Vqform12()->hide();
    list_ = new PeriodListWindow({.caption = "Заява-розрахунок",
                                  .group = false,
                                  .line = benefitListLine,
                                  .noStartDate = std::string(kBenefitNoDate),
                                  .deletedMessage = "Запись удалена"},
                                 heads_,
                                 {.create =
                                      [this](const text::Date& from, const text::Date& to) {
                                          // The record number leaves the write through the
                                          // captured variable. When the write fails the callback
                                          // answers false and neither the current application nor
                                          // the visible page changes. On success the new record is
                                          // made current before part 1 is shown.
                                          std::int64_t recno = 0;
                                          if (!written([&] { recno = createBenefit(tables(), from, to); }))
                                              return false;
                                          setCurrent(recno);
                                          showOnly(part1_);
                                          return true;
                                      },
                                  .edit =
                                      [this](std::int64_t recno) {
                                          setCurrent(recno);
                                          showOnly(part1_);
                                      },
                                  .remove = [this](const std::string& key) { return remove(key); }});
    list_->setObjectName(QStringLiteral("bol"));
    list_->setProperty(kSetProperty, QVariant::fromValue<QObject*>(this));
    addForm(list_);
    buildPages();
    // The set is the context object of the connection, so Qt drops it if the set is destroyed
    // before the list.
    connect(list_, &QObject::destroyed, this, [this] { end(); });
}

BolWindows::~BolWindows() = default;

// Gives null for a null widget, for a window without the property and for one whose property holds
// an object of another class, because qobject_cast checks the type.
BolWindows* BolWindows::of(const QWidget* listWindow) {
    return listWindow ? qobject_cast<BolWindows*>(listWindow->property(kSetProperty).value<QObject*>())
                      : nullptr;
}

// The key is read from the stored head at each call, not cached. With no current application, or
// when its record is not found, it is an empty string, and the grids are then asked for the rows
// of that empty key.
std::string BolWindows::currentKey() const {
    if (!current_) return {};
    const auto head = heads_.get(*current_);
    return head ? std::string((*head)["pkey"].text()) : std::string();
}

// Called once, from the constructor. The order matters at the end: setCurrent uses both pages and
// the part-1 model without checking them, so it has to follow their creation.
void BolWindows::buildPages() {
    part1_ =
        new HeadPage(kCaption, "ЗАЯВА-РОЗРАХУНОК", heads_, headerLines(roubleLabel(benefit_.print.valuta)));
    part1_->setObjectName(QStringLiteral("Form1"));
    // The last argument fetches the rows of whichever application is current when the model
    // reloads, so changing `current_` and calling reload() is enough to switch the grid. The model
    // belongs to the set through model_, as a Qt view does not take ownership of its model.
    model_ = std::make_unique<framework::RowGridModel>(
        part1Rows_,
        std::vector<framework::GridColumnDecl>{
            {"nstr", QStringLiteral("№ зЇп"), 50, false},
            {"cname", QStringLiteral("Види матеріального забезпечення"), 400},
            // The total row's days are crossed (-1): the user reads "X".
            {"n1", QStringLiteral("Кількість днів"), 90, true,
             [this](const db::Record& r) {
                 return framework::cellText(part1Rows_.decl().field("n1"), r["n1"], {.crossMark = true});
             }},
            {"n2", QStringLiteral("Сума (в грн. з коп.)"), 120}},
        [this] { return benefitRows(part1Rows_, currentKey()); });
    grid_ = new framework::vqgrid(part1_);
    grid_->setModel(model_.get());
    framework::applyColumnWidths(*grid_, *model_);
    grid_->setMinimumHeight(160);
    part1_->addAbove(grid_);
    part1_->addButton("Узяти Шапку з Реєстрів", [this] { takeHeader(); });
    part1_->addButton("Узяти з Ворлен-Бухгалтерії", [this] { showImport(); });
    part1_->addButton("+", [this] { total(); })->setToolTip(QStringLiteral("Підсумувати"));
    part1_->addButton("Звіт", [this] { print(); });
    part1_->addButton("Word", [this] { word(); });
    part1_->addButton("Excel", [this] { excel(); });
    part1_->addButton("Далее >>", [this] { showOnly(part2_); });
    part1_->addButton("Закрыть", [this] { hidePage(*part1_); });
    addForm(part1_);

    part2_ = new SectionPage(kCaption, part2Rows_, "bol_main_id", part2Columns());
    part2_->setObjectName(QStringLiteral("Form2"));
    part2_->setOpensMaximised();
    // A view does not own a column delegate either; passing the grid as parent is what ties the
    // delegate's life to it.
    part2_->grid()->setItemDelegateForColumn(
        4, new framework::CodePickerDelegate(causePicker(), part2_->grid()));
    part2_->addButton("Добавить", [this] { addRow(); })->setToolTip(QStringLiteral("Добавить строку"));
    part2_->addButton("Удалить", [this] { deleteRow(); })->setToolTip(QStringLiteral("Удалить строку"));
    part2_->addButton("Узяти з Ворлен-Бухгалтерії", [this] { showImport(); });
    part2_->addButton("Звіт", [this] { print(); });
    part2_->addButton("<< Назад", [this] { showOnly(part1_); });
    part2_->addButton("Закрыть", [this] { hidePage(*part2_); });
    addForm(part2_);
    import_ = makeImportWindow(benefitImportDecl(), hooks_.vuzIni, "Узяти з Ворлен-Бухгалтерії");
    import_->setObjectName(QStringLiteral("bol_import"));
    // The settings window's button is given the import as its action, so pressing it runs
    // importFromPayroll() with the values then in the boxes.
    import_->cmdClose->setAction([this] { importFromPayroll(); });
    addForm(import_);
    setCurrent(std::nullopt);
}

// `current_` is set first because the steps after it look the key up through it. Making an
// application current also writes: total() stores the part-1 totals and redrawPart2() drops the
// reserved rows. With nullopt both skip their writes and just redraw.
void BolWindows::setCurrent(std::optional<std::int64_t> recno) {
    current_ = recno;
    part1_->showHead(recno);
    total();
    redrawPart2();
}

void BolWindows::showOnly(QWidget* page) {
    pages_.showOnly({part1_, part2_}, page);
    if (page == part2_) redrawPart2();
}

// Whether the deleted application is the one on the pages is settled before the delete, since
// afterwards its head may no longer be found and currentKey() would be empty. When it was shown,
// the pages are detached from the record before showOnly is called with null, which names neither
// part. A failed write returns false and leaves the pages as they were.
bool BolWindows::remove(const std::string& key) {
    const bool shown = key == currentKey();
    if (!written([&] { deleteBenefit(tables(), key); })) return false;
    if (shown) {
        setCurrent(std::nullopt);
        pages_.showOnly({part1_, part2_}, nullptr);
    }
    return true;
}

// The outcome of the write is not needed: showHead reads the stored record again, so the boxes
// show the new header after a success and the former one after a failure.
void BolWindows::takeHeader() {
    if (!current_) return;
    const BenefitOrg org = benefitOrgIn(hooks_.systemDatabase, hooks_.org, benefit_.org);
    written([&] { takeBenefitHeader(heads_, *current_, org); });
    part1_->showHead(current_);
}

// Totals are stored first and the grid is reloaded after, so it shows the table's rows even when
// the write failed or no application is current.
void BolWindows::total() {
    if (current_) written([&] { totalPart1(part1Rows_, currentKey()); });
    model_->reload();
}

void BolWindows::redrawPart2() {
    if (current_) written([&] { dropReservedRows(part2Rows_, currentKey()); });
    part2_->showDocument(currentKey());
}

// The new row's position is known only after the redraw, so the record number returned by the
// insert is looked up in the reloaded model to place the cursor.
void BolWindows::addRow() {
    if (!current_) return;
    std::int64_t recno = 0;
    if (!written([&] { recno = addPart2Row(part2Rows_, currentKey()); })) return;
    redrawPart2();
    const int row = part2_->model().rowOf(recno);
    part2_->grid()->setCurrentIndex(part2_->model().index(row, 0));
    part2_->grid()->setFocus();
}

// Two kinds of failure are kept apart. A database error has already been shown by `written`, which
// then returns false; a refusal is a normal result of deletePart2Row, and its text is shown here.
// In both cases the grid is not redrawn.
void BolWindows::deleteRow() {
    const auto recno = part2_->currentRow();
    if (!recno) return;
    std::optional<std::string> refused;
    if (!written([&] { refused = deletePart2Row(part2Rows_, *recno); })) return;
    if (refused) {
        shell::messages().show(shell::MessageIcon::Stop, "Увага", *refused);
        return;
    }
    redrawPart2();
    // An emptied grid has no row 0, hence the count check before the cursor is moved.
    if (part2_->model().rowCount() > 0) part2_->grid()->setCurrentIndex(part2_->model().index(0, 0));
}

BenefitPrintSettings BolWindows::printSettings() const {
    return benefitPrintSettingsIn(hooks_.systemDatabase, hooks_.org, benefit_.print);
}

// Both layouts are built from the stored rows before the first one is rendered. The signature
// question is asked once, counts as 0 when no hook is given, and affects bol2 alone. An error in
// bol1 ends the method before bol2; an error in bol2 comes after bol1 has already gone to the
// preview.
void BolWindows::print() {
    if (!current_) return;
    const BenefitPrintSettings s = printSettings();
    const db::Record head = *heads_.get(*current_);
    const auto part1 = benefitRows(part1Rows_, currentKey());
    const auto part2 = benefitRows(part2Rows_, currentKey());
    const int moved = benefit_.signatureRows ? benefit_.signatureRows() : 0;
    for (const auto& [layout, tables] : {std::pair{"bol1", bol1Print(heads_, head, part1, s)},
                                         std::pair{"bol2", bol2Print(part2Rows_, part2, moved, s)}}) {
        const auto page = print::renderPrint(
            {.layout = layout, .tables = tables, .bands = {}, .requisites = {}}, hooks_.repFolder);
        if (!page.ok) {
            shell::messages().show(shell::MessageIcon::Stop, "Сообщение", page.error);
            return;
        }
        if (hooks_.preview) hooks_.preview(page.html);
    }
}

void BolWindows::runTemplates(const BenefitTemplates& templates) {
    if (!current_) return;
    const BenefitPrintSettings s = printSettings();
    const db::Record head = *heads_.get(*current_);
    try {
        std::filesystem::create_directories(benefit_.sabFolder);
        writeBoln1(benefit_.sabFolder / "boln1.dbf", head, benefitRows(part1Rows_, currentKey()), s);
        if (!templates.part1.empty() && benefit_.runRep)
            benefit_.runRep(benefit_.sabFolder / templates.part1);
        writeBoln(benefit_.sabFolder / "boln.dbf", benefitRows(part2Rows_, currentKey()), s);
    } catch (const std::exception& e) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение", e.what());
        return;
    }
    if (benefit_.runRep) benefit_.runRep(benefit_.sabFolder / templates.main);
}

void BolWindows::word() { runTemplates(wordTemplates(benefit_.print.valuta)); }
void BolWindows::excel() { runTemplates(excelTemplates(benefit_.print.valuta)); }

void BolWindows::showImport() {
    // Part 2 counts as the asking window when it is visible; otherwise part 1 is taken, also when
    // neither page is on screen.
    if (!current_ || !import_) return;
    // Over the part it is asked from.
    const QWidget* from = part2_ != nullptr && part2_->isVisible() ? static_cast<QWidget*>(part2_) : part1_;
    framework::showOver(*import_, *from);
    total();
    redrawPart2();
}

// The rows are copied before the import so that the closing message can tell how many cells it
// changed. The import window stays open for a refusal and when nothing changed, and is hidden
// after a run that changed something.
void BolWindows::importFromPayroll() {
    if (!current_ || !import_) return;
    BenefitImportOutcome outcome;
    // Each part's rows apart: record numbers count within their own table.
    const std::vector<db::Record> part1 = benefitRows(part1Rows_, currentKey()),
                                  part2 = benefitRows(part2Rows_, currentKey());
    {
        // The inner block ends the wait indication before the messages that follow it.
        shell::WaitScope wait;
        const BenefitImportRun run{.vuzIni = hooks_.vuzIni, .ask = [](std::string_view question) {
                                       return shell::messages().ask("Увага!", question);
                                   }};
        if (!written([&] { outcome = importBenefit(tables(), *current_, import_->values(), run); })) return;
    }
    // A filled title marks an outcome to be reported instead of a result, and the method stops
    // there. Settings that could not be stored give a warning and the method goes on.
    if (!outcome.title.empty()) {
        shell::messages().show(shell::MessageIcon::Exclamation, outcome.title, outcome.text);
        return;
    }
    if (!outcome.settingsStored)
        shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", framework::params::kIniWriteFailed);
    if (!outcome.changed) return;
    hidePage(*import_);
    total();
    redrawPart2();
    using framework::imports::changedCells;
    // Each part is read again and compared with its own copy, and the two counts are added: 3
    // cells in part 1 and 5 in part 2 are reported as 8.
    shell::messages().show(
        shell::MessageIcon::Information, framework::imports::kImportEndTitle,
        framework::imports::importEndMessage(
            changedCells(part1, benefitRows(part1Rows_, currentKey()), {"bol_main_id"}) +
            changedCells(part2, benefitRows(part2Rows_, currentKey()), {"pkey", "bol_main_id"})));
}

// Runs while the list window is being destroyed, so the raw pointer is cleared first. The import
// window may be gone already, which its QPointer reveals. endSet comes last and no member is used
// after it.
void BolWindows::end() {
    list_ = nullptr;
    if (import_) import_->setEnding();
    endSet(*this);
}

}  // namespace pelt::reports::tax::ui
