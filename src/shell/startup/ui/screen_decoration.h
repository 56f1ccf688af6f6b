#pragma once
// The main screen's decoration: caption, white background, the edition's title near the centre and
// the version label at the bottom right, drawn behind the sub-windows of the area.
#include "shell/startup/build_screen.h"

class QMainWindow;
class QMdiArea;

namespace pelt::shell {

// Labels are named "lblTitle1", "lblTitle2" … and "lblVersion". Calling it again replaces the decoration.
void decorateScreen(QMainWindow& window, QMdiArea& area, const ScreenDecoration& screen);

}  // namespace pelt::shell
