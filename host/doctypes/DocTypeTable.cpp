/*
 * Builds, once and on first use, one table per doctype from a text data file compiled into the
 * program. Each table records the tags its doctype defines, their attributes, the allowed values
 * and the block-only tags. Each data line starts with a directive and carries a comma list of
 * features, and it applies to a doctype when any of those features belongs to that doctype.
 * buildAll reads the doctype lines, checks every feature name and gathers all group names, then
 * builds each table and reports tags no doctype defines. Problems are collected as sorted, unique
 * messages instead of stopping the build.
 */
#include "host/doctypes/DocTypeTable.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <sstream>

#include "host/domutil/DomHelpers.h"

namespace host {
namespace {

// The included file supplies the string literal, and the semicolon after it ends the declaration.
const char kData[] =
#include "host/doctypes/html.doctypes"
    ;

// The data file's doctype names, in DocTypeId order.
constexpr std::array<std::string_view, 10> kIdNames = {
    "html401-strict", "html401-loose", "html401-frameset", "xhtml10-strict", "xhtml10-loose",
    "xhtml10-frameset", "xhtml11", "mobile-a", "mobile-b", "mobile-ezweb",
};

// Widens byte by byte, so only ASCII text comes out as written.
std::wstring widen(std::string_view s) { return std::wstring(s.begin(), s.end()); }

// Keeps empty pieces: "a,,b" gives a, an empty piece and b, and "" gives one empty piece.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur);
    return out;
}

struct Line {
    int number;
    std::vector<std::string> words;
    std::string quoted;  // the "..." text of a doctype line
};

// '#' is cut first, so it starts a comment even inside quotes. The text between the first quote
// and the next is kept as quoted and removed from the words; a missing closing quote takes the
// rest of the line. Lines with no words are dropped, so every kept line has words[0].
std::vector<Line> readLines() {
    std::vector<Line> lines;
    std::istringstream in(kData);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        Line line{number, {}, {}};
        if (auto q = text.find('"'); q != std::string::npos) {
            auto q2 = text.find('"', q + 1);
            line.quoted = text.substr(q + 1, q2 == std::string::npos ? std::string::npos : q2 - q - 1);
            text.erase(q);
        }
        std::istringstream words(text);
        for (std::string w; words >> w;)
            line.words.push_back(w);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

class DocTypeBuilder {
public:
    // A doctype line reads: doctype, name, features, then the quoted display name. A repeated
    // doctype line for the same name adds features and replaces the display name.
    static void buildAll(std::array<DocTypeTable, 10>& tables, std::vector<std::string>& errors) {
        auto lines = readLines();
        std::array<std::set<std::string>, 10> features;
        std::set<std::string> knownFeatures;
        for (const auto& line : lines) {
            if (line.words[0] != "doctype")
                continue;
            if (line.words.size() < 3) {
                errors.push_back("line " + std::to_string(line.number) + ": doctype needs a name and features");
                continue;
            }
            auto it = std::find(kIdNames.begin(), kIdNames.end(), line.words[1]);
            if (it == kIdNames.end()) {
                errors.push_back("line " + std::to_string(line.number) + ": unknown doctype " + line.words[1]);
                continue;
            }
            auto index = static_cast<std::size_t>(it - kIdNames.begin());
            for (auto& f : split(line.words[2], ',')) {
                features[index].insert(f);
                knownFeatures.insert(f);
            }
            tables[index].displayName_ = widen(line.quoted);
            // xml is set from all the features gathered so far for that doctype.
            tables[index].xml_ = features[index].count("xml") > 0;
        }
        for (const auto& line : lines) {
            if (line.words[0] == "doctype")
                continue;
            // The second word of every other line is its feature list. Each piece no doctype line
            // gave is reported, including the empty piece of a line with only one word.
            for (auto& f : split(line.words.size() > 1 ? line.words[1] : "", ','))
                if (!knownFeatures.count(f))
                    errors.push_back("line " + std::to_string(line.number) + ": unknown feature " + f);
        }
        // Group names from every line, whatever their features, go into allGroups. expand can then
        // tell a group that is empty for this doctype from a misspelt one.
        for (const auto& line : lines)
            if (line.words[0] == "group" && line.words.size() > 2)
                allGroups().insert(du::toUpper(widen(line.words[2])));
        Unplaced unplaced;
        // build runs over the same lines for each table, so a syntax error is reported once per
        // doctype; the sort and unique at the end collapse the copies.
        for (std::size_t i = 0; i < tables.size(); ++i)
            build(tables[i], features[i], lines, &errors, unplaced);
        // A tag counts as placed when any doctype defines it, even one that the naming line does
        // not apply to.
        for (const auto& [tag, number] : unplaced) {
            bool somewhere = false;
            for (const auto& t : tables)
                somewhere = somewhere || t.tags_.count(tag) > 0;
            if (!somewhere)
                errors.push_back("line " + std::to_string(number) + ": no doctype defines tag " +
                                 std::string(tag.begin(), tag.end()));
        }
        std::sort(errors.begin(), errors.end());
        errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    }

private:
    using Groups = std::map<std::wstring, std::vector<std::wstring>>;

    // Tags that attr or value lines named but a doctype did not define:
    // fine when another doctype defines them, a typo otherwise.
    using Unplaced = std::set<std::pair<std::wstring, int>>;

    static void build(DocTypeTable& table, const std::set<std::string>& features,
                      const std::vector<Line>& lines, std::vector<std::string>* errors, Unplaced& unplaced) {
        Groups groups;
        auto report = [&](const Line& line, const std::string& what) {
            if (errors)
                errors->push_back("line " + std::to_string(line.number) + ": " + what);
        };
        // Tags first, so that an attr or value line may stand anywhere.
        for (int pass = 0; pass < 2; ++pass)
        for (const auto& line : lines) {
            const auto& w = line.words;
            // Pass 0 handles group and tag lines, and pass 1 handles the rest, so attr, value and
            // blockonly lines see every tag of the table wherever they stand. In pass 0, a
            // reference to a group sees only the members from group lines above it.
            bool firstPass = w[0] == "group" || w[0] == "tag";
            if (w[0] == "doctype" || firstPass != (pass == 0))
                continue;
            if (w.size() < 3) {
                report(line, "too few words");
                continue;
            }
            // The line applies when any of its listed features belongs to this doctype.
            bool applies = false;
            for (auto& f : split(w[1], ','))
                applies = applies || features.count(f) > 0;
            // Groups are checked for every doctype so that a bad member shows.
            if (w[0] == "group") {
                std::vector<std::wstring> members;
                // Group names are uppercased, and a repeated group line appends to the same group.
                expand(groups, std::vector<std::string>(w.begin() + 3, w.end()), members, line, report);
                if (applies) {
                    auto& g = groups[du::toUpper(widen(w[2]))];
                    g.insert(g.end(), members.begin(), members.end());
                }
                continue;
            }
            // tag lines create entries, while attr lines only add to tags already defined and
            // otherwise record the tag as unplaced. Each attribute is added once, in first-seen
            // order.
            if (w[0] == "tag" || w[0] == "attr") {
                std::vector<std::wstring> attrs;
                expand(groups, std::vector<std::string>(w.begin() + 3, w.end()), attrs, line, report);
                if (!applies)
                    continue;
                for (auto& tagName : split(w[2], ',')) {
                    auto key = du::toUpper(widen(tagName));
                    if (w[0] == "attr" && !table.tags_.count(key)) {
                        unplaced.insert({key, line.number});
                        continue;
                    }
                    auto& def = table.tags_[key];
                    for (auto& a : attrs)
                        if (std::find(def.attrs.begin(), def.attrs.end(), a) == def.attrs.end())
                            def.attrs.push_back(a);
                }
                continue;
            }
            if (w[0] == "value") {
                // Example: "value f INPUT,* TYPE Text radio" adds TYPE values text and radio both
                // to INPUT's own list and to the any-tag list.
                if (w.size() < 5) {
                    report(line, "value needs tags, an attribute and values");
                    continue;
                }
                if (!applies)
                    continue;
                auto attr = du::toUpper(widen(w[3]));
                std::set<std::wstring> values;
                for (std::size_t i = 4; i < w.size(); ++i)
                    values.insert(du::toLower(widen(w[i])));
                for (auto& tagName : split(w[2], ',')) {
                    if (tagName == "*") {
                        table.anyTagValues_[attr].insert(values.begin(), values.end());
                        continue;
                    }
                    auto it = table.tags_.find(du::toUpper(widen(tagName)));
                    if (it == table.tags_.end()) {
                        unplaced.insert({du::toUpper(widen(tagName)), line.number});
                        continue;
                    }
                    it->second.values[attr].insert(values.begin(), values.end());
                }
                continue;
            }
            // blockonly lists uppercased tag names from the third word on; the tags need not be
            // defined.
            if (w[0] == "blockonly") {
                if (!applies)
                    continue;
                for (std::size_t i = 2; i < w.size(); ++i)
                    table.blockOnly_.insert(du::toUpper(widen(w[i])));
                continue;
            }
            report(line, "unknown directive " + w[0]);
        }
    }

    // A word starting with '@' names a group and is replaced by its current members; other words
    // are uppercased as they stand. An unknown group name is reported, and a group known only to
    // other doctypes adds nothing.
    template <class Report>
    static void expand(const Groups& groups, const std::vector<std::string>& words,
                       std::vector<std::wstring>& out, const Line& line, Report& report) {
        for (const auto& word : words) {
            if (word.empty() || word[0] != '@') {
                out.push_back(du::toUpper(widen(word)));
                continue;
            }
            auto name = du::toUpper(widen(word.substr(1)));
            auto it = groups.find(name);
            if (it != groups.end())
                out.insert(out.end(), it->second.begin(), it->second.end());
            else if (!allGroups().count(name))
                report(line, "unknown group " + word);
            // else: a group of other features, empty for this doctype
        }
    }

    // Shared by all tables, and filled in buildAll before any build runs.
    static std::set<std::wstring>& allGroups() {
        static std::set<std::wstring> names;
        return names;
    }
};

namespace {

struct Catalog {
    std::array<DocTypeTable, 10> tables;
    std::vector<std::string> errors;
    Catalog() { DocTypeBuilder::buildAll(tables, errors); }
};

// The function-local static is built on the first call, so the data is read once and every later
// lookup shares the same tables and errors.
const Catalog& catalog() {
    static const Catalog c;
    return c;
}

}  // namespace

// Tag names are stored uppercase, so a name in any case finds its entry.
const DocTypeTable::TagDef* DocTypeTable::tag(std::wstring_view name) const {
    auto it = tags_.find(du::toUpper(name));
    return it == tags_.end() ? nullptr : &it->second;
}

bool DocTypeTable::definesTag(std::wstring_view name) const { return tag(name) != nullptr; }

bool DocTypeTable::definesAttr(std::wstring_view tagName, std::wstring_view attr) const {
    const TagDef* def = tag(tagName);
    if (!def)
        return false;
    auto key = du::toUpper(attr);
    return std::find(def->attrs.begin(), def->attrs.end(), key) != def->attrs.end();
}

// An attribute the tag lacks is never valid. The tag's own value list wins over the any-tag list
// for that attribute, and with neither list any value passes. Example: when INPUT lists TYPE
// values text and radio, "Radio" passes after lowercasing and "file" does not.
bool DocTypeTable::definesValue(std::wstring_view tagName, std::wstring_view attr,
                                std::wstring_view value) const {
    if (!definesAttr(tagName, attr))
        return false;
    auto key = du::toUpper(attr);
    const std::set<std::wstring>* values = nullptr;
    const TagDef* def = tag(tagName);
    if (auto it = def->values.find(key); it != def->values.end())
        values = &it->second;
    else if (auto any = anyTagValues_.find(key); any != anyTagValues_.end())
        values = &any->second;
    return !values || values->count(du::toLower(value)) > 0;
}

bool DocTypeTable::isBlockOnly(std::wstring_view tagName) const {
    return blockOnly_.count(du::toUpper(tagName)) > 0;
}

// The names come back as stored, uppercase.
std::vector<std::wstring> DocTypeTable::tagNames() const {
    std::vector<std::wstring> names;
    for (const auto& [name, def] : tags_)
        names.push_back(name);
    return names;
}

std::vector<std::wstring> DocTypeTable::attrNames(std::wstring_view tagName) const {
    const TagDef* def = tag(tagName);
    return def ? def->attrs : std::vector<std::wstring>{};
}

// id indexes the tables in kIdNames order. The first call builds all of them.
const DocTypeTable& docTypeTable(DocTypeId id) { return catalog().tables[static_cast<std::size_t>(id)]; }

const std::vector<std::string>& docTypeDataErrors() { return catalog().errors; }

}  // namespace host
