/*
 * CommentBook and ProcessingInstructionBook copy their node's text (and, for a comment, its JSP
 * form) when constructed. run shows the comment dialog with that text and, on OK, writes back only
 * the values that differ from the node. run returns false when the node is gone or the dialog is
 * cancelled.
 */
#include "framework/CommentBook.h"

#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/adapter/CZelInsertCommentDlg.h"
#include "platform/dom/CharacterData.h"
#include "platform/domutil/JspVersion.h"

namespace eAttr::Ai {

CommentBook::CommentBook(CZelCoreAdapterIF* adapter, const HTMLRange& range) : CommentBookIF(adapter, range) {
    if (Comment* comment = range.getTargetComment()) {
        text = comment->getData();
        jspFormat = comment->isJSPFormat();
    }
}

bool CommentBook::run(CWnd* parent) {
    // The target is looked up again here; if it is gone since construction, nothing is shown.
    Comment* comment = range_.getTargetComment();
    if (!comment)
        return false;
    JspVersion version(adapter_ ? adapter_->getDocUtil() : nullptr);
    // The JSP form is offered only when JspVersion reports JSP 1.0 or 1.1; with no adapter it is
    // built from a null document utility.
    bool jspAllowed = version.IsJsp10() || version.IsJsp11();
    CZelInsertCommentDlg dlg(parent, jspAllowed, jspFormat);
    dlg.text = text;
    if (dlg.DoModal() != IDOK)
        return false;
    text = dlg.text;
    // Only a dialog value of exactly 1 selects the JSP form.
    jspFormat = dlg.jspFormat == 1;
    // Only what changed is written, so an unchanged comment records nothing.
    if (text.str() != comment->getData())
        comment->setData(text);
    if (jspFormat != comment->isJSPFormat())
        comment->setJSPFormat(jspFormat);
    return true;
}

ProcessingInstructionBook::ProcessingInstructionBook(CZelCoreAdapterIF* adapter, const HTMLRange& range)
    : ProcessingInstructionBookIF(adapter, range) {
    if (ProcessingInstruction* pi = range.getTargetProcessingInstruction())
        text = pi->getData();
}

bool ProcessingInstructionBook::run(CWnd* parent) {
    ProcessingInstruction* pi = range_.getTargetProcessingInstruction();
    if (!pi)
        return false;
    // Processing instructions have no JSP form, so the dialog gets neither the option nor an
    // initial form.
    CZelInsertCommentDlg dlg(parent, false, false);
    dlg.text = text;
    if (dlg.DoModal() != IDOK)
        return false;
    text = dlg.text;
    if (text.str() != pi->getData())
        pi->setData(text);
    return true;
}

}  // namespace eAttr::Ai
