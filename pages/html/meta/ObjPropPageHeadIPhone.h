#pragma once
// CZelObjPropPageHeadIPhone: the smartphone page of the head book: the
// viewport META's width and its minimum and maximum scale (the rest of the
// viewport is kept as written) and the touch icon. Template 1601 is the
// phone's (default width 320), 1614 the tablet's (1024).

#include <string_view>

#include "pages/html/ElementPropPage.h"
#include "toolkit/CComboBox.h"

class Document;

namespace OptionKey {
/// The smartphone page joins the head book.
inline constexpr std::string_view kSmartphone = "head.smartphone";
}  // namespace OptionKey

class CZelObjPropPageHeadIPhone : public CZelElementPropPage {
public:
    /// head is the document's HEAD; not owned. templateId: 1601 or 1614.
    CZelObjPropPageHeadIPhone(Element* head, UINT templateId);

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The scale texts for width w with the default width: in the lists
    /// (inList) a bound that does not apply gives "0.25" and "1.6", when
    /// recomputed for a typed width an empty text.
    static CString minimumScale(int defaultWidth, int w, bool inList);
    static CString maximumScale(int defaultWidth, int w, bool inList);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void addWidth(int w);
    void onWidthChanged(bool selected);
    void onBrowse();
    void mark(int flag);

    int defaultWidth_;
    CComboBox width_, minScale_, maxScale_;
    CString icon_;
    int changed_ = 0;  ///< 0x10 viewport, 0x20 touch icon
};
