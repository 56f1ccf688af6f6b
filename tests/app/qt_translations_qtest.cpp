// The question boxes and standard dialogs speak Ukrainian once Qt's translations are installed.
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/qt_translations.h"

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void questionButtonsReadUkrainian() {
        // Pins the untranslated text first, so the Ukrainian text below can only come from the
        // installation. Removing '&' drops the shortcut marker that a platform style may leave in
        // the label.
        QCOMPARE(QMessageBox(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No)
                     .button(QMessageBox::Yes)
                     ->text()
                     .remove('&'),
                 QStringLiteral("Yes"));
        QVERIFY(pelt::app::installQtTranslations(*QCoreApplication::instance()));
        // A new box is built after the installation, so its button texts are looked up with the
        // translators in place.
        QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Так"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Ні"));
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Скасувати"));
    }
};

// Creates the application that instance() is dereferenced for above.
QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_qtest.moc"
