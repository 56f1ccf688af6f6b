/*
 * Holds the header texts, brackets included, that readStyleSection searches for inside each line
 * of the styling file. The search is case-sensitive, so a header spelled in other letter case is
 * not found.
 */
#pragma once
// Headers of the sections of vqlib.conf, one per styled control class.
#include <string_view>

namespace pelt::framework {

namespace section {
inline constexpr std::string_view kForm = "[VQForm]";
// The closing bracket keeps the sections apart: "[VQLabel]" does not occur inside "[VQLabelTitle]"
// or "[VQLabelHeader]", while the bare name would.
inline constexpr std::string_view kLabel = "[VQLabel]";
inline constexpr std::string_view kLabelTitle = "[VQLabelTitle]";
inline constexpr std::string_view kLabelHeader = "[VQLabelHeader]";
inline constexpr std::string_view kTextBox = "[VQTextBox]";
inline constexpr std::string_view kEditBox = "[VQEditBox]";
inline constexpr std::string_view kSpinner = "[VQSpinner]";
inline constexpr std::string_view kComboBox = "[VQComboBox]";
inline constexpr std::string_view kListBox = "[VQListBox]";
inline constexpr std::string_view kCheckBox = "[VQCheckBox]";
inline constexpr std::string_view kOptionGroup = "[VQOptionGroup]";
inline constexpr std::string_view kOptionButton = "[VQOptionButton]";
inline constexpr std::string_view kPageFrame = "[VQPageFrame]";
// Here too the bracket matters, as "[VQPage" also begins the page frame's header.
inline constexpr std::string_view kPage = "[VQPage]";
inline constexpr std::string_view kShape = "[VQShape]";
inline constexpr std::string_view kLine = "[VQLine]";
inline constexpr std::string_view kContainer = "[VQContainer]";
inline constexpr std::string_view kGrid = "[VQGrid]";
}  // namespace section

}  // namespace pelt::framework
