#pragma once
// CZelDomUtHead: what the head of a document says: title, base, icons,
// DOCTYPE, language, viewport. Setters create the element they need in the
// head, remove what an empty value leaves empty, and report whether they
// changed anything.

#include <string>

#include "platform/dom/Document.h"

class CZelDomUtHead {
public:
    /// The icons getIcon and setIcon know.
    enum IconKind : int { ICON_SHORTCUT = 3, ICON_TOUCH = 4 };
    /// The viewport META's content: the three values the pages edit and the
    /// rest of the content as written.
    struct Viewport {
        std::wstring width;
        std::wstring minimumScale;
        std::wstring maximumScale;
        std::wstring others;  ///< the other "key=value" items, comma-separated
    };

    /// doc is not owned.
    explicit CZelDomUtHead(Document* doc) : doc_(doc) {}

    /// text = the TITLE's text; false when there is no TITLE.
    bool getDocumentTitle(std::wstring& text, bool flag, Node* unused) const;
    bool setDocumentTitle(const std::wstring& text, bool flag, Node* unused) const;
    /// An attribute (HREF, TARGET) of the BASE element; empty without one.
    std::wstring getBase(const std::wstring& attr) const;
    bool setBase(const std::wstring& value, const std::wstring& attr, Node* unused) const;
    /// The HREF of the icon LINK (REL "shortcut icon" or "icon"; for the
    /// touch icon "apple-touch-icon"); empty when none.
    std::wstring getIcon(int kind) const;
    bool setIcon(int kind, const std::wstring& address) const;
    /// The DOCTYPE declaration as written ("<!DOCTYPE ...>"); empty when none.
    std::wstring getPI() const;
    /// Sets (or, for an empty text, removes) the DOCTYPE declaration; text
    /// may be the whole declaration or what follows "<!DOCTYPE".
    bool setPI(const std::wstring& text, const std::wstring& rootName) const;
    /// The HTML element's lang (html true) or xml:lang (html false).
    std::wstring getLang(bool html) const;
    bool setLang(bool html, const std::wstring& value) const;
    /// false when the head has no viewport META.
    bool getViewport(Viewport& record, Node* unused) const;
    /// Writes the viewport META (created when missing; removed when the
    /// record is all empty).
    bool setViewport(const Viewport& record, Node* unused) const;

private:
    Document* doc_;
};

/// Appends a style-sheet LINK (REL "stylesheet", HREF url) at the end of the
/// document's head, its ID idPrefix followed by the first number that makes
/// it unique. Returns the LINK, or null without a head. The two ints are
/// kept for callers.
Element* insertStyleLinkToHeadLast(Document* doc, const std::wstring& url, const std::wstring& idPrefix,
                                   int flag1, int flag2);
