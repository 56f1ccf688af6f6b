#pragma once
// set_sn_for_rep: the modal question "Вид отчета", how many last rows of a print move onto the page
// that holds the signatures.
#include <QDialog>

class QSpinBox;

namespace pelt::print::ui {

class SignaturePageDialog : public QDialog {
    Q_OBJECT
public:
    explicit SignaturePageDialog(QWidget* parent = nullptr);

    // The rows to move after "Применить"; 0 after "Печатать как есть" or closing.
    int moved() const { return moved_; }

private:
    QSpinBox* count_;
    int moved_ = 0;
};

// Shows the question and waits.
int askSignatureRows(QWidget* parent);

}  // namespace pelt::print::ui
