// The font list combo over fontconfig: the families installed on the machine.

#include "platform/services/CZelFontListComboBox.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

/// The family names of the installed fonts; with localNames the name in
/// the user's language where a font has one, else its first name.
std::set<CString> installedFamilies(bool scalable, bool localNames) {
    // fontconfig keeps its configuration for the process; it is let go at
    // exit so that nothing of it outlives the program.
    struct Session {
        ~Session() { FcFini(); }
    };
    static Session session;
    std::set<CString> families;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return families;
    if (scalable)
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, static_cast<char*>(nullptr));
    FcFontSet* fonts = objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    // The user's language is the one the host's texts are written in.
    const FcChar8* userLang = localNames ? reinterpret_cast<const FcChar8*>("ja") : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* name = nullptr;
        if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name)
            continue;
        FcChar8* chosen = name;
        for (int n = 0; userLang; ++n) {
            FcChar8* lang = nullptr;
            FcChar8* other = nullptr;
            if (FcPatternGetString(font, FC_FAMILYLANG, n, &lang) != FcResultMatch ||
                FcPatternGetString(font, FC_FAMILY, n, &other) != FcResultMatch)
                break;
            if (FcStrCmpIgnoreCase(lang, userLang) == 0) {
                chosen = other;
                break;
            }
        }
        families.insert(CString::fromUtf8(reinterpret_cast<const char*>(chosen)));
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    if (objects)
        FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

}  // namespace

int CZelFontListComboBox::loadFonts(bool scalable, bool localNames) {
    ResetContent();
    int count = 0;
    for (const CString& family : installedFamilies(scalable, localNames)) {
        if (family.IsEmpty())
            continue;
        AddString(family);
        ++count;
    }
    return count;
}
