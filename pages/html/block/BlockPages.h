#pragma once
// The logical pages of the block elements and of RUBY, SCRIPT and MARQUEE.
// Each binds one element of its kinds and adds its one dialog page. The
// paragraph and DIV pages follow their element when the dialog page puts
// another element in its place; the RUBY page lets go of a removed ruby.

#include "framework/SimplePage.h"

namespace eAttr::Ai {

/// P, H1-H6, ADDRESS, BLOCKQUOTE, PRE.
class ParagraphPage : public SimplePvcPage {
public:
    ParagraphPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

/// DIV and CENTER that are not layers.
class DivPage : public SimplePvcPage {
public:
    DivPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

class HrPage : public SimplePvcPage {
public:
    HrPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

class ScriptPage : public SimplePvcPage {
public:
    ScriptPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

/// RUBY. The dialog page writes everything; commit answers whether the
/// page is bound and its row was on show.
class RubyPage : public PvcPage {
public:
    RubyPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}
    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override { return bound_ && active; }

private:
    Element* element_ = nullptr;
    bool bound_ = false;
};

/// MARQUEE; offered whatever the document type says of the tag (the
/// dialog page enables each field by its attribute).
class MarqueePage : public PvcPage {
public:
    MarqueePage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}
    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override { return active; }

private:
    Element* element_ = nullptr;
};

}  // namespace eAttr::Ai
