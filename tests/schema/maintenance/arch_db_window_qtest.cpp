/*
 * Drives the archive window through its buttons and checks the files, the messages and the close
 * callback. The window works on the folders in the global application state, so each test fills
 * that state before creating the window and puts the saved copy back at the end. The first test
 * packs a real database, changes it and restores it. The second sets up an organisation that
 * shares its parent's folder and expects both operations to be refused.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/db/container.h"
#include "platform/db/schema_sync.h"
#include "platform/db/table.h"
#include "schema/maintenance/ui/arch_db_window.h"
#include "schema/system_builder.h"
#include "schema/system_tables.h"
#include "shell/core/app_state.h"
#include "shell/core/data_folders.h"
#include "support/recording_messages.h"
#include "support/temp_dir.h"

using namespace pelt;

namespace {

// Replaces the archive choice with a preset answer, so that a click on the selection button does
// not wait for a user.
class ChoosingWindow : public schema::maintenance::ui::ArchDbWindow {
public:
    using ArchDbWindow::ArchDbWindow;
    // An empty value stands for a cancelled choice.
    std::optional<std::string> choice;

protected:
    std::optional<std::string> chooseArchive() override { return choice; }
};

const db::TableDecl kNote{"note", {{"t", db::FieldType::Character, 20}}};

// A database whose one note row says `text`, written anew.
void writeDatabase(const std::filesystem::path& file, const std::string& text) {
    // Without the removal an existing file would be opened and get a second row, and noteOf, which
    // reads the first, could return the old text.
    std::filesystem::remove(file);
    db::Container database(file, db::OpenMode::OpenOrCreate);
    db::ensureTable(database, kNote);
    db::Table(database, kNote).insert(db::FieldValues{{"t", text}});
}

// Expects at least one row, which writeDatabase provides.
std::string noteOf(const std::filesystem::path& file) {
    db::Container database(file, db::OpenMode::ReadOnly);
    return std::string(db::Table::stored(database, "note").fetch().front()["t"].text());
}

}  // namespace

// Qt Test runs each private slot as a separate test.
class ArchDbWindowTest : public QObject {
    Q_OBJECT

private slots:
    void packsAndRestoresTheCurrentFolder();
    void aChildInItsParentsFolderIsNeitherPackedNorRestored();
};

void ArchDbWindowTest::packsAndRestoresTheCurrentFolder() {
    test::TempDir dir;
    // This is a reference to the global state, so the assignments below take effect for the whole
    // program; saved is a full copy for putting it back.
    auto& state = shell::appState();
    const shell::AppState saved = state;
    state.DB_R_PATH = dir / "data";
    state.PROJ_PATH = dir / "prog";
    std::filesystem::create_directories(state.DB_R_PATH / "my");
    std::filesystem::create_directories(state.PROJ_PATH);
    writeDatabase(shell::reportDatabaseOf(state.DB_R_PATH), "report");
    test::ScopedMessages messages;
    int closed = 0;
    // Counts the calls of the callback that the window receives; packing and restoring together
    // must make two.
    ChoosingWindow window([&] { ++closed; });
    window.show();
    QCOMPARE(window.objectName(), QStringLiteral("frmArchDB"));
    QCOMPARE(window.findChild<QLabel*>("lblPathToDb")->text().toStdString(), (dir / "data").string());

    auto* sel = window.findChild<QPushButton*>("cmdSel");
    // The first click fills in the path. The second, with the choice reset, must leave that path
    // in place.
    window.choice = (dir / "base.zip").string();
    QTest::mouseClick(sel, Qt::LeftButton);
    window.choice.reset();
    QTest::mouseClick(sel, Qt::LeftButton);  // a cancelled choice keeps the text
    QCOMPARE(window.archiveText(), (dir / "base.zip").string());

    messages->answers = {true};
    QTest::mouseClick(window.findChild<QPushButton*>("cmdArch"), Qt::LeftButton);
    // The archive is written with the suffix .001, while the window keeps the name without it, and
    // the restore below works from that shorter name.
    QVERIFY(std::filesystem::exists(dir / "base.zip.001"));

    // The content is changed after packing, so reading "report" again can only be the result of
    // the restore.
    writeDatabase(shell::reportDatabaseOf(state.DB_R_PATH), "changed");
    // Packing needed one confirmation; restoring is given two.
    messages->answers = {true, true};
    QTest::mouseClick(window.findChild<QPushButton*>("cmdUnArch"), Qt::LeftButton);
    QCOMPARE(noteOf(shell::reportDatabaseOf(state.DB_R_PATH)), std::string("report"));
    QCOMPARE(closed, 2);
    QCOMPARE(messages->shown.back().text, "Восстановление БД прошло успушно: " + (dir / "base.zip").string());

    // An empty name must bring up a message and leave the window open for another try.
    window.setArchiveText("");
    QTest::mouseClick(window.findChild<QPushButton*>("cmdArch"), Qt::LeftButton);
    QCOMPARE(messages->shown.back().text, std::string("Вы не ввели архив"));
    QVERIFY(window.isVisible());
    QTest::mouseClick(window.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    state = saved;
}

void ArchDbWindowTest::aChildInItsParentsFolderIsNeitherPackedNorRestored() {
    test::TempDir dir;
    auto& state = shell::appState();
    const shell::AppState saved = state;
    state.DB_R_PATH = dir / "data";
    state.PROJ_PATH = dir / "prog";
    state.DB_SYS_PATH = dir / "data" / shell::kSystemFolder;
    state.lcfileini = dir / "vuz.ini";
    // The ini file names the same data folder as the state, so both sources agree on where the
    // root works.
    test::writeBytes(state.lcfileini, "DB_R_PATH=" + (dir / "data").string() + "\n");
    // The system tables must exist before the organisations can be inserted below.
    schema::db_regeneration_sys(state.DB_SYS_PATH);
    {
        // The root and a child whose blank folder setting makes it work in the root's folder.
        db::Container system(state.DB_SYS_PATH / shell::kSystemDatabase);
        db::Table org(system, schema::org());
        // The key is not supplied by the test: it is read back from the inserted record through
        // the record number that insert returns.
        const auto keyOf = [&](std::int64_t recno) {
            return std::string(org.get(recno)->operator[]("pkey").text());
        };
        state.THIS_ORG = keyOf(org.insert(db::FieldValues{{"napos", "Корінь"}}));
        state.CURRENT_ORG = keyOf(org.insert(db::FieldValues{{"napos", "Дочірня"}}));
        db::Table hierarchy(system, schema::hierarchy());
        // A blank parent marks the root; the next row hangs the child under it.
        hierarchy.insert(db::FieldValues{{"p_parent", ""}, {"p_child", state.THIS_ORG}});
        hierarchy.insert(db::FieldValues{{"p_parent", state.THIS_ORG}, {"p_child", state.CURRENT_ORG}});
        db::Table(system, schema::settings())
            .insert(db::FieldValues{{"p_child", state.CURRENT_ORG}, {"c_name", "U_ORG_DIR"}, {"c_val", " "}});
    }
    std::filesystem::create_directories(state.DB_R_PATH / "my");
    std::filesystem::create_directories(state.PROJ_PATH);
    // Plain text is enough for the report file here, since a refused operation must leave it byte
    // for byte the same.
    test::writeBytes(shell::reportDatabaseOf(state.DB_R_PATH), "report");
    test::writeBytes(dir / "old.zip", "not read");
    test::ScopedMessages messages;
    int closed = 0;
    ChoosingWindow window([&] { ++closed; });
    // Both buttons must be refused for the same reason. The path is filled in and the answers are
    // all yes, so neither an empty name nor a declined question can be what stops them.
    for (const char* button : {"cmdArch", "cmdUnArch"}) {
        window.setArchiveText((dir / "old.zip").string());
        messages->answers = {true, true};
        QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
        QVERIFY2(messages->shown.back().text.find("это не её собственный каталог") != std::string::npos,
                 button);
    }
    // The callback must not run for a refused operation.
    QCOMPARE(closed, 0);
    QCOMPARE(test::readBytes(shell::reportDatabaseOf(state.DB_R_PATH)), std::string("report"));
    QVERIFY(!std::filesystem::exists(dir / "old.zip.001"));
    state = saved;
}

// Supplies main with an application object for the widgets. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(ArchDbWindowTest)
#include "arch_db_window_qtest.moc"
