#pragma once
// BookKind: what the Bookshop makes of a selected element.

namespace eAttr::Ai {

enum BookKind : int {
    kBookPlain = 0,               ///< none of the kinds below: the element book
    kBookLayer = 1,
    kBookComboLayer = 2,
    kBookRolloverSource = 3,      ///< the rollover's source image
    kBookScript = 4,
    kBookMobileWebTag = 6,
    kBookDtc = 7,                 ///< edited in the element book; its own book on request
    kBookActiveX = 8,             ///< likewise
    kBookRolloverSourceInLayer = 9,
    kBookRolloverImage = 10,      ///< a rollover image that is not the source: no book
    kBookImageMap = 11,           ///< a DIV whose ID starts with "ZELMAP"
};

}  // namespace eAttr::Ai
