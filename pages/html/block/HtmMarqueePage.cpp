/*
 * Edits one MARQUEE: its text, size, scroll amount and delay, background colour, TRUESPEED, loop,
 * behaviour and direction. initPage fills the combo boxes, reads each attribute into a field, and
 * enables each control only when the servant says the document type defines its attribute. Each
 * edit handler sets its group's bit in changes_, but only once initPage has finished, so loading
 * the values counts as no change. OnApply pulls the controls back into the fields, writes only the
 * groups whose bits are set, and then clears every bit.
 */
#include "pages/html/block/HtmMarqueePage.h"

#include "framework/Page.h"
#include "pages/html/text/ColorText.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/block.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

using namespace Zelopp;

namespace {
// One combo item. Its array index is its combo index, and index 0 is always the unspecified item
// with an empty value.
struct Choice {
    UINT label;
    const wchar_t* value;  // as written; compared ignoring case
};
// clang-format off
constexpr Choice kBehaviors[] = {
    {IDS_MARQUEE_UNSPECIFIED, L""}, {IDS_MARQUEE_SCROLL, L"scroll"}, {IDS_MARQUEE_SLIDE, L"slide"},
    {IDS_MARQUEE_ALTERNATE, L"alternate"},
};
// The first three items (unspecified, left, right) are the horizontal set that initPage keeps in
// the first target mode.
constexpr Choice kDirections[] = {
    {IDS_MARQUEE_UNSPECIFIED, L""}, {IDS_MARQUEE_LEFT, L"left"}, {IDS_MARQUEE_RIGHT, L"right"},
    {IDS_MARQUEE_UP, L"up"}, {IDS_MARQUEE_DOWN, L"down"},
};
// The combo items for LOOP; the three constants below are their indexes.
constexpr UINT kLoopModes[] = {IDS_MARQUEE_UNSPECIFIED, IDS_MARQUEE_INFINITE, IDS_MARQUEE_COUNT};
constexpr int kLoopUnspecified = 0, kLoopInfinite = 1, kLoopCount = 2;
// Every spin listed here is limited to 1..9999 by initPage.
constexpr int kSpins[] = {IDC_MARQUEE_LOOP_SPIN, IDC_MARQUEE_SCROLLAMOUNT_SPIN, IDC_MARQUEE_SCROLLDELAY_SPIN,
                          IDC_MARQUEE_WIDTH_SPIN, IDC_MARQUEE_HEIGHT_SPIN};
struct Indicator {
    int id;
    const wchar_t* attribute;
};
// In the same order as styles_, which initPage pairs with these by index.
constexpr Indicator kIndicators[] = {{IDC_MARQUEE_STYLE_BGCOLOR, L"BGCOLOR"},
                                     {IDC_MARQUEE_STYLE_WIDTH, L"WIDTH"},
                                     {IDC_MARQUEE_STYLE_HEIGHT, L"HEIGHT"}};
// clang-format on

void fill(CWnd* control, const Choice* choices, size_t count) {
    // A control that is not a combo box gets nothing. Items go in array order, so each combo index
    // matches its array index.
    auto* combo = dynamic_cast<CComboBox*>(control);
    for (size_t i = 0; combo && i < count; ++i) {
        CString text;
        text.LoadString(choices[i].label);
        combo->AddString(text);
    }
}

// Starts at 1 so the empty unspecified value is never matched. "Slide" yields 2, since case is
// ignored. Any unknown or empty value yields 0. With count 3, "up" also yields 0.
int choiceOf(const std::wstring& value, const Choice* choices, size_t count) {
    for (size_t i = 1; i < count; ++i)
        if (zel::equalsNoCase(value, choices[i].value))
            return static_cast<int>(i);
    return 0;
}
}  // namespace

// The element is taken once here; a null page leaves no element, and OnApply then writes nothing.
CHtmMarqueePage::CHtmMarqueePage(eAttr::Ai::Page* page, PvcServant* servant)
    : CZelElementPropPage(IDD_MARQUEE, page ? page->getElement() : nullptr), servant_(servant) {}

// Infinite is written as "0". With item 2 and a count of "5", LOOP becomes "5". Item 0, or any
// other number, yields the empty string.
CString CHtmMarqueePage::loopValue(int item, const CString& count) {
    if (item == kLoopInfinite)
        return L"0";
    if (item == kLoopCount)
        return count;
    return CString();
}

void CHtmMarqueePage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_MARQUEE_TEXT, text_);
    DDX_Text(pDX, IDC_MARQUEE_WIDTH, width_);
    DDX_Text(pDX, IDC_MARQUEE_HEIGHT, height_);
    DDX_Text(pDX, IDC_MARQUEE_SCROLLAMOUNT, amount_);
    DDX_Text(pDX, IDC_MARQUEE_SCROLLDELAY, delay_);
    DDX_Text(pDX, IDC_MARQUEE_LOOP, loop_);
    DDX_Text(pDX, IDC_MARQUEE_BGCOLOR, color_);
    // The combo boxes exchange their selected index, which is the index into kBehaviors,
    // kDirections or kLoopModes.
    DDX_CBIndex(pDX, IDC_MARQUEE_BEHAVIOR, behavior_);
    DDX_CBIndex(pDX, IDC_MARQUEE_DIRECTION, direction_);
    DDX_CBIndex(pDX, IDC_MARQUEE_LOOP_MODE, loopMode_);
    DDX_Check(pDX, IDC_MARQUEE_TRUESPEED, trueSpeed_);
}

const MessageMap* CHtmMarqueePage::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_MARQUEE_TEXT, &CHtmMarqueePage::OnText},
        {EN_CHANGE, IDC_MARQUEE_WIDTH, &CHtmMarqueePage::OnWidth},
        {EN_CHANGE, IDC_MARQUEE_HEIGHT, &CHtmMarqueePage::OnHeight},
        {EN_CHANGE, IDC_MARQUEE_SCROLLAMOUNT, &CHtmMarqueePage::OnAmount},
        {EN_CHANGE, IDC_MARQUEE_SCROLLDELAY, &CHtmMarqueePage::OnDelay},
        {EN_CHANGE, IDC_MARQUEE_BGCOLOR, &CHtmMarqueePage::OnColorText},
        {BN_CLICKED, IDC_MARQUEE_BGCOLOR_BUTTON, &CHtmMarqueePage::OnColorButton},
        {BN_CLICKED, IDC_MARQUEE_TRUESPEED, &CHtmMarqueePage::OnTrueSpeed},
        {CBN_SELCHANGE, IDC_MARQUEE_LOOP_MODE, &CHtmMarqueePage::OnLoopMode},
        {EN_CHANGE, IDC_MARQUEE_LOOP, &CHtmMarqueePage::OnLoopCount},
        {CBN_SELCHANGE, IDC_MARQUEE_BEHAVIOR, &CHtmMarqueePage::OnBehavior},
        {CBN_SELCHANGE, IDC_MARQUEE_DIRECTION, &CHtmMarqueePage::OnDirection},
    });
    return &map;
}

// With no servant every attribute counts as defined, so every control is enabled.
bool CHtmMarqueePage::defined(const wchar_t* name) const {
    return !servant_ || servant_->isAttrDefined(ElementKind::MARQUEE, name);
}

void CHtmMarqueePage::enableByAttr(std::initializer_list<int> ids, const wchar_t* name) {
    bool on = defined(name);
    for (int id : ids)
        enableControl(id, on);
}

BOOL CHtmMarqueePage::initPage() {
    CZelPropPage::initPage();
    fill(GetDlgItem(IDC_MARQUEE_BEHAVIOR), kBehaviors, std::size(kBehaviors));
    // The first target mode knows only the two horizontal directions.
    CZelCoreAdapterIF* a = adapter();
    // In that mode only three direction items are shown. choiceOf below uses the same count, so a
    // stored "up" reads as unspecified.
    size_t directions = a && a->isTargetModeA(0) ? 3 : std::size(kDirections);
    fill(GetDlgItem(IDC_MARQUEE_DIRECTION), kDirections, directions);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MARQUEE_LOOP_MODE)))
        for (UINT label : kLoopModes) {
            CString text;
            text.LoadString(label);
            combo->AddString(text);
        }
    for (int id : kSpins)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(1, 9999);
    colorButton_.SubclassDlgItem(IDC_MARQUEE_BGCOLOR_BUTTON, this);

    bool textOnly = true;
    if (element_) {
        width_ = eDom::CGetAttrValue(element_, L"WIDTH");
        height_ = eDom::CGetAttrValue(element_, L"HEIGHT");
        amount_ = eDom::CGetAttrValue(element_, L"SCROLLAMOUNT");
        delay_ = eDom::CGetAttrValue(element_, L"SCROLLDELAY");
        color_ = eDom::CGetAttrValue(element_, L"BGCOLOR");
        behavior_ = choiceOf(element_->getAttribute(L"BEHAVIOR"), kBehaviors, std::size(kBehaviors));
        direction_ = choiceOf(element_->getAttribute(L"DIRECTION"), kDirections, directions);
        CString loop(element_->getAttribute(L"LOOP"));
        // Both "0" and "-1" read as infinite. If the loop group is then changed, either one is
        // written back as "0".
        if (loop.IsEmpty()) {
            loopMode_ = kLoopUnspecified;
        } else if (loop == L"0" || loop == L"-1") {
            loopMode_ = kLoopInfinite;
        } else {
            loopMode_ = kLoopCount;
            loop_ = loop;
        }
        // Only the attribute's presence matters; any value it carries is ignored.
        trueSpeed_ = element_->getAttributeNode(L"TRUESPEED") ? 1 : 0;
        text_ = element_->getTextSource();
        // The text field is editable only when the marquee holds nothing but text. OnApply checks
        // this again before it replaces anything.
        textOnly = !element_->hasNonTextChild();
    }
    if (!color_.IsEmpty())
        zel::pages::showColor(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);

    enableControl(IDC_MARQUEE_TEXT, textOnly && element_);
    enableByAttr({IDC_MARQUEE_WIDTH, IDC_MARQUEE_WIDTH_SPIN}, L"WIDTH");
    enableByAttr({IDC_MARQUEE_HEIGHT, IDC_MARQUEE_HEIGHT_SPIN}, L"HEIGHT");
    enableByAttr({IDC_MARQUEE_SCROLLAMOUNT, IDC_MARQUEE_SCROLLAMOUNT_SPIN}, L"SCROLLAMOUNT");
    enableByAttr({IDC_MARQUEE_SCROLLDELAY, IDC_MARQUEE_SCROLLDELAY_SPIN}, L"SCROLLDELAY");
    enableByAttr({IDC_MARQUEE_BGCOLOR, IDC_MARQUEE_BGCOLOR_BUTTON}, L"BGCOLOR");
    enableByAttr({IDC_MARQUEE_TRUESPEED}, L"TRUESPEED");
    enableByAttr({IDC_MARQUEE_BEHAVIOR}, L"BEHAVIOR");
    enableByAttr({IDC_MARQUEE_DIRECTION}, L"DIRECTION");
    enableByAttr({IDC_MARQUEE_LOOP_MODE}, L"LOOP");
    enableCommonButtons();
    // UpdateData(FALSE) puts the loaded values into the controls. It must come before
    // enableLoopCount, which reads the combo's selection, and before initialised_ is set, so the
    // change notifications it triggers are ignored.
    UpdateData(FALSE);
    enableLoopCount();
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

// Reads the combo itself rather than loopMode_, because on a selection change DDX has not yet
// copied the index into loopMode_.
void CHtmMarqueePage::enableLoopCount() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_MARQUEE_LOOP_MODE));
    bool count = combo && combo->GetCurSel() == kLoopCount && defined(L"LOOP");
    enableControl(IDC_MARQUEE_LOOP, count);
    enableControl(IDC_MARQUEE_LOOP_SPIN, count);
}

// Notifications that arrive before initPage finishes are dropped, so loading values never sets a
// bit or marks the sheet modified.
void CHtmMarqueePage::changed(Group g) {
    if (!initialised_)
        return;
    changes_ |= g;
    SetModified();
}

void CHtmMarqueePage::OnLoopMode() {
    enableLoopCount();
    changed(kLoop);
}

// The swatch follows the typed text at each keystroke.
void CHtmMarqueePage::OnColorText() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_MARQUEE_BGCOLOR, text);
    zel::pages::showColor(colorButton_, text);
    changed(kColor);
}

void CHtmMarqueePage::OnColorButton() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_MARQUEE_BGCOLOR, text);
    // An empty answer leaves the typed text in place; the colour group is marked changed either
    // way.
    CString chosen = zel::pages::buttonColorText(colorButton_, text);
    if (!chosen.IsEmpty())
        SetDlgItemText(IDC_MARQUEE_BGCOLOR, chosen);
    changed(kColor);
}

BOOL CHtmMarqueePage::OnApply() {
    // With nothing changed, only the base apply runs, and no attribute is touched.
    if (!element_ || !changes_)
        return CZelPropPage::OnApply();
    // Reads all controls into the fields, including groups that did not change; only the bits in
    // changes_ decide what is written.
    UpdateData(TRUE);
    // Without a servant this lambda writes nothing; the text and TRUESPEED are still written
    // below.
    auto write = [&](Group g, const wchar_t* name, const CString& value) {
        if ((changes_ & g) && servant_)
            servant_->setOrRemoveAttr(element_, name, value.str());
    };
    // The text is replaced only if the element is still text-only and the text differs from its
    // current source.
    if ((changes_ & kText) && !element_->hasNonTextChild() && text_.str() != element_->getTextSource())
        eDom::ReplaceChildText(element_, text_.str());
    write(kWidth, L"WIDTH", width_);
    write(kHeight, L"HEIGHT", height_);
    write(kAmount, L"SCROLLAMOUNT", amount_);
    write(kDelay, L"SCROLLDELAY", delay_);
    // A colour that isDefaultColor accepts is written as the empty string.
    write(kColor, L"BGCOLOR", zel::pages::isDefaultColor(color_) ? CString() : color_);
    // Written as a bare boolean attribute or removed. The attribute must also be defined, which
    // always holds when there is no servant.
    if ((changes_ & kTrueSpeed) && defined(L"TRUESPEED")) {
        if (trueSpeed_)
            eDom::SetBoolAttr(element_, L"TRUESPEED");
        else
            element_->removeAttribute(L"TRUESPEED");
    }
    write(kLoop, L"LOOP", loopValue(loopMode_, loop_));
    // Index 0 (unspecified) or an index past count gives the empty string. For example, behaviour
    // index 3 gives "alternate".
    auto choice = [](const Choice* choices, size_t count, int index) {
        return index > 0 && static_cast<size_t>(index) < count ? CString(choices[index].value) : CString();
    };
    write(kBehavior, L"BEHAVIOR", choice(kBehaviors, std::size(kBehaviors), behavior_));
    write(kDirection, L"DIRECTION", choice(kDirections, std::size(kDirections), direction_));
    // Cleared only after every flagged group has been written, so a second apply with no new edits
    // writes nothing.
    changes_ = 0;
    return CZelPropPage::OnApply();
}
