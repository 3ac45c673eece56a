#pragma once
// What a dialog window asks of a label mirror: a label's mnemonic moves the
// focus to the control after it in the tab order.

class QWidget;

namespace zel::gui {

class LabelMirror {
public:
    virtual ~LabelMirror() = default;
    /// The label shows a text that may have a mnemonic.
    virtual bool takesMnemonic() const = 0;
    /// The widget its mnemonic focuses (null: none, the marks are not shown).
    virtual void setMnemonicTarget(QWidget* target) = 0;
};

}  // namespace zel::gui
