#pragma once
// CZelColorGalleryDlg: ready-made colour schemes for a page: background,
// text and the three link colours chosen together.

#include "toolkit/CDialog.h"

class CZelColorGalleryDlg : public CDialog {
public:
    /// The five colours in the body page's order.
    enum Slot : int { kBgColor, kText, kLink, kVLink, kALink, kSlots };

    /// colors: the page's colours now (texts); background: its image as a
    /// local path. Both come back from a run that ended with OK.
    CZelColorGalleryDlg(const CString (&colors)[kSlots], const CString& background, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    const CString& color(int slot) const { return colors_[slot]; }
    const CString& background() const { return background_; }
    /// The schemes' names and colours, from the string table.
    struct Scheme {
        CString name;
        CString colors[kSlots];
    };
    static std::vector<Scheme> schemes();

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelect();

    CString colors_[kSlots];
    CString background_;
};
