#pragma once
// CZelImm: the input method of a field. The ruby page gives the input
// method of its ruby field the base text as the string to convert and
// reads back the reading the user typed. A host without an input method
// installs nothing: the strings read back are empty and nothing happens.

#include "toolkit/CString.h"

class CWnd;

class CZelImm {
public:
    /// The host's input method; installed with setInstance (not owned).
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void setKanjiString(CWnd* field, const CString& text) = 0;
        /// The reading (kana) the user typed in field, and the string it
        /// converts to.
        virtual CString kanaString(CWnd* field) = 0;
        virtual CString kanjiString(CWnd* field) = 0;
    };
    static void setInstance(Backend* backend) { instance() = backend; }

    static void setImeKanjiString(CWnd* field, const CString& text) {
        if (Backend* b = instance())
            b->setKanjiString(field, text);
    }
    static CString getImeKanaString(CWnd* field) { return instance() ? instance()->kanaString(field) : CString(); }
    static CString getImeKanjiString(CWnd* field) { return instance() ? instance()->kanjiString(field) : CString(); }

private:
    static Backend*& instance() {
        static Backend* current = nullptr;
        return current;
    }
};
