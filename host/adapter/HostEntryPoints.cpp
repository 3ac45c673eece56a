// The reference host's numbered dialogs and functions: the least versions
// that take the library's arguments and give back what the books rely on.

#include "platform/adapter/HostEntryPoints.h"

#include "host/adapter/HostServices.h"
#include "host/dialogs/HostAttributesDlg.h"
#include "host/dialogs/HostMobileWebDlg.h"
#include "host/dialogs/HostScriptDlg.h"
#include "host/domutil/DocumentContext.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/hostdialogs.h"
#include "toolkit/MessageBox.h"

namespace host {
namespace {

using namespace HostEntry;

std::unique_ptr<CDialog> scriptDialog(CZelCoreAdapterIF*, Element* el, int, int, int kind, CWnd* parent) {
    if (!el)
        return nullptr;
    // The script editor for SCRIPT; the element dialog for the other kinds.
    if (kind == ElementKind::SCRIPT && el->getElementID() == ElementKind::SCRIPT)
        return std::make_unique<HostScriptDlg>(el, parent);
    return std::make_unique<HostAttributesDlg>(el, parent);
}

std::unique_ptr<CDialog> elementDialog(CZelCoreAdapterIF*, Element* el, CWnd* parent) {
    if (!el)
        return nullptr;
    return std::make_unique<HostAttributesDlg>(el, parent);
}

bool mobileWebDialog(CZelCoreAdapterIF*, Element* el, const CString& capture, const CString& img,
                     const CString& onclick, CString* out) {
    HostMobileWebDlg dlg(capture, img, onclick, nullptr);
    bool accepted = dlg.DoModal() == IDOK;
    // The caller writes ONCLICK from out whatever the answer: a cancelled
    // dialog hands back the handler as it was, so that nothing is lost.
    if (out)
        *out = accepted ? dlg.onclick : onclick;
    return accepted;
}

bool editAttributes(Element* el, CWnd* parent, UINT caption) {
    if (!el)
        return false;
    HostAttributesDlg dlg(el, parent, caption);
    return dlg.DoModal() == IDOK && dlg.changed();
}

bool rolloverDialog(CZelCoreAdapterIF*, Element* image, const CString&, CWnd* parent, int) {
    return editAttributes(image, parent, 0);
}

bool rolloverInLayerDialog(int caption, CZelCoreAdapterIF*, Document*, Element* layer, CCSSDataManager*, int, int,
                           CWnd* parent, int) {
    return editAttributes(layer, parent, static_cast<UINT>(caption));
}

/// The image-map DIV at or around the host's selection.
Element* selectedMapDiv(Document* doc) {
    Node* node = doc ? getSelection(doc).getStartContainer() : nullptr;
    for (; node; node = node->getParentNode()) {
        if (node->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<Element*>(node);
        if (el->getElementID() == ElementKind::DIV)
            return el;
    }
    return nullptr;
}

bool imageMapFunction(CZelCoreAdapterIF* adapter) {
    Element* div = selectedMapDiv(adapter ? adapter->getDocument() : nullptr);
    if (!div)
        return false;
    std::vector<Element*> areas;
    Zelopp::eDom::FindElementsInChildren(areas, div, ElementKind::AREA);
    CString message;
    message.Format(IDS_HOST_IMAGEMAP, Zelopp::eDom::GetAttrValue(div, L"ID"), static_cast<int>(areas.size()));
    zel::afxMessageBox(message, MB_OK | MB_ICONINFORMATION);
    return false;
}

}  // namespace

void registerHostEntryPoints(CZelDllFunctionEngineer& registry) {
    registry.setDialog<ScriptDialog>(kScriptDialog, scriptDialog);
    registry.setDialog<ElementDialog>(kElementDialog, elementDialog);
    registry.setDialog<MobileWebDialog>(kMobileWebDialog, mobileWebDialog);
    registry.setDialog<RolloverDialog>(kRolloverDialog, rolloverDialog);
    registry.setDialog<RolloverInLayerDialog>(kRolloverInLayerDialog, rolloverInLayerDialog);
    registry.setFunction<ImageMapFunction>(kImageMapFunction, imageMapFunction);
    registerLinkEntryPoints(registry);
}

}  // namespace host
