#pragma once
// Text objects: one field's text, read and written the same way whether it
// lives in a page member (bound to an edit by data exchange) or directly in
// a window (a combo box's edit).

#include "toolkit/CString.h"

class CWnd;

namespace Zelopp::Impl {

class TextObject {
public:
    virtual ~TextObject() = default;
    virtual CString getText() = 0;
    virtual void setText(const CString& text) = 0;
    /// Sets the empty text.
    virtual void clear() { setText(CString()); }
};

/// The text of a page CString member (not owned).
class MyTextObject : public TextObject {
public:
    explicit MyTextObject(CString* text) : text_(text) {}
    CString getText() override { return text_ ? *text_ : CString(); }
    void setText(const CString& text) override {
        if (text_)
            *text_ = text;
    }

private:
    CString* text_;
};

/// The text of a window (a combo box or an edit; not owned).
class TObjCombo : public TextObject {
public:
    explicit TObjCombo(CWnd* window) : window_(window) {}
    CString getText() override;
    void setText(const CString& text) override;

private:
    CWnd* window_;
};

/// The same for the custom-tag parameter page, the URL combos and the bean
/// parameter page.
class MyComboObject : public TObjCombo {
public:
    using TObjCombo::TObjCombo;
};
class TObjUrl : public TObjCombo {
public:
    using TObjCombo::TObjCombo;
};
class TObjBean : public TObjCombo {
public:
    using TObjCombo::TObjCombo;
};

}  // namespace Zelopp::Impl
