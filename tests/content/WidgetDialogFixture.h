/*
 * Builds a test dialog from a resource template that is registered once per process. Four text
 * fields are exchanged with members through DDX, and button clicks go to callbacks that each test
 * supplies. The constructor registers the template before the dialog can be shown. A click copies
 * the controls into the members, runs the callback stored for that button ID, sets modified when
 * the callback returns true, and then copies the members back into the controls.
 */
#pragma once
// A small page for the field widget tests: fields with the buttons that fill
// them. Each button runs its press action the way pages do: controls into
// members, press, members back into controls, modified when it said so.

#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "resources/Resources.h"
#include "toolkit/Toolkit.h"

namespace zeltest {

namespace WidgetIds {
// These IDs must match the numbers in the template text below; kDialog names the template that the
// constructor loads.
inline constexpr int kDialog = 30200;
inline constexpr int kImage = 30201;
inline constexpr int kImageButton = 30202;
inline constexpr int kPage = 30203;
inline constexpr int kPageButton = 30204;
inline constexpr int kBrowserButton = 30205;
inline constexpr int kProperty = 30206;
inline constexpr int kPropertyButton = 30207;
inline constexpr int kBean = 30208;
inline constexpr int kBeanCombo = 30209;
inline constexpr int kIcon = 30210;
}  // namespace WidgetIds

inline void addWidgetDialogTemplate() {
    // The static initializer runs the registration once, however many dialogs are built. A failed
    // parse is reported as a test failure with the parser's errors and is never retried.
    static const bool added = [] {
        std::string errors;
        bool ok = zel::res::addResources(R"(
dialog 30200 popup
  caption "フィールド"
  size 300 150
  edit 30201 IDC_T_IMAGE 7 7 200 12
  pushbutton 30202 IDC_T_IMAGE_BROWSE "参照..." 210 6 50 14
  edit 30203 IDC_T_PAGE 7 25 200 12
  pushbutton 30204 IDC_T_PAGE_BROWSE "参照..." 210 24 50 14
  pushbutton 30205 IDC_T_BROWSER "ブラウザ" 262 24 35 14
  edit 30206 IDC_T_PROPERTY 7 43 200 12
  pushbutton 30207 IDC_T_PROPERTY_BUTTON "..." 210 42 50 14
  edit 30208 IDC_T_BEAN 7 61 200 12
  combo 30209 IDC_T_BEAN_COMBO 7 79 200 100 dropdown
  picture 30210 IDC_T_ICON 220 79 20 20 icon
  defpushbutton 1 "OK" 190 130 50 14
  pushbutton 2 "キャンセル" 243 130 50 14
end
)",
                                         "content widget fixture", errors);
        EXPECT_TRUE(ok) << errors;
        return ok;
    }();
    (void)added;
}

class WidgetDialog : public CDialog {
public:
    WidgetDialog() : CDialog(WidgetIds::kDialog) { addWidgetDialogTemplate(); }

    CString image, page, property, bean;
    bool modified = false;
    /// What each button does; set before the run.
    std::map<int, std::function<bool()>> press;

    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, WidgetIds::kImage, image);
        DDX_Text(pDX, WidgetIds::kPage, page);
        DDX_Text(pDX, WidgetIds::kProperty, property);
        DDX_Text(pDX, WidgetIds::kBean, bean);
    }

protected:
    const MessageMap* GetMessageMap() const override {
        // One BN_CLICKED entry covers every ID from kImageButton to kPropertyButton, so
        // kPageButton and kBrowserButton also reach OnButton. The map chains to CDialog's map so
        // that OK and Cancel keep their handling.
        static const MessageMap map(CDialog::GetMessageMap(), {
            {BN_CLICKED, WidgetIds::kImageButton, WidgetIds::kPropertyButton, &WidgetDialog::OnButton},
        });
        return &map;
    }

private:
    void OnButton(UINT id) {
        auto it = press.find(static_cast<int>(id));
        // A button with no stored action is ignored before any data exchange, so the fields and
        // modified stay as they were.
        if (it == press.end())
            return;
        // The controls are read first so the action sees what the user typed, not the values the
        // test set before the run.
        UpdateData(TRUE);
        if (it->second())
            modified = true;
        UpdateData(FALSE);
    }
};

}  // namespace zeltest
