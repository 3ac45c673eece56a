// Parse then save must give the input back, whatever the input.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/dom/PageIO.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks the syntax too, so all three are covered.
    host::PageSyntax syntax = host::PageSyntax::Auto;
    if (size > 0)
        syntax = static_cast<host::PageSyntax>(data[0] % 4);
    host::PageLoadReport report;
    auto doc = host::parsePage(bytes, syntax, &report);
    if (host::savePage(*doc) != bytes)
        std::abort();
    return 0;
}
