/*
 * Edits a RUBY's base text (RB) and annotation text (RT), and with the keep box whether the ruby
 * stays at all. As the base text changes, the reading assistance gives the input method the base
 * text for the ruby field and starts a one-shot timer; when it fires, the input method's reading
 * is merged into the ruby field by withReading. The style button opens the style editor on the RT.
 * Before that, it copies ruby-align and ruby-position from the RUBY onto the RT, then moves them
 * back to the RUBY when the user accepts, or removes the copies when the user cancels. OnApply
 * stops the timer, then either deletes the ruby or creates the missing parts and writes the
 * changed texts.
 */
#include "pages/html/block/ObjPropPageRuby.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/adapter/CDolDomUtilBase.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CZelDomUtRuby.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/services/CCSSDataManager.h"
#include "platform/services/CCSSStyleAttribute.h"
#include "platform/services/CZelImm.h"
#include "resources/ids/block.h"
#include "resources/ids/framework-pages.h"
#include "toolkit/DataExchange.h"

namespace {
/// The ruby properties that belong on the RUBY, not on its annotation.
constexpr const wchar_t* kRubyProperties[] = {L"ruby-align", L"ruby-position"};
// Delay passed to SetTimer between a base-text edit and reading the input method.
constexpr UINT kReadingInterval = 50;
/// The code the host is given after an accepted style edit of a ruby.
constexpr unsigned kStyleChangedCommand = 0x10002000;
}  // namespace

// removed_ may be empty; OnApply checks it before calling.
CZelObjPropPageRuby::CZelObjPropPageRuby(Element* el, std::function<void()> removed)
    : CZelElementPropPage(IDD_OBJPROP_RUBY, el), removed_(std::move(removed)) {}

// The timer is stopped before the window goes, so it cannot fire on a destroyed page.
CZelObjPropPageRuby::~CZelObjPropPageRuby() { stopReading(); }

// A null part gives an empty string.
CString CZelObjPropPageRuby::partText(const Element* part) {
    return part ? CString(DOMStringType::compact(part->getTextSource())) : CString();
}

// With no reading or no conversion the ruby text is kept. A conversion equal to base, ignoring
// case, gives the reading alone; otherwise the reading is appended, e.g. ruby "ab" with reading
// "cd" gives "abcd".
CString CZelObjPropPageRuby::withReading(const CString& ruby, const CString& reading, const CString& converted,
                                         const CString& base) {
    if (reading.IsEmpty() || converted.IsEmpty())
        return ruby;
    if (converted.CollateNoCase(base) == 0)
        return reading;
    return ruby + reading;
}

void CZelObjPropPageRuby::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_RUBY_BASE, base_);
    DDX_Text(pDX, IDC_RUBY_TEXT, ruby_);
    DDX_Check(pDX, IDC_RUBY_KEEP, keep_);
}

const MessageMap* CZelObjPropPageRuby::GetMessageMap() const {
    // The page's own handlers of the two common buttons come first: they
    // act on the annotation, not on the RUBY.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_RUBY_BASE, &CZelObjPropPageRuby::OnBaseText},
        {EN_CHANGE, IDC_RUBY_TEXT, &CZelObjPropPageRuby::OnChange},
        {BN_CLICKED, IDC_RUBY_KEEP, &CZelObjPropPageRuby::OnChange},
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelObjPropPageRuby::OnStyle},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelObjPropPageRuby::OnElementDialog},
    });
    return &map;
}

// The option is on unless set otherwise.
bool CZelObjPropPageRuby::readingAssistance() const { return COptionEngineer::flag("ruby.reading-assistance", true); }

BOOL CZelObjPropPageRuby::initPage() {
    CZelPropPage::initPage();
    // Either part may be missing, and every use below allows for null.
    Element* rb = CZelDomUtRuby::getRB(element_);
    Element* rt = CZelDomUtRuby::getRT(element_);
    base_ = partText(rb);
    ruby_ = partText(rt);
    keep_ = 1;
    bool defined = isTagDefined(ElementKind::RUBY);
    // A part holding more than text cannot be edited as a plain string, so its field is disabled;
    // OnApply skips such a part for the same reason.
    enableControl(IDC_RUBY_BASE, defined && !(rb && rb->hasNonTextChild()));
    enableControl(IDC_RUBY_TEXT, defined && !(rt && rt->hasNonTextChild()));
    enableControl(IDC_ADVANCED_BUTTON, isStyleAvailable() && element_);
    enableControl(IDC_ELEMENT_BUTTON, rt && adapter() && adapter()->isElementDialogAvailable(rt));
    UpdateData(FALSE);
    // The assistance starts only when there is base text to read.
    if (!base_.IsEmpty() && readingAssistance()) {
        CZelImm::setImeKanjiString(GetDlgItem(IDC_RUBY_TEXT), base_);
        startReading();
    }
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageRuby::startReading() {
    if (!readingAssistance())
        return;
    // timerRunning_ lets stopReading kill only a timer that was set, so calling it from OnApply
    // and the destructor is harmless.
    SetTimer(kReadingTimer, kReadingInterval);
    timerRunning_ = true;
}

void CZelObjPropPageRuby::stopReading() {
    if (!timerRunning_)
        return;
    KillTimer(kReadingTimer);
    timerRunning_ = false;
}

void CZelObjPropPageRuby::OnTimer(UINT_PTR id) {
    // Other timers go to the base page.
    if (id != kReadingTimer)
        return CZelElementPropPage::OnTimer(id);
    // The reading timer is one-shot: it stops first, and a later base edit restarts it.
    stopReading();
    CWnd* field = GetDlgItem(IDC_RUBY_TEXT);
    CString reading = CZelImm::getImeKanaString(field);
    CString converted = CZelImm::getImeKanjiString(field);
    // If the input method gives no reading or no conversion, the ruby field is left as it is.
    if (reading.IsEmpty() || converted.IsEmpty())
        return;
    CString ruby, base;
    GetDlgItemText(IDC_RUBY_TEXT, ruby);
    GetDlgItemText(IDC_RUBY_BASE, base);
    SetDlgItemText(IDC_RUBY_TEXT, withReading(ruby, reading, converted, base));
}

void CZelObjPropPageRuby::OnBaseText() {
    if (!initialised_)
        return;
    SetModified();
    CString base;
    GetDlgItemText(IDC_RUBY_BASE, base);
    // The option is checked again in startReading, so with assistance off no timer runs.
    if (readingAssistance())
        CZelImm::setImeKanjiString(GetDlgItem(IDC_RUBY_TEXT), base);
    startReading();
}

void CZelObjPropPageRuby::OnChange() {
    if (initialised_)
        SetModified();
}

// The element dialog acts on the RT, not on the RUBY the page holds.
void CZelObjPropPageRuby::OnElementDialog() {
    Element* rt = CZelDomUtRuby::getRT(element_);
    if (!initialised_ || !rt)
        return;
    if (zel::sheet::runElementButton(rt, adapter(), this, 1) == IDOK)
        SetModified();
}

void CZelObjPropPageRuby::OnStyle() {
    CZelCoreAdapterIF* a = adapter();
    Element* rt = CZelDomUtRuby::getRT(element_);
    if (!initialised_ || !a || !rt)
        return;
    CCSSDataManager* css = a->getCssDataManager();
    CCSSStyleAttribute rubyStyle, partStyle;
    rubyStyle.Set(css, element_);
    partStyle.Set(css, rt);
    // The editor shows the annotation with the ruby properties the RUBY
    // holds, so the user sees and edits them in one place.
    bool copied[std::size(kRubyProperties)] = {};
    bool wrote = false;
    for (size_t i = 0; i < std::size(kRubyProperties); ++i) {
        std::wstring own, outer;
        partStyle.GetStyle(kRubyProperties[i], own);
        rubyStyle.GetStyle(kRubyProperties[i], outer);
        // A property the RT already has is not overwritten by the RUBY's value.
        if (own.empty() && !outer.empty()) {
            partStyle.SetStyle(kRubyProperties[i], outer);
            copied[i] = true;
        }
    }
    for (bool c : copied)
        wrote |= c;
    // The copies are written before the editor opens, so it shows them.
    if (wrote)
        partStyle.UpdateElement(false);

    CRect rect;
    if (CWnd* button = GetDlgItem(IDC_ADVANCED_BUTTON))
        button->GetWindowRect(&rect);
    // Only a result of 1 from the popup counts as accepted.
    bool accepted = isStyleAvailable() &&
                    CDolDomUtilBase::showPopupMenu(rect.left, rect.bottom, rt, css, a, true, 0, 0, true, this) == 1;
    // The RT's style is read again, because the editor may have changed it.
    partStyle.Set(css, rt);
    if (accepted) {
        bool hadOuter[std::size(kRubyProperties)] = {};
        for (size_t i = 0; i < std::size(kRubyProperties); ++i) {
            std::wstring outer;
            // Whether the RUBY held each property before the edit.
            hadOuter[i] = rubyStyle.GetStyle(kRubyProperties[i], outer);
        }
        for (size_t i = 0; i < std::size(kRubyProperties); ++i) {
            std::wstring value;
            bool has = partStyle.GetStyle(kRubyProperties[i], value);
            // A property moves when it was copied, when the RT now has it, or when the RUBY never
            // had it. When the RT had its own value that the user removed, the RUBY's value is
            // left alone.
            if (!(copied[i] || has || !hadOuter[i]))
                continue;
            // The property moves to the RUBY: set there, or gone when the
            // user took it away.
            if (value.empty())
                rubyStyle.ClearStyle(kRubyProperties[i]);
            else
                rubyStyle.SetStyle(kRubyProperties[i], value);
            // The property always leaves the RT, so it lives on the RUBY alone.
            partStyle.ClearStyle(kRubyProperties[i]);
        }
        rubyStyle.UpdateElement(true);
        partStyle.UpdateElement(true);
        wrote = true;
        SetModified();
    } else {
        // On cancel only the copies are taken back; values the RT held itself stay.
        for (size_t i = 0; i < std::size(kRubyProperties); ++i)
            if (copied[i])
                partStyle.ClearStyle(kRubyProperties[i]);
        partStyle.UpdateElement(true);
    }
    if (wrote) {
        // A style attribute left empty or blank by the moves is removed from both elements before
        // the CSS data refreshes.
        for (Element* el : {rt, element_}) {
            CString style(el->getAttribute(L"style"));
            if (el->getAttributeNode(L"style") && style.Trim().IsEmpty())
                el->removeAttribute(L"style");
        }
        if (css)
            css->refresh();
    }
    // The host is told only after an accepted edit.
    if (accepted)
        a->postCommand(0, kStyleChangedCommand, 0);
}

// Nothing is written when the part or DOM utility is missing or the text is unchanged; empty text
// removes all children.
void CZelObjPropPageRuby::writePart(Element* part, const CString& text) {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!part || !util || partText(part) == text)
        return;
    if (text.IsEmpty())
        util->deleteAllChild(part, false);
    else
        util->setOnlyTextUnderElement(part, text.str());
}

BOOL CZelObjPropPageRuby::OnApply() {
    // The timer is stopped first, so it cannot rewrite the field during or after apply.
    stopReading();
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // Keep cleared: the ruby is deleted and element_ is nulled, so later applies do nothing; the
    // owner learns through removed_.
    if (!keep_) {
        CZelDomUtRuby::deleteRuby(element_);
        element_ = nullptr;
        if (removed_)
            removed_();
        return CZelPropPage::OnApply();
    }
    Element* rb = CZelDomUtRuby::getRB(element_);
    Element* rt = CZelDomUtRuby::getRT(element_);
    // Editability is judged before any part is created; a newly made part has no children and
    // counts as editable.
    bool baseEditable = !(rb && rb->hasNonTextChild());
    bool rubyEditable = !(rt && rt->hasNonTextChild());
    // A missing part is made only to hold text: an empty one would change
    // the page on an OK without edits.
    if (!rb && !base_.IsEmpty())
        rb = CZelDomUtRuby::appendRB(element_);
    if (!rt && !ruby_.IsEmpty())
        rt = CZelDomUtRuby::appendRT(element_);
    if (baseEditable)
        writePart(rb, base_);
    if (rubyEditable)
        writePart(rt, ruby_);
    return CZelPropPage::OnApply();
}
