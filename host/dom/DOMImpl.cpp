// Scratch documents for the product's data files (plain XML).

#include "platform/dom/DOMImpl.h"

#include "host/dom/HostDocument.h"

Document* DOMImpl::createDocument(const std::wstring& /*name*/) {
    return new host::HostDocument(host::PageMode::Xml, std::string());
}

namespace {

class HostDOM final : public DOM {
public:
    void deleteDocument(Document* doc) override { delete doc; }
};

}  // namespace

DOM* DOM::getDOM() {
    static HostDOM dom;
    return &dom;
}
