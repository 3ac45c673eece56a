/*
 * Keeps an element's alternative content in one of two exclusive forms: a coloured text
 * (FONTCOLOR, FONTTEXT) or an image (IMGSRC, IMGWIDTH, IMGHEIGHT). AltContent copies these
 * attributes into CString members on load and writes them back on save, and the bool behind
 * isImage chooses the form. Any member pointer that is null is skipped. AltPart shares that bool,
 * the colour and the image source with the dialog. Its radio buttons set the flag, and
 * enableForMode leaves only the chosen form's controls editable.
 */
#include "content/AltContent.h"

#include "platform/domutil/eDom.h"
#include "toolkit/CSpinButtonCtrl.h"

namespace Zelopp::Impl {

namespace eDom = Zelopp::eDom;

namespace {
// The image form's attributes. load checks whether any of them has a value, and a text-form save
// removes them all.
const wchar_t* const kImageAttrs[] = {L"IMGSRC", L"IMGWIDTH", L"IMGHEIGHT"};

// Members are optional pointers: a null one is left out of loading and clearing.
void assign(CString* member, const std::wstring& value) {
    if (member)
        *member = value;
}
void empty(CString* member) {
    if (member)
        member->Empty();
}
}  // namespace

void AltContent::load() {
    // Both the element and the flag are needed; without either, the members keep their values.
    if (!element || !isImage)
        return;
    std::wstring color = eDom::CGetAttrValue(element, L"FONTCOLOR");
    std::wstring text = eDom::CGetAttrValue(element, L"FONTTEXT");
    // Example: FONTTEXT="abc" with IMGSRC="a.gif" and no FONTCOLOR counts as an image, so the text
    // is not loaded. A page with none of the five attributes also takes the image form, with every
    // member emptied.
    bool anyImage = false;
    for (const wchar_t* name : kImageAttrs)
        anyImage = anyImage || !eDom::CGetAttrValue(element, name).empty();
    // A text saved without a colour is still a text: taking it for an image
    // would drop it on the next save.
    if (!color.empty() || (!text.empty() && !anyImage)) {
        *isImage = false;
        assign(fontColor, color);
        // An empty text leaves the member as it was instead of clearing it.
        if (!text.empty())
            assign(fontText, text);
        // The other form's members are emptied, so only one form carries values.
        empty(imgSrc);
        empty(imgWidth);
        empty(imgHeight);
        return;
    }
    *isImage = true;
    assign(imgSrc, eDom::CGetAttrValue(element, L"IMGSRC"));
    assign(imgWidth, eDom::CGetAttrValue(element, L"IMGWIDTH"));
    assign(imgHeight, eDom::CGetAttrValue(element, L"IMGHEIGHT"));
    empty(fontColor);
    empty(fontText);
}

// Writes only the chosen form and removes the other form's attributes, so a saved element never
// keeps both. A null member is passed on as an empty value.
void AltContent::save() {
    if (!element || !isImage)
        return;
    auto value = [](const CString* member) { return member ? member->str() : std::wstring(); };
    if (*isImage) {
        eDom::RemoveAttr(element, L"FONTCOLOR");
        eDom::RemoveAttr(element, L"FONTTEXT");
        eDom::SetOrRemoveAttr(element, L"IMGSRC", value(imgSrc));
        eDom::SetOrRemoveAttr(element, L"IMGWIDTH", value(imgWidth));
        eDom::SetOrRemoveAttr(element, L"IMGHEIGHT", value(imgHeight));
        return;
    }
    eDom::SetOrRemoveAttr(element, L"FONTCOLOR", value(fontColor));
    eDom::SetOrRemoveAttr(element, L"FONTTEXT", value(fontText));
    for (const wchar_t* name : kImageAttrs)
        eDom::RemoveAttr(element, name);
}

// Changes only the element; the members keep their values. clearAll is the counterpart for the
// members.
void AltContent::removeAll() {
    if (!element)
        return;
    for (const wchar_t* name : {L"FONTCOLOR", L"FONTTEXT", L"IMGSRC", L"IMGWIDTH", L"IMGHEIGHT"})
        eDom::RemoveAttr(element, name);
}

void AltContent::clearAll() {
    for (CString* member : {fontColor, fontText, imgSrc, imgWidth, imgHeight})
        empty(member);
}

// --- AltPart ---

namespace {
// Upper bound of both size spinners; the lower bound is 0.
constexpr int kMaxImageSize = 9999;
}

AltPart::AltPart(CWnd* dialog, CZelCoreAdapterIF* adapter, bool* isImage, CString* colour, CString* imgSrc,
                 CSpinButtonCtrl* widthSpin, CSpinButtonCtrl* heightSpin)
    : Button(dialog),
      adapter_(adapter),
      isImage_(isImage),
      colour_(colour),
      imgSrc_(imgSrc),
      widthSpin_(widthSpin),
      heightSpin_(heightSpin),
      imageText_(imgSrc),
      imageButton_(adapter, &imageText_, dialog) {}

// The colour button is set up only when it can be subclassed under the parent. The spinners and
// the mode are set either way, and the text form is chosen when the flag is missing or false.
void AltPart::initialise() {
    if (parent_ && colorButton_.SubclassDlgItem(AltId::kColorButton, parent_)) {
        colorButton_.setColorText(colour_ ? *colour_ : CString());
        zel::services::setUsedColor(&colorButton_);
    }
    for (CSpinButtonCtrl* spin : {widthSpin_, heightSpin_})
        if (spin)
            spin->SetRange32(0, kMaxImageSize);
    showMode(isImage_ && *isImage_ ? kImageMode : kTextMode);
}

// With kNoMode the radios and the flag stay untouched, but the controls are still re-enabled from
// the current flag.
void AltPart::showMode(int mode) {
    if (parent_ && mode != kNoMode) {
        parent_->CheckDlgButton(AltId::kTextRadio, mode == kTextMode ? BST_CHECKED : BST_UNCHECKED);
        parent_->CheckDlgButton(AltId::kImageRadio, mode == kImageMode ? BST_CHECKED : BST_UNCHECKED);
    }
    if (isImage_ && mode != kNoMode)
        *isImage_ = mode == kImageMode;
    enableForMode(isImage_ && *isImage_);
}

// Neither or both radios checked gives kNoMode, so callers then keep the flag as it is.
int AltPart::modeFromRadios() const {
    if (!parent_)
        return kNoMode;
    bool text = parent_->IsDlgButtonChecked(AltId::kTextRadio) == BST_CHECKED;
    bool image = parent_->IsDlgButtonChecked(AltId::kImageRadio) == BST_CHECKED;
    if (text == image)
        return kNoMode;
    return text ? kTextMode : kImageMode;
}

void AltPart::onRadioClicked() {
    int mode = modeFromRadios();
    if (isImage_ && mode != kNoMode)
        *isImage_ = mode == kImageMode;
    enableForMode(isImage_ && *isImage_);
}

// Returns true only when the picked colour's string differs from the stored one, which it then
// replaces. Picking the same colour twice returns false the second time.
bool AltPart::onColorButton() {
    if (!colour_)
        return false;
    CString text = CZelRGBUtil::RGB2Str(colorButton_.GetColor());
    if (text == *colour_)
        return false;
    *colour_ = text;
    return true;
}

// The radios are enabled first; the form they show then decides which edit controls are enabled.
void AltPart::enableAll() {
    enable(AltId::kTextRadio, true);
    enable(AltId::kImageRadio, true);
    showMode(modeFromRadios());
}

// Unlike enableForMode, this disables both forms and the radios as well.
void AltPart::disableAll() {
    for (int id : {AltId::kTextRadio, AltId::kImageRadio, AltId::kText, AltId::kColorButton})
        enable(id, false);
    for (int id = AltId::kFirstImageControl; id <= AltId::kLastImageControl; ++id)
        enable(id, false);
}

// The text controls and the image control range are always set to opposite states.
void AltPart::enableForMode(bool image) {
    enable(AltId::kText, !image);
    enable(AltId::kColorButton, !image);
    for (int id = AltId::kFirstImageControl; id <= AltId::kLastImageControl; ++id)
        enable(id, image);
}

// A control missing from the parent is skipped without error.
void AltPart::enable(int id, bool enabled) {
    if (!parent_)
        return;
    if (CWnd* control = parent_->GetDlgItem(id))
        control->EnableWindow(enabled ? TRUE : FALSE);
}

}  // namespace Zelopp::Impl
