/*
 * Reads and edits the document head and prolog: the title, BASE, icon LINKs, the viewport META,
 * the DOCTYPE and the root's language. Lookups consider only direct children of the head and take
 * the first match. Setters create the element when a value is given and none exists, remove it
 * when the value becomes empty, and return whether the page changed.
 */
#include "platform/domutil/CZelDomUtHead.h"

#include <vector>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

using host::du::iequals;
namespace eDom = Zelopp::eDom;

namespace {

// The first direct child of the head of the kind that passes the test.
template <class Pred>
Element* headChild(Document* doc, int kind, Pred pred) {
    // Without a document or a head, every lookup finds nothing.
    Element* head = doc ? doc->getHEADElement() : nullptr;
    if (!head)
        return nullptr;
    for (Node* n = head->getFirstChild(); n; n = n->getNextSibling())
        if (Element* e = host::du::asElement(n); e && e->getElementID() == kind && pred(e))
            return e;
    return nullptr;
}

Element* headChild(Document* doc, int kind) {
    return headChild(doc, kind, [](Element*) { return true; });
}

// A new element of the kind appended to the head; null without a head.
Element* appendToHead(Document* doc, int kind) {
    Element* head = doc ? doc->getHEADElement() : nullptr;
    Element* el = head ? doc->createDefElement(kind) : nullptr;
    // An element that could not be appended is freed here, so no unattached node is left behind.
    if (el && !head->appendChild(el)) {
        doc->deleteNodes(el);
        return nullptr;
    }
    return el;
}

bool relIs(const Element* link, std::initializer_list<const wchar_t*> names) {
    std::wstring rel = link->getAttribute(L"REL");
    for (const wchar_t* name : names)
        if (iequals(rel, name))
            return true;
    return false;
}

Element* iconLink(Document* doc, int kind) {
    return headChild(doc, ElementKind::LINK, [kind](Element* e) {
        // Touch icons match either apple-touch-icon rel; every other kind matches "shortcut icon"
        // or "icon", with the rel compared without case.
        return kind == CZelDomUtHead::ICON_TOUCH ? relIs(e, {L"apple-touch-icon", L"apple-touch-icon-precomposed"})
                                                 : relIs(e, {L"shortcut icon", L"icon"});
    });
}

Element* viewportMeta(Document* doc) {
    return headChild(doc, ElementKind::META, [](Element* e) { return iequals(e->getAttribute(L"NAME"), L"viewport"); });
}

std::wstring trim(const std::wstring& s) {
    auto b = s.find_first_not_of(L" \t\r\n");
    if (b == std::wstring::npos)
        return {};
    return s.substr(b, s.find_last_not_of(L" \t\r\n") - b + 1);
}

}  // namespace

bool CZelDomUtHead::getDocumentTitle(std::wstring& text, bool, Node*) const {
    Element* title = headChild(doc_, ElementKind::TITLE);
    text = title ? title->getText() : std::wstring();
    return title != nullptr;
}

bool CZelDomUtHead::setDocumentTitle(const std::wstring& text, bool, Node*) const {
    Element* title = headChild(doc_, ElementKind::TITLE);
    // Clearing a title that does not exist changes nothing, and no empty TITLE is created.
    if (!title && text.empty())
        return false;
    if (!title && !(title = appendToHead(doc_, ElementKind::TITLE)))
        return false;
    // The content is rebuilt only if its text differs or it holds non-text children, so a TITLE
    // holding markup is flattened to plain text.
    if (title->getText() == text && !title->hasNonTextChild())
        return false;
    host::du::deleteChildren(title);
    if (!text.empty())
        if (Text* t = doc_->createTextNode(text))
            title->appendChild(t);
    return true;
}

std::wstring CZelDomUtHead::getBase(const std::wstring& attr) const {
    return eDom::GetAttrValue(headChild(doc_, ElementKind::BASE), attr);
}

bool CZelDomUtHead::setBase(const std::wstring& value, const std::wstring& attr, Node*) const {
    Element* base = headChild(doc_, ElementKind::BASE);
    if (!base && value.empty())
        return false;
    if (!base && !(base = appendToHead(doc_, ElementKind::BASE)))
        return false;
    bool changed = eDom::SetOrRemoveAttr(base, attr, value);
    // A BASE left with no attributes is deleted, and that counts as a change.
    if (base->getAttrNodes().empty()) {
        doc_->deleteNodes(base);
        changed = true;
    }
    return changed;
}

std::wstring CZelDomUtHead::getIcon(int kind) const { return eDom::GetAttrValue(iconLink(doc_, kind), L"HREF"); }

bool CZelDomUtHead::setIcon(int kind, const std::wstring& address) const {
    Element* link = iconLink(doc_, kind);
    if (address.empty()) {
        if (!link)
            return false;
        doc_->deleteNodes(link);
        return true;
    }
    if (link)
        return eDom::SetAttrValue(link, L"HREF", address);
    if (!(link = appendToHead(doc_, ElementKind::LINK)))
        return false;
    // A new icon link gets the first rel name of its kind, which iconLink then finds again.
    link->setAttribute(L"REL", kind == ICON_TOUCH ? L"apple-touch-icon" : L"shortcut icon");
    link->setAttribute(L"HREF", address);
    return true;
}

std::wstring CZelDomUtHead::getPI() const {
    DocumentType* doctype = doc_ ? doc_->getDoctype() : nullptr;
    // The stored data keeps its leading space, so " html" reads back as "<!DOCTYPE html>".
    return doctype ? L"<!DOCTYPE" + doctype->getData() + L">" : std::wstring();
}

bool CZelDomUtHead::setPI(const std::wstring& rawText, const std::wstring&) const {
    if (!doc_)
        return false;
    // Blank input removes the declaration, and returns false when there is none.
    std::wstring text = trim(rawText);
    DocumentType* doctype = doc_->getDoctype();
    if (text.empty()) {
        if (!doctype)
            return false;
        doc_->deleteNodes(doctype);
        return true;
    }
    // What follows "<!DOCTYPE", up to the closing ">".
    std::wstring data = text;
    // "<!DOCTYPE html>" and "html" both become " html". The prefix is matched without case, and
    // only one closing '>' is stripped.
    if (host::du::startsWithNoCase(data, L"<!DOCTYPE"))
        data.erase(0, 9);
    if (!data.empty() && data.back() == L'>')
        data.pop_back();
    if (data.find(L'>') != std::wstring::npos || data.find(L'<') != std::wstring::npos)
        return false;  // would end the declaration early
    // A leading space is added so that the written form reads "<!DOCTYPE html>" and not
    // "<!DOCTYPEhtml>".
    if (!data.empty() && data.front() != L' ')
        data.insert(data.begin(), L' ');
    if (doctype) {
        if (doctype->getData() == data)
            return false;
        doctype->setData(data);
        return true;
    }
    std::wstring source = L"<!DOCTYPE" + data + L">";
    Node* made = doc_->createNodes(source.c_str(), static_cast<int>(source.size()), doc_, true);
    if (!made)
        return false;
    // The declaration goes first, after an XML declaration when there is one.
    Node* first = doc_->getFirstChild();
    // A processing instruction as the first child, such as an XML declaration, stays ahead of the
    // doctype; otherwise the doctype is moved to the front unless it is already there.
    if (first && first->getNodeType() == Node::PROCESSING_INSTRUCTION_NODE)
        doc_->insertAfter(made, first);
    else if (first != made)
        doc_->insertBefore(made, first);
    return true;
}

std::wstring CZelDomUtHead::getLang(bool html) const {
    return eDom::GetAttrValue(doc_ ? doc_->getHTMLElement() : nullptr, html ? L"lang" : L"xml:lang");
}

bool CZelDomUtHead::setLang(bool html, const std::wstring& value) const {
    return eDom::SetOrRemoveAttr(doc_ ? doc_->getHTMLElement() : nullptr, html ? L"lang" : L"xml:lang", value);
}

bool CZelDomUtHead::getViewport(Viewport& record, Node*) const {
    record = Viewport();
    Element* meta = viewportMeta(doc_);
    if (!meta)
        return false;
    std::wstring content = meta->getAttribute(L"CONTENT");
    std::size_t pos = 0;
    // "width=device-width, initial-scale=1" sets width to "device-width" and leaves
    // "initial-scale=1" in others. Keys are matched without case, and empty items are dropped.
    while (pos <= content.size()) {
        auto comma = content.find(L',', pos);
        std::wstring item = trim(content.substr(pos, comma == std::wstring::npos ? std::wstring::npos : comma - pos));
        auto eq = item.find(L'=');
        std::wstring key = trim(item.substr(0, eq));
        std::wstring value = eq == std::wstring::npos ? std::wstring() : trim(item.substr(eq + 1));
        if (iequals(key, L"width"))
            record.width = value;
        else if (iequals(key, L"minimum-scale"))
            record.minimumScale = value;
        else if (iequals(key, L"maximum-scale"))
            record.maximumScale = value;
        else if (!item.empty())
            record.others += (record.others.empty() ? L"" : L", ") + item;
        if (comma == std::wstring::npos)
            break;
        pos = comma + 1;
    }
    return true;
}

bool CZelDomUtHead::setViewport(const Viewport& record, Node*) const {
    // The same values written differently are left as they are.
    Viewport current;
    // The comparison is made on parsed values, so changes of spacing or key case alone do not
    // rewrite the META.
    if (getViewport(current, nullptr) && current.width == record.width &&
        current.minimumScale == record.minimumScale && current.maximumScale == record.maximumScale &&
        current.others == record.others)
        return false;
    std::wstring content;
    auto add = [&](const wchar_t* key, const std::wstring& value) {
        if (!value.empty())
            content += (content.empty() ? L"" : L", ") + std::wstring(key) + L"=" + value;
    };
    // Keys are always written in this order, each with ", " between them, and others comes last.
    add(L"width", record.width);
    add(L"minimum-scale", record.minimumScale);
    add(L"maximum-scale", record.maximumScale);
    if (!record.others.empty())
        content += (content.empty() ? L"" : L", ") + record.others;
    Element* meta = viewportMeta(doc_);
    // When every value is empty the viewport META is deleted.
    if (content.empty()) {
        if (!meta)
            return false;
        doc_->deleteNodes(meta);
        return true;
    }
    if (meta)
        return eDom::SetAttrValue(meta, L"CONTENT", content);
    if (!(meta = appendToHead(doc_, ElementKind::META)))
        return false;
    meta->setAttribute(L"NAME", L"viewport");
    meta->setAttribute(L"CONTENT", content);
    return true;
}

Element* insertStyleLinkToHeadLast(Document* doc, const std::wstring& url, const std::wstring& idPrefix, int, int) {
    if (!doc || !doc->getHEADElement())
        return nullptr;
    std::wstring id;
    // Tries prefix1, prefix2 and so on, walking the whole document for each, until an ID is free;
    // with "css1" taken the result is "css2".
    for (int n = 1;; ++n) {
        id = idPrefix + std::to_wstring(n);
        bool taken = false;
        host::du::forEachDescendant(doc, [&](Node* node) {
            Element* e = host::du::asElement(node);
            taken = e && e->getAttribute(L"ID") == id;
            return !taken;
        });
        if (!taken)
            break;
    }
    Element* link = appendToHead(doc, ElementKind::LINK);
    if (!link)
        return nullptr;
    link->setAttribute(L"REL", L"stylesheet");
    link->setAttribute(L"HREF", url);
    link->setAttribute(L"ID", id);
    return link;
}
