#pragma once
// eAttr::Ai::HeadPage: the logical page of the document as a whole,
// opened on its BODY. It finds the HEAD, offers the general, body, SCORM
// and head source pages, and keeps the JSP directives and beans of the
// head for the JSP head page, writing their changes on commit.

#include <vector>

#include "framework/PvcPage.h"

class CFrmManagerIF;
class PvcServant;

namespace eAttr::Ai {

/// One JSP directive or bean of the head and what becomes of it.
struct HeadJspEntry {
    enum Action : int { kAdd = 0, kUnchanged = 1, kReplace = 2, kDelete = 3 };
    Element* oldElement = nullptr;  ///< as found in the head; null for an added one
    Element* newElement = nullptr;  ///< replacing or added; null when unchanged
    int action = kUnchanged;
    /// What the JSP head page looks an entry up by.
    Element* key() const { return newElement ? newElement : oldElement; }
};

class HeadPage : public PvcPage {
public:
    /// None is owned; frames may be null.
    HeadPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc);

    Element* getElement() override { return target_; }
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    /// Tells the host the document changes and writes the JSP entries.
    bool commit() override;

    Element* getHead() const { return head_; }
    Element* getBody() const { return body_; }
    std::vector<HeadJspEntry>& jspEntries() { return jspEntries_; }

private:
    int kind_ = -1;
    Element* target_ = nullptr;
    Element* head_ = nullptr;
    Element* body_ = nullptr;
    CFrmManagerIF* frames_;
    std::vector<HeadJspEntry> jspEntries_;
};

}  // namespace eAttr::Ai
