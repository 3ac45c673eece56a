#pragma once
// What the frame pages share: their lists and the number rules of their
// fields.

#include <initializer_list>

#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CString.h"

class CFrmNodeIF;
class CZelCoreAdapterIF;
class Element;

namespace zel::frames {

constexpr int kSpinMax = 9999;
/// Tells the host that frames changed, so that it lays them out again.
constexpr unsigned kFramesChanged = 0x10000001;

/// Appends the texts of string resources to a combo box.
void fillCombo(CWnd* control, std::initializer_list<UINT> labels);
/// Gives the spins their 0 to 9999 range.
void setSpinRanges(CWnd& page, std::initializer_list<int> ids);
/// Empty, "0", or a whole decimal number of 1 or more with nothing after it.
bool isMarginNumber(const CString& text);
/// Enables each margin field and its spin by its check box (one that is
/// greyed counts as cleared). The frame and inline frame pages share the
/// control numbers.
void enableMarginFields(CWnd& page);
/// A page file the user picks with the file chooser for the page's second
/// document location, as a long path; empty when none was chosen.
CString choosePageFile(CWnd& page, CZelCoreAdapterIF* adapter);
/// The frame manager's node of el, when the adapter has a manager.
CFrmNodeIF* nodeOf(CZelCoreAdapterIF* adapter, Element* el);

}  // namespace zel::frames
