#pragma once
// Button: a helper that fills a page field by asking the host (a file
// chooser, the web browser, the bean property dialog). A page command
// handler reads its controls, runs press(), writes the controls back and
// marks the page modified when press() returned true.

class CWnd;

namespace Zelopp::Impl {

class Button {
public:
    /// parent is the owning dialog page (not owned).
    explicit Button(CWnd* parent) : parent_(parent) {}
    /// True when the target text changed; false (target untouched) when
    /// nothing was chosen or the host cannot help.
    virtual bool press() = 0;
    virtual ~Button() = default;

    CWnd* parent() const { return parent_; }

protected:
    CWnd* parent_;
};

}  // namespace Zelopp::Impl
