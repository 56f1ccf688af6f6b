#pragma once
// What the library shows and starts goes through these hooks, so that the engine stays free of any
// window system: a Qt side installs message boxes and a progress window, tests install recorders.
#include <memory>
#include <string_view>

namespace lotrix {

// A modal message with an "OK" button and no icon. Texts are UTF-8.
using MessageHook = void (*)(std::string_view caption, std::string_view text);

// The window that shows how far a report run has got; it receives no input.
class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    virtual void setText(std::string_view text) = 0;
    virtual void setRange(int maximum) = 0;
    virtual void setPosition(int position) = 0;
};
using ProgressHook = std::unique_ptr<ProgressWindow> (*)();

// Opens a finished document with the program the desktop associates with it; the path is UTF-8.
using OpenHook = bool (*)(std::string_view path);

// Each install gives back the hook it replaces; nullptr restores the default: messages to standard
// error, no progress window, documents opened with the desktop's opener.
MessageHook installMessageHook(MessageHook hook);
ProgressHook installProgressHook(ProgressHook hook);
OpenHook installOpenHook(OpenHook hook);

// A message in the library's message box, whose caption is the library's name.
void showMessage(std::string_view text);
// A message with its own caption.
void showMessage(std::string_view caption, std::string_view text);
// nullptr when no progress hook is installed.
std::unique_ptr<ProgressWindow> openProgressWindow();
bool openDocument(std::string_view path);
// Opens the document, or says that it could not be opened.
void openDocumentOrReport(std::string_view path);

}  // namespace lotrix
