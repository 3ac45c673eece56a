#pragma once
// Zelopp::AiAtvIF: the attribute view of an element, a text in a colour or
// an image with a size that the host shows in place of server-side content.
// The view is stored in a record attached to the element.

#include "toolkit/CString.h"

class Element;

namespace Zelopp {

class AiAtvIF {
public:
    virtual ~AiAtvIF() = default;
    /// Fills the fields from el's view record.
    virtual void readView(Element* el) = 0;
    /// Writes the fields into el's view record.
    virtual void writeView(Element* el) = 0;
    /// 0 nothing, 1 a text view, 2 an image view.
    virtual int viewKind() = 0;
    /// Empties all five fields.
    virtual void clearView() = 0;

    CString imgSrc;
    CString imgWidth;
    CString imgHeight;
    CString fontText;
    CString fontColor;
};

}  // namespace Zelopp
