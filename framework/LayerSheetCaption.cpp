/*
 * layerSheetCaption picks the caption resource for the layer sheet by the kind of element the
 * layer holds. A rollover A or IMG is tested first; the table then maps other kinds. An empty or
 * unmatched layer gets the plain layer caption.
 */
#include "framework/LayerSheetCaption.h"

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DivUtil.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {
namespace {

// Pairs an element kind with the caption string resource used for it.
struct CaptionRow {
    int kind;
    int caption;
};

// An A or IMG that is a rollover gets the rollover caption first.
const CaptionRow kCaptions[] = {
    {ElementKind::IMG, IDS_LAYER_CAPTION_IMAGE},    {ElementKind::APPLET, IDS_LAYER_CAPTION_APPLET},
    {ElementKind::EMBED, IDS_LAYER_CAPTION_PLUGIN}, {ElementKind::MARQUEE, IDS_LAYER_CAPTION_MARQUEE},
    {ElementKind::OBJECT, IDS_LAYER_CAPTION_OBJECT}, {ElementKind::TABLE, IDS_LAYER_CAPTION_TABLE},
    {ElementKind::HR, IDS_LAYER_CAPTION_HR},
};

}  // namespace

// A null layer, or one with no united child target, gets the plain caption.
int layerSheetCaption(Element* layer) {
    Element* content = layer ? DivUtil::getDivUnitedChildTarget(layer) : nullptr;
    if (!content)
        return IDS_LAYER_CAPTION;
    int kind = content->getElementID();
    // This test precedes the table, so a rollover IMG never reaches the IMG row. A has no row of
    // its own, so a plain A falls through to the default caption.
    if ((kind == ElementKind::A || kind == ElementKind::IMG) && content->isRollOver())
        return IDS_LAYER_CAPTION_ROLLOVER;
    // The first matching row wins; for example, a TABLE child yields IDS_LAYER_CAPTION_TABLE.
    for (const CaptionRow& row : kCaptions)
        if (row.kind == kind)
            return row.caption;
    return IDS_LAYER_CAPTION;
}

}  // namespace eAttr::Ai
