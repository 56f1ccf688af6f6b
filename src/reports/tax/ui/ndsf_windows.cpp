/*
 * Runs the personal-income-tax declarations as one set of windows around a single current record,
 * current_. The list window creates, picks and deletes documents through the lambdas given to it,
 * and these move the current record with setCurrent, which makes both card pages and the rows grid
 * read it again. The buttons on the pages then act on that record and do nothing when there is
 * none. Writes run inside written, and the views are read again afterwards. Destroying the list
 * window ends the whole set.
 */
#include "reports/tax/ui/ndsf_windows.h"

#include <QGridLayout>

#include "framework/base/ui/qt_text.h"
#include "framework/print/print_service.h"
#include "framework/record_set/record_set.h"
#include "framework/record_set/ui/part_window.h"
#include "framework/tax_xml/ui/declaration_export.h"
#include "reports/tax/nds_org.h"
#include "reports/tax/ndsf_import.h"
#include "reports/tax/ndsf_xml.h"
#include "reports/tax/ui/import_window.h"
#include "shell/core/messages.h"
#include "shell/startup/wait_window.h"

namespace pelt::reports::tax::ui {
namespace {

using framework::qText;
using framework::utf8;
using framework::record_set::written;

// The list window carries a pointer to its set under this property name; the constructor stores it
// and of() reads it back.
constexpr const char* kSetProperty = "ndsfSet";
constexpr const char* kCaption = "Податкова декларація на додану вартість з податку на доходи фіз. осіб";

// Each entry is a point's number, its text and the boxes of that line, each box named by a field
// of the head. A line with empty number and text continues the point above, as l3 and l4 do under
// point 1. The numbers in the field names do not follow the order of the lines: h10 comes after
// h14, and h16 after h20.
std::vector<HeadLine> firstPageLines() {
    return {
        {"1",
         "Три податкові декларації",
         {{"l1", "Звітна", BoxKind::Check},
          {"l2", "Звітна як неуповноважений відокремлений підрозділ 1", BoxKind::Check}}},
        {"",
         "",
         {{"l3", "Звітна нова", BoxKind::Check},
          {"l4", "Звітна нова як неуповноважений відокремлений підрозділ 1", BoxKind::Check}}},
        {"",
         "",
         {{"l5", "Уточнююча", BoxKind::Check},
          {"l6", "Уточнююча за  неуповноважений відокремлений підрозділ 1", BoxKind::Check}}},
        {"2", "Звітний (податковий) період:", {{"h1", "(місяць)"}, {"h2", "(рік)"}}},
        {"3", "Звітний (податковий) період, що уточнюється: 2", {{"h3", "(місяць)"}, {"h4", "(рік)"}}},
        {"4", "Повне найменування (прізвище, ім'я, по батькові) податкового агента:", {{"h5"}}},
        {"", "", {{"l7", "Юридична особа", BoxKind::Check}, {"l8", "Самозайнята особа", BoxKind::Check}}},
        {"5", "Податковий номер юридичної особи", {{"h6"}}},
        {"", "або  реєстраційний номер облікової картки платника податків самозайнятої особи", {{"h7"}}},
        {"",
         "або серія та номер паспорта (для фізичних осіб, які через свої релігійні переконання відмовляються "
         "від прийняття реєстраційного номеру облікової картки платника податків та повідомили про це "
         "відповідний орган державної податкової служби і мають відмітку у паспорті)",
         {{"h8"}}},
        {"6", "Місцезнаходження (місце проживання) податкового агента:", {{"h9"}}},
        {"",
         "",
         {{"h11", "поштовий індекс:"},
          {"h12", "міжміський код:"},
          {"h13", "телефон:"},
          {"h14", "факс:"},
          {"h10", "E-mail:"}}},
        {"", "Місцезнаходження неуповноваженого відокремленого підрозділу: 1", {{"h15"}}},
        {"",
         "",
         {{"h17", "поштовий індекс:"},
          {"h18", "міжміський код:"},
          {"h19", "телефон:"},
          {"h20", "факс:"},
          {"h16", "E-mail:"}}},
    };
}

// These boxes show the same head record as the first page and carry on its fields from h21 to h32.
// Only h29 and h30 name a box kind.
std::vector<HeadLine> secondPageLines() {
    return {
        {"7",
         "Дата погашення податкового зобов'язання з податку (визначена податковим агентом дата виплати "
         "доходів)",
         {{"h21", "(день)"}, {"h22", "(місяць)"}, {"h23", "(рік)"}}},
        {"8", "Найменування органу державної служби, до якого подається податкова декларація:", {{"h24"}}},
        {"", "Податковий номер органу державної податкової служби", {{"h25"}}},
        {"",
         "Кількість поданих податкових декларацій за неуповноважені відокремлені підрозділи 1",
         {{"h26"}}},
        {"9",
         "Працювало у звітному місяці за штатом:",
         {{"h27"}, {"h28", "за цивільно-правовими договорами:"}}},
        {"", "Дата подання податкової декларації", {{"h29", "", BoxKind::Date}}},
        {"10",
         "Пояснення (розкриття) окремих результатів фінансово-господарської діяльності на",
         {{"h30", "", BoxKind::Text}}},
        {"",
         "Доповнення до податкової декларації,(заповнюється і подається податковим агентом відповідно до "
         "пункту "
         "46.4 статті 46 глави 2 розділу II податкового кодексу України) на",
         {{"h31"}}},
        {"",
         "Кількість розрахунків податкових зобов'язань з податку на доходи фізичних осіб за звітний "
         "(податковий) "
         "період, в якому виявлено помилку 4",
         {{"h32"}}},
    };
}

}  // namespace

// The tables open from the member reports_, because the parameter has been moved from, so reports_
// has to stay declared ahead of them. The list window keeps a reference to heads_, which therefore
// must live as long as that window does. The list's lambdas use the pages and the model, which
// exist only after buildPages; until then no button can be pressed.
NdsfWindows::NdsfWindows(std::shared_ptr<db::Container> reports, TaxHooks hooks, IncomeTaxOrg globals)
    : reports_(std::move(reports)),
      hooks_(std::move(hooks)),
      globals_(std::move(globals)),
      heads_(db::Table::stored(*reports_, "ndsf_main")),
      rows_(db::Table::stored(*reports_, "ndsf_add")),
      book_(db::Table::stored(*reports_, "ndsf_spr")),
      nal_(db::Table::stored(*reports_, "nal")) {
    Vqform12()->hide();
    list_ = new NdsfListWindow({.caption = kCaption,
                                .group = true,
                                .line = incomeTaxListLine,
                                .noStartDate = std::string(kNoStartDate)},
                               heads_,
                               {.create =
                                    [this](const text::Date& from, const text::Date& to) {
                                        // The new record's number leaves the lambda through this
                                        // variable and is used only after written answers true. On
                                        // a refusal the earlier document stays current. The group
                                        // box read here exists because the declaration above sets
                                        // .group to true.
                                        std::int64_t recno = 0;
                                        if (!written([&] {
                                                recno = createIncomeTax({heads_, rows_, book_}, from, to,
                                                                        list_->spnGroup->value(), org());
                                            }))
                                            return false;
                                        setCurrent(recno);
                                        showOnly(page1_);
                                        return true;
                                    },
                                .edit =
                                    [this](std::int64_t recno) {
                                        setCurrent(recno);
                                        showOnly(page1_);
                                    },
                                .aboutToDelete = [this](std::int64_t recno) { setCurrent(recno); },
                                .remove =
                                    [this](const std::string& key) {
                                        // A refused delete returns before the current record is
                                        // touched, so the pages keep showing the document that
                                        // aboutToDelete brought up.
                                        if (!written([&] { deleteIncomeTax({heads_, rows_, book_}, key); }))
                                            return false;
                                        // The current record is dropped before the pages are
                                        // hidden, so neither page nor the grid goes on holding the
                                        // deleted document.
                                        setCurrent(std::nullopt);
                                        hidePage(*page1_);
                                        hidePage(*page2_);
                                        return true;
                                    }});
    list_->setObjectName(QStringLiteral("ndsf"));
    list_->setProperty(kSetProperty, QVariant::fromValue<QObject*>(this));
    addForm(list_);
    buildPages();
    // The lambda is tied to this set as its context object, so it is not called once the set
    // itself is gone.
    connect(list_, &QObject::destroyed, this, [this] { end(); });
}

NdsfWindows::~NdsfWindows() = default;

// Gives null for a null window, for one without the property and for one whose property holds an
// object of another class.
NdsfWindows* NdsfWindows::of(const QWidget* listWindow) {
    return listWindow ? qobject_cast<NdsfWindows*>(listWindow->property(kSetProperty).value<QObject*>())
                      : nullptr;
}

// The organisation's data is read anew on each call, so creating, printing and exporting work with
// the settings as they are at that moment.
IncomeTaxOrg NdsfWindows::org() const {
    return readIncomeTaxOrg(hooks_.systemDatabase, hooks_.org, globals_);
}

// The rows belong to a declaration by its pkey, while the set remembers the record number, so the
// key is looked up on each call. It is an empty string when there is no current record or the
// record cannot be found.
std::string NdsfWindows::currentKey() const {
    if (!current_) return {};
    const auto head = heads_.get(*current_);
    return head ? std::string((*head)["pkey"].text()) : std::string();
}

// The order matters at the end: setCurrent touches both pages and the model, so it comes after all
// of them are made.
void NdsfWindows::buildPages() {
    // Turns the field and state pairs of markClick into the map that the page's checkRule returns.
    // If a field came twice, its last state would stay.
    const auto markRule = [](const std::string& field, bool checked) {
        std::map<std::string, bool> states;
        for (const auto& [f, on] : markClick(field, checked)) states[f] = on;
        return states;
    };
    page1_ = new HeadPage(kCaption, "ПОДАТКОВА ДЕКЛАРАЦІЯ З ПОДАТКУ НА ДОХОДИ ФІЗИЧНИХ ОСІБ", heads_,
                          firstPageLines());
    page1_->setObjectName(QStringLiteral("Form1"));
    page1_->checkRule = markRule;
    page1_->addButton("Звіт", [this] { print(); });
    page1_->addButton("Закрыть", [this] { hidePage(*page1_); });
    // page2_ is still null when this button is made; the lambda reads the member at the click, by
    // which time the page exists.
    page1_->addButton("Далее >>", [this] { showOnly(page2_); });
    page1_->addButton("Узяти Шапку з Налаштування", [this] { takeHeader(); });
    page1_->addButton("XML", [this] { writeXml(); });
    page1_->addButton("Узяти з Ворлен-Бухгалтерії", [this] { showImport(); });
    addForm(page1_);

    page2_ =
        new HeadPage("Податкова декларація з податку на доходи фіз. осіб", "", heads_, secondPageLines());
    page2_->setObjectName(QStringLiteral("Form2"));
    // The fetch asks for currentKey at every reload, so showing another declaration's rows takes
    // only a new current_ and a reload; the model itself is never rebuilt.
    model_ = std::make_unique<framework::RowGridModel>(
        rows_,
        std::vector<framework::GridColumnDecl>{{"cname", QStringLiteral("ПОКАЗНИКИ"), 400, false},
                                               {"nstr", QStringLiteral("Код рядка"), 80},
                                               {"summe", QStringLiteral("Сума (грн. коп.)"), 120}},
        [this] { return incomeTaxRows(rows_, currentKey()); });
    grid_ = new framework::vqgrid(page2_);
    grid_->setModel(model_.get());
    framework::applyColumnWidths(*grid_, *model_);
    grid_->setMinimumHeight(240);
    page2_->addAbove(grid_);
    page2_->addButton("Звіт", [this] { print(); });
    page2_->addButton("Закрыть", [this] { hidePage(*page2_); });
    page2_->addButton("<< Назад", [this] { showOnly(page1_); });
    page2_->addButton("XML", [this] { writeXml(); });
    page2_->addButton("+", [this] { total(); })->setToolTip(QStringLiteral("Підсумувати"));
    page2_->addButton("Узяти з Ворлен-Бухгалтерії", [this] { showImport(); });
    // The total is worked out again whenever the page reports its activation, so row 07 follows
    // sums changed elsewhere, such as by the import.
    page2_->onActivated = [this] { total(); };
    addForm(page2_);
    import_ = makeIncomeTaxImportWindow(hooks_.vuzIni);
    // The window comes without an action on its button; the import is attached here, where the
    // current declaration is known.
    import_->cmdClose->setAction([this] { importFromPayroll(); });
    addForm(import_);
    setCurrent(std::nullopt);
}

// The one place where current_ changes. It must be set before the reload, since the model's fetch
// finds its rows through it. Calling this with the number already current is the way to show a
// head and rows that were just rewritten.
void NdsfWindows::setCurrent(std::optional<std::int64_t> recno) {
    current_ = recno;
    page1_->showHead(recno);
    page2_->showHead(recno);
    model_->reload();
}

// Hides the other page before showing the wanted one, so the two are not on screen together. A
// null page hides both and shows none. The pages are guarded pointers and are checked, since a
// destroyed page reads as null.
void NdsfWindows::showOnly(QWidget* page) {
    for (QWidget* p : std::initializer_list<QWidget*>{page1_, page2_})
        if (p && p != page) hidePage(*p);
    if (!page) return;
    place(page);
    showPage(*page);
}

// Calls the hook at a window's first showing only. Going from the first page to the second and
// back calls it twice in all, once for each page, and a window the user has moved is not moved
// again. The pointers kept in placed_ are only compared, never followed.
void NdsfWindows::place(QWidget* window) {
    if (std::find(placed_.begin(), placed_.end(), window) != placed_.end()) return;
    placed_.push_back(window);
    if (hooks_.place) hooks_.place(window);
}

void NdsfWindows::showImport() {
    if (!current_ || !import_) return;
    place(import_);
    showPage(*import_);
}

// Runs the import into the current declaration with the values now in the settings window. A
// failed write or an unfinished outcome leaves that window open for another try; success hides it
// and goes to the second page with the new rows.
void NdsfWindows::importFromPayroll() {
    if (!current_ || !import_) return;
    const auto headGroup =
        framework::imports::leadingNumber(orgSettingIn(hooks_.systemDatabase, hooks_.org, "KOD_GR"));
    // The question and the wait window are passed in as callbacks, so the import decides when to
    // use them and needs no knowledge of the shell.
    const IncomeTaxImportRun run{
        .vuzIni = hooks_.vuzIni,
        .headGroup = headGroup,
        .sickLeavePaid =
            [] { return shell::messages().ask("Увага!", "Соц страх виплачений у звітному періоді?"); },
        .beginWait = [] { shell::begin_wait(); },
        .endWait = [] { shell::end_wait(); }};
    IncomeTaxImportOutcome outcome;
    if (!written([&] {
            outcome = importIncomeTax({heads_, rows_, book_}, nal_, *current_, import_->values(), run);
        }))
        return;
    // Reached only when the write went through: the import can still end undone, and then it
    // brings its own title and text for the message.
    if (!outcome.done()) {
        shell::messages().show(shell::MessageIcon::Exclamation, outcome.title, outcome.text);
        return;
    }
    // Settings that could not be stored do not undo the import. The user is warned, and the
    // imported rows are shown all the same.
    if (!outcome.settingsStored)
        shell::messages().show(shell::MessageIcon::Exclamation, "Импорт", framework::params::kIniWriteFailed);
    hidePage(*import_);
    // The head and rows are read again before the page appears, so it opens on the imported
    // figures.
    setCurrent(current_);
    showOnly(page2_);
    // An empty model has no first row to select.
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 0));
}

void NdsfWindows::takeHeader() {
    if (!current_) return;
    // The namespace is spelled out because the bare name would find this member function and not
    // the free one. The head is shown again below whether or not the write succeeded.
    written([&] { tax::takeHeader(heads_, *current_, org()); });
    setCurrent(current_);
}

// Works on the stored rows and not on the grid, hence the reload. The current cell is then set to
// the first row, if there is one.
void NdsfWindows::total() {
    if (!current_) return;
    written([&] { totalRow07(rows_, currentKey()); });
    model_->reload();
    if (model_->rowCount() > 0) grid_->setCurrentIndex(model_->index(0, 0));
}

// Rendering gives either a page or an error text. The error is shown and ends the printing; a
// finished page goes to the preview hook, if one was set.
void NdsfWindows::print() {
    if (!current_) return;
    const auto page = print::renderPrint(
        {.layout = "ndsf", .tables = incomeTaxPrint({heads_, rows_, book_}, *heads_.get(*current_), org())},
        hooks_.repFolder);
    if (!page.ok) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение", page.error);
        return;
    }
    if (hooks_.preview) hooks_.preview(page.html);
}

// The head, rows and organisation are read once, before the question about the path, so the
// proposed file name and the contents come from the same data.
void NdsfWindows::writeXml() {
    if (!current_) return;
    const db::Record head = *heads_.get(*current_);
    const std::vector<db::Record> rows = incomeTaxRows(rows_, currentKey());
    const IncomeTaxOrg o = org();
    const auto path = framework::tax_xml::askDeclarationPath(
        list_, (hooks_.startFolder / j0501001FileName(head, o)).string());
    if (!path) return;
    // The folder the answer names is made first.
    const std::filesystem::path folder = std::filesystem::path(*path).parent_path();
    // With an error code passed, a folder that cannot be made raises no exception, and the write
    // below goes ahead either way. A bare file name has an empty parent path, and then there is no
    // folder to make.
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    framework::tax_xml::writeAndReport(list_, *path, [&] { return j0501001(head, rows, o); });
}

// Called while the list window is being destroyed, so its pointer is cleared first. The settings
// window may already be gone, which the guarded pointer shows as null. endSet comes last, and no
// member is used after it.
void NdsfWindows::end() {
    list_ = nullptr;
    if (import_) import_->setEnding();
    endSet(*this);
}

}  // namespace pelt::reports::tax::ui
