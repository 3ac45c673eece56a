#pragma once
// The e-learning buttons a BUTTON can be: the SCO completion and
// suspension buttons and the test start and check buttons, known by their
// NAME or by the click action they carry, and the click actions that make
// them work.

#include <string>

class CZelCoreAdapterIF;
class Element;

namespace zel::forms {

enum class ButtonKind { Plain, Sco, Test };

/// The names the e-learning radios put into the name field.
inline constexpr const wchar_t* kScoDoneName = L"ZEL_SCO_DONE";
inline constexpr const wchar_t* kScoSuspendName = L"ZEL_SCO_SUSPEND";
inline constexpr const wchar_t* kTestStartName = L"ZEL_ELT_START";
inline constexpr const wchar_t* kTestCheckName = L"ZEL_ELT_CHECK";
/// Their click actions.
inline constexpr const wchar_t* kScoDoneAction = L"ZelSCOComplete();";
inline constexpr const wchar_t* kScoSuspendAction = L"ZelSCOSuspend();";
inline constexpr const wchar_t* kTestStartAction = L"ZelELTStart();";
inline constexpr const wchar_t* kTestCheckAction = L"ZelELTCheck();";

bool isScoDoneButton(const Element* el);
bool isScoSuspendButton(const Element* el);
bool isTestStartButton(const Element* el);
bool isTestCheckButton(const Element* el);
/// A button of the host's e-learning player (its NAME starts with ZEL_ELL_).
bool isPlayerButton(const Element* el);

/// Sco for an SCO button, Test for a test button (both only with a host
/// adapter), else Plain.
ButtonKind buttonKind(const Element* el, CZelCoreAdapterIF* adapter);

/// Adds action to ONCLICK; false when it is there already.
bool addClickAction(Element* el, const std::wstring& action);
/// Removes action from ONCLICK (ONCLICK goes when nothing else is left).
void removeClickAction(Element* el, const std::wstring& action);

}  // namespace zel::forms
