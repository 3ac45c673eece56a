/*
 * Lets the user pick a table style preset from a list, turn a header row and compact spacing on or
 * off, and see the result in a 5 by 5 preview. initPage loads the presets from a product file,
 * selects the one whose ID matches the table's ID, and stores the loaded preset and header state
 * in loaded_ and loadedHeader_. Handlers redraw the preview and set changed_. OnApply writes only
 * when changed_ is set, and it compares against the stored state so that it rewrites the top row
 * and the style classes only when needed.
 */
#include "pages/html/tables/ObjPropPageTableDesign.h"

#include "pages/html/tables/TableFields.h"

#include <ctime>

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/CZelDomUtHead.h"
#include "platform/domutil/DomUtil.h"
#include "platform/services/CZekCommon.h"
#include "resources/ids/tables.h"
#include "toolkit/CListBox.h"
#include "toolkit/CTablePreview.h"
#include "toolkit/MessageBox.h"

namespace {

constexpr int kPresetFolder = 44;
constexpr int kPreviewRows = 5;
constexpr int kPreviewColumns = 5;
constexpr const wchar_t* kLinkPrefix = L"ZEL_TABLE_CSS_ID_";

// True when any direct child of row is a TH; a null row gives false.
bool hasHeaderCell(const Element* row) {
    for (Node* n = row ? row->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (n->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(n)->getElementID() == ElementKind::TH)
            return true;
    return false;
}

// Returns an empty path when the product folder is unknown.
CString productFile(unsigned nameId) {
    CString folder = CZekCommon::getProductFolder(kPresetFolder, 0);
    if (folder.IsEmpty())
        return {};
    CString name;
    name.LoadString(nameId);
    return folder + L"/" + name;
}

}  // namespace

CZelObjPropPageTableDesign::CZelObjPropPageTableDesign(Element* table)
    : CZelElementPropPage(IDD_OBJPROP_TABLE_DESIGN, table) {}

CZelObjPropPageTableDesign::~CZelObjPropPageTableDesign() = default;

const MessageMap* CZelObjPropPageTableDesign::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {LBN_SELCHANGE, IDC_TABLE_DESIGN_LIST, &CZelObjPropPageTableDesign::OnSelchangeList},
        {BN_CLICKED, IDC_TABLE_DESIGN_HEADER, &CZelObjPropPageTableDesign::OnHeader},
        {BN_CLICKED, IDC_TABLE_DESIGN_COMPACT, &CZelObjPropPageTableDesign::OnCompact},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageTableDesign::initPage() {
    CZelPropPage::initPage();
    data_ = std::make_unique<CZelTableXmlData>(productFile(IDS_TABLE_STYLE_FILE));
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_TABLE_DESIGN_LIST));
    if (!element_ || !list || !data_->IsOK()) {
        // Without presets there is nothing to choose.
        for (int id : {IDC_TABLE_DESIGN_LIST, IDC_TABLE_DESIGN_HEADER, IDC_TABLE_DESIGN_COMPACT})
            enableControl(id, false);
        return TRUE;
    }
    CString none;
    none.LoadString(IDS_TABLE_STYLE_NONE);
    // Entry 0 is the none entry, so list index i+1 is preset i, and chosen() subtracts one.
    list->AddString(none);
    for (int i = 0; i < data_->GetTblNumber(); ++i)
        list->AddString(data_->GetNthTblName(i));
    loaded_ = data_->FindIndexByID(CString(element_->getAttribute(L"ID")));
    // One is added to loaded_ to select its entry; when FindIndexByID gives -1 this selects the
    // none entry.
    list->SetCurSel(loaded_ + 1);

    std::vector<Element*> rows = zel::tables::tableRows(element_);
    loadedHeader_ = !rows.empty() && hasHeaderCell(rows.front());
    CheckDlgButton(IDC_TABLE_DESIGN_HEADER, loadedHeader_ ? BST_CHECKED : BST_UNCHECKED);
    // Compact is recognised only as the exact pair OnApply writes: a CELLSPACING attribute of 0
    // together with CELLPADDING 2.
    bool compact = element_->getAttributeNode(L"CELLSPACING") && element_->getAttribute(L"CELLSPACING") == L"0" &&
                   element_->getAttribute(L"CELLPADDING") == L"2";
    CheckDlgButton(IDC_TABLE_DESIGN_COMPACT, compact ? BST_CHECKED : BST_UNCHECKED);
    DomUtil* util = domUtil();
    if (util && util->is_ezweb_mode())
        enableControl(IDC_TABLE_DESIGN_COMPACT, false);

    CString sheetPath = productFile(IDS_TABLE_STYLE_SHEET);
    if (!sheetPath.IsEmpty()) {
        styleSheetUrl_ = sheetPath;
        zel::sheet::normalizeFilePath(styleSheetUrl_);
    }
    drawPreview();
    initialised_ = true;
    return TRUE;
}

// Subtracts one from the list index: -1 for the none entry, and -2 when nothing is selected.
// OnApply checks the selection itself.
int CZelObjPropPageTableDesign::chosen() const {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_TABLE_DESIGN_LIST));
    return list ? list->GetCurSel() - 1 : -1;
}

void CZelObjPropPageTableDesign::drawPreview() {
    auto* preview = dynamic_cast<CTablePreview*>(GetDlgItem(IDC_TABLE_DESIGN_PREVIEW));
    if (!preview)
        return;
    bool header = IsDlgButtonChecked(IDC_TABLE_DESIGN_HEADER) == BST_CHECKED;
    bool compact = IsDlgButtonChecked(IDC_TABLE_DESIGN_COMPACT) == BST_CHECKED;
    const CZelTableXmlData::Preset* preset = data_ ? data_->preset(chosen()) : nullptr;
    preview->setGrid(kPreviewRows, kPreviewColumns);
    // A table without a preset shows the rules of its own border.
    int border = element_ ? static_cast<int>(std::wcstol(element_->getAttribute(L"BORDER").c_str(), nullptr, 10)) : 0;
    // The preview is ruled when a preset is chosen or BORDER parses above zero. A preset whose
    // table border is kNone, like no preset at all, rules in gray.
    std::uint32_t rule = preset ? preset->parts[CZelTableXmlData::kTable].border : CTablePreview::kNone;
    preview->setRules(preset ? 1 : (border > 0 ? 1 : 0), rule == CZelTableXmlData::kNone ? 0x808080 : rule);
    // Cells touch when compact is on or a preset is chosen; otherwise they get a gap of 2.
    preview->setSpacing(compact || preset ? 0 : 2, 2);
    int body = 0;
    for (int r = 0; r < kPreviewRows; ++r) {
        bool head = header && r == 0;
        // Body rows alternate odd and even parts, starting with odd. They are counted apart from
        // the header, so the first body row is odd either way.
        int part = head ? CZelTableXmlData::kHead : body++ % 2 == 0 ? CZelTableXmlData::kOdd : CZelTableXmlData::kEven;
        for (int c = 0; c < kPreviewColumns; ++c) {
            CTablePreview::Cell& cell = preview->cell(r, c);
            if (head)
                cell.text.Format(L"列%d", c + 1);
            else
                cell.text.Format(L"%d", (r + (header ? 0 : 1)) * 10 + c + 1);
            cell.bold = head;
            if (preset) {
                cell.back = preset->parts[part].back;
                cell.color = preset->parts[part].color;
                cell.bold = head && preset->parts[part].bold;
            }
        }
    }
    CString what = preset ? preset->name : CString(L"なし");
    preview->SetWindowText(what);
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageTableDesign::OnSelchangeList() {
    if (!initialised_)
        return;
    drawPreview();
    changed_ = true;
    SetModified();
}

void CZelObjPropPageTableDesign::OnHeader() {
    if (!initialised_)
        return;
    // Only unchecking asks, and only when a row below the top holds a TH. Answering No checks the
    // box again and leaves changed_ as it was.
    if (IsDlgButtonChecked(IDC_TABLE_DESIGN_HEADER) != BST_CHECKED) {
        std::vector<Element*> rows = zel::tables::tableRows(element_);
        bool headersBelow = false;
        for (size_t i = 1; i < rows.size(); ++i)
            headersBelow = headersBelow || hasHeaderCell(rows[i]);
        if (headersBelow && zel::afxMessageBox(IDS_TABLE_HEADER_CLEAR, MB_YESNO | MB_ICONQUESTION) == IDNO) {
            CheckDlgButton(IDC_TABLE_DESIGN_HEADER, BST_CHECKED);
            return;
        }
    }
    drawPreview();
    changed_ = true;
    SetModified();
}

void CZelObjPropPageTableDesign::OnCompact() {
    if (!initialised_)
        return;
    drawPreview();
    changed_ = true;
    SetModified();
}

// --- Apply -------------------------------------------------------------------

CString CZelObjPropPageTableDesign::styledId(int n) const {
    // Appends a local timestamp of 12 digits, year through second, to the preset's ID, so two
    // applies within the same second give the same ID.
    wchar_t stamp[32] = L"";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::wcsftime(stamp, 32, L"%y%m%d%H%M%S", &local);
    return (data_ ? data_->GetNthTblID(n) : CString()) + stamp;
}

// No link is offered when there is no style sheet path, a page effect is applied, or HEAD already
// has a LINK whose ID starts with kLinkPrefix, so repeated applies add at most one link.
bool CZelObjPropPageTableDesign::styleSheetOffered() const {
    if (styleSheetUrl_.IsEmpty() || !element_)
        return false;
    CZelCoreAdapterIF* a = adapter();
    CHisHTMLDocUtil* docUtil = a ? a->getDocUtil() : nullptr;
    if (docUtil && docUtil->isPageEffectApplied())
        return false;
    Document* doc = element_->getOwnerDocument();
    Element* head = doc ? doc->getHEADElement() : nullptr;
    for (Node* n = head ? head->getFirstChild() : nullptr; n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* link = static_cast<Element*>(n);
        if (link->getElementID() == ElementKind::LINK && link->getAttribute(L"ID").rfind(kLinkPrefix, 0) == 0)
            return false;
    }
    return true;
}

BOOL CZelObjPropPageTableDesign::OnApply() {
    DomUtil* util = domUtil();
    int preset = chosen();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_TABLE_DESIGN_LIST));
    // Nothing is written unless a handler has set changed_ since the last apply, or when the list
    // has no selection.
    if (!changed_ || !element_ || !util || !data_ || !list || list->GetCurSel() < 0)
        return CZelPropPage::OnApply();
    bool header = IsDlgButtonChecked(IDC_TABLE_DESIGN_HEADER) == BST_CHECKED;
    bool compact = IsDlgButtonChecked(IDC_TABLE_DESIGN_COMPACT) == BST_CHECKED;
    // The top row is rewritten only when the box changed: a row that mixes
    // TH and TD stays as written otherwise.
    if (header != loadedHeader_) {
        util->changeTopRow(element_, header);
        loadedHeader_ = header;
    }
    CZelObjPropDlg* sheet = getSheet();
    // Compact writes the pair initPage recognises. Choosing a preset without compact removes both
    // attributes; with neither, they stay as written.
    if (compact) {
        sheet->setAttr(element_, L"CELLSPACING", L"0");
        sheet->setAttr(element_, L"CELLPADDING", L"2");
    } else if (preset >= 0) {
        sheet->removeAttr(element_, L"CELLSPACING");
        sheet->removeAttr(element_, L"CELLPADDING");
    }
    // Skipped only when no preset is chosen and none was loaded, since then there are no preset
    // classes to remove. Otherwise the classes of every preset come off before the new one's go
    // on, so switching presets does not stack them.
    if (!(preset < 0 && loaded_ < 0)) {
        zel::tables::removeAllTableClass(element_, data_->GetAllTblClass());
        if (preset >= 0) {
            sheet->setAttr(element_, L"ID", styledId(preset).str());
            zel::tables::attachTableStyleClass(element_, *data_->preset(preset), header);
            if (styleSheetOffered())
                insertStyleLinkToHeadLast(element_->getOwnerDocument(), styleSheetUrl_.str(), kLinkPrefix, 1, 0);
        } else {
            // Choosing none after a preset removes the ID by which initPage recognised the preset.
            sheet->removeAttr(element_, L"ID");
        }
        loaded_ = preset;
    }
    changed_ = false;
    return CZelPropPage::OnApply();
}

DomUtil* CZelObjPropPageTableDesign::domUtil() const { return zel::tables::tableUtil(getSheet(), ownUtil_); }
