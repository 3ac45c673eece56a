/*
 * Edits the document-wide general settings: title, base URL and target, shortcut icon, DOCTYPE,
 * HTML or XHTML form, language and output encoding. initPage reads each value from the head
 * through CZelDomUtHead and fills the controls. Each edit handler records one bit in changes_
 * through changed, which ignores notifications raised before initialisation ends. OnApply writes
 * back only the flagged values, checks the encoding before writing anything, and makes the HTML
 * and HEAD tags explicit once something was written. When frames exist, a frame diagram lets the
 * user pick the target by clicking a frame.
 */
#include "pages/html/head/ObjPropPageHead1.h"

#include "framework/CZelObjPropDlg.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CZelDomUtHead.h"
#include "platform/domutil/Targets.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/links/FrameBorder.h"
#include "resources/ids/head.h"
#include "resources/ids/links.h"
#include "toolkit/ClickPoint.h"
#include "toolkit/MessageBox.h"

using namespace ElementKind;

namespace {
// Pairs the shown text of a standard target with the value written to BASE TARGET.
struct TargetEntry {
    UINT display;
    const wchar_t* value;
};
constexpr TargetEntry kTargets[] = {
    {IDS_TARGET_BLANK, L"_blank"}, {IDS_TARGET_SELF, L"_self"}, {IDS_TARGET_PARENT, L"_parent"}, {IDS_TARGET_TOP, L"_top"}};
constexpr int kIconFileKind = 26;

CString loadString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

/// The text of el and its descendants, as the reader sees it.
std::wstring textOf(const Node* node) {
    // A depth-first concatenation of text nodes. Child nodes that are neither text nor elements
    // add nothing.
    std::wstring out;
    for (const Node* n = node->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::TEXT_NODE)
            out += static_cast<const CharacterData*>(n)->getData();
        else if (n->getNodeType() == Node::ELEMENT_NODE)
            out += textOf(n);
    }
    return out;
}

const Element* firstHeading(const Node* node) {
    for (const Node* n = node->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<const Element*>(n);
        // The range test treats H1 to H6 as consecutive element IDs.
        if (el->getElementID() >= H1 && el->getElementID() <= H6)
            return el;
        // The search is depth-first in document order, so a heading nested inside an early element
        // wins over a later sibling heading.
        if (const Element* inner = firstHeading(el))
            return inner;
    }
    return nullptr;
}
}  // namespace

CZelObjPropPageHead1::CZelObjPropPageHead1(Element* el, CFrmManagerIF* frames)
    : CZelElementPropPage(IDD_OBJPROP_HEAD1, el), frames_(frames) {}

CZelObjPropPageHead1::~CZelObjPropPageHead1() = default;

// A click on the diagram goes to the frame border with coordinates made relative to this page.
// With no click point, the target cycles to the frame after the one named now, wrapping around.
// For example, with cells a, b and c, "b" becomes "c", "c" becomes "a", and an unmatched name
// gives "a".
void CZelObjPropPageHead1::OnDiagram() {
    if (!initialised_ || !frameBorder_ || !frames_)
        return;
    if (std::optional<CPoint> at = zel::clickPoint()) {
        CRect place;
        diagram_.GetWindowRect(&place);
        ScreenToClient(&place);
        // A click that doesn't select a frame leaves the target and the flags untouched.
        if (!frameBorder_->doLButtonDown(CPoint(place.left + at->x, place.top + at->y)))
            return;
    } else {
        std::vector<FrameCell> cells = frames_->getFrameCells();
        if (cells.empty())
            return;
        CString current;
        GetDlgItemText(IDC_HEAD_TARGET, current);
        size_t next = 0;
        // When a name appears more than once, the last match decides the next cell.
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].name == current.str())
                next = (i + 1) % cells.size();
        SetDlgItemText(IDC_HEAD_TARGET, cells[next].name.c_str());
    }
    frameBorder_->draw();
    changed(kTarget);
}

void CZelObjPropPageHead1::OnTarget() {
    // The redraw keeps the diagram's mark on the frame that the typed or chosen target names.
    if (frameBorder_)
        frameBorder_->draw();
    changed(kTarget);
}

const MessageMap* CZelObjPropPageHead1::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_HEAD_TITLE, &CZelObjPropPageHead1::OnTitle},
        {EN_CHANGE, IDC_HEAD_BASE, &CZelObjPropPageHead1::OnBase},
        {CBN_EDITCHANGE, IDC_HEAD_TARGET, &CZelObjPropPageHead1::OnTarget},
        {CBN_SELCHANGE, IDC_HEAD_TARGET, &CZelObjPropPageHead1::OnTarget},
        {STN_CLICKED, IDC_HEAD_FRAMES, &CZelObjPropPageHead1::OnDiagram},
        {EN_CHANGE, IDC_HEAD_ICON, &CZelObjPropPageHead1::OnIcon},
        {BN_CLICKED, IDC_HEAD_ICON_BROWSE, &CZelObjPropPageHead1::OnIconBrowse},
        {CBN_EDITCHANGE, IDC_HEAD_DOCTYPE, &CZelObjPropPageHead1::OnDocType},
        {CBN_SELCHANGE, IDC_HEAD_DOCTYPE, &CZelObjPropPageHead1::OnDocType},
        {BN_CLICKED, IDC_HEAD_HTML, &CZelObjPropPageHead1::OnHtmlXhtml},
        {BN_CLICKED, IDC_HEAD_XHTML, &CZelObjPropPageHead1::OnHtmlXhtml},
        {CBN_EDITCHANGE, IDC_HEAD_LANG, &CZelObjPropPageHead1::OnLang},
        {CBN_SELCHANGE, IDC_HEAD_LANG, &CZelObjPropPageHead1::OnLang},
        {CBN_SELCHANGE, IDC_HEAD_ENCODING, &CZelObjPropPageHead1::OnEncoding},
    });
    return &map;
}

Document* CZelObjPropPageHead1::document() const {
    CZelCoreAdapterIF* a = adapter();
    if (a && a->getDocument())
        return a->getDocument();
    return element_ ? element_->getOwnerDocument() : nullptr;
}

// Proposes the compacted text of the first H1 to H6 under BODY as a title. The result is empty
// when there is no BODY or no heading.
CString CZelObjPropPageHead1::proposeTitle(Document* doc) {
    Element* body = doc ? doc->getBODYElement() : nullptr;
    const Element* heading = body ? firstHeading(body) : nullptr;
    return heading ? CString(DOMStringType::compact(textOf(heading))) : CString();
}

BOOL CZelObjPropPageHead1::initPage() {
    CZelPropPage::initPage();
    Document* doc = document();
    CZelDomUtHead head(doc);
    // The controls are subclassed before any load or set call, so the wrappers' methods act on the
    // dialog's own controls.
    doctype_.SubclassDlgItem(IDC_HEAD_DOCTYPE, this);
    lang_.SubclassDlgItem(IDC_HEAD_LANG, this);
    encoding_.SubclassDlgItem(IDC_HEAD_ENCODING, this);
    iconPreview_.SubclassDlgItem(IDC_HEAD_ICON_PREVIEW, this);

    // Title: a TITLE holding more than text is not edited here.
    std::wstring title;
    head.getDocumentTitle(title, true, nullptr);
    Element* titleEl = nullptr;
    // Only direct children of HEAD are searched, and the first TITLE found is used.
    if (Element* h = doc ? doc->getHEADElement() : nullptr)
        for (Node* n = h->getFirstChild(); n && !titleEl; n = n->getNextSibling())
            if (n->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(n)->getElementID() == TITLE)
                titleEl = static_cast<Element*>(n);
    bool titleEditable = isTagDefined(TITLE) && !(titleEl && titleEl->hasNonTextChild());
    enableControl(IDC_HEAD_TITLE, titleEditable);
    CString shownTitle(DOMStringType::compact(title));
    bool proposed = false;
    // An empty but editable title gets a proposal from the first heading. proposed marks it, so
    // the page is flagged changed at the end of initPage and applying writes it.
    if (shownTitle.IsEmpty() && titleEditable) {
        shownTitle = proposeTitle(doc);
        proposed = !shownTitle.IsEmpty();
    }
    SetDlgItemText(IDC_HEAD_TITLE, shownTitle);

    // Icon.
    CString icon(head.getIcon(CZelDomUtHead::ICON_SHORTCUT));
    // The icon row is shown when the option is on or the document already has an icon, so an
    // existing icon is never hidden.
    iconShown_ = COptionEngineer::flag("head.icon", true) || !icon.IsEmpty();
    for (int id : {IDC_HEAD_ICON_LABEL, IDC_HEAD_ICON, IDC_HEAD_ICON_BROWSE}) {
        showControl(id, iconShown_);
        enableControl(id, iconShown_);
    }
    SetDlgItemText(IDC_HEAD_ICON, icon);
    if (!icon.IsEmpty())
        iconPreview_.setIconPath(icon);

    // Encoding.
    encodingEnabled_ = COptionEngineer::flag("head.encoding", true);
    outCode_ = CZelEncodeComboBox::getOutCode(adapter());
    // The encoding list is usable only when the adapter's output encoding is one of the five
    // codes. Otherwise it is disabled and OnApply ignores it.
    if (encodingEnabled_ && outCode_ >= 1 && outCode_ <= 5)
        encoding_.load(true, false, true, outCode_);
    else
        encodingEnabled_ = false;
    enableControl(IDC_HEAD_ENCODING, encodingEnabled_);

    // DOCTYPE and HTML/XHTML.
    bool xhtml = doc && doc->isWellFormed();
    doctype_.load(xhtml, CString(head.getPI()), true);
    CheckRadioButton(IDC_HEAD_HTML, IDC_HEAD_XHTML, xhtml ? IDC_HEAD_XHTML : IDC_HEAD_HTML);
    radiosEnabled_ = COptionEngineer::flag("head.xhtml-switch", true);
    enableControl(IDC_HEAD_HTML, radiosEnabled_);
    enableControl(IDC_HEAD_XHTML, radiosEnabled_);

    // Language: the attribute of the document's kind first.
    lang_.load();
    CString lang(head.getLang(!xhtml));
    bool readAsHtml = !xhtml;
    // When the attribute of the document's kind is empty, the other one is shown, and readAsHtml
    // records which attribute was read.
    if (lang.IsEmpty()) {
        lang = head.getLang(xhtml);
        readAsHtml = xhtml;
    }
    lang_.setValue(lang, readAsHtml);

    // Base and target.
    SetDlgItemText(IDC_HEAD_BASE, head.getBase(L"HREF").c_str());
    if (auto* targets = dynamic_cast<CComboBox*>(GetDlgItem(IDC_HEAD_TARGET))) {
        for (const TargetEntry& t : kTargets)
            targets->AddString(loadString(t.display));
        // Supplies the frame names that could serve as targets, and tells whether the page has
        // frames to draw.
        Targets names(doc, frames_, false);
        // The frame diagram marks the frame the target names; it is drawn
        // only when the page has frames to show.
        diagram_.SubclassDlgItem(IDC_HEAD_FRAMES, this);
        if (frames_) {
            // frameBorder_ exists only when there is a frame manager, and every use checks it for
            // null.
            frameBorder_ = std::make_unique<FrameBorder>(frames_, this, &diagram_, targets);
            showControl(IDC_HEAD_FRAMES, names.hasFrames());
            enableIfDefined(IDC_HEAD_FRAMES, BASE, L"TARGET");
        }
        // Frame names that aren't listed yet are appended after the four standard targets.
        for (const Twin& twin : names.getNames())
            if (targets->FindStringExact(-1, twin.display.c_str()) < 0)
                targets->AddString(twin.display.c_str());
        CString target(head.getBase(L"TARGET"));
        // A standard value such as "_top" is shown by its display text, matched without regard to
        // case.
        for (const TargetEntry& t : kTargets)
            if (target.CompareNoCase(t.value) == 0)
                target = loadString(t.display);
        // A target that is neither standard nor a frame name is appended, so it can be selected as
        // it stands.
        if (!target.IsEmpty() && targets->FindStringExact(-1, target) < 0)
            targets->AddString(target);
        targets->SetCurSel(target.IsEmpty() ? -1 : targets->FindStringExact(-1, target));
        targets->SetWindowText(target);
    }
    enableIfDefined(IDC_HEAD_TARGET, BASE, L"TARGET");
    enableIfDefined(IDC_HEAD_BASE, BASE, L"HREF");
    if (frameBorder_)
        frameBorder_->draw();
    showControl(IDC_HEAD_SUMMARY, false);
    enableControl(IDC_HEAD_SUMMARY, false);
    enableCommonButtons();
    // initialised_ is set last, so the change notifications raised by the text and load calls
    // above do not count as user edits.
    initialised_ = true;
    // The proposed title is flagged only after initialised_ is set, because changed ignores
    // earlier calls.
    if (proposed)
        changed(kTitle);
    return TRUE;
}

// Bits accumulate across edits until OnApply clears them. SetModified enables the dialog's Apply.
void CZelObjPropPageHead1::changed(unsigned flag) {
    if (!initialised_)
        return;
    changes_ |= flag;
    SetModified();
}

void CZelObjPropPageHead1::OnIcon() {
    if (!initialised_)
        return;
    CString icon;
    GetDlgItemText(IDC_HEAD_ICON, icon);
    // The preview follows every edit of the path.
    iconPreview_.setIconPath(icon);
    changed(kIcon);
}

// The chosen path goes into the edit box, whose change notification then updates the preview and
// flags kIcon through OnIcon.
void CZelObjPropPageHead1::OnIconBrowse() {
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    if (!initialised_ || !files)
        return;
    CString chosen;
    if (!files->chooseFile(chosen, kIconFileKind, files->getSite(), files->getDocumentLocation(1),
                           loadString(IDS_HEAD_ICON_FILTER), CString(), this))
        return;
    // Browsers read .ico files; another kind may show nothing.
    if (chosen.Right(4).CompareNoCase(L".ico") != 0 &&
        zel::afxMessageBox(IDS_HEAD_ICON_CONFIRM, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    SetDlgItemText(IDC_HEAD_ICON, chosen);
}

// The DOCTYPE list is reloaded for the newly chosen form while keeping the typed text. The
// document itself changes only on apply.
void CZelObjPropPageHead1::OnHtmlXhtml() {
    if (!initialised_ || !radiosEnabled_)
        return;
    CString text;
    doctype_.GetWindowText(text);
    doctype_.load(xhtmlChosen(), text, true);
    changed(kXhtml);
    zel::afxMessageBox(IDS_HEAD_DOCTYPE_AGAIN, MB_OK | MB_ICONINFORMATION);
}

bool CZelObjPropPageHead1::xhtmlChosen() const { return GetCheckedRadioButton(IDC_HEAD_HTML, IDC_HEAD_XHTML) == IDC_HEAD_XHTML; }

// Maps a shown standard target back to its value; for example, the display text of IDS_TARGET_TOP
// gives "_top". Any other text is returned as typed. This comparison is exact, unlike the
// case-insensitive match in initPage.
CString CZelObjPropPageHead1::targetValue() const {
    CString text;
    GetDlgItemText(IDC_HEAD_TARGET, text);
    for (const TargetEntry& t : kTargets)
        if (text == loadString(t.display))
            return t.value;
    return text;
}

// Called only after a write. HTML and HEAD are checked independently, and only an element whose
// start source is empty gets specifyTag.
void CZelObjPropPageHead1::makeHeadExplicit() {
    Document* doc = document();
    Element* html = doc ? doc->getHTMLElement() : nullptr;
    if (html && html->getStartSource().empty())
        html->specifyTag();
    Element* head = doc ? doc->getHEADElement() : nullptr;
    if (head && head->getStartSource().empty())
        head->specifyTag();
}

BOOL CZelObjPropPageHead1::OnApply() {
    Document* doc = document();
    // With no document or no flagged change, only the base apply runs.
    if (!doc || !changes_)
        return CZelPropPage::OnApply();
    CZelDomUtHead head(doc);
    CZelAdapterDocIF* host = getAdapterDoc(adapter());

    // The encoding is checked first: a page the host cannot save in the
    // chosen encoding keeps everything as it was.
    int newCode = encoding_.getCode();
    // A change needs the flag, an enabled list, a valid code and a real difference. For example,
    // with outCode_ 4, selecting row 4 (code 4) is no change.
    bool encodingChange = (changes_ & kEncoding) && encodingEnabled_ && newCode >= 1 && newCode <= 5 &&
                          newCode != outCode_;
    // Returning FALSE here leaves every other value unwritten.
    if (encodingChange && !host) {
        CString message;
        message.Format(loadString(IDS_HEAD_ENCODING_FAILED).GetString(), CZelEncodeComboBox::nameOf(newCode));
        zel::afxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }

    bool wrote = false;
    if (changes_ & kBase) {
        CString base;
        GetDlgItemText(IDC_HEAD_BASE, base);
        // A BASE href is written only when the tag set defines that attribute.
        if (isAttrDefined(BASE, L"HREF"))
            wrote |= head.setBase(base.str(), L"HREF", nullptr);
    }
    if (changes_ & kTitle) {
        CString title;
        GetDlgItemText(IDC_HEAD_TITLE, title);
        wrote |= head.setDocumentTitle(title.str(), true, nullptr);
        // The host is told the new title whenever TITLE is defined, whatever setDocumentTitle
        // reports.
        if (isTagDefined(TITLE) && host)
            host->notifyTitleChanged(title.str());
    }
    if ((changes_ & kTarget) && isAttrDefined(BASE, L"TARGET"))
        wrote |= head.setBase(targetValue().str(), L"TARGET", nullptr);
    if ((changes_ & kIcon) && iconShown_) {
        CString icon;
        GetDlgItemText(IDC_HEAD_ICON, icon);
        wrote |= head.setIcon(CZelDomUtHead::ICON_SHORTCUT, icon.str());
    }
    if ((changes_ & kXhtml) && radiosEnabled_) {
        bool xhtml = xhtmlChosen();
        // Only a real change of form switches the document and forces rewrites. This block must
        // come before the DOCTYPE and language blocks, because it adds their flags.
        if (xhtml != doc->isWellFormed()) {
            doc->wellFormed(xhtml);
            // The DOCTYPE and the language attribute follow the new form.
            changes_ |= kDocType | kLang;
            wrote = true;
        }
    }
    if (changes_ & kDocType) {
        CString text;
        doctype_.GetWindowText(text);
        wrote |= head.setPI(text.str(), L"HTML");
    }
    if (changes_ & kLang) {
        // The form is read after any switch above. The HTML lang is always written, while xml:lang
        // is written for XHTML and emptied otherwise.
        bool xhtml = doc->isWellFormed();
        wrote |= head.setLang(true, lang_.getValue(true).str());
        wrote |= head.setLang(false, xhtml ? lang_.getValue(false).str() : std::wstring());
    }
    if (encodingChange) {
        int unmappable = 0;
        // On failure the message is shown, outCode_ keeps the old code, and the values written
        // above stay.
        if (!host->setOutputEncoding(CZelEncodeComboBox::nameOf(newCode), unmappable)) {
            CString message;
            message.Format(loadString(IDS_HEAD_ENCODING_FAILED).GetString(), CZelEncodeComboBox::nameOf(newCode));
            zel::afxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
        } else {
            outCode_ = newCode;
            wrote = true;
            // A positive count reported by the host is shown to the user after a successful
            // switch.
            if (unmappable > 0) {
                CString message;
                message.Format(loadString(IDS_HEAD_ENCODING_REFS).GetString(), unmappable);
                zel::afxMessageBox(message.GetString(), MB_OK | MB_ICONINFORMATION);
            }
        }
    }
    // The flags are cleared, so a second Apply writes nothing until there are new edits.
    changes_ = 0;
    if (wrote)
        makeHeadExplicit();
    return CZelPropPage::OnApply();
}
