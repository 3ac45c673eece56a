#pragma once
// Text-like nodes: text, CDATA sections, comments, processing instructions
// and the document type declaration.

#include <string>

#include "platform/dom/Node.h"

class CharacterData : public Node {
public:
    /// The data as written in the page (for a text: its source form).
    virtual std::wstring getData() const = 0;
    virtual void setData(const std::wstring& data) = 0;
};

class Text : public CharacterData {
public:
    /// The text with character references resolved.
    virtual std::wstring getText() const = 0;
    /// Replaces the text with a plain text; characters that would be markup
    /// are written as references.
    virtual void parse(const std::wstring& text) = 0;
};

/// A CDATA section (<![CDATA[ ... ]]>) or the raw content of SCRIPT/STYLE.
class CDATASection : public Text {};

class Comment : public CharacterData {
public:
    /// A JSP comment (<%-- --%>) rather than an HTML one (<!-- -->).
    virtual bool isJSPFormat() const = 0;
    virtual void setJSPFormat(bool jsp) = 0;
};

/// <?target data?>. The DOCTYPE declaration is a DocumentType node.
class ProcessingInstruction : public CharacterData {
public:
    virtual std::wstring getTarget() const = 0;
};

/// <!DOCTYPE ...>: getData() is everything between "<!DOCTYPE" and ">".
class DocumentType : public CharacterData {};
