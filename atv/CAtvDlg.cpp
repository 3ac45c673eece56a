/*
 * Edits an attribute view's fields in place. DoDataExchange binds four edit controls to the view.
 * OnInitDialog builds an AltPart over the colour, image source, spin controls and text/image
 * choice. The colour, chooser and radio handlers hand off to that AltPart. The chooser and radio
 * handlers pull the controls into the view first and push them back afterwards.
 */
#include "atv/CAtvDlg.h"

#include "atv/AiAtvIF.h"
#include "content/AltContent.h"
#include "resources/ids/atv.h"
#include "toolkit/DataExchange.h"

CAtvDlg::CAtvDlg(CZelCoreAdapterIF* adapter, Zelopp::AiAtvIF* view, CWnd* parent)
    : CDialog(IDD_ATV, parent), adapter_(adapter), view_(view) {}

CAtvDlg::~CAtvDlg() = default;

void CAtvDlg::DoDataExchange(CDataExchange* pDX) {
    if (!view_)
        return;
    DDX_Text(pDX, IDC_ATV_TEXT, view_->fontText);
    DDX_Text(pDX, IDC_ATV_IMGSRC, view_->imgSrc);
    DDX_Text(pDX, IDC_ATV_WIDTH, view_->imgWidth);
    DDX_Text(pDX, IDC_ATV_HEIGHT, view_->imgHeight);
}

const MessageMap* CAtvDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        {BN_CLICKED, IDC_ATV_COLOR, &CAtvDlg::OnColor},
        {BN_CLICKED, IDC_ATV_IMGSRC_BUTTON, &CAtvDlg::OnImageChooser},
        {BN_CLICKED, IDC_ATV_TEXT_RADIO, &CAtvDlg::OnRadio},
        {BN_CLICKED, IDC_ATV_IMAGE_RADIO, &CAtvDlg::OnRadio},
    });
    return &map;
}

BOOL CAtvDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    widthSpin_.SubclassDlgItem(IDC_ATV_WIDTH_SPIN, this);
    heightSpin_.SubclassDlgItem(IDC_ATV_HEIGHT_SPIN, this);
    // Starts as an image when the view has no text, so an empty view opens in image form. A null
    // view starts as text.
    isImage_ = view_ && view_->fontText.IsEmpty();
    alt_ = std::make_unique<Zelopp::Impl::AltPart>(this, adapter_, &isImage_, view_ ? &view_->fontColor : nullptr,
                                                   view_ ? &view_->imgSrc : nullptr, &widthSpin_, &heightSpin_);
    alt_->initialise();
    UpdateData(FALSE);
    return TRUE;
}

void CAtvDlg::OnColor() {
    if (alt_)
        alt_->onColorButton();
}

void CAtvDlg::OnImageChooser() {
    UpdateData(TRUE);
    if (alt_)
        alt_->press();
    UpdateData(FALSE);
}

void CAtvDlg::OnRadio() {
    UpdateData(TRUE);
    if (alt_)
        alt_->onRadioClicked();
    UpdateData(FALSE);
}

void CAtvDlg::OnOK() {
    // If the exchange fails, the dialog stays open and the view's fields are not cleared.
    if (!UpdateData(TRUE))
        return;
    if (view_) {
        // If text is chosen while imgSrc is still filled, the three image fields are emptied, so a
        // later writeView stores a text record.
        if (!isImage_) {
            view_->imgSrc.Empty();
            view_->imgWidth.Empty();
            view_->imgHeight.Empty();
        } else {
            view_->fontText.Empty();
            view_->fontColor.Empty();
        }
    }
    UpdateData(FALSE);
    EndDialog(IDOK);
}
