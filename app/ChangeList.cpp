#include "app/ChangeList.h"

#include "host/dom/ChangeRecord.h"
#include "host/dom/HostDocument.h"
#include "toolkit/CString.h"

namespace zelattr {

std::string describeChanges(const Document& doc) {
    auto* hostDoc = dynamic_cast<const host::HostDocument*>(&doc);
    if (!hostDoc)
        return std::string();
    std::string out;
    for (const host::DocumentChange& c : hostDoc->changes())
        out += CString(host::describe(c)).toUtf8() + "\n";
    return out;
}

}  // namespace zelattr
