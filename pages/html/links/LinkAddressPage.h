#pragma once
// CZelLinkAddressPage: what the link pages that edit the address as text
// share (the file, URL, file-plus-label, password and component pages).
//
// Each such page shows the address that travels between the pages
// (LinkPage's href) when it becomes the page on show, and hands its own
// text back when the user leaves it. Only the address page shown last
// writes HREF on OK. Every one of them also offers the frame target (a
// combo and, with frames, a diagram of them), dropped files, a file button
// and a chooser button, and the two common buttons.

#include <memory>

#include "framework/CZelPropPage.h"
#include "platform/services/CZelComboBoxEx.h"
#include "toolkit/CStatic.h"

class CZelObjPropDlg;
class Element;
class FrameBorder;

namespace eAttr::Ai {
class LinkPage;
}

namespace Zelopp::Impl {
class FButtonHtml;
class GetUrlButton;
class TextObject;
}  // namespace Zelopp::Impl

class CZelLinkAddressPage : public CZelPropPage {
public:
    /// link is not owned; templateId is the page id.
    CZelLinkAddressPage(UINT templateId, eAttr::Ai::LinkPage* link);
    ~CZelLinkAddressPage() override;

    /// First display: the controls from the element (not from the shared
    /// address), enabled by what the document type defines; the targets;
    /// the frame diagram shown only when there are frames.
    BOOL initPage() override;
    /// Becomes the active address page and shows the shared address and target.
    BOOL OnSetActive() override;
    /// Hands its address and target back to the link page.
    BOOL OnKillActive() override;
    /// Writes HREF, only when it is the active address page.
    BOOL OnApply() override;

    /// A click at point (page coordinates): the frame there becomes the target.
    void OnLButtonDown(UINT flags, CPoint point);

    eAttr::Ai::LinkPage* getLinkPage() const { return link_; }
    FrameBorder* getFrameBorder() const { return frameBorder_.get(); }
    bool isInitialised() const { return initialised_; }

protected:
    const MessageMap* GetMessageMap() const override;

    // --- What each page supplies ---
    /// Makes the page's own control objects the windows of its controls.
    virtual void subclassControls() {}
    /// Reads the element into the members and fills the page's lists.
    virtual void fillFromElement(Element* el) = 0;
    /// Enables the page's controls by the attributes they edit.
    virtual void enableControls(CZelObjPropDlg* sheet, Element* el) = 0;
    /// The text object the file and chooser buttons fill (over a member or
    /// a control), made once the controls exist.
    virtual std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() = 0;
    /// The page's address from its members, as it travels and is written.
    virtual CString getAddressText() = 0;
    /// Puts an address into the members.
    virtual void setAddressText(const CString& text) = 0;
    /// Hands the address to the link page on leaving.
    virtual void storeHref();
    /// The address changed by a button, a drop or typing (members current).
    virtual void onAddressReplaced() {}
    /// An empty address becomes "#" for a rollover.
    virtual bool usesRolloverRule() const { return true; }
    /// Writes the link on OK (the target is taken already). FALSE refuses.
    virtual BOOL applyAddress(CZelObjPropDlg* sheet, Element* el);

    // --- Shared steps ---
    /// Shows the members in the controls without taking it for user input.
    void showMembers();
    /// The user changed the address or the target: the page is modified and
    /// the diagram follows.
    void addressChanged();
    /// Enables each of ids by HREF.
    void enableByHref(CZelObjPropDlg* sheet, Element* el, std::initializer_list<int> ids);
    /// Runs the host's site chooser or the browser button over the address;
    /// true when the address changed.
    bool runChooser();
    /// The register button: the address must not be empty (emptyMessage)
    /// and, when nameRequired, the name must not either; then the pair goes
    /// to the user-defined URL list.
    void registerAddress(UINT emptyMessage, int addressControl, bool nameRequired);
    void editUserUrls();
    /// A button or a drop put a new address into the text object: the
    /// members and controls take it and the page is modified.
    void takeNewAddress();
    /// Writes HREF = text when it differs from what the element has.
    void writeHref(CZelObjPropDlg* sheet, Element* el, CString text, bool rolloverRule);

    // Handlers.
    void OnAddressChange();
    void OnTargetChange();
    void OnFileButton();
    void OnChooserButton();
    void OnDropFile(HDROP drop);
    void OnAdvanced();
    void OnElementDialog();

    eAttr::Ai::LinkPage* link_;
    CZelComboBoxEx target_;
    CStatic diagram_;
    std::unique_ptr<FrameBorder> frameBorder_;
    std::unique_ptr<Zelopp::Impl::TextObject> addressObject_;
    std::unique_ptr<Zelopp::Impl::FButtonHtml> fileButton_;
    std::unique_ptr<Zelopp::Impl::GetUrlButton> urlButton_;
    CString regName_;  ///< the name field of the pages that register URLs
    bool initialised_ = false;
    bool showing_ = false;  ///< the page itself is setting its controls
};
