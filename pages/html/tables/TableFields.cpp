/*
 * Shared helpers for the table pages. They fill the alignment and unit combos and map between
 * combo indexes and attribute values. They split a length into number and unit and join it back,
 * and refuse numbers above kMaxNumber. They keep a colour combo and colour button in step, choose
 * a background image through the site's file services, and find or build the DomUtil a page works
 * with.
 */
#include "pages/html/tables/TableFields.h"

#include <cwchar>

#include "pages/html/text/ColorText.h"
#include "platform/services/ColorNames.h"
#include "platform/services/CZelColorBtn.h"
#include "resources/ids/images.h"
#include "resources/ids/tables.h"
#include "toolkit/CComboBox.h"
#include "toolkit/MessageBox.h"

namespace zel::tables {

// Index 0 is "none" and has no value; every lookup starts at 1, so that null is never compared.
const AlignEntry kHorizontal[4] = {
    {IDS_HALIGN_NONE, nullptr}, {IDS_HALIGN_LEFT, L"left"}, {IDS_HALIGN_CENTER, L"center"}, {IDS_HALIGN_RIGHT, L"right"},
};
const AlignEntry kVertical[4] = {
    {IDS_ALIGN_NONE, nullptr}, {IDS_ALIGN_TOP, L"top"}, {IDS_ALIGN_MIDDLE, L"middle"}, {IDS_ALIGN_BOTTOM, L"bottom"},
};

void fillAlignCombo(CComboBox* combo, const AlignEntry (&entries)[4]) {
    if (!combo)
        return;
    combo->ResetContent();
    for (int i = 0; i < 4; ++i)
        combo->AddString(alignText(i, entries));
}

// The match ignores case, so "CENTER" gives 2 in kHorizontal; an empty or unknown value gives 0.
int alignIndex(const std::wstring& value, const AlignEntry (&entries)[4]) {
    CString text(value);
    for (int i = 1; i < 4; ++i)
        if (text.CompareNoCase(entries[i].value) == 0)
            return i;
    return 0;
}

// An index outside 0 to 3 gives an empty text.
CString alignText(int index, const AlignEntry (&entries)[4]) {
    CString text;
    if (index >= 0 && index < 4)
        text.LoadString(entries[index].text);
    return text;
}

// Matches the shown text rather than the attribute value, again ignoring case, with 0 for no
// match.
int alignIndexOfText(const CString& text, const AlignEntry (&entries)[4]) {
    for (int i = 1; i < 4; ++i)
        if (text.CompareNoCase(alignText(i, entries)) == 0)
            return i;
    return 0;
}

void fillUnitCombo(CComboBox* combo) {
    if (!combo)
        return;
    combo->ResetContent();
    // The pages store the selected index as the unit, so this order must agree with kPixels and
    // kPercent.
    for (unsigned id : {IDS_UNIT_PIXELS, IDS_UNIT_PERCENT}) {
        CString text;
        text.LoadString(id);
        combo->AddString(text);
    }
}

// For example, "50%" gives "50" in percent and "120" gives "120" in pixels. Text after the % sign
// is dropped.
void splitLength(const std::wstring& value, CString& number, int& unit) {
    auto percent = value.find(L'%');
    if (percent == std::wstring::npos) {
        number = value;
        unit = kPixels;
        return;
    }
    number = value.substr(0, percent);
    unit = kPercent;
}

// An unknown unit gives null, and callers then write nothing.
const wchar_t* lengthToWrite(const CString& text, int unit, std::wstring& out) {
    if (unit != kPixels && unit != kPercent)
        return nullptr;
    out.clear();
    // A text whose leading number is not positive leaves out empty. For example, "40" in percent
    // gives "40%", and "abc" gives "". The result points into out, so it lives only as long as
    // out.
    if (leadingNumber(text) > 0)
        out = unit == kPercent ? text.str() + L"%" : text.str();
    return out.c_str();
}

long leadingNumber(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

bool refuseNumber(CWnd* page, int id, const CString& text) {
    // An empty field is accepted, leaving the attribute empty.
    if (text.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    long value = std::wcstol(text.GetString(), &end, 10);
    // A value that is no number at all would be written as it stands and
    // read by no browser: it is refused like one out of range.
    bool number = end != text.GetString();
    // "12ab" counts as a number and passes when 12 is within range, and only "ab"-like text with
    // no leading digits is refused for not being a number.
    if (number && value <= kMaxNumber)
        return false;
    CString message;
    message.Format(L"%dまでの値を指定してください。", kMaxNumber);
    zel::afxMessageBox(message, MB_OK | MB_ICONSTOP);
    // Moves the focus to the refused field so the user can correct it at once.
    if (CWnd* field = page ? page->GetDlgItem(id) : nullptr)
        field->SetFocus();
    return true;
}

void fillColorCombo(CComboBox* combo, std::function<std::vector<std::wstring>()> used) {
    if (!combo)
        return;
    // The used colours come first and then the named colours, skipping empty names.
    auto items = [used = std::move(used)] {
        zel::ItemList list;
        if (used)
            for (const std::wstring& color : used())
                list.add(CString(color), false);
        std::vector<CString> names;
        cns::loadColorNames(names, true);
        for (const CString& name : names)
            if (!name.IsEmpty())
                list.add(name, false);
        return list;
    };
    // Whatever the combo held comes first, as the colours were added after it.
    if (combo->items().isPending() || combo->GetCount() != 0) {
        combo->addItems(items());
        return;
    }
    // An empty combo with nothing pending gets the list lazily, built when the combo first needs
    // it.
    combo->addItems(zel::ItemList::pending(std::move(items)));
}

CString colorComboText(CComboBox* combo, bool selectionChanged) {
    CString text;
    if (!combo)
        return text;
    // Without a selection change, or with no item selected, the typed edit text is returned.
    int index = combo->GetCurSel();
    if (selectionChanged && index >= 0)
        combo->GetLBText(index, text);
    else
        combo->GetWindowText(text);
    return text;
}

void showColorOnButton(CZelColorBtn& button, const CString& text) {
    // An empty text shows no colour; Invalidate makes the button repaint with the new colour.
    if (text.IsEmpty())
        button.SetColor(CLR_NONE);
    else
        button.setColorText(text);
    button.Invalidate();
}

void colorButtonToCombo(const CZelColorBtn& button, CComboBox* combo) {
    if (!combo)
        return;
    CString current;
    combo->GetWindowText(current);
    CString chosen = CZelRGBUtil::RGB2Str(button.GetColor());
    // The combo is left untouched when the button's colour gives no text or the same text.
    if (!chosen.IsEmpty() && chosen != current)
        combo->SetWindowText(chosen);
}

std::wstring colorToWrite(const CString& text) {
    if (text.IsEmpty())
        return {};
    return zel::pages::colorToWrite(text).str();
}

}  // namespace zel::tables

#include "framework/SheetServices.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/CZelElemFunc.h"
#include "platform/services/CZelFileSelectUtil.h"
#include "platform/services/Site.h"

namespace zel::tables {

CString chooseBackground(CWnd* page, CZelCoreAdapterIF* adapter, int buttonId, const CString& current, int flags) {
    // Without file services, the site and both document locations stay empty.
    CZelAdapterFileIF* files = getAdapterFiles(adapter);
    SiteIF* site = files ? files->getSite() : nullptr;
    CString location = files ? files->getDocumentLocation(0) : CString();
    CString location2 = files ? files->getDocumentLocation(1) : CString();
    CString currentPath;
    // The current field text is resolved to a path so the chooser can start from it; every
    // property obtained is released.
    if (BasePropertyIF* prop = SIFUtil::getPropertyIF(site, current, location, location2, page)) {
        currentPath = prop->getPath();
        prop->release();
    }
    CString result;
    CZelFileSelectUtil chooser(adapter);
    // The menu is anchored at the browse button; a failed or empty choice returns an empty text.
    if (!chooser.selectImageMenu(page ? page->GetDlgItem(buttonId) : nullptr, result, currentPath, flags, page))
        return {};
    if (result.IsEmpty())
        return {};
    zel::sheet::normalizeFilePath(result);
    CString chosen = result;
    // When the site can convert the chosen image's format, the converted address is returned;
    // otherwise the normalised path is.
    if (BasePropertyIF* prop = SIFUtil::getPropertyIF(site, result, location, location2, page)) {
        if (BasePropertyIF* converted = CZelElemFunc::convertImageFormat(site, prop, false, CString())) {
            chosen = converted->getAddress();
            converted->release();
        }
        prop->release();
    }
    return chosen;
}

}  // namespace zel::tables

#include "framework/CZelObjPropDlg.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/domutil/DomUtil.h"

namespace zel::tables {

DomUtil* tableUtil(CZelObjPropDlg* sheet, std::unique_ptr<DomUtil>& own) {
    // No sheet, or a sheet without a DOM util base, gives null.
    DomUtBase* base = sheet ? sheet->getDomUtBase() : nullptr;
    if (!base)
        return nullptr;
    if (auto* util = dynamic_cast<DomUtil*>(base))
        return util;
    // A util built here is kept in the caller's own and rebuilt only when the base now works on
    // another document.
    if (!own || own->getDocument() != base->getDocument()) {
        CZelCoreAdapterIF* adapter = sheet->getAdapter();
        own = std::make_unique<DomUtil>(base->getDocument(), adapter ? adapter->getCssDataManager() : nullptr);
    }
    return own.get();
}

}  // namespace zel::tables
