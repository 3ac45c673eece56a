#pragma once
// Element helpers of the host's document-utility module.

#include "toolkit/CString.h"

class BasePropertyIF;
class SiteIF;

class CZelElemFunc {
public:
    /// Converts the image of prop into a format pages can show, next to the
    /// original; the converted file's property (to release), or null when
    /// the image needs no conversion or cannot be converted. With ask the
    /// host may ask the user first; target is the wanted file name (empty:
    /// the host chooses).
    static BasePropertyIF* convertImageFormat(SiteIF* site, BasePropertyIF* prop, bool ask, const CString& target);
};
