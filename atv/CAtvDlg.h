#pragma once
// CAtvDlg: edits an attribute view in place: a text with its colour, or an
// image with its size. OK keeps only the fields of the chosen form.

#include <memory>

#include "toolkit/CDialog.h"
#include "toolkit/CSpinButtonCtrl.h"

class CZelCoreAdapterIF;

namespace Zelopp {
class AiAtvIF;
namespace Impl {
class AltPart;
}
}  // namespace Zelopp

class CAtvDlg : public CDialog {
public:
    /// None is owned; the dialog edits view's fields.
    CAtvDlg(CZelCoreAdapterIF* adapter, Zelopp::AiAtvIF* view, CWnd* parent);
    ~CAtvDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnColor();
    void OnImageChooser();
    void OnRadio();

    CZelCoreAdapterIF* adapter_;
    Zelopp::AiAtvIF* view_;
    bool isImage_ = false;
    CSpinButtonCtrl widthSpin_;
    CSpinButtonCtrl heightSpin_;
    std::unique_ptr<Zelopp::Impl::AltPart> alt_;
};
