/*
 * Fills a text field with the address of a file the user picks in the host's file chooser. press
 * calls the subclass's chooseFile and normalises the path with cat_file_colon and conv_std_path.
 * In the adapter's alternate mode, press replaces an HTML file's path with the adapter's converted
 * address. It then lets postProcess adjust the path and writes the result into target_. The two
 * subclasses pass different chooser kinds, and only FButtonImage's postProcess changes the path.
 */
#include "content/FileButton.h"

#include "content/TextObject.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/CZelElemFunc.h"
#include "platform/services/CZelTktUtil.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace Zelopp::Impl {

namespace {
/// The chooser's location: the second of the document's locations.
constexpr int kChooserLocation = 1;

// out is emptied first, so a missing file interface and a cancelled chooser both leave an empty
// string, which press takes as nothing chosen.
void runChooser(CZelCoreAdapterIF* adapter, int kind, CWnd* parent, CString& out) {
    out.Empty();
    CZelAdapterFileIF* files = getAdapterFiles(adapter);
    if (!files)
        return;
    CString result;
    // result is copied into out only when chooseFile returns true.
    if (files->chooseFile(result, kind, files->getSite(), files->getDocumentLocation(kChooserLocation), CString(),
                          CString(), parent))
        out = result;
}
}  // namespace

bool FileButtonBase::press() {
    CString path;
    chooseFile(path);
    // With an empty path or no target, press returns false and leaves the target as it was.
    if (path.IsEmpty() || !target_)
        return false;
    path = conv_std_path(cat_file_colon(path));
    // Conversion applies only to files whatKindOfFile reports as HTML, and an empty converted
    // address keeps the normalised path.
    if (adapter_ && adapter_->isAlternateMode() &&
        CZelTktUtil::whatKindOfFile(path, false) == CZelTktUtil::kHtmlFile) {
        if (CZelAdapterFileIF* files = getAdapterFiles(adapter_)) {
            CString converted = files->convertPath(path);
            if (!converted.IsEmpty())
                path = converted;
        }
    }
    // postProcess sees the path after normalising and any conversion.
    postProcess(path);
    target_->setText(path);
    return true;
}

void FButtonImage::chooseFile(CString& out) { runChooser(adapter_, kChooseImage, parent_, out); }

void FButtonImage::postProcess(CString& path) {
    CZelAdapterFileIF* files = getAdapterFiles(adapter_);
    if (!files)
        return;
    SiteIF* site = files->getSite();
    BasePropertyIF* prop = SIFUtil::getPropertyIF(site, path, files->getDocumentLocation(kChooserLocation), parent_);
    // When no property is obtained for the path, the path stays as chosen.
    if (!prop)
        return;
    // The converted property is released once its address is copied, and prop is released after
    // that whether or not a conversion came back.
    if (BasePropertyIF* converted = CZelElemFunc::convertImageFormat(site, prop, true, CString())) {
        path = converted->getAddress();
        converted->release();
    }
    prop->release();
}

void FButtonHtml::chooseFile(CString& out) { runChooser(adapter_, kChoosePage, parent_, out); }

}  // namespace Zelopp::Impl
