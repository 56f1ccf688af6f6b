/*
 * Opens ppk15 beside the strrax record set and ties the two together. openStrrax takes the
 * exclusive hold first, then opens the table, fills the hooks and builds the windows; paymentGrid,
 * reportHeader and notices then add to the set's parts. The hooks and the grid share one Held
 * through a shared_ptr, so the table stays open as long as one of them lives. Held's key follows
 * the shown record and decides which payment rows the grid fetches.
 */
#include "reports/payroll/funds/ui/strrax_windows.h"

#include <QTableView>

#include "framework/base/ui/row_grid_model.h"
#include "framework/record_set/ui/part_window.h"
#include "platform/db/container.h"
#include "platform/db/table_access.h"
#include "reports/payroll/funds/fund_tables.h"
#include "reports/payroll/funds/strrax_import.h"
#include "reports/payroll/funds/strrax_report.h"
#include "shell/core/messages.h"

namespace pelt::reports::payroll::funds::ui {
namespace {

using framework::record_set::RecordSetWindows;

// What the set holds for as long as it is open.
struct Held {
    // Declared before the table so that it is destroyed after it: the Table object is gone before
    // the hold is released.
    std::unique_ptr<db::ExclusiveHold> hold;
    std::unique_ptr<db::Table> ppk15;
    std::string key;  // the current report's
};

// The rows come from a query on held->key that reads the key when it runs, so a new key shows
// nothing until the model is reloaded. The add button and the record signal both end in that
// reload.
void paymentGrid(RecordSetWindows& set, const std::shared_ptr<Held>& held) {
    auto* part = set.part(1);
    auto* view = new QTableView(part);
    auto* model = new framework::RowGridModel(
        *held->ppk15, {{"nd", QString(), 300}, {"nd_summe", QString(), 120}},
        [held] {
            return held->ppk15->fetch(
                {.where = "pkey_strrax = :key", .params = {{"key", held->key, "pkey_strrax"}}});
        },
        view);
    view->setModel(model);
    view->setObjectName(QStringLiteral("Vqgrid2"));
    part->addBelow(view);
    auto* add = new framework::vqcommandbutton(QStringLiteral("_"), part);
    add->setObjectName(QStringLiteral("Vqcommandbutton3"));
    part->addBelow(add);
    add->setAction([held, model, view] {
        // Without a shown record there is no key for a new row to belong to, so the press adds
        // nothing.
        if (held->key.empty()) return;
        if (!framework::record_set::written([&] {
                held->ppk15->insert(db::FieldValues{
                    {"pkey_strrax", held->key}, {"nd", " "}, {"nd_summe", db::Decimal()}, {"typed", true}});
            }))
            return;
        model->reload();
        view->setFocus();
        // Counted after the reload, so the new row is included: with three rows now in the grid,
        // row 2 is selected.
        view->selectRow(model->rowCount() - 1);
    });
    // The model is the connection's context object, so the slot goes when the model does. An empty
    // recno clears the key, which also stops the add button; the key must be set before the reload
    // that reads it.
    QObject::connect(&set, &RecordSetWindows::recordShown, model, [&set, held, model](auto recno) {
        held->key = recno ? std::string(set.records().record(*recno)["pkey"].text()) : std::string();
        model->reload();
    });
}

// The report header: an empty window shown beside the list, and part 1's button that leads to it. Once
// the user has closed it the button does nothing.
void reportHeader(RecordSetWindows& set) {
    auto* header = new framework::vqform;
    header->setObjectName(QStringLiteral("Vqform23"));
    set.addForm(header);
    set.showWindow(header);
    framework::record_set::PartWindow* part = set.part(0);
    auto* button = new framework::vqcommandbutton(QStringLiteral("Шапка отчета"), part);
    button->setObjectName(QStringLiteral("Vqcommandbutton5"));
    part->addButton(button);
    button->setAction([&set, part] {
        // Looked up by name at the press instead of captured, because the window may have been
        // closed since the set was opened.
        framework::vqform* window = set.form(QStringLiteral("Vqform23"));
        if (!window) return;
        framework::record_set::hideWindow(*part);
        set.showWindow(window);
    });
}

// Part 1's two notice lines, in red.
void notices(framework::record_set::PartWindow& part) {
    for (auto [name, text] :
         {std::pair{"Vqlabel32", "Реальная разбивка фонда соцстраха на проценты - Ведомость №28"},
          {"Vqlabel33", "Сверьте и при желании раздел II и III-А откорректируйте руками!"}}) {
        auto* label = framework::record_set::labelOf<framework::vqlabel>(QString::fromUtf8(text), &part);
        label->setObjectName(QString::fromLatin1(name));
        label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        part.addBelow(label);
    }
}

}  // namespace

QWidget* openStrrax(std::shared_ptr<db::Container> reports, framework::record_set::RecordSetHooks hooks,
                    const db::Decimal& utog) {
    auto held = std::make_shared<Held>();
    // The hold comes before the table is opened and before a window exists, so a refusal can
    // return null with nothing to undo.
    held->hold = std::make_unique<db::ExclusiveHold>(reports->path(), "ppk15", "strrax");
    if (!held->hold->ok()) {
        shell::messages().show(shell::MessageIcon::Stop, "Сообщение",
                               "Таблиця ppk15 зайнята іншим вікном; звіт не відкрито.");
        return nullptr;
    }
    held->ppk15 = std::make_unique<db::Table>(*reports, ppk15Table());
    // Copied out because hooks is moved into the set below, while the import hook still needs the
    // path later.
    const std::filesystem::path vuzIni = hooks.vuzIni;
    hooks.settings = &strraxSettings();
    hooks.sum = [held](framework::record_set::RecordSet& set, std::int64_t recno, bool minus) {
        strraxSum(set, recno, *held->ppk15, minus ? SectionFour::TakeBack : SectionFour::Add);
        return std::string();
    };
    // The print and import hooks keep their own copy of utog, so a changed setting takes effect
    // when the set is next opened.
    hooks.printTables = [held, utog](const db::Table& table, const db::Record& record) {
        return strraxPrintTables(table, record, *held->ppk15, utog);
    };
    hooks.import = [held, utog, vuzIni](db::Table& table, std::int64_t recno,
                                        const std::vector<std::string>& values) {
        return replyOf(importStrrax(table, *held->ppk15, recno, values, utog, vuzIni));
    };
    auto* set = new RecordSetWindows(strraxDecl(), strraxTable(), std::move(reports), std::move(hooks));
    paymentGrid(*set, held);
    const WithheldLayouts layouts = withheldLayouts(utog);
    set->part(0)->setBlockVisible(kThreeRates, layouts.threeRates);
    set->part(0)->setBlockVisible(kTwoRates, layouts.twoRates);
    reportHeader(*set);
    notices(*set->part(0));
    return set->listWindow();
}

}  // namespace pelt::reports::payroll::funds::ui
