#pragma once
// The numbered host dialogs and functions of CZelDllFunctionEngineer and the
// signature each one has. A dialog entry that "gives a dialog object" hands
// over a new dialog the caller runs modally and then deletes.

#include <memory>

#include "toolkit/CString.h"

class CCSSDataManager;
class CDialog;
class CWnd;
class CZelCoreAdapterIF;
class Document;
class Element;

namespace HostEntry {

/// 100: the host's script editor (and the other editors the kind selects)
/// for element, as a dialog object: (adapter, element, reserved, reserved,
/// kind, parent).
constexpr int kScriptDialog = 100;
using ScriptDialog = std::unique_ptr<CDialog>(CZelCoreAdapterIF*, Element*, int, int, int, CWnd*);

/// 101: the host's own element dialog (the common button 20911), as a
/// dialog object: (adapter, element, parent).
constexpr int kElementDialog = 101;
using ElementDialog = std::unique_ptr<CDialog>(CZelCoreAdapterIF*, Element*, CWnd*);

/// 109: the mobile-web tag dialog: (adapter, element, capture, img, onclick,
/// out: the new ONCLICK). True when the user accepted.
constexpr int kMobileWebDialog = 109;
using MobileWebDialog = bool(CZelCoreAdapterIF*, Element*, const CString&, const CString&,
                             const CString&, CString*);

/// 111: the rollover dialog: (adapter, image, text, parent, reserved). True
/// when the host changed the page.
constexpr int kRolloverDialog = 111;
using RolloverDialog = bool(CZelCoreAdapterIF*, Element*, const CString&, CWnd*, int);

/// 112: the rollover dialog for a rollover inside a layer: (caption string,
/// adapter, document, layer, style data, reserved, reserved, parent,
/// reserved). True when the host changed the page.
constexpr int kRolloverInLayerDialog = 112;
using RolloverInLayerDialog = bool(int, CZelCoreAdapterIF*, Document*, Element*, CCSSDataManager*, int, int,
                                   CWnd*, int);

/// 40134: the host's image-map editor over the current selection: (adapter).
constexpr int kImageMapFunction = 40134;
using ImageMapFunction = bool(CZelCoreAdapterIF*);

}  // namespace HostEntry
