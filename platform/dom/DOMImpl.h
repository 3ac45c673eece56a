#pragma once
// Scratch documents and string helpers of the document model.

#include <string>

class Document;

class DOMImpl {
public:
    /// A new empty document for parsing data files (XML: element names keep
    /// their case). The caller frees it with DOM::getDOM()->deleteDocument.
    static Document* createDocument(const std::wstring& name);
};

class DOM {
public:
    virtual ~DOM() = default;
    static DOM* getDOM();
    virtual void deleteDocument(Document* doc) = 0;
};

class DOMStringType {
public:
    /// Collapses each run of white space into one space and trims both ends,
    /// so that texts can be compared as the reader sees them.
    static std::wstring compact(const std::wstring& text) {
        std::wstring out;
        bool pendingSpace = false;
        for (wchar_t c : text) {
            if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f') {
                pendingSpace = !out.empty();
                continue;
            }
            if (pendingSpace)
                out.push_back(L' ');
            pendingSpace = false;
            out.push_back(c);
        }
        return out;
    }
};
