#pragma once
// CHtmMarqueePage: a MARQUEE: its text, size, speed, repetition, movement
// and background colour. Each group of fields is written only when the
// user changed it.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelStyleStatic.h"

class PvcServant;
namespace eAttr::Ai {
class Page;
}

class CHtmMarqueePage : public CZelElementPropPage {
public:
    /// Neither is owned; page is the logical page whose element the page edits.
    CHtmMarqueePage(eAttr::Ai::Page* page, PvcServant* servant);

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The LOOP value of a loop item (0 unspecified, 1 infinite, 2 count).
    static CString loopValue(int item, const CString& count);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    // One changed flag per group of fields.
    enum Group : unsigned {
        kText = 1 << 0, kWidth = 1 << 1, kHeight = 1 << 2, kAmount = 1 << 3, kDelay = 1 << 4,
        kColor = 1 << 5, kTrueSpeed = 1 << 6, kLoop = 1 << 7, kBehavior = 1 << 8, kDirection = 1 << 9,
    };
    void changed(Group g);
    void OnText() { changed(kText); }
    void OnWidth() { changed(kWidth); }
    void OnHeight() { changed(kHeight); }
    void OnAmount() { changed(kAmount); }
    void OnDelay() { changed(kDelay); }
    void OnColorText();
    void OnColorButton();
    void OnTrueSpeed() { changed(kTrueSpeed); }
    void OnLoopMode();
    void OnLoopCount() { changed(kLoop); }
    void OnBehavior() { changed(kBehavior); }
    void OnDirection() { changed(kDirection); }
    void enableLoopCount();
    bool defined(const wchar_t* name) const;
    void enableByAttr(std::initializer_list<int> ids, const wchar_t* name);

    PvcServant* servant_;
    unsigned changes_ = 0;
    CString text_, width_, height_, amount_, delay_, loop_, color_;
    int behavior_ = 0, direction_ = 0, loopMode_ = 0, trueSpeed_ = 0;
    CZelColorBtn colorButton_;
    CZelStyleStatic styles_[3];
};
