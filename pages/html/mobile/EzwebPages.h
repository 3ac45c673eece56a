#pragma once
// The small pages of the mobile (EZweb) markup:
//   CZelEzwebTitleDlg          the "title" of a link or an image
//   CZelEzweb1TextFormatDlg,
//   CZelEzwebMTextFormatDlg    the input "format" of a text field or text area
//   CZelEzwebImgCopyrightDlg   whether the terminal may keep an image
//   CZelEzwebBgsoundDlg        the background sound element: source and loop
// and EzwebBgsoundPage, the logical page of the background sound.

#include <memory>
#include <string_view>

#include "framework/SimplePage.h"
#include "pages/html/ElementPropPage.h"
#include "toolkit/CComboBox.h"

class PvcServant;

namespace eAttr::Ai {
class Page;
}

/// One text attribute in one field, written only after it was edited.
class CZelEzwebTextDlg : public CZelElementPropPage {
public:
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    CZelEzwebTextDlg(UINT templateId, int fieldId, const wchar_t* attribute, Element* el);
    bool OnUnhandledMessage(const Message& m) override;

private:
    int fieldId_;
    const wchar_t* attribute_;
    bool changed_ = false;
};

class CZelEzwebTitleDlg : public CZelEzwebTextDlg {
public:
    /// The page's element; flag: 1 for a link, 0 for an image.
    CZelEzwebTitleDlg(eAttr::Ai::Page* page, int flag);
};

namespace OptionKey {
/// The mobile title page is offered for links, for images.
inline constexpr std::string_view kLinkTitle = "mobile.link-title";
inline constexpr std::string_view kImageTitle = "mobile.image-title";
}  // namespace OptionKey

/// The title page of a link (flag 1) or an image (flag 0) when the options
/// or the EZweb mode ask for it; null otherwise.
std::unique_ptr<CPropertyPage> makeEzwebTitlePage(eAttr::Ai::Page& page, int flag);

class CZelEzweb1TextFormatDlg : public CZelEzwebTextDlg {
public:
    CZelEzweb1TextFormatDlg(eAttr::Ai::Page* page, PvcServant* servant);
};

class CZelEzwebMTextFormatDlg : public CZelEzwebTextDlg {
public:
    CZelEzwebMTextFormatDlg(eAttr::Ai::Page* page, PvcServant* servant);
};

class CZelEzwebImgCopyrightDlg : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelEzwebImgCopyrightDlg(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;
};

class CZelEzwebBgsoundDlg : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelEzwebBgsoundDlg(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

    /// "infinite" in any letter case becomes "infinite"; other texts stay.
    static CString normalLoop(const CString& text);
    /// A loop count: trimmed, not empty, no ".", a whole number.
    static bool isLoopCount(const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void onLoopEdit();
    void onBrowse();
    void markChanged();

    CString src_;
    CComboBox loop_;
    CString lastLoop_;
    CString shownLoop_;  ///< the loop the page showed first
    bool changed_ = false;
};

namespace eAttr::Ai {

/// The background sound element (kind 156) in the EZweb mode.
class EzwebBgsoundPage : public SimplePvcPage {
public:
    EzwebBgsoundPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}

    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

}  // namespace eAttr::Ai
