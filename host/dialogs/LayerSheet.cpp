// The reference host's layer sheet: the layer's place, size, stacking and
// visibility (written in its STYLE) and its two mouse handlers.

#include "platform/adapter/CZelVfxPropSheet.h"

#include "host/dialogs/StyleDeclarations.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/adapter/ElementBoundPage.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/hostdialogs.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"
#include "toolkit/CString.h"

namespace host {
namespace {

using namespace Zelopp;

// Each field binds an edit control to one STYLE property. The table order gives the indexes into
// fields_ and shown_.
struct StyleField {
    int control;
    const wchar_t* property;
};
const StyleField kStyleFields[] = {
    {IDC_HOST_LAYER_LEFT, L"left"},     {IDC_HOST_LAYER_TOP, L"top"},
    {IDC_HOST_LAYER_WIDTH, L"width"},   {IDC_HOST_LAYER_HEIGHT, L"height"},
    {IDC_HOST_LAYER_ZINDEX, L"z-index"},
};

struct Visibility {
    UINT label;
    const wchar_t* value;
};
// Entry 0, with its empty value, stands for no visibility declaration. Choosing it removes the
// property, because withStyleProperty drops a property that is set to empty.
const Visibility kVisibilities[] = {
    {IDS_HOST_LAYER_VISIBLE_DEFAULT, L""},
    {IDS_HOST_LAYER_VISIBLE, L"visible"},
    {IDS_HOST_LAYER_HIDDEN, L"hidden"},
    {IDS_HOST_LAYER_INHERIT, L"inherit"},
};

// Holds a raw element pointer that rebindElement can replace with another element.
class LayerPage : public CPropertyPage, public ElementBoundPage {
public:
    explicit LayerPage(Element* layer) : CPropertyPage(IDD_HOST_LAYER_PAGE), layer_(layer) {}

    Element* boundElement() const override { return layer_; }
    void rebindElement(Element* replacement) override { layer_ = replacement; }

    BOOL OnInitDialog() override {
        // Fields are read before the base OnInitDialog, whose data exchange puts them into the
        // controls. shown_ keeps what was shown, so OnApply can tell which fields were edited.
        std::wstring style = eDom::GetAttrValue(layer_, L"STYLE");
        for (int i = 0; i < kFieldCount; ++i)
            shown_[i] = fields_[i] = styleProperty(style, kStyleFields[i].property);
        CPropertyPage::OnInitDialog();
        // Without a combo box, both visibility indexes stay 0.
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_HOST_LAYER_VISIBILITY))) {
            std::wstring current = styleProperty(style, L"visibility");
            int selected = 0;
            for (int i = 0; i < static_cast<int>(std::size(kVisibilities)); ++i) {
                CString label;
                label.LoadString(kVisibilities[i].label);
                combo->AddString(label);
                // A value that matches no entry shows as entry 0.
                if (zel::equalsNoCase(current, kVisibilities[i].value))
                    selected = i;
            }
            combo->SetCurSel(selected);
            // Recorded so that OnApply writes visibility only when the user picked another entry.
            shownVisibility_ = selected;
        }
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override {
        for (int i = 0; i < kFieldCount; ++i)
            DDX_Text(pDX, kStyleFields[i].control, fields_[i]);
        DDX_CBIndex(pDX, IDC_HOST_LAYER_VISIBILITY, visibility_);
    }

    // Only what the user changed is written: the rest of STYLE keeps its text.
    BOOL OnApply() override {
        if (!layer_)
            return CPropertyPage::OnApply();
        // Example: STYLE "left:10px; color:red", with only top changed to 5px, becomes "left:10px;
        // color:red; top: 5px".
        std::wstring style = eDom::GetAttrValue(layer_, L"STYLE");
        std::wstring updated = style;
        for (int i = 0; i < kFieldCount; ++i)
            if (fields_[i] != shown_[i])
                updated = withStyleProperty(updated, kStyleFields[i].property, fields_[i]);
        // The range check keeps an index of -1, which DDX_CBIndex gives when nothing is selected,
        // from reaching the table.
        if (visibility_ != shownVisibility_ && visibility_ >= 0 &&
            visibility_ < static_cast<int>(std::size(kVisibilities)))
            updated = withStyleProperty(updated, L"visibility", kVisibilities[visibility_].value);
        // Unchanged text writes nothing, so the element is touched only when a field really
        // changed.
        if (updated != style)
            eDom::SetOrRemoveAttr(layer_, L"STYLE", updated);
        return CPropertyPage::OnApply();
    }

private:
    static constexpr int kFieldCount = static_cast<int>(std::size(kStyleFields));

    Element* layer_;
    CString fields_[kFieldCount];
    CString shown_[kFieldCount];
    int visibility_ = 0;
    int shownVisibility_ = 0;
};

class LayerEventsPage : public CPropertyPage, public ElementBoundPage {
public:
    explicit LayerEventsPage(Element* layer) : CPropertyPage(IDD_HOST_LAYER_EVENTS), layer_(layer) {}

    Element* boundElement() const override { return layer_; }
    void rebindElement(Element* replacement) override { layer_ = replacement; }

    BOOL OnInitDialog() override {
        // The shown copies let OnApply skip handlers the user left alone.
        shownOver_ = onMouseOver_ = eDom::GetAttrValue(layer_, L"ONMOUSEOVER");
        shownOut_ = onMouseOut_ = eDom::GetAttrValue(layer_, L"ONMOUSEOUT");
        return CPropertyPage::OnInitDialog();
    }

    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_HOST_LAYER_ONMOUSEOVER, onMouseOver_);
        DDX_Text(pDX, IDC_HOST_LAYER_ONMOUSEOUT, onMouseOut_);
    }

    BOOL OnApply() override {
        if (layer_ && onMouseOver_ != shownOver_)
            eDom::SetOrRemoveAttr(layer_, L"ONMOUSEOVER", onMouseOver_);
        if (layer_ && onMouseOut_ != shownOut_)
            eDom::SetOrRemoveAttr(layer_, L"ONMOUSEOUT", onMouseOut_);
        return CPropertyPage::OnApply();
    }

private:
    Element* layer_;
    CString onMouseOver_, onMouseOut_;
    CString shownOver_, shownOut_;
};

}  // namespace
}  // namespace host

CZelVfxPropSheetCore::CZelVfxPropSheetCore() = default;

CZelVfxPropSheetCore::~CZelVfxPropSheetCore() = default;

// Only the adapter and the layer are kept; the document, style data, rectangle and flag go unused.
// Both pages get the same layer.
void CZelVfxPropSheetCore::zelVfxInit(CZelCoreAdapterIF* adapter, Document*, Element* layer, CCSSDataManager*,
                                      const CRect*, int) {
    adapter_ = adapter;
    layer_ = layer;
    layerPage_ = std::make_unique<host::LayerPage>(layer);
    secondPage_ = std::make_unique<host::LayerEventsPage>(layer);
}

CPropertyPage* CZelVfxPropSheetCore::getLayerPage() const { return layerPage_.get(); }

CPropertyPage* CZelVfxPropSheetCore::getSecondPage() const { return secondPage_.get(); }

// The pages read the layer when they are first shown.
void CZelVfxPropSheetCore::zelVfxCreateData(void*) {}

// Sizes are what the user types; nothing is measured here.
void CZelVfxPropSheetCore::zelVfpAutoSize() {}

void CZelVfxPropSheetCore::zelVfxPostEditAction() {}

CZelVfxPropSheet::CZelVfxPropSheet(UINT caption, CZelCoreAdapterIF* adapter, Document* doc, Element* layer,
                                   CCSSDataManager* cssData, const CRect* rect, int flag, CWnd* parent, int)
    : CPropertySheet(caption, parent, 0) {
    // PSH_NOAPPLYNOW hides the Apply button, so the pages apply only when the sheet closes with
    // OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    zelVfxInit(adapter, doc, layer, cssData, rect, flag);
    AddPage(getLayerPage());
    const CHisHTMLDocUtil* util = adapter ? adapter->getDocUtil() : nullptr;
    // The events page is added when the adapter has no doc util or when the doctype defines
    // SCRIPT.
    if (!util || util->isTagDefined(ElementKind::SCRIPT))
        AddPage(getSecondPage());
}

// The window goes first. RemovePage then detaches the pages, which stay owned by the core's
// unique_ptr members.
CZelVfxPropSheet::~CZelVfxPropSheet() {
    if (IsWindow())
        DestroyWindow();
    RemovePage(getLayerPage());
    RemovePage(getSecondPage());
}
