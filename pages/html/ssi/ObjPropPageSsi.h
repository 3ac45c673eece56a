#pragma once
// The dialog pages of the server-side include directives. They write the
// directive's attributes as the server reads them, with the plain element
// operations, and only the part of the directive the user changed: an
// untouched directive keeps its own text.
//   CZelObjPropPageSsiFile      FILE or VIRTUAL of include, fsize, flastmod
//   CZelObjPropPageSsiExec      CMD or CGI
//   CZelObjPropPageSsiEcho      VAR, from the server's variables or typed
//   CZelObjPropPageSsiConfig    TIMEFMT and SIZEFMT

#include <vector>

#include "pages/html/ElementPropPage.h"
#include "pages/html/ssi/SsiChoices.h"

class CZelObjPropPageSsiFile : public CZelElementPropPage {
public:
    struct Layout {
        UINT templateId;
        int pathId;
        int browseId;
    };
    /// el is not owned.
    CZelObjPropPageSsiFile(const Layout& layout, Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnFile();
    void OnVirtual();
    void OnBrowse();

    Layout layout_;
    CString path_;
    int selectedRadio_ = 0;
    CString initialPath_;
    int initialRadio_ = 0;
};

class CZelObjPropPageSsiInclude : public CZelObjPropPageSsiFile {
public:
    explicit CZelObjPropPageSsiInclude(Element* el);
};
class CZelObjPropPageSsiFsize : public CZelObjPropPageSsiFile {
public:
    explicit CZelObjPropPageSsiFsize(Element* el);
};
class CZelObjPropPageSsiFlastmod : public CZelObjPropPageSsiFile {
public:
    explicit CZelObjPropPageSsiFlastmod(Element* el);
};

class CZelObjPropPageSsiExec : public CZelElementPropPage {
public:
    explicit CZelObjPropPageSsiExec(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnCmd();
    void OnCgi();

    CString text_;
    int selectedRadio_ = 0;
    CString initialText_;
    int initialRadio_ = 0;
};

class CZelObjPropPageSsiEcho : public CZelElementPropPage {
public:
    explicit CZelObjPropPageSsiEcho(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

    const std::vector<SsiChoice>& choices() const { return echoList_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelect();

    CString freeText_;
    int selection_ = -1;
    std::vector<SsiChoice> echoList_;
    CString initialText_;
    int initialSelection_ = -1;
};

class CZelObjPropPageSsiConfig : public CZelElementPropPage {
public:
    explicit CZelObjPropPageSsiConfig(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

    const std::vector<SsiChoice>& choices() const { return timeList_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBytes();
    void OnAbbrev();
    void OnTimeCheck();
    void OnSizeCheck();
    void OnSelect();

    int sizeOn_ = 0;
    int timeOn_ = 0;
    int selection_ = -1;
    CString freeText_;
    std::vector<SsiChoice> timeList_;
    int selectedRadio_ = 0;
    // As shown first, by part: the time format and the size format.
    int initialTimeOn_ = 0, initialSelection_ = -1, initialSizeOn_ = 0, initialRadio_ = 0;
    CString initialText_;
};
