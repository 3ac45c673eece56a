#pragma once
// CZelObjPropPageHead1: the general page of the document: title, base
// address and target, icon, DOCTYPE, HTML or XHTML, language and the
// encoding the page is saved in.

#include <memory>

#include "content/CZelIconStatic.h"
#include "pages/html/ElementPropPage.h"
#include "pages/html/head/HeadCombos.h"

class CFrmManagerIF;
class Document;
class FrameBorder;

class CZelObjPropPageHead1 : public CZelElementPropPage {
public:
    /// Neither is owned; el is the BODY, frames may be null.
    CZelObjPropPageHead1(Element* el, CFrmManagerIF* frames);
    ~CZelObjPropPageHead1() override;

    BOOL initPage() override;
    /// Writes what changed: base, title, target, icon, HTML/XHTML, DOCTYPE,
    /// language, then the encoding (refused, writing nothing, when the host
    /// cannot save the page in it).
    BOOL OnApply() override;

    /// Change flags, as the page keeps them.
    enum Change : unsigned {
        kTitle = 1, kBase = 2, kTarget = 4, kLang = 8, kDocType = 0x10, kIcon = 0x20, kXhtml = 0x40, kEncoding = 0x80,
    };
    unsigned changes() const { return changes_; }
    /// A title for a page without one: the text of its first heading.
    static CString proposeTitle(Document* doc);

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void changed(unsigned flag);
    void OnTitle() { changed(kTitle); }
    void OnBase() { changed(kBase); }
    void OnTarget();
    /// A click in the frame diagram names the frame clicked as the target;
    /// a click without a point (a keyboard) the next frame.
    void OnDiagram();
    void OnLang() { changed(kLang); }
    void OnDocType() { changed(kDocType); }
    void OnIcon();
    void OnIconBrowse();
    void OnEncoding() { changed(kEncoding); }
    void OnHtmlXhtml();
    Document* document() const;
    bool xhtmlChosen() const;
    /// The value a target entry stands for (its display text mapped back).
    CString targetValue() const;
    void makeHeadExplicit();

    CFrmManagerIF* frames_;
    unsigned changes_ = 0;
    bool iconShown_ = false;
    bool radiosEnabled_ = false;
    bool encodingEnabled_ = false;
    int outCode_ = 0;
    CZelDocTypeComboBox doctype_;
    CZelLangComboBox lang_;
    CZelEncodeComboBox encoding_;
    CZelIconStatic iconPreview_;
    CStatic diagram_;
    std::unique_ptr<FrameBorder> frameBorder_;  ///< the frame diagram, with a frame manager only
};
