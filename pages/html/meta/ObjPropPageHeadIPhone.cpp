/*
 * Edits the viewport META's width, its minimum and maximum scale, and the touch icon of a
 * document's head. The width combo holds fixed widths plus the viewport's own width. Each listed
 * width also adds its scale bounds, computed from the page's default width, to the two scale
 * combos, and typing or picking a width rewrites both scale texts. Edits set bits in changed_ only
 * after initPage has finished, and OnApply writes just the flagged parts through CZelDomUtHead,
 * making the head explicit when something was written.
 */
#include "pages/html/meta/ObjPropPageHeadIPhone.h"

#include <cwchar>

#include "pages/html/meta/HeadLists.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/CZelDomUtHead.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/meta.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

constexpr int kViewport = 0x10;
constexpr int kIcon = 0x20;
constexpr int kWidths[] = {320, 640, 960, 980, 1024, 3200, 10000};

/// "0.50" becomes "0.5": one trailing zero goes.
CString dropOneZero(CString text) {
    // Only one zero goes, so "0.10" gives "0.1" but "1.00" gives "1.0"; the length check keeps a
    // lone "0".
    if (text.GetLength() > 1 && text.Right(1) == L"0")
        text.Truncate(text.GetLength() - 1);
    return text;
}

// Reads a leading number and drops the fraction, so "320.7" gives 320; text without a number, such
// as "device-width", or a value below 1 gives the fallback.
int readWidth(const CString& text, int fallback) {
    wchar_t* end = nullptr;
    double w = std::wcstod(text.GetString(), &end);
    if (end == text.GetString() || w < 1)
        return fallback;
    return static_cast<int>(w);
}

void addUnique(CComboBox& combo, const CString& text) {
    if (!text.IsEmpty() && combo.FindStringExact(-1, text) < 0)
        combo.AddString(text);
}

// Text not yet in the list is added so that it can be selected; the window text is set as well so
// the edit shows it exactly.
void selectText(CComboBox& combo, const CString& text) {
    int index = combo.FindStringExact(-1, text);
    if (index < 0)
        index = combo.AddString(text);
    combo.SetCurSel(index);
    combo.SetWindowText(text);
}

}  // namespace

// The tablet template's default width is 1024; every other template uses 320.
CZelObjPropPageHeadIPhone::CZelObjPropPageHeadIPhone(Element* head, UINT templateId)
    : CZelElementPropPage(templateId, head), defaultWidth_(templateId == IDD_OBJPROP_HEAD_TABLET ? 1024 : 320) {}

CString CZelObjPropPageHeadIPhone::minimumScale(int defaultWidth, int w, bool inList) {
    if (w < 1)
        return inList ? CString(L"0.25") : CString();
    // The ratio is in truncated hundredths: default 320 and w 3200 give r 10, formatted "0.10",
    // then "0.1"; w 980 gives 32, at or above the 0.25 floor, so it has no bound of its own. r is
    // 0 only when w exceeds 100 times the default width, and "0.01" is used then.
    int r = defaultWidth * 100 / w;
    if (r >= 25)
        return inList ? CString(L"0.25") : CString();
    if (r == 0)
        return L"0.01";
    CString text;
    text.Format(L"0.%02d", r);
    return dropOneZero(text);
}

CString CZelObjPropPageHeadIPhone::maximumScale(int defaultWidth, int w, bool inList) {
    if (w < 1)
        return inList ? CString(L"1.6") : CString();
    // Default 1024 and w 320 give r 320, formatted "3.20", then "3.2"; an r up to 160 gives "1.6"
    // in the lists and an empty text otherwise.
    int r = defaultWidth * 100 / w;
    if (r <= 160)
        return inList ? CString(L"1.6") : CString();
    CString text;
    text.Format(L"%d.%02d", r / 100, r % 100);
    return dropOneZero(text);
}

void CZelObjPropPageHeadIPhone::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_IPHONE_WIDTH, width_);
    DDX_Control(pDX, IDC_IPHONE_MIN_SCALE, minScale_);
    DDX_Control(pDX, IDC_IPHONE_MAX_SCALE, maxScale_);
    DDX_Text(pDX, IDC_IPHONE_ICON, icon_);
}

void CZelObjPropPageHeadIPhone::addWidth(int w) {
    CString text;
    text.Format(L"%d", w);
    addUnique(width_, text);
    addUnique(minScale_, minimumScale(defaultWidth_, w, true));
    addUnique(maxScale_, maximumScale(defaultWidth_, w, true));
}

BOOL CZelObjPropPageHeadIPhone::initPage() {
    CZelPropPage::initPage();
    // Cleared so that notifications raised while the controls are filled do not mark the page;
    // both handlers check it.
    initialised_ = false;
    UpdateData(FALSE);  // binds the combos
    Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
    CZelDomUtHead head(doc);
    icon_ = head.getIcon(CZelDomUtHead::ICON_TOUCH);
    for (int w : kWidths)
        addWidth(w);
    // The host's page view has no width of its own here.
    GetDlgItem(IDC_IPHONE_CURRENT_WIDTH)->EnableWindow(FALSE);
    // This second exchange pushes the icon_ read above into its edit.
    UpdateData(FALSE);
    CZelDomUtHead::Viewport viewport;
    // A width that is not a number adds only the default width's entries again; the stored text
    // itself is still selected as written.
    if (head.getViewport(viewport, nullptr) && !viewport.width.empty()) {
        addWidth(readWidth(viewport.width.c_str(), defaultWidth_));
        selectText(width_, viewport.width.c_str());
    } else {
        selectText(width_, L"");
    }
    // The scale texts are shown as stored, even when they differ from the computed ones.
    selectText(minScale_, viewport.minimumScale.c_str());
    selectText(maxScale_, viewport.maximumScale.c_str());
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageHeadIPhone::mark(int flag) {
    if (!initialised_)
        return;
    changed_ |= flag;
    SetModified();
}

void CZelObjPropPageHeadIPhone::onWidthChanged(bool selected) {
    if (!initialised_)
        return;
    CString text;
    int index = width_.GetCurSel();
    if (selected && index >= 0)
        width_.GetLBText(index, text);
    else
        width_.GetWindowText(text);
    // An unreadable width gives 0, which empties both scale texts.
    int w = readWidth(text, 0);
    minScale_.SetWindowText(w ? minimumScale(defaultWidth_, w, false) : CString());
    maxScale_.SetWindowText(w ? maximumScale(defaultWidth_, w, false) : CString());
    mark(kViewport);
}

void CZelObjPropPageHeadIPhone::onBrowse() {
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    CString chosen;
    // Nothing changes when there is no file adapter, the chooser is cancelled or it returns an
    // empty path.
    if (!files || !files->chooseFile(chosen, kChooseImage, files->getSite(), files->getDocumentLocation(1), CString(),
                                     CString(), this) ||
        chosen.IsEmpty())
        return;
    // A touch icon is a PNG picture; anything else is taken only when asked.
    CString lower = chosen;
    lower.MakeLower();
    if (lower.GetLength() < 4 || lower.Right(4) != L".png") {
        CString question;
        question.LoadString(IDS_IPHONE_FILE_QUESTION);
        if (zel::afxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    // Setting the text raises EN_CHANGE, which marks the icon as changed.
    SetDlgItemText(IDC_IPHONE_ICON, chosen);
}

bool CZelObjPropPageHeadIPhone::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_COMMAND) {
        if (m.id == IDC_IPHONE_WIDTH && (m.code == CBN_EDITCHANGE || m.code == CBN_SELCHANGE))
            return onWidthChanged(m.code == CBN_SELCHANGE), true;
        if ((m.id == IDC_IPHONE_MIN_SCALE || m.id == IDC_IPHONE_MAX_SCALE) &&
            (m.code == CBN_EDITCHANGE || m.code == CBN_SELCHANGE))
            return mark(kViewport), true;
        if (m.id == IDC_IPHONE_ICON && m.code == EN_CHANGE)
            return mark(kIcon), true;
        if (m.id == IDC_IPHONE_ICON_BROWSE && m.code == BN_CLICKED)
            return onBrowse(), true;
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

BOOL CZelObjPropPageHeadIPhone::OnApply() {
    if (!initialised_ || !changed_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    Document* doc = element_->getOwnerDocument();
    CZelDomUtHead head(doc);
    bool wrote = false;
    if (changed_ & kViewport) {
        CZelDomUtHead::Viewport viewport;
        // The current viewport is read first so that its properties this page does not edit are
        // written back unchanged.
        head.getViewport(viewport, nullptr);
        CString text;
        width_.GetWindowText(text);
        viewport.width = text.str();
        minScale_.GetWindowText(text);
        viewport.minimumScale = text.str();
        maxScale_.GetWindowText(text);
        viewport.maximumScale = text.str();
        wrote |= head.setViewport(viewport, nullptr);
    }
    if (changed_ & kIcon)
        wrote |= head.setIcon(CZelDomUtHead::ICON_TOUCH, icon_.str());
    // The flags are cleared even when no setter reported a write.
    changed_ = 0;
    if (wrote)
        zel::head::makeHeadExplicit(doc);
    return CZelPropPage::OnApply();
}
