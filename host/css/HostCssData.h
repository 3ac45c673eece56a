#pragma once
// host::HostCssData: the reference host's style data of one document. It
// reads the document's STYLE elements and the local style sheets it links
// (with their @imports) in document order, then answers which declarations
// apply to an element: the cascade of those rules and the element's STYLE
// attribute. Style sheets on other servers are not fetched.

#include <memory>
#include <string>
#include <vector>

#include "host/css/StyleSheet.h"
#include "platform/services/CCSSDataManager.h"

class Document;

namespace host {

class HostCssData : public CCSSDataManager {
public:
    /// doc is not owned. The document's location (HostFiles) is the base
    /// of linked style sheets.
    explicit HostCssData(Document* doc) : doc_(doc) {}

    std::vector<CssDeclaration> getDefinedStyle(const Element* el) override;
    std::vector<std::wstring> getSelectorIds() override;
    std::vector<std::wstring> getSelectorClasses() override;
    void refresh() override;

    /// The style sheets read, in cascade order (an import before the sheet
    /// that imports it).
    const std::vector<css::StyleSheet>& sheets();

private:
    void load();

    Document* doc_;
    bool loaded_ = false;
    std::vector<css::StyleSheet> sheets_;
};

}  // namespace host
