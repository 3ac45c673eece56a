#pragma once
// CZelObjPropPageRuby: the base text and the ruby text of a RUBY, and
// whether the ruby stays. The style button edits the annotation's style
// while the two ruby properties stay on the RUBY itself.

#include <functional>

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageRuby : public CZelElementPropPage {
public:
    /// el is not owned. removed, when given, learns that the ruby was taken
    /// away (the page then has no element).
    explicit CZelObjPropPageRuby(Element* el, std::function<void()> removed = {});
    ~CZelObjPropPageRuby() override;

    BOOL initPage() override;
    /// Keep ticked: makes the missing parts and writes a part whose text
    /// the user changed. Keep cleared: removes the ruby.
    BOOL OnApply() override;

    /// What the reading assistance makes of the ruby text: the reading
    /// appended when the input method converts to another text than base,
    /// or the reading alone when it converts to base itself.
    static CString withReading(const CString& ruby, const CString& reading, const CString& converted,
                               const CString& base);
    /// The text of a part as the fields show it: its text source with runs
    /// of white space made one space.
    static CString partText(const Element* part);

    static constexpr UINT_PTR kReadingTimer = 257;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnTimer(UINT_PTR id) override;

private:
    void OnBaseText();
    void OnChange();
    void OnStyle();
    void OnElementDialog();
    void startReading();
    void stopReading();
    bool readingAssistance() const;
    /// Writes text as the only content of part (when it differs).
    void writePart(Element* part, const CString& text);

    std::function<void()> removed_;
    CString base_, ruby_;
    int keep_ = 1;
    bool timerRunning_ = false;
};
