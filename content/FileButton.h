#pragma once
// File buttons: the host's file chooser fills a field with the chosen file's
// address.
//   FButtonImage   an image; converted to a web format when the host can
//   FButtonHtml    a page

#include "content/Button.h"
#include "toolkit/CString.h"

class CZelCoreAdapterIF;

namespace Zelopp::Impl {

class TextObject;

class FileButtonBase : public Button {
public:
    /// adapter and target are not owned.
    FileButtonBase(CZelCoreAdapterIF* adapter, TextObject* target, CWnd* parent)
        : Button(parent), adapter_(adapter), target_(target) {}

    /// Chooses a file; its address (a local path as a file URL, forward
    /// slashes; in the alternate mode a page's converted address) goes to
    /// the target. False when nothing was chosen.
    bool press() override;
    /// The chosen file's address, empty when the user cancelled.
    virtual void chooseFile(CString& out) = 0;
    /// Adjusts the chosen address in place.
    virtual void postProcess(CString& path) = 0;

protected:
    CZelCoreAdapterIF* adapter_;
    TextObject* target_;
};

class FButtonImage : public FileButtonBase {
public:
    using FileButtonBase::FileButtonBase;
    void chooseFile(CString& out) override;
    /// An image the host converts gets the converted file's address.
    void postProcess(CString& path) override;
};

class FButtonHtml : public FileButtonBase {
public:
    using FileButtonBase::FileButtonBase;
    void chooseFile(CString& out) override;
    void postProcess(CString& path) override {}
};

}  // namespace Zelopp::Impl
