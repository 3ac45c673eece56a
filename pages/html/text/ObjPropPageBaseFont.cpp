/*
 * Property page for a BASEFONT's COLOR, SIZE and FACE. initPage fills the colour combo with the
 * document's used colours, the face combo through faces_ and the size combo with 1 to 7, then
 * loads the three attributes. DoDataExchange moves the combo texts to and from color_, size_ and
 * face_. The ColorText helpers keep the colour text and the button paired: typing updates the
 * button, and a button click writes its colour into the text. OnApply can refuse while SIZE is
 * empty, and it writes COLOR only when the text differs from loadedColor_.
 */
#include "pages/html/text/ObjPropPageBaseFont.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/text/ColorText.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"
#include "platform/services/PageOptions.h"
#include "resources/ids/text.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {
struct Indicator {
    int id;
    const wchar_t* attribute;
};
// Each indicator's control and the attribute it watches; styles_ holds one per entry, in this
// order.
constexpr Indicator kIndicators[] = {{IDC_BASEFONT_STYLE_COLOR, L"COLOR"},
                                     {IDC_BASEFONT_STYLE_FACE, L"FACE"},
                                     {IDC_BASEFONT_STYLE_SIZE, L"SIZE"}};
}  // namespace

CZelObjPropPageBaseFont::CZelObjPropPageBaseFont(Element* el) : CZelElementPropPage(IDD_OBJPROP_BASEFONT, el) {}

void CZelObjPropPageBaseFont::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_FONT_COLOR, color_);
    DDX_CBString(pDX, IDC_FONT_SIZE, size_);
    DDX_CBString(pDX, IDC_FONT_FACE, face_);
}

const MessageMap* CZelObjPropPageBaseFont::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_FONT_COLOR, &CZelObjPropPageBaseFont::OnColorText},
        {CBN_SELCHANGE, IDC_FONT_COLOR, &CZelObjPropPageBaseFont::OnColorText},
        {BN_CLICKED, IDC_FONT_COLOR_BUTTON, &CZelObjPropPageBaseFont::OnColorButton},
        {CBN_EDITCHANGE, IDC_FONT_SIZE, &CZelObjPropPageBaseFont::OnChange},
        {CBN_SELCHANGE, IDC_FONT_SIZE, &CZelObjPropPageBaseFont::OnChange},
        {CBN_EDITCHANGE, IDC_FONT_FACE, &CZelObjPropPageBaseFont::OnChange},
        {CBN_SELCHANGE, IDC_FONT_FACE, &CZelObjPropPageBaseFont::OnChange},
    });
    return &map;
}

BOOL CZelObjPropPageBaseFont::initPage() {
    CZelPropPage::initPage();
    if (auto* colors = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_COLOR))) {
        Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
        for (const std::wstring& used : Zelopp::eDom::GetDefColors(doc))
            if (!used.empty())
                colors->AddString(used.c_str());
    }
    colorButton_.SubclassDlgItem(IDC_FONT_COLOR_BUTTON, this);
    faces_.SubclassDlgItem(IDC_FONT_FACE, this);
    faces_.loadFonts(true, true);
    if (auto* sizes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_SIZE)))
        for (const wchar_t* s : {L"1", L"2", L"3", L"4", L"5", L"6", L"7"})
            sizes->AddString(s);
    showControl(IDC_FONT_BIG, false);
    showControl(IDC_FONT_SMALL, false);
    if (element_) {
        color_ = element_->getAttribute(L"COLOR");
        loadedColor_ = color_;
        size_ = element_->getAttribute(L"SIZE");
        face_ = element_->getAttribute(L"FACE");
        // A face that is not among the listed fonts is added, so the combo can still show it.
        if (!face_.IsEmpty() && faces_.FindStringExact(-1, face_) < 0)
            faces_.AddString(face_);
    }
    // An empty COLOR leaves the button as it was.
    if (!color_.IsEmpty())
        zel::pages::showColor(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);
    enableIfDefined(IDC_FONT_COLOR, L"COLOR");
    enableIfDefined(IDC_FONT_COLOR_BUTTON, L"COLOR");
    enableIfDefined(IDC_FONT_FACE, L"FACE");
    enableIfDefined(IDC_FONT_SIZE, L"SIZE");
    enableCommonButtons();
    UpdateData(FALSE);
    // Set only after UpdateData(FALSE), so the handlers ignore anything raised while the page is
    // being filled.
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageBaseFont::OnColorText() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_FONT_COLOR, text);
    zel::pages::showColor(colorButton_, text);
    SetModified();
}

void CZelObjPropPageBaseFont::OnColorButton() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_FONT_COLOR, text);
    // An empty result means the button's colour already matches the text, so the text is not
    // rewritten.
    CString chosen = zel::pages::buttonColorText(colorButton_, text);
    if (!chosen.IsEmpty())
        SetDlgItemText(IDC_FONT_COLOR, chosen);
    SetModified();
}

void CZelObjPropPageBaseFont::OnChange() {
    if (initialised_)
        SetModified();
}

BOOL CZelObjPropPageBaseFont::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // With the confirmation option on and no size, a No answer moves focus to the size combo and
    // returns FALSE, so nothing is written.
    if (COptionEngineer::flag(OptionKey::kConfirmBasefontSize, false) && size_.IsEmpty() &&
        zel::afxMessageBox(IDS_BASEFONT_NO_SIZE_CONFIRM, MB_YESNO | MB_ICONWARNING, 0) == IDNO) {
        if (CWnd* combo = GetDlgItem(IDC_FONT_SIZE))
            GotoDlgCtrl(combo);
        return FALSE;
    }
    // A colour the user left alone keeps its text: the saved form of a
    // colour may differ from the text that names it.
    if (color_ != loadedColor_) {
        // Empty text or the default text removes COLOR instead of writing it.
        if (zel::pages::isDefaultColor(color_))
            removeAttr(L"COLOR");
        else
            setAttr(L"COLOR", zel::pages::colorToWrite(color_).str());
    }
    // SIZE and FACE are passed on every apply, whether or not they changed.
    writeAttr(L"SIZE", size_.str());
    writeAttr(L"FACE", face_.str());
    return CZelPropPage::OnApply();
}
