#pragma once
// What an edit changed in a page, for `zelattr edit --changes`: the lines
// of the page that differ between the bytes read and the bytes saved, as
// removed and added lines under the line number they stand at. Taken from
// the bytes themselves, so it shows exactly what a diff of the file would.

#include <string>
#include <string_view>

class Document;

namespace zelattr {

/// The differing lines of before and doc's saved page, in UTF-8; empty
/// when the page saves as it was read.
std::string describeChanges(const Document& doc, std::string_view before);

/// A unified diff from before to after (pages of doc): "--- oldName" and
/// "+++ newName", then @@ hunks with `context` unchanged lines around the
/// changed ones, decoded from the page's encoding into UTF-8; empty when
/// the two are the same.
std::string unifiedDiff(const Document& doc, std::string_view before, std::string_view after,
                        const std::string& oldName, const std::string& newName, std::size_t context = 3);

}  // namespace zelattr
