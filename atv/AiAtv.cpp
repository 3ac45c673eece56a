/*
 * Implements the attribute view model over an element's view record, which it reaches through
 * eDom. readView fills the fields from the record, writeView creates, rewrites or removes the
 * record, and viewKind picks text over image. Each of them keeps only one kind's fields.
 */
#include "atv/AiAtv.h"

#include "platform/dom/Element.h"
#include "platform/domutil/AttributeViewRecord.h"
#include "platform/domutil/eDom.h"

namespace Zelopp {

// fontText "Hi" together with imgSrc "a.png" gives 1, imgSrc alone gives 2, and both empty gives
// 0.
int AiAtv::viewKind() {
    if (!fontText.IsEmpty())
        return 1;
    return imgSrc.IsEmpty() ? 0 : 2;
}

void AiAtv::clearView() {
    imgSrc.Empty();
    imgWidth.Empty();
    imgHeight.Empty();
    fontText.Empty();
    fontColor.Empty();
}

void AiAtv::readView(Element* el) {
    Element* record = eDom::GetAtv(el);
    if (!record)
        return;
    fontText = eDom::CGetAttrValue(record, L"FONTTEXT");
    // A text record clears the image fields so that viewKind returns 1.
    if (!fontText.IsEmpty()) {
        fontColor = eDom::CGetAttrValue(record, L"FONTCOLOR");
        imgSrc.Empty();
        imgWidth.Empty();
        imgHeight.Empty();
        return;
    }
    imgSrc = eDom::CGetAttrValue(record, L"IMGSRC");
    imgWidth = eDom::CGetAttrValue(record, L"IMGWIDTH");
    imgHeight = eDom::CGetAttrValue(record, L"IMGHEIGHT");
    fontColor.Empty();
}

void AiAtv::writeView(Element* el) {
    if (!el)
        return;
    Element* record = eDom::GetAtv(el);
    int kind = viewKind();
    // Kind 0 means all kind fields are empty, so the record goes away.
    if (kind == 0) {
        if (record)
            eDom::RemoveAtv(el);
        return;
    }
    if (!record) {
        record = eDom::CreateAtv(el->getOwnerDocument());
        // If no record can be created, nothing is written.
        if (!record)
            return;
        eDom::SetAtv(el, record);
    }
    if (kind == 1) {
        eDom::SetOrRemoveAttr(record, L"FONTTEXT", fontText.str());
        eDom::SetOrRemoveAttr(record, L"FONTCOLOR", fontColor.str());
        for (const wchar_t* name : {L"IMGSRC", L"IMGWIDTH", L"IMGHEIGHT"})
            eDom::RemoveAttr(record, name);
        return;
    }
    eDom::SetOrRemoveAttr(record, L"IMGSRC", imgSrc.str());
    eDom::SetOrRemoveAttr(record, L"IMGWIDTH", imgWidth.str());
    eDom::SetOrRemoveAttr(record, L"IMGHEIGHT", imgHeight.str());
    eDom::RemoveAttr(record, L"FONTTEXT");
    eDom::RemoveAttr(record, L"FONTCOLOR");
}

}  // namespace Zelopp
