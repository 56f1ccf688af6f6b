#pragma once
// prot_form: the data protocol's window, two date boxes and the button that builds the protocol of the
// current organisation and shows its print in the preview.
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;

namespace pelt::schema::maintenance::ui {

class ProtFormWindow : public QWidget {
    Q_OBJECT
public:
    using CloseOthers = std::function<void(QWidget* caller)>;
    using ShowPrint = std::function<void(const QString& html, QWidget* parent)>;
    // `closeOthers` releases the program's windows but the one it is handed (this one); `showPrint` defaults
    // to the print preview.
    explicit ProtFormWindow(CloseOthers closeOthers = {}, ShowPrint showPrint = {},
                            QWidget* parent = nullptr);

    QLineEdit* fromBox() const { return from_; }
    QLineEdit* toBox() const { return to_; }
    QPushButton* runButton() const { return run_; }

private:
    void runProtocol();

    CloseOthers closeOthers_;
    ShowPrint showPrint_;
    QLineEdit* from_;
    QLineEdit* to_;
    QPushButton* run_;
};

}  // namespace pelt::schema::maintenance::ui
