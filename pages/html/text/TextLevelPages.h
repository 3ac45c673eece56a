#pragma once
// The logical pages of the text-level elements. Each binds an element of
// its kinds and, when the document type defines the element, adds its one
// dialog page (the character page, the phrase page, ...). The pages differ
// only in their table of kinds, titles and dialog pages (TextLevelPages.cpp).

#include <memory>
#include <span>
#include <vector>

#include "framework/SimplePage.h"

namespace eAttr::Ai {

class TextLevelPage : public SimplePvcPage {
public:
    /// Kinds that share a title and a dialog page.
    struct Row {
        std::vector<int> kinds;
        int titleId;
        std::unique_ptr<CPropertyPage> (*makeDialogPage)(Element* el);
    };

    /// rows (not owned) outlive the page.
    TextLevelPage(CZelCoreAdapterIF* adapter, PvcServant* pvc, std::span<const Row> rows)
        : SimplePvcPage(adapter, pvc), rows_(rows) {}

    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;

private:
    std::span<const Row> rows_;
};

/// SUB, SUP, FONT, B, I, U, STRIKE, S, BLINK, TT: the character page.
class FontPage : public TextLevelPage {
public:
    FontPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

/// EM, STRONG, CODE, SAMP, KBD, VAR, DFN, CITE, ABBR, ACRONYM: the phrase page.
class EmphasisPage : public TextLevelPage {
public:
    EmphasisPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class BigSmallPage : public TextLevelPage {
public:
    BigSmallPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class BasefontPage : public TextLevelPage {
public:
    BasefontPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class BdoPage : public TextLevelPage {
public:
    BdoPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class BreakPage : public TextLevelPage {
public:
    BreakPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class QPage : public TextLevelPage {
public:
    QPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

class InsDelPage : public TextLevelPage {
public:
    InsDelPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

/// SPAN (the SPAN page) and NOSCRIPT (the plain tag page).
class SpanPage : public TextLevelPage {
public:
    SpanPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

}  // namespace eAttr::Ai
