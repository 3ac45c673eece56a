#include "framework/SheetServices.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "framework/PageRegistry.h"
#include "platform/adapter/CDolDomUtilBase.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/adapter/HostEntryPoints.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/dom/Element.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/services/PathUtil.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDialog.h"
#include "toolkit/CString.h"

namespace zel::sheet {
namespace {

constexpr int kMaxDroppedPath = 2048;
constexpr int kMaxLongPath = 1024;

using zel::equalsNoCase;

}  // namespace

int runElementButton(Element* el, CZelCoreAdapterIF* adapter, CWnd* parent, int which) {
    if (!el || !adapter)
        return 2;
    if (which == 0) {
        if (auto own = eAttr::Ai::pageRegistry().advancedDialog)
            return own(adapter, el, parent);
        return CDolDomUtilBase::OpenAdvancedPropPage(el, adapter, parent);
    }
    CZelDllFunctionEngineer* registry = CZelDllFunctionEngineer::getInstance();
    auto* entry = registry ? registry->GetDialogAddr<HostEntry::ElementDialog>(HostEntry::kElementDialog) : nullptr;
    if (!entry)
        return 2;
    std::unique_ptr<CDialog> dialog = (*entry)(adapter, el, parent);
    if (!dialog)
        return 2;
    return static_cast<int>(dialog->DoModal());
}

void showControl(CWnd* control, bool flag) {
    if (!control)
        return;
    if (flag) {
        control->ShowWindow(SW_SHOW);
        control->EnableWindow(TRUE);
    } else {
        control->EnableWindow(FALSE);
        control->ShowWindow(SW_HIDE);
    }
}

void readDroppedFile(HDROP drop, CString& text) {
    if (DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) != 1)
        return;
    wchar_t buffer[kMaxDroppedPath + 1] = {};
    DragQueryFile(drop, 0, buffer, kMaxDroppedPath + 1);
    text = buffer;
    text = getShortCutFileName(text);
    if (text.IsEmpty() || !urlScheme(text).IsEmpty())
        return;
    toLongPath(text);
    CString url = cat_file_colon(text);
    if (!url.IsEmpty())
        text = url;
}

void toLongPath(CString& text) {
    // Paths here have no short forms; only the length limit applies.
    if (text.GetLength() > kMaxLongPath)
        text.Truncate(kMaxLongPath);
}

int normalizeFilePath(CString& text) {
    toLongPath(text);
    text = conv_std_path(cat_file_colon(text));
    return 1;
}

int alignIndex(const Element* el, int mode) {
    struct Value {
        const wchar_t* text;
        int index[3];  // by mode 1, 2, 3
    };
    static const Value kValues[] = {
        {L"left", {1, -1, 4}},   {L"center", {2, -1, 2}}, {L"right", {3, -1, 5}},
        {L"top", {-1, 1, 1}},    {L"middle", {-1, 2, -1}}, {L"bottom", {-1, 3, 3}},
    };
    if (!el || mode < 1 || mode > 3)
        return 0;
    std::wstring align = el->getAttribute(L"ALIGN");
    for (const Value& v : kValues)
        if (equalsNoCase(align, v.text))
            return v.index[mode - 1];
    return 0;
}

namespace {

// The values a page's elements give a list of attributes, as the combos of
// the pages offer them. Kept for one version of one page: the next dialog
// on the same page pays nothing for them.
struct KeptValues {
    std::uint64_t version = 0;
    std::vector<std::wstring> names;
    std::vector<int> kinds;
    bool distinct = false;
    int elements = 0;
    std::vector<std::wstring> values;
    /// The values as combo items, made on first use and shared by every
    /// combo filled with them.
    zel::ItemList items;
    bool itemsMade = false;
};

std::vector<KeptValues>& keptValues() {
    static std::vector<KeptValues> kept;
    return kept;
}

// The kept entry for these names and kinds on the page as it is now,
// gathered first when there is none; into is the entry for an unversioned
// page, which is never kept.
KeptValues& keptValuesFor(DomUtBase* util, const std::vector<std::wstring>& names, const std::vector<int>& kinds,
                          bool distinct, KeptValues& into) {
    std::uint64_t version = documentVersion(util->getDocument());
    std::vector<KeptValues>& kept = keptValues();
    if (version != 0 && !kept.empty() && kept.front().version != version)
        kept.clear();
    for (KeptValues& k : kept)
        if (k.names == names && k.kinds == kinds && k.distinct == distinct)
            return k;
    std::vector<Element*> elements;
    if (!kinds.empty()) {
        util->getElementByTagIdEx(elements, kinds, true, nullptr);
    } else {
        for (const std::wstring& name : names)
            util->getElementByAttributrName(elements, name, nullptr);
    }
    KeptValues gathered{version, names, kinds, distinct, static_cast<int>(elements.size()), {}};
    // Case-blind, as the combo compares.
    std::unordered_set<std::wstring> seen;
    for (Element* el : elements) {
        for (const std::wstring& name : names) {
            std::wstring value = el->getAttribute(name);
            if (value.empty())
                continue;
            std::wstring key = value;
            for (wchar_t& c : key)
                c = zel::foldCase(c);
            if (distinct && !seen.insert(std::move(key)).second)
                continue;
            gathered.values.push_back(std::move(value));
        }
    }
    if (version == 0) {
        into = std::move(gathered);
        return into;
    }
    kept.push_back(std::move(gathered));
    return kept.back();
}

const zel::ItemList& itemsOf(KeptValues& values) {
    if (!values.itemsMade) {
        for (const std::wstring& value : values.values)
            values.items.add(CString(value), false);
        values.itemsMade = true;
    }
    return values.items;
}

}  // namespace

int fillAttrValues(DomUtBase* util, const std::vector<std::wstring>& names, const std::vector<int>& kinds,
                   CComboBox* combo, bool reset, int flags) {
    if (reset && combo)
        combo->ResetContent();
    if (!util)
        return 0;
    bool distinct = (flags & 1) != 0;
    if (combo && !combo->items().isPending() && combo->GetCount() == 0) {
        // Most users never drop the list down: the page is read when
        // something first reads the items, as it is then. util belongs to
        // the host adapter, which outlives every dialog page and its combos.
        combo->addItems(zel::ItemList::pending([util, names, kinds, distinct] {
            KeptValues unkept;
            return itemsOf(keptValuesFor(util, names, kinds, distinct, unkept));
        }));
        return -1;
    }
    KeptValues unkept;
    KeptValues& found = keptValuesFor(util, names, kinds, distinct, unkept);
    if (combo && combo->GetCount() == 0) {
        combo->addItems(itemsOf(found));
    } else if (combo) {
        for (const std::wstring& value : found.values) {
            // Items the combo held before are not offered twice.
            if (distinct && combo->FindStringExact(-1, value.c_str()) >= 0)
                continue;
            combo->AddString(value.c_str());
        }
    }
    return found.elements;
}

CString getShortCutFileName(const CString& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = toFsPath(path);
    if (!fs::is_symlink(p, ec))
        return path;
    fs::path target = fs::read_symlink(p, ec);
    if (ec)
        return path;
    if (target.is_relative())
        target = p.parent_path() / target;
    return CString(fromFsPath(target.lexically_normal()));
}

CString urlScheme(const CString& text) { return Url(text).get_element(Url::Scheme); }

}  // namespace zel::sheet
