/*
 * Drives the window that receives an archive from disk, opened over an installation built in a
 * temporary folder and worked through its own controls. Questions and messages go to a recorder: a
 * test sets the answers first, runs the action, then reads the last text shown. The search test
 * also passes its text through the shared application state.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include "exchange/archive/archive_fixture.h"
#include "exchange/archive/ui/archive_windows.h"
#include "shell/core/app_state.h"
#include "support/recording_messages.h"

using namespace pelt;
using namespace pelt::exchange::archive;

namespace {

int rows(const ui::FromDiskWindow& window) { return window.list()->model()->rowCount(); }

// Sets the current row, which is what `deleteChosen` acts on, so it has to run before the
// deletion.
void choose(const ui::FromDiskWindow& window, int row) {
    window.list()->setCurrentIndex(window.list()->model()->index(row, 0));
}

}  // namespace

class ArchiveWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void fromDiskListsTheSubordinatesAndDeletesOnlyAChosenOne() {
        test::TempDir dir;
        test::ScopedMessages messages;
        test_support::Installation parent(dir / "b");
        ui::FromDiskWindow window(parent.receiving(), false, {});
        QCOMPARE(rows(window), 3);
        QVERIFY(window.deleteButton()->isEnabled());
        QVERIFY(!window.newName()->isEnabled());
        // Ticking the box swaps the live input: the name field opens and the list closes.
        window.newBox()->setChecked(true);
        QVERIFY(window.newName()->isEnabled());
        QVERIFY(!window.list()->isEnabled());

        // The same installation seen from the library, which has no subordinates: the list is
        // empty and there is nothing to delete.
        auto leaf = parent.receiving();
        leaf.currentOrg = parent.keyOf("library");
        ui::FromDiskWindow empty(leaf, false, {});
        QCOMPARE(rows(empty), 0);
        QVERIFY(!empty.deleteButton()->isEnabled());

        messages->answers = {true};
        choose(window, 0);
        window.deleteChosen();
        QCOMPARE(QString::fromStdString(messages->shown.back().text),
                 QStringLiteral("Организация успешно удалена!"));
        QCOMPARE(rows(window), 2);
    }

    void aChildInTheParentsFolderIsDeletedFromTheTreeOnlyAfterAQuestion() {
        test::TempDir dir;
        test::ScopedMessages messages;
        test_support::Installation parent(dir / "b");
        // The empty last argument gives the new organisation no folder of its own. It joins the
        // three existing ones as row 3.
        parent.addOrg("Спільна", parent.keyOf(""), "");
        // Kept to compare at the end: the shared database must come through the deletion byte for
        // byte.
        const std::string rootDb = test::readBytes(parent.data() / "my" / "kazna.db");
        ui::FromDiskWindow window(parent.receiving(), false, {});
        QCOMPARE(rows(window), 4);
        choose(window, 3);
        // Yes to the first question, No to the one saying that the data stay in the parent's folder.
        messages->answers = {true, false};
        window.deleteChosen();
        QVERIFY(QString::fromStdString(messages->shown.back().text).contains(QStringLiteral("остаются")));
        QCOMPARE(rows(window), 4);
        messages->answers = {true, true};
        window.deleteChosen();
        QCOMPARE(QString::fromStdString(messages->shown.back().text),
                 QStringLiteral("Организация успешно удалена!"));
        QCOMPARE(rows(window), 3);
        QVERIFY(test::readBytes(parent.data() / "my" / "kazna.db") == rootDb);
        // Only the tree row went, so no folder was moved aside.
        QVERIFY(!std::filesystem::exists(parent.program() / "db_deleted"));
    }

    void f3SearchesTheListOnAndSaysWhenNothingMatches() {
        test::TempDir dir;
        test::ScopedMessages messages;
        test_support::Installation parent(dir / "b");
        ui::FromDiskWindow window(parent.receiving(), false, {});
        auto* next = window.findChild<QPushButton*>("cmdNext");
        QVERIFY(next && window.findChild<QPushButton*>("cmdFind"));
        auto& state = shell::appState();
        state.glfind = false;
        // The text is upper-cased before the search, so landing on row 2 also shows that letter
        // case is ignored.
        state.gcfindstr = window.list()->model()->index(2, 0).data().toString().toUpper().toStdString();
        next->click();
        QCOMPARE(window.list()->currentIndex().row(), 2);
        state.gcfindstr = "no such organisation";
        next->click();
        QCOMPARE(QString::fromStdString(messages->shown.back().text), QStringLiteral("Запись не найдена..."));
    }
};

QTEST_MAIN(ArchiveWindowsTest)
#include "archive_windows_qtest.moc"
