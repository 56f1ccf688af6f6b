// Every report form registered as the program starts: a carry-up that lists the children's rows names the
// field recording each row's organisation, and that field is in the form's table.
#include <QTest>

#include <set>
#include <stdexcept>

#include "app/all_forms.h"
#include "app/tables/all_report_tables.h"
#include "framework/report/form_declaration.h"
#include "schema/report_schema.h"
#include "support/recording_messages.h"

using namespace pelt;

namespace {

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
        app::MainWindow window;
        app::FormRegistry forms;
        app::CommandHandler commands(window, forms);
        app::QtStartupUi ui(window, commands);
        app::registerAllForms(forms, commands, window, ui);
        std::set<std::string> lists;
        for (const auto& [name, decl] : forms.declaredForms()) {
            QVERIFY(forms.isRegistered(name));
            if (!isList(decl)) continue;
            lists.insert(name);
            const db::TableDecl* table = schema::reportSchema().find(decl.table);
            QVERIFY2(table != nullptr, name.c_str());
            QVERIFY2(table->find(decl.carryUp->fromOrg) != nullptr, name.c_str());
        }
        // The annual annex 23, the older annex 23 and a quarterly list are among them.
        for (const char* name : {"d_4y", "frmdDod23", "d_29y_n"}) QVERIFY2(lists.contains(name), name);
    }

    void aListCarryWithoutItsOriginIsRefusedAndNotRegistered() {
        using framework::report::CarryPolicy;
        for (const CarryPolicy policy : {CarryPolicy::Append, CarryPolicy::Copy}) {
            app::FormRegistry forms;
            const framework::report::FormDeclaration decl{
                .formName = "list", .table = "d_16", .carryUp = framework::report::CarryUp{.policy = policy}};
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                     forms.registerForm(decl, [](const auto&, QWidget*) { return nullptr; }));
            QVERIFY(!forms.isRegistered("list"));
            QVERIFY(forms.declaredForms().empty());
        }
    }
};

QTEST_MAIN(FormDeclarationsTest)
#include "form_declarations_qtest.moc"
