// The style indicator: which declarations also set what an attribute sets.

#include "platform/services/CZelStyleStatic.h"

#include <algorithm>
#include <cwctype>

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CCSSDataManager.h"
#include "toolkit/CString.h"

namespace {

using namespace ElementKind;

// What an attribute sets, as CSS properties. A property listed with a
// trailing '-' stands for itself and every longhand under it ("border-"
// covers border, border-left, border-top-width...).
struct AttributeStyle {
    const wchar_t* attribute;
    // Rows with kind 0 are the fallback for the attribute: propertiesOf takes them only when no
    // row names the element's own kind.
    int kind;  // 0: any kind without a row of its own
    std::vector<std::wstring> properties;
};

// Example: ALIGN on a CAPTION gives caption-side, ALIGN on a TABLE gives float and margin-, and
// ALIGN on any kind without a row of its own falls back to text-align.
const AttributeStyle kStyles[] = {
    {L"ALIGN", IMG, {L"float", L"vertical-align"}},
    {L"ALIGN", OBJECT, {L"float", L"vertical-align"}},
    {L"ALIGN", APPLET, {L"float", L"vertical-align"}},
    {L"ALIGN", EMBED, {L"float", L"vertical-align"}},
    {L"ALIGN", IFRAME, {L"float", L"vertical-align"}},
    {L"ALIGN", INPUT, {L"float", L"vertical-align"}},
    {L"ALIGN", TABLE, {L"float", L"margin-"}},
    {L"ALIGN", CAPTION, {L"caption-side"}},
    {L"ALIGN", 0, {L"text-align"}},
    {L"VALIGN", 0, {L"vertical-align"}},
    {L"WIDTH", 0, {L"width"}},
    {L"HEIGHT", 0, {L"height"}},
    {L"SIZE", HR, {L"height"}},
    {L"SIZE", FONT, {L"font", L"font-size"}},
    {L"SIZE", BASEFONT, {L"font", L"font-size"}},
    {L"FACE", 0, {L"font", L"font-family"}},
    {L"COLOR", 0, {L"color"}},
    {L"TEXT", 0, {L"color"}},
    {L"HSPACE", 0, {L"margin", L"margin-left", L"margin-right"}},
    {L"VSPACE", 0, {L"margin", L"margin-top", L"margin-bottom"}},
    {L"BORDER", 0, {L"border-"}},
    {L"NOSHADE", 0, {L"border-"}},
    {L"BGCOLOR", 0, {L"background", L"background-color"}},
    {L"BACKGROUND", 0, {L"background", L"background-image"}},
    {L"CELLSPACING", 0, {L"border-spacing"}},
    {L"CELLPADDING", 0, {L"padding-"}},
    {L"NOWRAP", 0, {L"white-space"}},
    {L"CLEAR", 0, {L"clear"}},
    {L"DIR", 0, {L"direction", L"unicode-bidi"}},
    {L"TYPE", 0, {L"list-style", L"list-style-type"}},
    {L"START", 0, {L"counter-reset"}},
};

// Longhands under "border" that do not draw a border.
const wchar_t* const kNotBorder[] = {L"border-collapse", L"border-spacing", L"border-radius",
                                     L"border-top-left-radius", L"border-top-right-radius",
                                     L"border-bottom-left-radius", L"border-bottom-right-radius"};

using zel::equalsNoCase;

// Example: listed "border-" covers "border" and "border-left-width" by prefix, but not "borders",
// and not "border-spacing", which kNotBorder drops. "margin-" likewise covers "margin" and
// "margin-top". A listed name without the trailing '-' needs an exact match.
bool covers(const std::wstring& listed, const std::wstring& property) {
    if (listed.empty() || listed.back() != L'-')
        return property == listed;
    std::wstring base = listed.substr(0, listed.size() - 1);
    if (property != base && property.rfind(listed, 0) != 0)
        return false;
    if (base == L"border")
        for (const wchar_t* excluded : kNotBorder)
            if (property == excluded)
                return false;
    return true;
}

}  // namespace

// The attribute name matches in any case. A row for the exact kind returns at once. Otherwise the
// first kind-0 row for the attribute is used. An attribute with no row gives an empty list, so
// readStatus finds nothing for it.
std::vector<std::wstring> CZelStyleStatic::propertiesOf(int kind, const std::wstring& attribute) {
    const AttributeStyle* fallback = nullptr;
    for (const AttributeStyle& s : kStyles) {
        if (!equalsNoCase(attribute, s.attribute))
            continue;
        if (s.kind == kind)
            return s.properties;
        if (s.kind == 0 && !fallback)
            fallback = &s;
    }
    return fallback ? fallback->properties : std::vector<std::wstring>();
}

// Binds the indicator to a data manager and an element and reads at once. If either is null,
// found_ stays empty and the mark is hidden.
void CZelStyleStatic::ShowButton(CCSSDataManager* manager, Element* el) {
    manager_ = manager;
    element_ = el;
    readStatus();
}

void CZelStyleStatic::UpdateStatus() {
    // The style may have been edited since the data was read.
    if (manager_)
        manager_->refresh();
    readStatus();
}

void CZelStyleStatic::readStatus() {
    found_.clear();
    if (manager_ && element_) {
        // The element's kind id picks the table row, and attribute_ names the attribute whose
        // properties are looked for.
        std::vector<std::wstring> properties = propertiesOf(element_->getElementID(), attribute_.str());
        // A defined declaration is kept when any listed property covers its property. Kept
        // declarations stay in the order the manager gives them.
        for (const CssDeclaration& d : manager_->getDefinedStyle(element_))
            if (std::any_of(properties.begin(), properties.end(),
                            [&](const std::wstring& p) { return covers(p, d.property); }))
                found_.push_back(d);
    }
    // found_ is filled even before the window exists, so only the window update waits for it.
    if (!IsWindow())
        return;
    // The mark says "style sets this too"; the declarations are its tooltip.
    SetWindowText(found_.empty() ? L"" : L"S");
    ShowWindow(found_.empty() ? SW_HIDE : SW_SHOW);
}

// Gives one line per found declaration, as "property: value (selector)", joined by newlines. The
// text is empty when nothing was found.
CString CZelStyleStatic::tooltipText() const {
    CString text;
    for (const CssDeclaration& d : found_) {
        if (!text.IsEmpty())
            text += L"\n";
        text += CString(d.property + L": " + d.value + L" (" + d.selector + L")");
    }
    return text;
}
