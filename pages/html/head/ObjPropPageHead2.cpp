/*
 * Edits the BODY's five colour attributes and BACKGROUND through one table of rows, each naming an
 * attribute, its edit, colour button, reset button, style indicator, default colour and change
 * bit. Edits, button clicks, gallery results and resets only set bits in changes_ and mark the
 * page modified; nothing reaches the element until write runs. A preview calls write(true) with
 * undo recording off and keeps the bits, and takeBackPreview restores the attributes from loaded_
 * and present_, so OnApply and OnReset call it before anything else.
 */
#include "pages/html/head/ObjPropPageHead2.h"

#include "pages/html/text/ColorText.h"
#include "pages/html/head/ColorGalleryDlg.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelFileSelectUtil.h"
#include "platform/services/PathUtil.h"
#include "resources/ids/head.h"

namespace {
// Change bit of BACKGROUND; the colour rows use 2 through 0x20, so all six bits together are 0x3F.
constexpr unsigned kBackground = 1;
// Index of BACKGROUND in loaded_, present_ and styles_, after the five colour rows at 0 to 4.
constexpr int kBackgroundSlot = 5;
/// The host refreshes its views of the page.
constexpr unsigned kRefreshViews = 4;
}  // namespace

// clang-format off
const CZelObjPropPageHead2::Row CZelObjPropPageHead2::kColorRows[5] = {
    {L"BGCOLOR", IDC_BODY_BGCOLOR, IDC_BODY_BGCOLOR_BUTTON, IDC_BODY_BGCOLOR_RESET, IDC_BODY_STYLE_BGCOLOR, RGB(0xFF, 0xFF, 0xFF), 2},
    {L"TEXT",    IDC_BODY_TEXT,    IDC_BODY_TEXT_BUTTON,    IDC_BODY_TEXT_RESET,    IDC_BODY_STYLE_TEXT,    RGB(0, 0, 0),          4},
    {L"LINK",    IDC_BODY_LINK,    IDC_BODY_LINK_BUTTON,    IDC_BODY_LINK_RESET,    IDC_BODY_STYLE_LINK,    RGB(0, 0, 0xEF),       8},
    {L"VLINK",   IDC_BODY_VLINK,   IDC_BODY_VLINK_BUTTON,   IDC_BODY_VLINK_RESET,   IDC_BODY_STYLE_VLINK,   RGB(0x52, 0x18, 0x8C), 0x10},
    {L"ALINK",   IDC_BODY_ALINK,   IDC_BODY_ALINK_BUTTON,   IDC_BODY_ALINK_RESET,   IDC_BODY_STYLE_ALINK,   RGB(0xFF, 0, 0),       0x20},
};
// clang-format on

CZelObjPropPageHead2::CZelObjPropPageHead2(Element* el) : CZelElementPropPage(IDD_OBJPROP_HEAD2, el) {
    // The text an edit shows for an absent colour; colorText, write and OnGallery compare against
    // it.
    unspecified_.LoadString(IDS_COLOR_UNSPECIFIED);
}

const MessageMap* CZelObjPropPageHead2::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_BODY_BACKGROUND, &CZelObjPropPageHead2::OnBackground},
        {BN_CLICKED, IDC_BODY_BACKGROUND_BROWSE, &CZelObjPropPageHead2::OnBackgroundBrowse},
        {BN_CLICKED, IDC_BODY_GALLERY, &CZelObjPropPageHead2::OnGallery},
        {BN_CLICKED, IDC_BODY_PREVIEW, &CZelObjPropPageHead2::OnPreview},
    });
    return &map;
}

// The five rows share their handlers: one look-up by control id.
bool CZelObjPropPageHead2::OnUnhandledMessage(const Message& m) {
    // Only commands can match a row; any other message goes to the base page.
    if (m.message != WM_COMMAND)
        return CZelElementPropPage::OnUnhandledMessage(m);
    int id = m.id;
    UINT code = m.code;
    // Matches by control id and notification: an edit's EN_CHANGE, a colour button's click or a
    // reset click; a command matching none of the five rows falls through to the base.
    for (int i = 0; i < 5; ++i) {
        const Row& row = kColorRows[i];
        if (id == row.edit && code == EN_CHANGE) {
            colorText(row);
            return true;
        }
        if (id == row.button && code == BN_CLICKED) {
            colorButton(row, i);
            return true;
        }
        if (id == row.reset && code == BN_CLICKED) {
            resetColor(row, i);
            return true;
        }
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

BOOL CZelObjPropPageHead2::initPage() {
    CZelPropPage::initPage();
    bool all = true;
    for (int i = 0; i < 5; ++i) {
        const Row& row = kColorRows[i];
        buttons_[i].SubclassDlgItem(row.button, this);
        zel::services::setUsedColor(&buttons_[i]);
        // present_ records whether the attribute exists at all, so takeBackPreview removes one
        // that was absent instead of setting it empty; loaded_ keeps the text as read.
        present_[i] = element_ && element_->getAttributeNode(row.attribute);
        loaded_[i] = element_ ? CString(element_->getAttribute(row.attribute)) : CString();
        CString shown = unspecified_;
        // The button starts at the row's default and takes the loaded text only when setColorText
        // accepts it; the edit then shows the button's saved form, otherwise the raw text, and an
        // empty attribute shows the unspecified text.
        buttons_[i].SetColor(row.defaultColor);
        if (!loaded_[i].IsEmpty()) {
            shown = loaded_[i];
            if (buttons_[i].setColorText(loaded_[i]))
                shown = buttons_[i].getSaveColor();
        }
        SetDlgItemText(row.edit, shown);
        bool defined = true;
        for (int id : {row.edit, row.button, row.reset})
            defined = enableIfDefined(id, row.attribute);
        all = all && defined;
    }
    present_[kBackgroundSlot] = element_ && element_->getAttributeNode(L"BACKGROUND");
    loaded_[kBackgroundSlot] = element_ ? CString(element_->getAttribute(L"BACKGROUND")) : CString();
    SetDlgItemText(IDC_BODY_BACKGROUND, loaded_[kBackgroundSlot]);
    bool background = enableIfDefined(IDC_BODY_BACKGROUND, L"BACKGROUND");
    enableIfDefined(IDC_BODY_BACKGROUND_BROWSE, L"BACKGROUND");
    // Gallery and preview touch every row and the background, so they are enabled only when the
    // rows' checks and BACKGROUND's all passed.
    enableControl(IDC_BODY_GALLERY, all && background);
    enableControl(IDC_BODY_PREVIEW, all && background);
    enableCommonButtons();
    // Set only after the controls are filled, so the change notifications caused by the
    // SetDlgItemText calls above record nothing.
    initialised_ = true;
    for (int i = 0; i < 5; ++i)
        bindStyleIndicator(styles_[i], kColorRows[i].style, kColorRows[i].attribute, element_);
    bindStyleIndicator(styles_[5], IDC_BODY_STYLE_BACKGROUND, L"BACKGROUND", element_);
    return TRUE;
}

void CZelObjPropPageHead2::colorText(const Row& row) {
    if (!initialised_)
        return;
    // The row's index is its offset in kColorRows, which holds because row always refers to an
    // entry of that table.
    int i = static_cast<int>(&row - kColorRows);
    CString text;
    GetDlgItemText(row.edit, text);
    // Empty text, the unspecified text or text the button cannot read puts the button back to the
    // row's default; the change bit is set either way and write decides what the text means.
    if (text.IsEmpty() || text == unspecified_ || !buttons_[i].setColorText(text))
        buttons_[i].SetColor(row.defaultColor);
    changes_ |= row.flag;
    SetModified();
}

void CZelObjPropPageHead2::colorButton(const Row& row, int index) {
    if (!initialised_)
        return;
    // This sets no change bit itself; it only copies the button's colour into the edit when the
    // two differ, and the bit comes from colorText when the edit's text changes.
    CString chosen = CZelRGBUtil::RGB2Str(buttons_[index].GetColor());
    CString text;
    GetDlgItemText(row.edit, text);
    if (!chosen.IsEmpty() && chosen != text)
        SetDlgItemText(row.edit, chosen);
}

void CZelObjPropPageHead2::resetColor(const Row& row, int index) {
    if (!initialised_)
        return;
    // The unspecified text is what write turns into removing the attribute.
    SetDlgItemText(row.edit, unspecified_);
    buttons_[index].SetColor(row.defaultColor);
    changes_ |= row.flag;
    SetModified();
}

void CZelObjPropPageHead2::OnBackground() {
    if (!initialised_)
        return;
    changes_ |= kBackground;
    SetModified();
}

void CZelObjPropPageHead2::OnBackgroundBrowse() {
    if (!initialised_)
        return;
    CString current, chosen;
    GetDlgItemText(IDC_BODY_BACKGROUND, current);
    CZelFileSelectUtil chooser(adapter());
    if (chooser.selectImageMenu(GetDlgItem(IDC_BODY_BACKGROUND_BROWSE), chosen, current, 0, this))
        SetDlgItemText(IDC_BODY_BACKGROUND, chosen);
}

void CZelObjPropPageHead2::OnGallery() {
    if (!initialised_)
        return;
    // The gallery gets empty strings for unspecified colours, and empty strings it hands back
    // become the unspecified text again.
    CString colors[CZelColorGalleryDlg::kSlots], background;
    for (int i = 0; i < 5; ++i) {
        GetDlgItemText(kColorRows[i].edit, colors[i]);
        if (colors[i] == unspecified_)
            colors[i].Empty();
    }
    GetDlgItemText(IDC_BODY_BACKGROUND, background);
    CZelColorGalleryDlg gallery(colors, background, this);
    if (gallery.DoModal() != IDOK)
        return;
    for (int i = 0; i < 5; ++i)
        SetDlgItemText(kColorRows[i].edit, gallery.color(i).IsEmpty() ? unspecified_ : gallery.color(i));
    SetDlgItemText(IDC_BODY_BACKGROUND, gallery.background());
    // 0x3F is the background bit 1 plus every row bit 2, 4, 8, 0x10 and 0x20, since the gallery
    // may have replaced all six values.
    changes_ |= 0x3F;
    SetModified();
}

void CZelObjPropPageHead2::OnPreview() {
    // Without an owner document there is no recording to suspend, so no preview is shown.
    Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
    if (!initialised_ || !doc)
        return;
    // The preview must not reach the undo history: only the final change does.
    bool recording = doc->isRecordEnabled();
    // The former recording state is put back afterwards, not simply turned on.
    doc->enableRecord(false);
    write(true);
    doc->enableRecord(recording);
    // Tells takeBackPreview that the element holds values not yet applied.
    previewed_ = true;
}

void CZelObjPropPageHead2::takeBackPreview() {
    Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
    if (!previewed_ || !doc)
        return;
    bool recording = doc->isRecordEnabled();
    doc->enableRecord(false);
    // Slots 0 to 4 are the rows in table order and slot 5 is BACKGROUND. An absent attribute is
    // removed; a present one is written only when its value now differs from the loaded one.
    for (int i = 0; i < 6; ++i) {
        const wchar_t* name = i < 5 ? kColorRows[i].attribute : L"BACKGROUND";
        if (!present_[i])
            element_->removeAttribute(name);
        else if (element_->getAttribute(name) != loaded_[i].str())
            element_->setAttribute(name, loaded_[i].str());
    }
    // Refreshes the views so they stop showing the preview.
    if (CZelCoreAdapterIF* a = adapter())
        a->postCommand(0, kRefreshViews, 0);
    doc->enableRecord(recording);
    previewed_ = false;
}

bool CZelObjPropPageHead2::write(bool preview) {
    bool wrote = false;
    for (const Row& row : kColorRows) {
        // Only rows whose bit is set are written; after editing only TEXT, changes_ is 4 and the
        // other four colours stay untouched.
        if (!(changes_ & row.flag))
            continue;
        CString text;
        GetDlgItemText(row.edit, text);
        text.Trim();
        // The unspecified text removes the attribute; otherwise colorToWrite gives the form to
        // save, and text it returns nothing for is written as typed.
        if (text == unspecified_) {
            removeAttr(row.attribute);
        } else {
            CString saved = zel::pages::colorToWrite(text);
            if (!saved.IsEmpty())
                setAttr(row.attribute, saved.str());
            else
                writeAttr(row.attribute, text.str());
        }
        wrote = true;
    }
    if (changes_ & kBackground) {
        CString background;
        GetDlgItemText(IDC_BODY_BACKGROUND, background);
        writeAttr(L"BACKGROUND", background.Trim().str());
        wrote = true;
    }
    CZelCoreAdapterIF* a = adapter();
    // A preview refreshes the views and returns with changes_ kept, so the real apply writes the
    // same attributes again.
    if (preview) {
        if (a)
            a->postCommand(0, kRefreshViews, 0);
        return wrote;
    }
    // After a real write the bits are cleared, the host is told the document changed, and
    // specifyTag is called on HTML and HEAD elements that have no start tag in the source.
    changes_ = 0;
    if (wrote) {
        if (CZelAdapterDocIF* host = getAdapterDoc(a))
            host->notifyDocumentChanged(1);
        Document* doc = element_->getOwnerDocument();
        for (Element* el : {doc ? doc->getHTMLElement() : nullptr, doc ? doc->getHEADElement() : nullptr})
            if (el && el->getStartSource().empty())
                el->specifyTag();
    }
    return wrote;
}

BOOL CZelObjPropPageHead2::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    // Taking back the preview first means write starts from the loaded attributes and the undo
    // history records only the final change.
    takeBackPreview();
    write(false);
    return CZelPropPage::OnApply();
}

void CZelObjPropPageHead2::OnReset() {
    // Takes back a preview so cancelled colours do not stay on the element.
    takeBackPreview();
    CZelElementPropPage::OnReset();
}
