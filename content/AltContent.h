#pragma once
// The alternative some dynamic elements show in place of their content:
// either a text in a colour (FONTTEXT, FONTCOLOR) or an image with a size
// (IMGSRC, IMGWIDTH, IMGHEIGHT).
//   AltContent   binds the five attributes to page members
//   AltPart      drives the controls: radios text/image, the text's colour
//                button, the image chooser and size spins

#include <memory>

#include "content/Button.h"
#include "content/FileButton.h"
#include "content/TextObject.h"
#include "platform/services/CZelColorBtn.h"
#include "toolkit/CString.h"

class CSpinButtonCtrl;
class CZelCoreAdapterIF;
class Element;

namespace Zelopp::Impl {

struct AltContent {
    bool* isImage = nullptr;
    CString* fontColor = nullptr;
    CString* fontText = nullptr;
    CString* imgSrc = nullptr;
    CString* imgWidth = nullptr;
    CString* imgHeight = nullptr;
    Element* element = nullptr;

    /// Reads the element: a colour, or a text without any image attribute,
    /// makes a text alternative; anything else an image alternative. The
    /// members of the other kind are emptied.
    void load();
    /// Writes the members of the kind *isImage says and removes the
    /// attributes of the other kind. Attributes already as asked stay.
    void save();
    /// Removes all five attributes (the members stay).
    void removeAll();
    /// Empties all five members.
    void clearAll();
};

/// Control ids of the alternative's controls in the owning dialog.
namespace AltId {
inline constexpr int kTextRadio = 22735;
inline constexpr int kText = 22736;
inline constexpr int kColorButton = 22737;
inline constexpr int kImageRadio = 22738;
inline constexpr int kFirstImageControl = 22727;
inline constexpr int kLastImageControl = 22732;
}  // namespace AltId

class AltPart : public Button {
public:
    enum Mode { kNoMode = 0, kTextMode = 1, kImageMode = 2 };

    /// dialog owns the controls; the members and spins are the page's. None
    /// is owned.
    AltPart(CWnd* dialog, CZelCoreAdapterIF* adapter, bool* isImage, CString* colour, CString* imgSrc,
            CSpinButtonCtrl* widthSpin, CSpinButtonCtrl* heightSpin);

    /// Runs the image chooser into the image address.
    bool press() override { return imageButton_.press(); }

    /// Takes over the colour button, shows the colour, sets the spins'
    /// ranges and shows the mode of *isImage.
    void initialise();
    /// Ticks the radio of mode, sets *isImage and enables the controls of
    /// that mode (kNoMode: the radios stay and the enabling follows *isImage).
    void showMode(int mode);
    /// The mode the radios say; kNoMode when neither (or both) is ticked.
    int modeFromRadios() const;
    /// A radio was clicked: the mode display without touching the radios.
    void onRadioClicked();
    /// The colour button was used: true when the colour text changed.
    bool onColorButton();
    void enableAll();
    void disableAll();

    CZelColorBtn& colorButton() { return colorButton_; }

private:
    void enableForMode(bool image);
    void enable(int id, bool enabled);

    CZelCoreAdapterIF* adapter_;
    bool* isImage_;
    CString* colour_;
    CString* imgSrc_;
    CSpinButtonCtrl* widthSpin_;
    CSpinButtonCtrl* heightSpin_;
    CZelColorBtn colorButton_;
    MyTextObject imageText_;
    FButtonImage imageButton_;
};

}  // namespace Zelopp::Impl
