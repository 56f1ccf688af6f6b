#pragma once
// A button's picture from the program's res folder; the pictures are not always installed, and a button
// whose picture is missing shows its text instead of staying blank.
#include <QString>

class QAbstractButton;

namespace pelt::framework {

// Puts the picture `file` (a name in the res folder beside the program) on `button`; when that file is
// missing or unreadable, `text` is shown in its place.
void showPictureOrText(QAbstractButton& button, const QString& file, const QString& text);

}  // namespace pelt::framework
