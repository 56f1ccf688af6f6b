#pragma once
// The one way a grid says that an entry was refused: once the commit that refused it has finished, and
// once. A message box opened while a view is still committing its editor runs an event loop in which a
// second commit (Tab, a click) deletes the editor under the first.
#include <QObject>
#include <QString>
#include <functional>
#include <string_view>

namespace pelt::framework {

// Back in the event loop: runs `restore` (which puts the stored values back in the cells), then shows
// `message`. A refusal for `owner` made before then is not said again.
void refuseLater(QObject& owner, const QString& message, std::function<void()> restore = {});
// Whether a refusal for `owner` waits to be said.
bool refusalPending(const QObject& owner);

// The message for a text typed where a number belongs, naming the column by columnTitle() of its caption.
QString refusedNumber(std::string_view caption, std::string_view typed);
// The same message with the reason `why` ("більше 2 знаків після коми").
QString refusedEntry(std::string_view caption, std::string_view typed, std::string_view why);

}  // namespace pelt::framework
