/*
 * Holds a static control's bitmap and icon handles. Each setter stores the new handle and returns
 * the old one. Creation from a template with a non-zero image id loads that bitmap from the
 * resources. takeOver copies both handles only when the source is a CStatic.
 */
#include "toolkit/CStatic.h"

#include "resources/Resources.h"

HBITMAP LoadResourceBitmap(int id) { return zel::res::findBitmap(id); }

CStatic::CStatic() : CWnd(L"static") {}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    HBITMAP old = bitmap_;
    bitmap_ = bitmap;
    return old;
}

HICON CStatic::SetIcon(HICON icon) {
    HICON old = icon_;
    icon_ = icon;
    return old;
}

bool CStatic::isPicture() const {
    DWORD kind = GetStyle() & SS_TYPEMASK;
    return kind == SS_BITMAP || kind == SS_ICON;
}

void CStatic::OnCreatedFromTemplate() {
    if (const zel::res::ControlTemplate* t = controlTemplate(); t && t->imageId)
        bitmap_ = LoadResourceBitmap(t->imageId);
}

void CStatic::takeOver(CWnd& from) {
    if (auto* s = dynamic_cast<CStatic*>(&from)) {
        bitmap_ = s->bitmap_;
        icon_ = s->icon_;
    }
}
