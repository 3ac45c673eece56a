#pragma once
// CAdvancedAttrPage: the advanced attribute page, in two forms.
//
// As a tab of an element's sheet it edits the keyboard attributes: the
// access key (or, where the document type has it instead, the direct key),
// the tab order and, for the mobile target A, the input style.
//
// Behind the "詳細設定" button (runAdvancedAttrDialog) it lists every
// attribute of the element: add, change and delete rows, written back on
// OK. Only rows that differ from what was loaded are written, so OK without
// a change leaves the page as it was; the document model quotes each value,
// so no typed text can end its attribute early.

#include <memory>
#include <string>
#include <vector>

#include "framework/CZelPropPage.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZekIMOffEdit.h"
#include "platform/services/CZelComboBoxEx.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CSpinButtonCtrl.h"

class CZelCoreAdapterIF;
class Document;
class DomUtBase;
class Element;

namespace OptionKey {
/// The input-style (ISTYLE) field of the advanced page is offered.
inline constexpr std::string_view kInputStyle = "mobile.input-style";
}  // namespace OptionKey

class CAdvancedAttrPage : public CZelPropPage {
public:
    /// el is not owned. attributeList: the form behind the button.
    explicit CAdvancedAttrPage(Element* el, bool attributeList = false);
    ~CAdvancedAttrPage() override;

    /// Also makes the page's document utility over the adapter's document.
    void setAdapter(CZelCoreAdapterIF* adapter);
    /// Whether any keyboard attribute is offered for the element.
    bool hasContent() const;

    BOOL initPage() override;
    BOOL OnApply() override;

    /// Whether an apply changed the element.
    bool wrote() const { return wrote_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    // The keyboard attributes.
    bool offered(const wchar_t* name) const;
    bool inputStyleOffered() const;
    bool mobileMode() const;
    void fillKeyList();
    void showKey(const CString& text);
    void initKeys();
    void onKeyEdit();
    void markChanged();
    /// Whether the keyboard fields differ from the element.
    bool keysDiffer();
    bool validate();
    void applyKeys();
    bool confirmUnique(const wchar_t* name, const CString& value, UINT question, int focusId);

    // The attribute list.
    void initList();
    void showRow(int row);
    int selectedRow() const;
    int rowNamed(const CString& name, int except) const;
    bool checkName(const CString& name, int except);
    void onAdd();
    void onModify();
    void onDelete();
    void refreshButtons();
    bool checkRows();
    void applyList();

    Element* element_;
    bool attributeList_;
    CZelCoreAdapterIF* adapter_ = nullptr;
    Document* document_ = nullptr;
    std::unique_ptr<DomUtBase> mobileUtil_;
    bool initialised_ = false;
    bool changed_ = false;
    bool wrote_ = false;

    CZelComboBoxEx keyCombo_;
    CZelComboBoxEx inputStyleCombo_;
    CSpinButtonCtrl tabIndexSpin_;
    CZekIMOffEdit tabIndexEdit_;
    CString tabIndexText_;
    bool accessKeyOn_ = false;
    bool tabIndexOn_ = false;
    bool directKeyOn_ = false;
    CString accessKeyText_, directKeyText_, inputStyleText_;
    std::vector<CString> keys_;

    CZelObjListCtrl list_;
    CString nameText_, valueText_;
    /// The attributes as loaded; a row's item data is its index here plus
    /// one (0: added in this dialog).
    std::vector<Zelopp::eDom::AttrNameValue> loaded_;
    /// The item data of the next row added here.
    DWORD_PTR nextAdded_;
};

/// The "詳細設定" button: every attribute of el in a list, modally over
/// parent. IDOK when the element was changed, IDCANCEL otherwise.
int runAdvancedAttrDialog(CZelCoreAdapterIF* adapter, Element* el, CWnd* parent);

/// The advanced page a logical page appends for el: null when the element
/// has no keyboard attribute to edit.
std::unique_ptr<CPropertyPage> makeAdvancedAttrPage(CZelCoreAdapterIF* adapter, Element* el);
