/*
 * Property page for the text styles around its element and the FONT above it. initPage reads the
 * B, I, U, TT, BLINK, STRIKE or S, SUB and SUP that surround the element into the boxes and the
 * radio, and reads COLOR, SIZE and FACE from the nearest FONT outward. The handlers record which
 * of colour, size and face were touched. OnApply then works in four steps: superscript and
 * subscript, the style boxes, the FONT attributes, and last the unwrapping of the elements
 * collected in unwrap_. Unwrapping comes last because it can remove element_ itself, after which
 * the page holds no element.
 */
#include "pages/html/text/ObjPropPageFont.h"

#include <algorithm>

#include "framework/CZelObjPropDlg.h"
#include "pages/html/text/ColorText.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"
#include "platform/services/ColorNames.h"
#include "resources/ids/text.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

namespace {

using namespace ElementKind;

// The style boxes in the order apply handles them. The strike box stands
// for STRIKE or S, whichever the selection is in.
struct StyleBox {
    int id;
    int kind;
};
// This order must match the states array in OnApply; change both together.
constexpr StyleBox kBoxes[] = {
    {IDC_FONT_BOLD, B}, {IDC_FONT_ITALIC, I}, {IDC_FONT_UNDERLINE, U},
    {IDC_FONT_TT, TT},  {IDC_FONT_BLINK, BLINK}, {IDC_FONT_STRIKE, STRIKE},
};
// Every kind readStyles looks for; BIG and SMALL are listed but set no control.
const std::vector<int> kNestKinds = {B, I, U, TT, S, BLINK, SUB, SUP, BIG, SMALL, STRIKE};

struct Indicator {
    int id;
    const wchar_t* attribute;
};
constexpr Indicator kIndicators[] = {
    {IDC_FONT_STYLE_COLOR, L"COLOR"}, {IDC_FONT_STYLE_SIZE, L"SIZE"}, {IDC_FONT_STYLE_FACE, L"FACE"}};

/// Selects text in combo, adding it first when it is not an item.
void selectOrAdd(CComboBox* combo, const CString& text) {
    // Empty text or a missing combo leaves the selection alone.
    if (!combo || text.IsEmpty())
        return;
    int index = combo->FindStringExact(-1, text);
    if (index < 0)
        index = combo->AddString(text);
    combo->SetCurSel(index);
}

}  // namespace

CZelObjPropPageFont::CZelObjPropPageFont(Element* el) : CZelElementPropPage(IDD_OBJPROP_FONT, el) {}

// Fourteen entries: absolute sizes 1 to 7, then relative -2 to +4, since i - 3 runs from -2 to 4.
std::vector<CString> CZelObjPropPageFont::sizeList() {
    std::vector<CString> sizes;
    for (int i = 1; i <= 7; ++i) {
        CString s;
        s.Format(L"%d", i);
        sizes.push_back(s);
    }
    for (int i = 1; i <= 7; ++i) {
        CString s;
        int difference = i - 3;
        // Negative numbers carry their own minus; zero and above get a plus, so i = 3 gives "+0".
        s.Format(difference < 0 ? L"%d" : L"+%d", difference);
        sizes.push_back(s);
    }
    return sizes;
}

void CZelObjPropPageFont::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_FONT_COLOR, color_);
    DDX_CBString(pDX, IDC_FONT_SIZE, size_);
    DDX_CBString(pDX, IDC_FONT_FACE, face_);
    DDX_Check(pDX, IDC_FONT_BOLD, bold_);
    DDX_Check(pDX, IDC_FONT_ITALIC, italic_);
    DDX_Check(pDX, IDC_FONT_TT, tt_);
    DDX_Check(pDX, IDC_FONT_UNDERLINE, underline_);
    DDX_Check(pDX, IDC_FONT_STRIKE, strike_);
    DDX_Check(pDX, IDC_FONT_BLINK, blink_);
    // subSup_ is the radio index counted from IDC_FONT_SUBSUP_NONE: 0 none, 1 superscript, 2
    // subscript, the same coding as subSupState_.
    DDX_Radio(pDX, IDC_FONT_SUBSUP_NONE, subSup_);
}

const MessageMap* CZelObjPropPageFont::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_FONT_COLOR, &CZelObjPropPageFont::OnColorText},
        {CBN_SELCHANGE, IDC_FONT_COLOR, &CZelObjPropPageFont::OnColorText},
        {BN_CLICKED, IDC_FONT_COLOR_BUTTON, &CZelObjPropPageFont::OnColorButton},
        {CBN_EDITCHANGE, IDC_FONT_SIZE, &CZelObjPropPageFont::OnSize},
        {CBN_SELCHANGE, IDC_FONT_SIZE, &CZelObjPropPageFont::OnSize},
        {CBN_EDITCHANGE, IDC_FONT_FACE, &CZelObjPropPageFont::OnFace},
        {CBN_SELCHANGE, IDC_FONT_FACE, &CZelObjPropPageFont::OnFace},
        {BN_CLICKED, IDC_FONT_BOLD, IDC_FONT_SUB, &CZelObjPropPageFont::OnStyle},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageFont::initPage() {
    CZelPropPage::initPage();
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;

    if (auto* colors = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_COLOR))) {
        Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
        for (const std::wstring& used : Zelopp::eDom::GetDefColors(doc))
            if (!used.empty())
                colors->AddString(used.c_str());
        std::vector<CString> names;
        cns::loadColorNames(names, true);
        for (const CString& name : names)
            if (!name.IsEmpty())
                colors->AddString(name);
    }
    colorButton_.SubclassDlgItem(IDC_FONT_COLOR_BUTTON, this);
    showControl(IDC_FONT_BIG, false);
    showControl(IDC_FONT_SMALL, false);
    if (auto* sizes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_SIZE)))
        for (const CString& s : sizeList())
            sizes->AddString(s);
    faces_.SubclassDlgItem(IDC_FONT_FACE, this);
    faces_.loadFonts(true, true);
    // Set before readStyles, which overwrites it only when it finds a SUB or SUP.
    subSup_ = 0;

    if (element_ && util) {
        readStyles(util);
        enableControls(util);
    }
    readFontAttributes();
    // Without any FONT colour the default text is shown, and the button then shows no colour.
    if (color_.IsEmpty())
        color_ = zel::pages::kDefaultColorText;
    zel::pages::showColor(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);

    enableCommonButtons();
    UpdateData(FALSE);
    // The handlers ignore notifications until this is set, so filling the controls counts as no
    // change.
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageFont::readStyles(DomUtBase* util) {
    std::vector<Element*> nest;
    util->getAllParentElementEx(nest, element_, kNestKinds, true);
    // Only the first S/STRIKE and the first SUB/SUP in the list count, so the order
    // getAllParentElementEx returns decides which one wins.
    bool strikeSeen = false, subSupSeen = false;
    for (Element* el : nest) {
        switch (el->getElementID()) {
        case B: bold_ = BST_CHECKED; break;
        case I: italic_ = BST_CHECKED; break;
        case U: underline_ = BST_CHECKED; break;
        case TT: tt_ = BST_CHECKED; break;
        case BLINK: blink_ = BST_CHECKED; break;
        case S:
        case STRIKE:
            if (!strikeSeen) {
                strikeSeen = true;
                strike_ = BST_CHECKED;
                // Records which of the two tags the strike box stands for, so enabling and apply
                // use the same one.
                strikeIsStrike_ = el->getElementID() == STRIKE;
            }
            break;
        case SUB:
        case SUP:
            if (!subSupSeen) {
                subSupSeen = true;
                // 2 for SUB and 1 for SUP, in the radio coding; subSupState_ keeps the loaded
                // state for OnApply to compare against.
                subSupState_ = el->getElementID() == SUB ? 2 : 1;
                subSup_ = subSupState_;
            }
            break;
        default:
            break;
        }
    }
}

void CZelObjPropPageFont::enableControls(DomUtBase* util) {
    // placeable is true when getCanContainNode finds a node where kind could go.
    auto placeable = [&](int kind) { return util->getCanContainNode(element_, kind, false, true) != nullptr; };
    auto byTag = [&](int id, int kind) {
        if (enableIfDefined(id, kind, L"") && !placeable(kind))
            enableControl(id, false);
    };
    for (const StyleBox& box : kBoxes)
        byTag(box.id, box.id == IDC_FONT_STRIKE ? (strikeIsStrike_ ? STRIKE : S) : box.kind);
    byTag(IDC_FONT_SUP, SUP);
    byTag(IDC_FONT_SUB, SUB);
    // The none radio is usable whenever either SUP or SUB is defined.
    enableControl(IDC_FONT_SUBSUP_NONE, isTagDefined(SUP) || isTagDefined(SUB));
    enableIfDefined(IDC_FONT_COLOR, FONT, L"COLOR");
    enableIfDefined(IDC_FONT_COLOR_BUTTON, FONT, L"COLOR");
    enableIfDefined(IDC_FONT_FACE, FONT, L"FACE");
    enableIfDefined(IDC_FONT_SIZE, FONT, L"SIZE");
    // When no FONT can be placed, colour, face and size are all disabled, even if they are
    // defined.
    if (!placeable(FONT))
        for (int id : {IDC_FONT_COLOR, IDC_FONT_COLOR_BUTTON, IDC_FONT_FACE, IDC_FONT_SIZE})
            enableControl(id, false);
}

void CZelObjPropPageFont::readFontAttributes() {
    color_.Empty();
    size_.Empty();
    face_.Empty();
    auto* sizes = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FONT_SIZE));
    // The nearest FONT says first; an outer one fills in what it left open.
    for (Element* font = DomUtBaseCore::isTagExist(FONT, element_, true); font;
         font = DomUtBaseCore::isTagExist(FONT, font, false)) {
        // anyEmpty records whether this FONT was asked for a value. Example: an inner FONT with
        // COLOR only and an outer one with SIZE and FACE fill all three, and a third FONT further
        // out stops the walk.
        bool anyEmpty = false;
        if (color_.IsEmpty()) {
            anyEmpty = true;
            color_ = font->getAttribute(L"COLOR");
        }
        if (size_.IsEmpty()) {
            anyEmpty = true;
            size_ = font->getAttribute(L"SIZE");
            // The size is selected in the combo and added first when it is not one of the 14
            // items.
            selectOrAdd(sizes, size_);
        }
        if (face_.IsEmpty()) {
            anyEmpty = true;
            face_ = font->getAttribute(L"FACE");
            selectOrAdd(&faces_, face_);
        }
        if (!anyEmpty)
            break;
    }
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageFont::changed() {
    SetModified();
    changed_ = true;
}

void CZelObjPropPageFont::OnColorText() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_FONT_COLOR, text);
    zel::pages::showColor(colorButton_, text);
    changed();
    // Colour, size and face are flagged separately so OnApply touches only the FONT attributes the
    // user changed.
    colorChanged_ = true;
}

void CZelObjPropPageFont::OnColorButton() {
    if (!initialised_)
        return;
    CString text;
    GetDlgItemText(IDC_FONT_COLOR, text);
    CString chosen = zel::pages::buttonColorText(colorButton_, text);
    if (!chosen.IsEmpty())
        SetDlgItemText(IDC_FONT_COLOR, chosen);
    changed();
    colorChanged_ = true;
}

void CZelObjPropPageFont::OnSize() {
    if (!initialised_)
        return;
    changed();
    sizeChanged_ = true;
}

void CZelObjPropPageFont::OnFace() {
    if (!initialised_)
        return;
    changed();
    faceChanged_ = true;
}

void CZelObjPropPageFont::OnStyle(UINT) {
    if (initialised_)
        changed();
}

// --- Apply -------------------------------------------------------------------

void CZelObjPropPageFont::unwrapLater(Element* el) {
    // Null and duplicates are ignored, so an element listed by two steps is unwrapped once.
    if (el && std::find(unwrap_.begin(), unwrap_.end(), el) == unwrap_.end())
        unwrap_.push_back(el);
}

BOOL CZelObjPropPageFont::OnApply() {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!element_ || !changed_ || !util)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // Starts empty on each apply; steps 1 and 2 fill it, and step 4 consumes it.
    unwrap_.clear();

    // 1. Superscript and subscript: a switch renames, a new one wraps.
    auto wrapIn = [&](int kind) {
        // The new parent goes where getCanContainNode finds a place, or directly around the
        // element when it finds none.
        Node* at = util->getCanContainNode(element_, kind, false, true);
        util->insertParent(at ? at : element_, kind, false);
    };
    auto rename = [&](int from, int to) {
        // own is true when the nearest element of kind from is the page's own element; only then
        // does the rename change what the page points at.
        bool own = DomUtBaseCore::isTagExist(from, element_, true) == element_;
        Element* before = element_;
        Element* renamed = util->replaceTag(from, to, element_, true, false);
        if (own && renamed) {
            element_ = renamed;
            sheet->elementReplaced(before, renamed);
        }
    };
    // subSup_ is compared with the loaded subSupState_: a switch between SUB and SUP renames,
    // adding one from none wraps, and clearing removes.
    if (subSup_ == 2) {
        if (subSupState_ == 1)
            rename(SUP, SUB);
        else if (subSupState_ == 0)
            wrapIn(SUB);
    } else if (subSup_ == 1) {
        if (subSupState_ == 2)
            rename(SUB, SUP);
        else if (subSupState_ == 0)
            wrapIn(SUP);
    } else if (subSupState_ != 0) {
        int kind = subSupState_ == 1 ? SUP : SUB;
        Element* loaded = DomUtBaseCore::isTagExist(kind, element_, true);
        // The page's own SUP/SUB is only queued, so element_ stays valid for steps 2 and 3; an
        // ancestor is removed at once.
        if (loaded == element_)
            unwrapLater(loaded);
        else
            util->removeElement(element_, kind, false, false);
    }
    // The new state becomes the loaded one, so applying again with the same radio does nothing
    // here.
    subSupState_ = subSup_;

    // 2. The styles, in box order.
    const int* states[] = {&bold_, &italic_, &underline_, &tt_, &blink_, &strike_};
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        int kind = kBoxes[i].kind;
        if (kBoxes[i].id == IDC_FONT_STRIKE)
            kind = strikeIsStrike_ ? STRIKE : S;
        std::vector<Element*> listed;
        util->getAllParentElementEx(listed, element_, {kind}, true);
        // An unticked box queues every listed element of that kind for unwrapping.
        if (*states[i] != BST_CHECKED) {
            for (Element* el : listed)
                unwrapLater(el);
            continue;
        }
        if (listed.size() > 1) {
            // One is enough. The page's own element keeps its place until
            // the others are done.
            if (listed.front() == element_)
                unwrapLater(listed.front());
            else
                util->deleteElement(listed.front(), kind, true);
        } else if (listed.empty()) {
            // A ticked kind that is missing goes under the element and is deleted again when it
            // cannot be placed; there is no wrap-around fallback here.
            if (Element* added = util->createElementbyId(kind); added && !util->insertUnder(element_, added))
                util->deleteNodes(added);
        }
    }

    // 3. FONT's colour, size and face.
    if (colorChanged_ || sizeChanged_ || faceChanged_) {
        Element* font = DomUtBaseCore::isTagExist(FONT, element_, true);
        // A new FONT that would only lose attributes it never had would be
        // left empty in the page.
        bool anyValue = (colorChanged_ && !zel::pages::isDefaultColor(color_)) ||
                        (sizeChanged_ && !size_.IsEmpty()) || (faceChanged_ && !face_.IsEmpty());
        // An existing FONT is always updated. A new one is made only when a value remains to
        // write, and is placed where getCanContainNode allows.
        if (!font && anyValue) {
            Node* at = util->getCanContainNode(element_, FONT, false, true);
            font = util->insertParent(at ? at : element_, FONT, false);
        }
        if (font) {
            if (colorChanged_) {
                // Empty or default text removes COLOR; any other text is written in the colour
                // button's saved form.
                if (zel::pages::isDefaultColor(color_))
                    removeAttr(font, L"COLOR");
                else if (CZelObjPropDlg* s = getSheet())
                    s->setAttr(font, L"COLOR", zel::pages::colorToWrite(color_).str());
            }
            if (sizeChanged_)
                writeAttr(font, L"SIZE", size_.str());
            if (faceChanged_)
                writeAttr(font, L"FACE", face_.str());
        }
        // The flags are cleared, so the next apply touches FONT only after new edits.
        colorChanged_ = sizeChanged_ = faceChanged_ = false;
    }

    // 4. What was cleared goes, its content stays.
    for (Element* el : unwrap_) {
        util->deleteOnlySpecifiedNode(el, false);
        // Once the page's own element is unwrapped the page no longer has one, so element_ is
        // cleared and the sheet is told.
        if (el == element_) {
            element_ = nullptr;
            sheet->elementReplaced(el, nullptr);
        }
    }
    unwrap_.clear();
    changed_ = false;
    return CZelPropPage::OnApply();
}
