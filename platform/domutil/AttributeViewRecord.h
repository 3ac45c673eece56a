#pragma once
// The view record of an element: what the editor shows at design time in
// place of a server-side element's content (FONTTEXT, FONTCOLOR, IMGSRC,
// IMGWIDTH, IMGHEIGHT), kept apart from the element's own attributes.

class Document;
class Element;

namespace Zelopp::eDom {

/// The element's view record, or null when it has none.
Element* GetAtv(Element* element);
/// A new view record of doc, not yet attached; null on failure.
Element* CreateAtv(Document* doc);
/// Attaches record to element (replacing a record it had).
void SetAtv(Element* element, Element* record);
/// Detaches and frees the element's view record.
void RemoveAtv(Element* element);

}  // namespace Zelopp::eDom
