#pragma once
// CZelObjPropPageHead2: the body page: the page's five colours and its
// background image, a colour gallery and a preview that shows the colours
// in the host's views before the user accepts them.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageHead2 : public CZelElementPropPage {
public:
    /// el (the BODY) is not owned.
    explicit CZelObjPropPageHead2(Element* el);

    BOOL initPage() override;
    /// Takes back a preview, then writes the changed attributes.
    BOOL OnApply() override;
    /// Takes back a preview.
    void OnReset() override;

    /// The attributes of the page, with the colour a button shows for an
    /// absent one.
    struct Row {
        const wchar_t* attribute;
        int edit, button, reset, style;
        COLORREF defaultColor;
        unsigned flag;
    };
    static const Row kColorRows[5];

protected:
    const MessageMap* GetMessageMap() const override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void OnBackground();
    void OnBackgroundBrowse();
    void OnGallery();
    void OnPreview();
    void colorText(const Row& row);
    void colorButton(const Row& row, int index);
    void resetColor(const Row& row, int index);
    /// Writes the changed attributes; preview leaves the flags for the
    /// real apply.
    bool write(bool preview);
    /// Puts every attribute back as it was loaded (recording off).
    void takeBackPreview();

    unsigned changes_ = 0;
    bool previewed_ = false;
    CString unspecified_;
    CString loaded_[6];  ///< the five colours, then BACKGROUND
    bool present_[6] = {};
    CZelColorBtn buttons_[5];
    CZelStyleStatic styles_[6];
};
