#pragma once
// Pieces the configuration dialogs share.
#include <QDialog>
#include <QString>
#include <functional>

class QHBoxLayout;
class QLineEdit;

namespace pelt::shell::config::ui {

// A dialog frame with a title and a close box but no minimise or maximise button.
inline constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// A text box that shows "*" for each typed character.
QLineEdit* maskedEdit(QWidget* parent, const QString& objectName);

// The buttons "cmdOk" (the default one, running onOk) and "cmdCancel" (rejecting the dialog), right-aligned.
QHBoxLayout* okCancelRow(QDialog* dialog, const QString& okText, const QString& cancelText,
                         std::function<void()> onOk);

}  // namespace pelt::shell::config::ui
