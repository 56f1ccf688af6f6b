// The four shared reference-book windows, declared as tables of boxes, columns and add tests.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include "schema/books/book_rows.h"
#include "schema/books/ui/simple_book_window.h"
#include "schema/books/ui/zam_kekr_window.h"
#include "schema/reference_books.h"
#include "shell/config/ui/root_key_dialog.h"

namespace pelt::schema::books::ui {

namespace {

// Texts arrive in the order of the declaration's boxes. A position beyond them throws
// std::out_of_range, so a declaration and its add test must be changed together.
const std::string& at(const std::vector<std::string>& texts, std::size_t i) { return texts.at(i); }

// Here the name box comes before the code box, so codeBox is 1 and nameBox is 0, and a refusal
// focuses the right one. pickerColumn counts grid columns from 0, which makes 2 the tp column;
// moving a column means changing that number too.
const SimpleBookDecl& adiTpDecl() {
    // Built on the first call and kept until the program ends, so each window of this book is
    // given the same declaration.
    static const SimpleBookDecl decl{
        .objectName = QStringLiteral("adi_tp"),
        .caption = QStringLiteral("Справочник типов отчетов"),
        .table = adi_tp,
        .boxes = {{QStringLiteral("Введите наименование типа:"), {}, 50},
                  {QStringLiteral("Введите код:"), QStringLiteral("##########"), 0}},
        .columns = {{"cname", QStringLiteral("Наименование")},
                    {"uid", QStringLiteral("Код")},
                    {"tp", QStringLiteral("Класс")}},
        .pickerColumn = 2,
        .picker = framework::aditpcombobox,
        .codeBox = 1,
        .nameBox = 0,
        .legend = QStringLiteral("Классы: 0 - неуказан, 1 - бюджет, 2 - спецсчет, 3 - по всем"),
        .add = [](db::Table& table, const std::vector<std::string>& texts, QWidget* window) -> AddResult {
            // The key is asked for at each press of the add button, before the boxes are looked
            // at.
            const auto typed = shell::config::ui::root_key(window);
            // A cancelled dialog becomes nullopt, while a confirmed but empty entry still goes to
            // the store as text.
            return addReportType(table, shell::config::installationAccessCodes(),
                                 typed.confirmed ? std::optional(typed.text) : std::nullopt, at(texts, 0),
                                 at(texts, 1));
        }};
    return decl;
}

// Neither box has a mask, so letters can be typed as a code and are only turned away by
// addEnterpriseType. Marked rows are left out of the grid, and there is no button to mark them.
const SimpleBookDecl& predTpDecl() {
    static const SimpleBookDecl decl{
        .objectName = QStringLiteral("pred_tp"),
        .caption = QStringLiteral("Тип предприятия"),
        .table = pred_tp,
        .boxes = {{QStringLiteral("Код"), {}, 0}, {QStringLiteral("Названия типа"), {}, 100}},
        .columns = {{"id", QStringLiteral("Код")}, {"cname", QStringLiteral("Название типа")}},
        .deleteButton = false,
        .showMarked = false,
        .add = [](db::Table& table, const std::vector<std::string>& texts, QWidget*) {
            return addEnterpriseType(table, at(texts, 0), at(texts, 1));
        }};
    return decl;
}

// In a Qt mask # takes a digit or a sign and may stay blank, so КПК can hold -1 as
// addProgrammeCode allows. The order of the columns matters to openKpkSpr, which tests the column
// number of a double click.
const SimpleBookDecl& kpkDecl() {
    static const SimpleBookDecl decl{
        .objectName = QStringLiteral("kpk_spr"),
        .caption = QStringLiteral("Справочник КПК"),
        .table = kpk,
        .boxes = {{QStringLiteral("КПК:"), QStringLiteral("########"), 0},
                  {QStringLiteral("Наименование:"), {}, 254},
                  {QStringLiteral("КВК:"), QStringLiteral("###"), 0}},
        .columns = {{"kpk", QStringLiteral("КПК")},
                    {"ckpk", QStringLiteral("Наименование")},
                    {"kvk", QStringLiteral("КВК")}},
        .maximizable = false,
        .searchable = true,
        .add = [](db::Table& table, const std::vector<std::string>& texts, QWidget*) {
            return addProgrammeCode(table, at(texts, 0), at(texts, 1), at(texts, 2));
        }};
    return decl;
}

// The 9 in these masks takes digits only, so unlike the КПК box no sign can be typed; the code
// holds up to eight digits and the group up to four. A blank code gets through the mask and is
// refused by addTaxOffice.
const SimpleBookDecl& nalDecl() {
    static const SimpleBookDecl decl{
        .objectName = QStringLiteral("nal_spr"),
        .caption = QStringLiteral("Довідник Податкових служб"),
        .table = nal,
        .boxes = {{QStringLiteral("ЄДРПОУ"), QStringLiteral("99999999"), 0},
                  {QStringLiteral("Назва"), {}, 254},
                  {QStringLiteral("Код групи відділу"), QStringLiteral("9999"), 0}},
        .columns = {{"edrpou", QStringLiteral("ЄДРПОУ")},
                    {"cname", QStringLiteral("Назва")},
                    {"gr", QStringLiteral("Код групи")}},
        .showMarked = false,
        .maximizable = false,
        .searchable = true,
        .add = [](db::Table& table, const std::vector<std::string>& texts, QWidget*) {
            return addTaxOffice(table, at(texts, 0), at(texts, 1), at(texts, 2));
        }};
    return decl;
}

SimpleBookWindow* openBook(const SimpleBookDecl& decl, QWidget* parent) {
    // The table is opened by its declaration, which supplies the name to check for as well.
    auto books = openBooks(BookDatabase::Report, {{decl.table().name, decl.table}});
    // The user has already been told the reason by openBooks.
    if (!books) return nullptr;
    return new SimpleBookWindow(decl, std::move(*books), parent);
}

// Shows `window` beside `from`: in the same MDI area when `from` sits in one.
void showBeside(QWidget& from, framework::vqform& window) {
    // A window in an MDI area is wrapped in a QMdiSubWindow, which is then its parent. The cast
    // gives null for a missing or different parent, and the new window is then shown on its own.
    auto* frame = qobject_cast<QMdiSubWindow*>(from.parentWidget());
    QMdiArea* area = frame != nullptr ? frame->mdiArea() : nullptr;
    if (area == nullptr) {
        window.show();
        return;
    }
    // The area wraps the window in a frame that becomes its parent, so deleting the frame on close
    // deletes the window with it. The frame is placed before it is shown, so it does not jump on
    // screen.
    QMdiSubWindow* sub = area->addSubWindow(&window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    framework::vqform::cascade(*area, *sub);
    sub->show();
}

}  // namespace

framework::vqform* openAdiTp(QWidget* parent) { return openBook(adiTpDecl(), parent); }
framework::vqform* openPredTp(QWidget* parent) { return openBook(predTpDecl(), parent); }
framework::vqform* openNalSpr(QWidget* parent) { return openBook(nalDecl(), parent); }

framework::vqform* openKpkSpr(QWidget* parent) {
    SimpleBookWindow* window = openBook(kpkDecl(), parent);
    // The connection below needs the window's grid, so a failed open has to leave first.
    if (window == nullptr) return nullptr;
    // The window is the context object as well, so the connection ends with it and the captured
    // pointer is not used after its destruction.
    QObject::connect(window->grid(), &QTableView::doubleClicked, window, [window](const QModelIndex& index) {
        const db::Record* row = window->model()->rowAt(index.row());
        // Columns 0 and 1, the code and the name, open the other window; a double click on column
        // 2, КВК, does nothing here.
        if (row == nullptr || index.column() > 1) return;
        // The window is created without a parent because showBeside decides where it goes. Nothing
        // is shown when it could not be opened.
        if (framework::vqform* replacement = openZamKekr(wholeNumber((*row)["kpk"]), nullptr))
            showBeside(*window, *replacement);
    });
    return window;
}

}  // namespace pelt::schema::books::ui
