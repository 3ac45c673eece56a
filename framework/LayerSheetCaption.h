#pragma once
// The caption of the layer sheet, chosen by what the layer holds.

class Element;

namespace eAttr::Ai {

/// The string resource of the caption for layer: by the kind of the element
/// the layer holds (DivUtil::getDivUnitedChildTarget).
int layerSheetCaption(Element* layer);

}  // namespace eAttr::Ai
