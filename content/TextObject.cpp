/*
 * Reads and writes a window's text; with no window it reads empty and ignores writes.
 */
#include "content/TextObject.h"

#include "toolkit/CWnd.h"

namespace Zelopp::Impl {

CString TObjCombo::getText() { return window_ ? window_->windowText() : CString(); }

void TObjCombo::setText(const CString& text) {
    if (window_)
        window_->SetWindowText(text);
}

}  // namespace Zelopp::Impl
