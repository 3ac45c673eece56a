#pragma once
// host::HostAdapter: the reference host's CZelCoreAdapterIF over one open
// document. Modes and options come from HostSettings (a settings file and
// command-line flags); the document-type answers from HtmlDocUtil.
//
// The adapter registers its document utility with the document for the
// document utilities and forgets it when it goes. Commands the library posts
// are kept, in order, for the caller to read.

#include <memory>
#include <string>
#include <vector>

#include "host/adapter/CachingDocUtil.h"
#include "host/css/HostCssData.h"
#include "host/doctypes/HtmlDocUtil.h"
#include "host/settings/HostSettings.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/domutil/BookUtil.h"
#include "platform/domutil/DomUtBase.h"

namespace host {

/// One postCommand call.
struct PostedCommand {
    int target;
    unsigned code;
    long param;
};

class HostAdapter : public CZelCoreAdapterIF, public CZelAdapterDocIF {
public:
    /// doc is not owned and must outlive the adapter.
    HostAdapter(Document* doc, const HostSettings& settings);
    ~HostAdapter() override;

    CFrmManagerIF* getFrameManager() override { return frames_; }
    CCSSDataManager* getCssDataManager() override { return &cssData_; }
    Document* getDocument() override { return doc_; }
    CHisHTMLDocUtil* getDocUtil() override { return &cachingDocUtil_; }
    BookUtil* getBookUtil() override { return &bookUtil_; }
    bool isAlternateMode() override { return settings_.isAlternateMode(); }
    bool isLayerElement(Element* el) override;
    void postCommand(int target, unsigned code, long param) override;
    /// The elements around the host's selection whose tag the option
    /// "line.exclude" lists (comma-separated tag names, any case).
    void fillExcludedElements(std::vector<Element*>& excluded) override;
    DomUtBase* getDomUtBase() override { return &domUtBase_; }
    bool isTargetModeA(int) override { return settings_.isTargetModeA(); }
    bool isTargetModeB(int) override { return settings_.isTargetModeB(); }
    bool isTargetModeC(int) override { return settings_.isTargetModeC(); }
    bool isTargetModeD(int) override { return settings_.isTargetModeD(); }
    bool isEzwebMode(int) override { return settings_.isEzwebMode(); }
    /// The host's element dialog edits any element unless the option
    /// "element-dialog" is off.
    bool isElementDialogAvailable(Element* el) override;
    /// The advanced page is offered unless the option "advanced-page" is off.
    bool isAdvancedPageAvailable(Element* el, int) override;
    CZelElementEditorsIF* getElementEditors() override { return editors_.get(); }

    // CZelAdapterDocIF
    /// Through the document utility's replaceTag, as the tag source page's
    /// change of a tag; kept in the undo record like any edit.
    Element* changeElementKind(Element* el, int kind, int flags) override;
    /// Starts from the option "script.filter-index" (1 without it).
    int getScriptFilterIndex() override;
    void setScriptFilterIndex(int index) override { scriptFilterIndex_ = index; }
    void notifyDocumentChanged(int what) override { documentChanges_.push_back(what); }
    void notifyTitleChanged(const std::wstring& title) override { titles_.push_back(title); }
    std::wstring getOutputEncoding() override;
    /// Through the document's encoding layer (iconv); the declarations are
    /// rewritten in place, touching nothing else.
    bool setOutputEncoding(const std::wstring& name, int& unmappable) override;

    const std::vector<int>& documentChanges() const { return documentChanges_; }
    const std::vector<std::wstring>& titleNotes() const { return titles_; }

    /// A frame manager for the frame pages; not owned, may be null.
    void setFrameManager(CFrmManagerIF* frames) { frames_ = frames; }
    const HostSettings& settings() const { return settings_; }
    const std::vector<PostedCommand>& postedCommands() const { return posted_; }

private:
    Document* doc_;
    HostSettings settings_;
    HtmlDocUtil docUtil_;
    CachingDocUtil cachingDocUtil_;
    DomUtBase domUtBase_;
    BookUtil bookUtil_;
    HostCssData cssData_;
    CFrmManagerIF* frames_ = nullptr;
    std::unique_ptr<CZelElementEditorsIF> editors_;
    std::vector<PostedCommand> posted_;
    int scriptFilterIndex_ = 0;  ///< 0: not chosen yet
    std::vector<int> documentChanges_;
    std::vector<std::wstring> titles_;
};

}  // namespace host
