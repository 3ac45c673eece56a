/*
 * Collects the distinct, non-empty frame names a link could target and answers lookups over them.
 * Names come first from the frame cells of the frame manager, then from the NAME of each FRAME and
 * IFRAME found in the document. Each name is stored with the same text as both its value and its
 * display.
 */
#include "platform/domutil/Targets.h"

#include <algorithm>

#include "host/domutil/DomHelpers.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"

// hasFrames_ starts true when a frame manager is passed, and any FRAMESET in the document also
// sets it. Names already taken from the frame cells are not added again from the page.
Targets::Targets(const Document* doc, CFrmManagerIF* frames, bool) : hasFrames_(frames != nullptr) {
    // The frames of the set the page is shown in come first.
    if (frames)
        for (const FrameCell& cell : frames->getFrameCells())
            if (Twin twin(cell.name, cell.name);
                !cell.name.empty() && std::find(names_.begin(), names_.end(), twin) == names_.end())
                names_.push_back(twin);
    if (!doc)
        return;
    // The page's frames come from its kept scan: every link dialog asks.
    std::vector<Element*> found;
    DomUtBase(const_cast<Document*>(doc))
        .getElementByTagIdEx(found, {ElementKind::FRAMESET, ElementKind::FRAME, ElementKind::IFRAME}, false, nullptr);
    for (const Element* e : found) {
        // A FRAMESET only marks that frames exist; it has no name to offer.
        if (e->getElementID() == ElementKind::FRAMESET) {
            hasFrames_ = true;
            continue;
        }
        std::wstring name = e->getAttribute(L"NAME");
        Twin twin(name, name);
        // The duplicate check compares whole entries, so a name seen in the frame cells or earlier
        // in the page is kept once, at its first position.
        if (!name.empty() && std::find(names_.begin(), names_.end(), twin) == names_.end())
            names_.push_back(twin);
    }
}

// Every entry's value is checked before any entry's display, so a value match wins over an earlier
// display match. Returns a pointer into names_, or null when nothing matches.
const Twin* Targets::find(const Twin& twin) const {
    for (const auto& t : names_)
        if (t.value == twin.value)
            return &t;
    for (const auto& t : names_)
        if (t.display == twin.value)
            return &t;
    return nullptr;
}
