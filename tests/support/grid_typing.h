#pragma once
// Typing into a grid cell as a user does: the cell's editor opened, the text typed over its content
// and, unless left open, Enter pressed.
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/box_typing.h"
#include "support/recording_messages.h"

namespace pelt::test {

// The cell's editor with `text` typed over its content, nothing committed; null when the cell opened
// no editor.
inline QLineEdit* typeLeavingOpen(QTableView& grid, const QModelIndex& cell, const QString& text) {
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    // A cell of frozen columns is edited in the view that lies over them.
    QWidget* opened = grid.indexWidget(cell);
    for (const QTableView* over : grid.findChildren<QTableView*>())
        if (opened == nullptr) opened = over->indexWidget(cell);
    auto* editor = qobject_cast<QLineEdit*>(opened);
    if (editor == nullptr) return nullptr;
    editor->selectAll();
    typeKeys(editor, text);
    return editor;
}

// False when the cell opened no editor.
inline bool typeIntoCell(QTableView& grid, const QModelIndex& cell, const QString& text) {
    QLineEdit* editor = typeLeavingOpen(grid, cell, text);
    if (editor == nullptr) return false;
    QTest::keyClick(editor, Qt::Key_Return);
    // The closed editor goes at the next turn of the event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

// The check box of `cell` toggled from the keyboard: the cell made current and space pressed.
inline void pressSpaceOn(QTableView& grid, const QModelIndex& cell) {
    grid.setCurrentIndex(cell);
    QTest::keyClick(&grid, Qt::Key_Space);
}

// What follows Enter before Enter is handled.
enum class AfterEnter { Tab, Click };

}  // namespace pelt::test

Q_DECLARE_METATYPE(pelt::test::AfterEnter)

namespace pelt::test {

// The rows of a test's data function over what follows Enter: its column "next".
inline void afterEnterRows() {
    QTest::addColumn<AfterEnter>("next");
    QTest::newRow("Enter, Tab") << AfterEnter::Tab;
    QTest::newRow("Enter, click") << AfterEnter::Click;
}

// Types `text`, then presses Enter and, queued behind it, Tab or a click on `other`, and lets both be
// handled; false when the cell opened no editor.
inline bool typeThenEnterAnd(AfterEnter next, QTableView& grid, const QModelIndex& cell, const QString& text,
                             const QModelIndex& other) {
    QLineEdit* editor = typeLeavingOpen(grid, cell, text);
    if (editor == nullptr) return false;
    QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    if (next == AfterEnter::Tab) {
        QCoreApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
    } else {
        const QPointF at = grid.visualRect(other).center();
        const QPointF global = grid.viewport()->mapToGlobal(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(grid.viewport(), new QMouseEvent(type, at, global, Qt::LeftButton,
                                                                         Qt::LeftButton, Qt::NoModifier));
    }
    // Turns of the event loop as the program's own: what each posts is handled at the next.
    for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
    return true;
}

// Messages shown as a message box shows them: the events that wait meanwhile are handled inside, as
// the box's own loop handles them. `atMessage` runs as each one comes up.
class ModalMessages : public RecordingMessages {
public:
    void show(shell::MessageIcon icon, std::string_view title, std::string_view text) override {
        RecordingMessages::show(icon, title, text);
        if (atMessage) atMessage();
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::function<void()> atMessage;
    // Message boxes opened past the sink, answered OK.
    int boxes = 0;
};

// Installs ModalMessages for a test's scope; a message box opened past them is counted and answered
// OK after `atMessage`.
class ScopedModalMessages {
public:
    ScopedModalMessages() {
        auto sink = std::make_unique<ModalMessages>();
        sink_ = sink.get();
        previous_ = shell::installMessageSink(std::move(sink));
        closer_.setInterval(20);
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            ++sink_->boxes;
            if (sink_->atMessage) sink_->atMessage();
            box->close();
        });
        closer_.start();
    }
    ~ScopedModalMessages() { shell::installMessageSink(std::move(previous_)); }
    ScopedModalMessages(const ScopedModalMessages&) = delete;
    ScopedModalMessages& operator=(const ScopedModalMessages&) = delete;

    ModalMessages* operator->() { return sink_; }
    // Every message the user saw, through the sink or in a box of its own.
    int count() const { return static_cast<int>(sink_->shown.size()) + sink_->boxes; }

private:
    std::unique_ptr<shell::MessageSink> previous_;
    ModalMessages* sink_;
    QTimer closer_;
};

// A refused value committed twice in a row (Enter, then Tab or a click) in `grid`: said once, after
// the commit has finished, with `stored` back in the cell; `said`, when given, gets what it said.
inline void checkRefusedTwice(AfterEnter next, QTableView& grid, const QModelIndex& cell,
                              const QString& typed, const QString& stored, const QModelIndex& other,
                              std::string* said = nullptr) {
    ScopedModalMessages messages;
    bool editing = false;
    messages->atMessage = [&] { editing = editing || grid.indexWidget(cell) != nullptr; };
    QVERIFY(typeThenEnterAnd(next, grid, cell, typed, other));
    QTRY_COMPARE(messages.count(), 1);
    QTest::qWait(60);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(!editing, "the message came while the editor was still being committed");
    QCOMPARE(grid.model()->data(cell).toString(), stored);
    if (said != nullptr) *said = messages->shown.empty() ? std::string() : messages->shown.back().text;
}

}  // namespace pelt::test
