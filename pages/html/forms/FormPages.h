#pragma once
// The logical pages of a FORM and of the small form elements: FIELDSET
// (with its LEGEND), LABEL and ISINDEX. Their dialog pages write
// everything in their apply; commit writes nothing.

#include <memory>

#include "framework/DynPage.h"
#include "framework/SimplePage.h"
#include "platform/domutil/Targets.h"

class CComboBox;
class CFrmManagerIF;

namespace eAttr::Ai {

class FormPage : public DynPvcPage {
public:
    /// frames (the frame set the page is shown in) may be null; not owned.
    FormPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc);
    ~FormPage() override;

    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return form_; }
    /// Takes the target when it is a FORM.
    void bind(const HTMLRange& range) override;
    bool commit() override { return active; }

    /// Adds the frame target names of the document to combo.
    void fillTargetNames(CComboBox* combo) const;

private:
    CFrmManagerIF* frames_;
    Element* form_ = nullptr;
    std::unique_ptr<Targets> targets_;
};

class FieldsetPage : public PvcPage {
public:
    FieldsetPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}

    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return fieldset_; }
    /// Takes a FIELDSET and its first LEGEND; the new-control book may also
    /// hand over a LEGEND, whose FIELDSET is then taken.
    void bind(const HTMLRange& range) override;
    bool commit() override { return fieldset_ && active; }

private:
    Element* fieldset_ = nullptr;
    Element* legend_ = nullptr;
};

class LabelPage : public SimplePvcPage {
public:
    LabelPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

class IsindexPage : public SimplePvcPage {
public:
    IsindexPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

}  // namespace eAttr::Ai
