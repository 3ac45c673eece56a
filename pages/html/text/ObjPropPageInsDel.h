#pragma once
// CZelObjPropPageInsDel: the CITE address and the DATETIME moment of an INS
// or DEL. The moment is shown in local time and written with the local
// offset from UTC.

#include "pages/html/ElementPropPage.h"
#include "toolkit/CDateTimeCtrl.h"

class CZelObjPropPageInsDel : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageInsDel(Element* el);

    BOOL initPage() override;
    /// Writes what the user changed: CITE, DATETIME (removed when the box is clear).
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnChangeCite();
    void OnBrowse();
    void OnDateTimeBox();
    void OnNow();
    void OnPickerChange(NMHDR* nm, LRESULT* result);
    void OnDropFiles(HDROP drop);

    CDateTimeCtrl* datePicker() const;
    CDateTimeCtrl* timePicker() const;
    /// Both pickers show time.
    void showInPickers(const SYSTEMTIME& time);
    /// The pickers and the now button follow the box.
    void enablePickers();

    bool citeChanged_ = false;
    bool datetimeChanged_ = false;
    /// Local time minus UTC in minutes, taken when the pickers were filled.
    int localOffset_ = 0;
};
