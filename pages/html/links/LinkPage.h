#pragma once
// eAttr::Ai::LinkPage: the logical page of a link (A) or image-map area
// (AREA). It holds what the link's dialog pages share: the address under
// edit, which travels from one address page to the next; the frame target;
// and which address page the user showed last, the one that writes HREF
// when the sheet is accepted. The label page edits the anchor's NAME and ID
// besides. commit writes TARGET.

#include <memory>
#include <vector>

#include "framework/DynPage.h"
#include "platform/domutil/Targets.h"
#include "toolkit/CString.h"
#include "resources/ids/links.h"

class CComboBox;
class CFrmManagerIF;

namespace eAttr::Ai {

class LinkPage : public DynPvcPage {
public:
    /// The link's dialog pages by their page id (their template number).
    enum PageId : int {
        kFilePage = IDD_LINK_FILE,
        kUrlPage = IDD_LINK_URL,
        kLabelPage = IDD_LINK_LABEL_TARGET,
        kMailPage = IDD_LINK_MAIL,
        kNamePage = IDD_LINK_NAME,  ///< edits NAME/ID; never the active address page
        kDynUrlPage = IDD_LINK_DYNURL,
        kUserUrlPage = IDD_LINK_USERURL,
        kServicePage = IDD_LINK_SERVICE,
        kPasswordPage = IDD_LINK_PASSWORD,
        kComponentPage = IDD_LINK_COMPONENT,
    };

    /// None is owned; frames may be null. pvcFlag is the book's: without
    /// it, label jumping and deletion and the service page are not offered.
    LinkPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc, bool pvcFlag);
    ~LinkPage() override;

    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return element_; }
    /// Takes an A or AREA target and reads HREF, NAME and TARGET; any other
    /// element leaves the page unbound (it then offers no dialog pages).
    void bind(const HTMLRange& range) override;
    /// When active: writes TARGET (removed when empty) if the user changed
    /// it. False when not active.
    bool commit() override;

    // --- What the dialog pages share ---
    const CString& getHref() const { return hrefText_; }
    void setHref(const CString& text) { hrefText_ = text; }
    /// Records id as the address page shown last; ids that are no address
    /// page (the label page, unknown numbers) are ignored.
    void setActiveLinkPage(int id);
    /// The frames of a frame set are known for the page.
    bool hasFrames() const;
    /// The target names (the reserved ones, then the frames), and the
    /// current target when it is none of them (selected then).
    void fillTargetCombo(CComboBox* combo);
    /// Shows the current target in combo: the item equal to it, else its
    /// text in the edit field.
    void showTarget(CComboBox* combo);
    /// The combo's text becomes the target.
    void takeTarget(CComboBox* combo);
    /// The host offers link services for this element.
    bool hasServices();

    CFrmManagerIF* getFrameManager() const { return frames_; }
    bool getPvcFlag() const { return pvcFlag_; }
    const std::vector<int>& getServiceIds() const { return serviceIds_; }
    const Twin& getTarget() const { return target_; }
    /// The page id the loaded link opens on.
    int chooseFirstPage() const;

    /// The page id of the address page shown last; 0 before any.
    int activeLinkPage = 0;

private:
    Element* element_ = nullptr;
    CString hrefText_;
    CString nameText_;
    Twin target_;
    Twin loadedTarget_;
    CFrmManagerIF* frames_;
    bool pvcFlag_;
    std::unique_ptr<Targets> targets_;
    std::vector<int> serviceIds_;
};

/// The text a TARGET value is shown with: the display name of a reserved
/// target ("_blank", any case), else the value itself.
CString targetDisplayName(const CString& value);

}  // namespace eAttr::Ai
