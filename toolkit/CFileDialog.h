#pragma once
// The file chooser: a modal window run through the driver like any dialog.
// It holds a file name field (kFileNameId) and a list of filters; OK takes
// the field as the chosen path. A renderer may show its own chooser and put
// the choice in the field; the scripted user types it there.

#include <vector>

#include "toolkit/CDialog.h"

inline constexpr DWORD OFN_READONLY = 0x1;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

class CFileDialog : public CDialog {
public:
    static constexpr int kFileNameId = 1152;
    static constexpr int kFilterId = 1136;

    struct Filter {
        CString label;     ///< "画像ファイル (*.gif;*.jpg)"
        CString patterns;  ///< "*.gif;*.jpg"
    };

    /// filter is the classic "label|patterns|label|patterns||" text.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = 0, LPCTSTR filter = nullptr, CWnd* parent = nullptr);

    void setTitle(const CString& title) { title_ = title; }
    void setInitialFolder(const CString& folder) { folder_ = folder; }

    bool isOpenDialog() const { return open_; }
    DWORD flags() const { return flags_; }
    const CString& title() const { return title_; }
    const CString& initialFolder() const { return folder_; }
    const CString& initialName() const { return initialName_; }
    const std::vector<Filter>& filters() const { return filters_; }

    /// After IDOK: the chosen path, its last part, its extension (without
    /// the dot) and its last part without the extension.
    CString GetPathName() const { return path_; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    /// An empty file name keeps the chooser open; a name without an
    /// extension gets the default one.
    void OnOK() override;

protected:
    bool buildWindow(CWnd* parent) override;

private:
    bool open_;
    CString defaultExt_;
    CString initialName_;
    DWORD flags_;
    std::vector<Filter> filters_;
    CString title_;
    CString folder_;
    CString path_;
};
