#pragma once
// Zelopp::CCVURLParamDlg: edits the query parameters of a URL. A name or a
// value is literal text or a bean property picked with the property
// chooser; read-only parameters can be looked at, not changed or removed.

#include <memory>
#include <vector>

#include "platform/dom/CVPURL.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CDialog.h"

class Document;

namespace Zelopp {

namespace Impl {
class PBJspRegular;
}

/// The item data of a parameter row.
inline constexpr DWORD_PTR kRowReadonly = 1;
inline constexpr DWORD_PTR kRowNameIsProperty = 2;
inline constexpr DWORD_PTR kRowValueIsProperty = 4;

/// Rows (name, value) of the parameters that have a name, each with its flags.
void fillParamRows(CZelObjListCtrl& list, const std::vector<CVPURL::Param>& params);
/// One parameter per row, in order.
std::vector<CVPURL::Param> readParamRows(const CZelObjListCtrl& list);

class CCVURLParamDlg : public CDialog {
public:
    /// doc offers the beans (not owned); params is copied.
    CCVURLParamDlg(Document* doc, const std::vector<CVPURL::Param>& params, CWnd* parent);
    ~CCVURLParamDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    /// The edited list; meaningful after OK.
    std::vector<CVPURL::Param> resultParams() const { return params_; }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnNameIsProperty();
    void OnValueIsProperty();
    void OnNameChooser();
    void OnValueChooser();
    void OnListClick(NMHDR* nm, LRESULT* result);
    void OnAdd();
    void OnChange();
    void OnRemove();
    void OnClear();

    void clearFields();
    void loadRow(int row);
    void updateRowButtons();
    int selectedRow() const;
    void enable(int id, bool on);

    Document* document_;
    std::vector<CVPURL::Param> params_;
    CString name_;
    CString value_;
    int nameIsProperty_ = 0;
    int valueIsProperty_ = 0;
    std::unique_ptr<Impl::PBJspRegular> nameChooser_;
    std::unique_ptr<Impl::PBJspRegular> valueChooser_;
    std::unique_ptr<CZelObjListCtrl> list_;
};

}  // namespace Zelopp
