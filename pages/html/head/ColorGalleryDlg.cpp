/*
 * Offers ready-made colour schemes read from the string table, each entry split on '|' into a name
 * and five colours. The list box shows the scheme names. Selecting one writes its name, background
 * and text colour into the sample label, and OK copies the selected scheme's five colours into
 * colors_, which the caller reads once the dialog ends. Schemes are re-read on every selection and
 * on OK, so list rows and vector indexes line up because both come from the same table.
 */
#include "pages/html/head/ColorGalleryDlg.h"

#include "resources/ids/head.h"
#include "toolkit/CListBox.h"

namespace {
constexpr UINT kSchemeStrings[] = {IDS_GALLERY_SCHEME1, IDS_GALLERY_SCHEME2, IDS_GALLERY_SCHEME3,
                                   IDS_GALLERY_SCHEME4, IDS_GALLERY_SCHEME5};
}  // namespace

CZelColorGalleryDlg::CZelColorGalleryDlg(const CString (&colors)[kSlots], const CString& background, CWnd* parent)
    : CDialog(IDD_COLOR_GALLERY, parent), background_(background) {
    for (int i = 0; i < kSlots; ++i)
        colors_[i] = colors[i];
}

std::vector<CZelColorGalleryDlg::Scheme> CZelColorGalleryDlg::schemes() {
    std::vector<Scheme> out;
    for (UINT id : kSchemeStrings) {
        CString text;
        text.LoadString(id);
        // "name|bgcolor|text|link|vlink|alink"
        Scheme s;
        int field = 0, start = 0;
        // The loop runs one past the end so the last field, which has no '|' after it, is still
        // cut. For example "Sea|#fff|#000" gives name "Sea", colors[0] "#fff" and colors[1]
        // "#000". Fields beyond kSlots are dropped, and missing ones stay empty.
        for (int i = 0; i <= text.GetLength(); ++i) {
            if (i < text.GetLength() && text[i] != L'|')
                continue;
            CString part = text.Mid(start, i - start);
            if (field == 0)
                s.name = part;
            else if (field <= kSlots)
                s.colors[field - 1] = part;
            ++field;
            start = i + 1;
        }
        out.push_back(s);
    }
    return out;
}

const MessageMap* CZelColorGalleryDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        {LBN_SELCHANGE, IDC_GALLERY_SCHEMES, &CZelColorGalleryDlg::OnSelect},
    });
    return &map;
}

BOOL CZelColorGalleryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_GALLERY_SCHEMES)))
        for (const Scheme& s : schemes())
            list->AddString(s.name);
    return TRUE;
}

void CZelColorGalleryDlg::OnSelect() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_GALLERY_SCHEMES));
    int at = list ? list->GetCurSel() : -1;
    std::vector<Scheme> all = schemes();
    // When nothing is selected (-1) or the list is missing, the sample label keeps its old text.
    if (at < 0 || at >= static_cast<int>(all.size()))
        return;
    SetDlgItemText(IDC_GALLERY_SAMPLE, all[at].name + L": " + all[at].colors[kBgColor] + L" / " + all[at].colors[kText]);
}

void CZelColorGalleryDlg::OnOK() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_GALLERY_SCHEMES));
    int at = list ? list->GetCurSel() : -1;
    std::vector<Scheme> all = schemes();
    // Without a selection, OK keeps the colours that were passed in.
    if (at >= 0 && at < static_cast<int>(all.size()))
        for (int i = 0; i < kSlots; ++i)
            colors_[i] = all[at].colors[i];
    EndDialog(IDOK);
}
