#pragma once
// The logical pages of the text-level elements. Each binds an element of
// its kinds and, when the document type defines the element, adds its one
// dialog page (the character page, the phrase page, ...).

#include "framework/SimplePage.h"

namespace eAttr::Ai {

/// A text-level logical page: constructed with (adapter, servant); the
/// derived class names its kinds, its title and its dialog page.
class TextLevelPage : public SimplePvcPage {
public:
    TextLevelPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}

    void appendDialogPages(DialogPageList& list) override;

protected:
    /// The title string for the bound element.
    virtual int title() const = 0;
    /// The dialog page for the bound element.
    virtual std::unique_ptr<CPropertyPage> makeDialogPage() = 0;
};

/// SUB, SUP, FONT, B, I, U, STRIKE, S, BLINK, TT: the character page.
class FontPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

/// EM, STRONG, CODE, SAMP, KBD, VAR, DFN, CITE, ABBR, ACRONYM: the phrase page.
class EmphasisPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class BigSmallPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class BasefontPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class BdoPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class BreakPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class QPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

class InsDelPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

/// SPAN (the SPAN page) and NOSCRIPT (the plain tag page).
class SpanPage : public TextLevelPage {
public:
    using TextLevelPage::TextLevelPage;
    void addAcceptedKinds(std::vector<int>& kinds) override;

protected:
    int title() const override;
    std::unique_ptr<CPropertyPage> makeDialogPage() override;
};

}  // namespace eAttr::Ai
