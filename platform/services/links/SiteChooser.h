#pragma once
// The host's site chooser (function 40247 of CZelDllFunctionEngineer): the
// user picks a page of the site, starting from the page an address names.

#include "toolkit/CString.h"

class BasePropertyIF;
class CWnd;
class CZelCoreAdapterIF;

namespace HostEntry {
/// 40247: (adapter, in/out address, the site property of the address or
/// null, parent). True when the user chose another address.
constexpr int kSiteChooserFunction = 40247;
using SiteChooserFunction = bool(CZelCoreAdapterIF*, CString&, BasePropertyIF*, CWnd*);
}  // namespace HostEntry
