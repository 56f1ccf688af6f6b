#include "framework/base/ui/masked_box_click.h"

#include <QEvent>
#include <QLineEdit>

namespace pelt::framework {

namespace {

bool isInputCharacter(QChar c) { return QStringLiteral("AaNnXx90Dd#HhBb").contains(c); }

}  // namespace

int firstFreeMaskPosition(const QString& inputMask, const QString& displayText) {
    const qsizetype blankAt = inputMask.lastIndexOf(';');
    const QString mask = blankAt < 0 ? inputMask : inputMask.left(blankAt);
    const QChar blank = blankAt >= 0 && blankAt + 1 < inputMask.size() ? inputMask[blankAt + 1] : QChar(' ');
    int position = 0;
    for (qsizetype i = 0; i < mask.size() && position < displayText.size(); ++i) {
        const QChar c = mask[i];
        if (c == '<' || c == '>' || c == '!') continue;
        if (c == '\\') {
            ++i;
        } else if (isInputCharacter(c) && displayText[position] == blank) {
            return position;
        }
        ++position;
    }
    return -1;
}

bool MaskedBoxClick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && !box->inputMask().isEmpty() && !box->hasSelectedText()) {
            const int free = firstFreeMaskPosition(box->inputMask(), box->displayText());
            if (free >= 0 && box->cursorPosition() > free) box->setCursorPosition(free);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace pelt::framework
