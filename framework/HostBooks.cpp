/*
 * The books of HostBooks.cpp hand their target to host dialogs and functions looked up by number,
 * or to the adapter's element editors. Each run returns whether the host reported an accepted
 * edit. A missing adapter, registry, entry or target ends run with false before anything is shown.
 */
#include "framework/HostBooks.h"

#include "framework/LayerSheetCaption.h"
#include "framework/eBook.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/adapter/CZelElementEditorsIF.h"
#include "platform/adapter/CZelVfxPropSheet.h"
#include "platform/adapter/HostEntryPoints.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/framework.h"
#include "toolkit/CDialog.h"

namespace eAttr::Ai {
namespace {

// Both lookups yield null when CZelDllFunctionEngineer has no instance.
template <class Signature>
const std::function<Signature>* hostDialog(int n) {
    CZelDllFunctionEngineer* registry = CZelDllFunctionEngineer::getInstance();
    return registry ? registry->GetDialogAddr<Signature>(n) : nullptr;
}

template <class Signature>
const std::function<Signature>* hostFunction(int n) {
    CZelDllFunctionEngineer* registry = CZelDllFunctionEngineer::getInstance();
    return registry ? registry->GetFunctionAddr<Signature>(n) : nullptr;
}

}  // namespace

bool LayerBook::run(CWnd* parent) {
    Element* layer = range_.getTargetElement();
    if (!adapter_ || !layer)
        return false;
    // The sheet always uses the plain layer caption, unlike the rollover-in-layer dialog, which
    // chooses one with layerSheetCaption.
    CZelVfxPropSheet sheet(IDS_LAYER_CAPTION, adapter_, getDocument(), layer, adapter_->getCssDataManager(),
                           nullptr, 0, parent, 0);
    return sheet.DoModal() == IDOK;
}

bool RolloverBook::run(CWnd* parent) {
    auto* dialog = hostDialog<HostEntry::RolloverDialog>(HostEntry::kRolloverDialog);
    if (!dialog)
        return false;
    // The target element may be null here; it is passed on unchecked, along with an empty string.
    return (*dialog)(adapter_, range_.getTargetElement(), CString(L""), parent, 0);
}

bool RolloverInLayerBook::run(CWnd* parent) {
    // No enclosing layer means the dialog is never looked up.
    Element* layer = findEnclosingLayer(adapter_, range_.getTargetElement());
    if (!layer)
        return false;
    auto* dialog = hostDialog<HostEntry::RolloverInLayerDialog>(HostEntry::kRolloverInLayerDialog);
    if (!dialog)
        return false;
    return (*dialog)(layerSheetCaption(layer), adapter_, getDocument(), layer, adapter_->getCssDataManager(), 0,
                     0, parent, 0);
}

bool MapBook::run(CWnd*) {
    if (auto* function = hostFunction<HostEntry::ImageMapFunction>(HostEntry::kImageMapFunction))
        (*function)(adapter_);
    // The map editor changes the page itself; the book never reports it.
    return false;
}

bool ScriptBook::run(CWnd* parent) {
    auto* dialog = hostDialog<HostEntry::ScriptDialog>(HostEntry::kScriptDialog);
    if (!dialog)
        return false;
    std::unique_ptr<CDialog> editor = (*dialog)(adapter_, range_.getTargetElement(), 0, 0, ElementKind::SCRIPT, parent);
    if (!editor)
        return false;
    return editor->DoModal() == IDOK;
}

bool MWBook::run(CWnd* parent) {
    Element* el = range_.getTargetElement();
    if (!el)
        return false;
    auto* dialog = hostDialog<HostEntry::MobileWebDialog>(HostEntry::kMobileWebDialog);
    if (!dialog)
        return false;
    CString capture = Zelopp::eDom::GetAttrValue(el, L"CAPTURE");
    CString img = Zelopp::eDom::GetAttrValue(el, L"IMG");
    CString onclick = Zelopp::eDom::GetAttrValue(el, L"ONCLICK");
    CString out;
    // The current CAPTURE, IMG and ONCLICK values go to the dialog, which answers in out.
    bool accepted = (*dialog)(adapter_, el, capture, img, onclick, &out);
    // The dialog's answer is written whatever it returned: an empty one
    // takes the handler away.
    bool changed = Zelopp::eDom::SetOrRemoveAttr(el, L"ONCLICK", out);
    // True when ONCLICK changed even if the dialog declined, or when the dialog accepted but
    // nothing changed.
    return changed || accepted;
}

// DTCBook and ActiveXBook hand the target to the adapter's element editors and return their
// answer.
bool DTCBook::run(CWnd*) {
    CZelElementEditorsIF* editors = adapter_ ? adapter_->getElementEditors() : nullptr;
    if (!editors)
        return false;
    return editors->editDtc(range_.getTargetElement());
}

bool ActiveXBook::run(CWnd*) {
    CZelElementEditorsIF* editors = adapter_ ? adapter_->getElementEditors() : nullptr;
    if (!editors)
        return false;
    return editors->editActiveX(range_.getTargetElement());
}

}  // namespace eAttr::Ai
