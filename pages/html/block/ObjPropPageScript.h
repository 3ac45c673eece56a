#pragma once
// CZelObjPropPageScript: a SCRIPT: its language, whether its code comes
// from a file (SRC) or stands in the page, and a button that opens the
// host's script editor on it.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageScript : public CZelElementPropPage {
public:
    /// Neither is owned; adapter may be null (then the sheet's is used).
    CZelObjPropPageScript(Element* el, CZelCoreAdapterIF* adapter);

    BOOL initPage() override;
    /// Writes what the user changed here: LANGUAGE (where the document type
    /// defines it), and SRC set from the file field or removed when the
    /// code is to stand in the page. What the script editor changed is
    /// already in the page.
    BOOL OnApply() override;

    /// The chooser's filter text with the remembered filter (from 1) first.
    static CString scriptFilter(int index);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnEditScript();
    void OnSource();
    void OnLanguage();
    void OnFileText();
    void OnBrowse();
    void readElement();
    void enableFile();
    CZelCoreAdapterIF* hostAdapter() const;

    enum Source : int { kFromFile = 0, kInline = 1 };
    CZelCoreAdapterIF* adapter_;
    CString language_, file_;
    int source_ = kInline;
    bool languageChanged_ = false, sourceChanged_ = false;
};
