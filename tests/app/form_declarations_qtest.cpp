// Every report form registered as the program starts: a carry-up that lists the children's rows names the
// field recording each row's organisation, and that field is in the form's table.
#include <QTest>

#include <set>
#include <stdexcept>

#include "app/all_forms.h"
#include "app/output_forms.h"
#include "app/tables/all_report_tables.h"
#include "framework/report/form_declaration.h"
#include "output/batch_print.h"
#include "schema/report_schema.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/demo_state.h"
#include "support/recording_messages.h"

using namespace pelt;

namespace {

// True for a carry-up that appends or copies the children's rows. A form without a carry-up stops
// at the first operand, so the optional is not read while empty.
bool isList(const framework::report::FormDeclaration& decl) {
    using framework::report::CarryPolicy;
    return decl.carryUp &&
           (decl.carryUp->policy == CarryPolicy::Append || decl.carryUp->policy == CarryPolicy::Copy);
}

}  // namespace

class FormDeclarationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyRegisteredListCarryRecordsTheOriginOfItsRows() {
        app::registerAllReportTables();
        test::ScopedMessages messages;
        // Declared in order of dependence: commands takes window and forms, ui takes window and
        // commands. Destruction runs in reverse, so none of them outlives what it was given.
        app::MainWindow window;
        app::FormRegistry forms;
        app::CommandHandler commands(window, forms);
        app::QtStartupUi ui(window, commands);
        app::registerAllForms(forms, commands, window, ui);
        // Collects the list forms met, so that the check after the loop fails if isList stopped
        // matching them and the loop passed without testing anything.
        std::set<std::string> lists;
        for (const auto& [name, decl] : forms.declaredForms()) {
            QVERIFY(forms.isRegistered(name));
            if (!isList(decl)) continue;
            lists.insert(name);
            const db::TableDecl* table = schema::reportSchema().find(decl.table);
            QVERIFY2(table != nullptr, name.c_str());
            // The origin field is looked up in the form's own table; the form's name is the
            // failure text, since the loop covers many forms.
            QVERIFY2(table->find(decl.carryUp->fromOrg) != nullptr, name.c_str());
        }
        // The annual annex 23, the older annex 23 and a quarterly list are among them.
        for (const char* name : {"d_4y", "frmdDod23", "d_29y_n"}) QVERIFY2(lists.contains(name), name);
    }

    // The batch print heads each catalogue report with its form's captions, so every catalogue table that
    // prints has a declaration.
    void everyPrintedCatalogueTableHasTheDeclarationOfItsForm() {
        app::registerAllReportTables();
        test::ScopedMessages messages;
        test::TempDir dir;
        test::openDemoInstallation(dir.path());
        app::MainWindow window;
        app::FormRegistry forms;
        app::CommandHandler commands(window, forms);
        app::QtStartupUi ui(window, commands);
        app::registerAllForms(forms, commands, window, ui);
        // The catalogue is only read here, so the system database is opened read-only.
        db::Container system(shell::appState().DB_SYS_PATH / shell::kSystemDatabase, db::OpenMode::ReadOnly);
        std::vector<std::string> bare;
        for (const output::CatalogueEntry& e : output::vuzCatalogue(system)) {
            // An entry whose three layouts are all empty does not print and needs no declaration.
            if (e.layouts == std::array<std::string, 3>{}) continue;
            // Gathered rather than failed at once, so that one run names every table without a
            // declaration.
            if (app::printedDeclarationOf(forms, e.table) == nullptr) bare.push_back(e.table);
        }
        std::string names;
        for (const std::string& t : bare) names += t + " ";
        QVERIFY2(bare.empty(), names.c_str());
        // Index 2 is the third column; its caption shows that the declaration found carries the
        // form's real headings.
        QCOMPARE(app::printedDeclarationOf(forms, "form_dod22y")->columns[2].caption,
                 std::string("За попередній рік"));
    }

    void aListCarryWithoutItsOriginIsRefusedAndNotRegistered() {
        using framework::report::CarryPolicy;
        for (const CarryPolicy policy : {CarryPolicy::Append, CarryPolicy::Copy}) {
            // A new registry for each policy keeps the emptiness check below independent of the
            // round before.
            app::FormRegistry forms;
            // Only the policy of the carry-up is given; fromOrg is left out, which is what
            // registerForm must refuse.
            const framework::report::FormDeclaration decl{
                .formName = "list", .table = "d_16", .carryUp = framework::report::CarryUp{.policy = policy}};
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     forms.registerForm(decl, [](const auto&, QWidget*) { return nullptr; }));
            // The refusal must leave the registry as it was: neither the name nor the declaration
            // may remain after the exception.
            QVERIFY(!forms.isRegistered("list"));
            QVERIFY(forms.declaredForms().empty());
        }
    }
};

QTEST_MAIN(FormDeclarationsTest)
#include "form_declarations_qtest.moc"
