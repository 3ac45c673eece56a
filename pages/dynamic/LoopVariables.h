#pragma once
// LoopVariables: the loop range of one dynamic loop, four attributes of its
// element. Lists, dynamic texts and loops use the plain names; the two
// loops of a dynamic table use their own prefixed names.

#include <string>

#include "toolkit/CString.h"

class Element;

namespace Zelopp {

struct LoopVariables {
    /// The attribute names of the range start, the range size, the set size
    /// and the current set size.
    struct Names {
        const wchar_t* rangeStart;
        const wchar_t* rangeSize;
        const wchar_t* setSize;
        const wchar_t* setCurrentSize;
    };
    static constexpr Names kPlainNames{L"LOOPRANGESTARTVARIABLE", L"LOOPRANGESIZE", L"LOOPSETSIZEVARIABLE",
                                       L"LOOPSETCURRENTSIZEVARIABLE"};

    explicit LoopVariables(Names n = kPlainNames) : names(n) {}

    /// Reads the four attributes; a size variable counts as set when its
    /// name is not empty. Nothing happens for a null element.
    void load(const Element* el);
    /// Sets or removes the four attributes; an unticked size variable is
    /// removed whatever its text. True when anything changed; false for a
    /// null element.
    bool save(Element* el) const;

    CString rangeStartVariable;
    CString rangeSize;
    bool setSize = false;
    CString setSizeVariable;
    bool setCurrentSize = false;
    CString setCurrentSizeVariable;
    Names names;
};

/// A range size the loop can use: empty (no limit), "0", or a whole decimal
/// number of at least 1 with nothing before or after it.
bool isValidRangeSize(const CString& text);

}  // namespace Zelopp
