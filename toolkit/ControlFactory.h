#pragma once
// Makes the control object for a window class named in a template.

#include <memory>

class CWnd;

namespace zel {
/// A new control of the class ("edit" gives a CEdit...); an unknown class
/// gives a plain CWnd, which keeps its text and state like any window.
std::unique_ptr<CWnd> makeControl(const wchar_t* className);
}  // namespace zel
