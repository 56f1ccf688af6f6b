#pragma once
// A click into a masked text box (a date "99/99/9999", a code "########") puts the cursor no further
// than the first position still to be typed, so typing goes on where the entry stopped.
#include <QObject>
#include <QString>

namespace pelt::framework {

// The first input position of `displayText` (as a box with `inputMask` shows it) that holds the mask's
// blank character; -1 when every input position is filled or the box has no mask.
int firstFreeMaskPosition(const QString& inputMask, const QString& displayText);

// Installed on the application, it moves the cursor of every masked box after a click.
class MaskedBoxClick : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pelt::framework
