#pragma once
// CZelEzwebObjCopyrightDlg: whether a mobile terminal may keep the data of
// an OBJECT ("copyright" yes or no).

#include "pages/html/ElementPropPage.h"

class CZelEzwebObjCopyrightDlg : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelEzwebObjCopyrightDlg(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;
};
