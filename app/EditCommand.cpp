// zelattr edit PAGE... --at SEL|--select S... [--all] ACTIONS... (--ok|--cancel):
// runs the attribute dialog of each selected element with a scripted user
// and, when the user's OK is accepted, saves the page (in place or to -o OUT).
//
// The actions are those of app/EditActions.h, played in order on the dialog
// on top; with several targets (--all, several --select) they are played
// again on each target's dialog. Every page is read once and written once
// for all its targets, and every target is found before the first change,
// so that no edit can move the next one. A page that fails is not written;
// the run goes on with the next page.
//
// --dry-run prints a unified diff and writes nothing (the user's data, where
// named URLs live, is a throwaway copy meanwhile); --json prints a report of
// what changed where; --changes prints the changed lines; --trace prints
// what the scripted user did.

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "app/CellRange.h"
#include "app/ChangeList.h"
#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/EditActions.h"
#include "app/PageFile.h"
#include "app/ServiceRun.h"
#include "app/SimpleSelector.h"
#include "host/dom/ChangeRecord.h"
#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "host/links/AppDataDir.h"
#include "platform/dom/Attr.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"
#include "toolkit/JsonWriter.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"
#include "urlfiles/UrlFiles.h"

namespace zelattr {
namespace {

namespace fs = std::filesystem;

/// The scripted user, noting whether any dialog (not just a message box) ran.
class EditDriver : public zel::ScriptedUser {
public:
    void runModal(CDialog& dialog) override {
        if (!dynamic_cast<CMessageBox*>(&dialog))
            sawDialog = true;
        ScriptedUser::runModal(dialog);
    }
    bool sawDialog = false;
};

const char kSynopsis[] =
    "PAGE... --at SEL|--select S... [--all] [--line] ACTIONS... --ok|--cancel [-o OUT] [--dry-run] [--json]: "
    "edit and save";

/// The pages a folder gives when no --glob says otherwise.
const char* const kDefaultGlobs[] = {"*.html", "*.htm", "*.shtml", "*.xhtml", "*.jsp"};

/// From this many pages on, the per-page lines count the pages done.
constexpr std::size_t kProgressFrom = 20;

// ---- what a target was and became ---------------------------------------------

struct AttrValue {
    std::string name;
    std::optional<std::string> value;  ///< none: the name alone
};

struct Snapshot {
    std::string start;  ///< an element's start tag; a comment's or instruction's source
    std::vector<AttrValue> attrs;
};

Snapshot snapshotOf(const Node* n) {
    Snapshot s;
    if (n->getNodeType() != Node::ELEMENT_NODE) {
        s.start = zel::toUtf8(host::sourceOf(n));
        return s;
    }
    const auto* el = static_cast<const Element*>(n);
    s.start = zel::toUtf8(el->getStartSource());
    for (Attr* a : el->getAttrNodes())
        s.attrs.push_back({zel::toUtf8(a->getName()), a->hasValue() ? std::optional(zel::toUtf8(a->getValue())) : std::nullopt});
    return s;
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

struct AttrChange {
    std::string name;
    std::optional<std::optional<std::string>> before, after;  ///< outer none: absent
};

/// The attributes whose presence or value differs, in the order of before
/// then of the new ones.
std::vector<AttrChange> attributeChanges(const Snapshot& before, const Snapshot& after) {
    std::vector<AttrChange> out;
    auto find = [](const Snapshot& s, const std::string& name) -> const AttrValue* {
        for (const AttrValue& a : s.attrs)
            if (sameName(a.name, name))
                return &a;
        return nullptr;
    };
    for (const AttrValue& a : before.attrs) {
        const AttrValue* now = find(after, a.name);
        if (!now)
            out.push_back({a.name, a.value, std::nullopt});
        else if (now->value != a.value)
            out.push_back({now->name, a.value, now->value});
    }
    for (const AttrValue& a : after.attrs)
        if (!find(before, a.name))
            out.push_back({a.name, std::nullopt, a.value});
    return out;
}

struct NodeChange {
    bool inserted;
    std::string node, parent;
};

struct Target {
    ResolvedSelection selection;
    std::string given;  ///< the selection as the command line gave it
    std::string path;   ///< the element's selector, as `elements` prints it
    std::string tag;
    std::optional<std::size_t> offset;
    host::SourcePosition position;
    Snapshot before, after;
    enum State { NotRun, Done, Cancelled, Gone, NoDialog } state = NotRun;
    bool removed = false;   ///< its own edit took it out of the page
    bool replaced = false;  ///< its own edit put a new element in its place (after: that one's)
    std::vector<NodeChange> nodes;

    std::vector<AttrChange> attributes() const {
        return state == Done && !removed ? attributeChanges(before, after) : std::vector<AttrChange>();
    }
    bool changed() const {
        return state == Done && (removed || before.start != after.start || !nodes.empty() || !attributes().empty());
    }
};

struct FileResult {
    std::string path;
    enum Status { Changed, Unchanged, NoMatch, Failed } status = Unchanged;
    int code = kExitOk;
    std::string error;
    std::vector<std::string> messages;  ///< what a dialog said when it refused the input
    std::vector<Target> targets;
    std::string diff;  ///< --dry-run: the unified diff; --changes: the changed lines
    bool written = false;
};

const char* statusName(FileResult::Status s) {
    switch (s) {
    case FileResult::Changed: return "changed";
    case FileResult::Unchanged: return "unchanged";
    case FileResult::NoMatch: return "no-match";
    case FileResult::Failed: return "failed";
    }
    return "";
}

// ---- finding the targets ------------------------------------------------------

std::string describeCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " element" : " elements"); }

std::string givenText(const SelectionRequest& r) {
    switch (r.kind) {
    case SelectionRequest::Selector: return r.selector;
    case SelectionRequest::Offset: return "--at " + std::to_string(r.offset);
    case SelectionRequest::LineColumn: return "--at " + std::to_string(r.line) + ":" + std::to_string(r.column);
    case SelectionRequest::OffsetRange:
        return "--range " + std::to_string(r.offset) + "-" + std::to_string(r.offsetEnd);
    case SelectionRequest::LineColumnRange:
        return "--range " + std::to_string(r.line) + ":" + std::to_string(r.column) + "-" + std::to_string(r.lineEnd) +
               ":" + std::to_string(r.columnEnd);
    case SelectionRequest::Text:
        return "--text " + r.text + (r.nth > 1 ? " --nth " + std::to_string(r.nth) : "");
    default: return "the selection";
    }
}

/// Calls visit(node) for every node of doc in page order, without recursion.
template <class Visit>
void walkNodes(Document& doc, Visit visit) {
    for (Node* n = doc.getFirstChild(); n; n = nextInPageOrder(doc, n))
        visit(n);
}

enum class Found { Targets, NoMatch, Error };

/// The targets of the page's selections: with all, every match of a
/// selector; else the one element (or range of cells) each names. A
/// selection that names nothing adds none (strict: an error, as it is
/// for a single page).
Found findTargets(DialogSession& session, const SessionArgs& args, bool all, bool strict, std::vector<Target>& out,
                  std::string& error) {
    Document& doc = *session.document();
    std::vector<SelectionRequest> requests{args.at};
    requests.insert(requests.end(), args.more.begin(), args.more.end());
    std::unordered_set<Node*> taken;
    auto add = [&](const ResolvedSelection& r, const SelectionRequest& request) {
        // Stretches of text in one element are targets of their own.
        if (r.haveBytes || taken.insert(r.target).second) {
            Target t;
            t.selection = r;
            t.given = givenText(request);
            out.push_back(std::move(t));
        }
    };
    for (const SelectionRequest& request : requests) {
        if (request.kind != SelectionRequest::Selector) {
            ResolvedSelection r;
            if (!resolveSelection(doc, session.bytes(), session.encoding(), request, r, error))
                return Found::Error;
            add(r, request);
            continue;
        }
        std::vector<Element*> found;
        if (!selectElements(doc, request.selector, all, found, error))
            return Found::Error;
        if (found.empty()) {
            if (strict) {
                error = "the selector '" + request.selector + "' matches 0 elements";
                return Found::Error;
            }
            continue;
        }
        ResolvedSelection r;
        if (!all && selectCellRange(found, r.target, r.caret)) {
            add(r, request);
            continue;
        }
        if (!all && found.size() > 1) {
            error = "the selector '" + request.selector + "' matches " + describeCount(found.size()) +
                    "; narrow it with #id, .class, [attr=value] or :nth(N), or give --all for every one";
            return Found::Error;
        }
        for (Element* el : found)
            add({el, dom::Range(el, 0)}, request);
    }
    if (out.empty())
        return Found::NoMatch;
    // Page order, whatever order the selections came in.
    if (requests.size() > 1) {
        std::unordered_map<Node*, std::size_t> place;
        for (const Target& t : out)
            place.emplace(t.selection.target, 0);
        std::size_t number = 0;
        walkNodes(doc, [&](Node* n) {
            if (auto it = place.find(n); it != place.end())
                it->second = number;
            ++number;
        });
        std::stable_sort(out.begin(), out.end(), [&](const Target& a, const Target& b) {
            std::size_t pa = place[a.selection.target], pb = place[b.selection.target];
            if (pa != pb)
                return pa < pb;
            return a.selection.haveBytes && b.selection.haveBytes && a.selection.startByte < b.selection.startByte;
        });
    }
    host::PositionTracker positions(doc);
    for (Target& t : out) {
        Node* n = t.selection.target;
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            t.tag = zel::toUtf8(static_cast<Element*>(n)->getTagName());
            t.path = printableSelector(doc, host::selectorOf(n));
        } else {
            t.tag = zel::toUtf8(n->getNodeName());
        }
        t.offset = host::sourceOffset(n);
        if (t.offset)
            t.position = positions.at(*t.offset);
        t.before = snapshotOf(n);
    }
    return Found::Targets;
}

// ---- one page -------------------------------------------------------------------

/// The nodes of a page still in it; rebuilt only after an edit that changed
/// the tree (attribute edits leave the nodes as they are).
class LiveNodes {
public:
    explicit LiveNodes(Document& doc) : doc_(doc), page_(dynamic_cast<host::HostDocument*>(&doc)) {
        if (page_)
            resolved_ = page_->generation();
    }
    bool has(Node* n) {
        if (!page_ || page_->generation() == resolved_)
            return true;
        if (page_->generation() != built_) {
            nodes_.clear();
            walkNodes(doc_, [&](Node* node) { nodes_.insert(node); });
            built_ = page_->generation();
        }
        return nodes_.count(n) != 0;
    }

private:
    Document& doc_;
    host::HostDocument* page_;
    std::uint64_t resolved_ = 0, built_ = ~std::uint64_t(0);
    std::unordered_set<Node*> nodes_;
};

struct RunOptions {
    const EditArgs* edit;
    std::string out;  ///< -o: where the one page goes
    bool batch = false;
};

/// Plays the actions on target's dialog; kExitOk when the run went as asked
/// (accepted or cancelled), else the exit code with error and messages set.
int editTarget(DialogSession& session, Target& target, const RunOptions& options, FileResult& result) {
    std::string error;
    bool badPlace = false;
    std::unique_ptr<eAttr::Ai::BookCore> book = session.openBookAt(target.selection, error, &badPlace);
    if (!book) {
        result.error = error;
        return badPlace ? kExitUsage : kExitNoBook;
    }
    EditDriver user;
    if (!addActions(*options.edit, user, error)) {
        session.closeBook(std::move(book));
        result.error = error;
        return kExitUsage;
    }
    bool accepted = session.runBook(std::move(book), user);
    if (options.edit->trace)
        for (const std::string& line : user.transcript())
            std::fprintf(stderr, "%s\n", line.c_str());
    if (user.failed()) {
        for (const std::string& e : user.errors())
            result.error += (result.error.empty() ? "" : "; ") + e;
        return kExitUsage;
    }
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "zelattr edit: %s\n", e.c_str());
    if (!user.sawDialog) {
        for (const auto& box : user.messageBoxes())
            std::fprintf(stderr, "%s\n", box.text.toUtf8().c_str());
        result.error = "the selection opens no dialog";
        return kExitNoBook;
    }
    if (!accepted) {
        if (!user.refusals().empty()) {
            for (const auto& refusal : user.refusals())
                for (const CString& m : refusal.messages)
                    result.messages.push_back(m.toUtf8());
            result.error = "the dialog refused the input";
            return kExitRefused;
        }
        if (!user.leftOpen().empty()) {
            // The actions ended before the dialog did (an --ok taken by a
            // nested dialog, say): cancelled is not what the run asked for.
            result.error = "the actions ran out with the " + user.leftOpen().front() +
                           " still open; it was cancelled and nothing was written";
            return kExitUsage;
        }
        target.state = Target::Cancelled;
        return kExitOk;
    }
    target.state = Target::Done;
    return kExitOk;
}

FileResult editPage(const std::string& path, const SessionArgs& base, const RunOptions& options) {
    const EditArgs& edit = *options.edit;
    FileResult result;
    result.path = path;
    auto fail = [&](int code, const std::string& error) {
        result.status = FileResult::Failed;
        result.code = code;
        if (!error.empty())
            result.error = error;
        return result;
    };
    SessionArgs args = base;
    args.page = path;
    DialogSession session;
    std::string error;
    if (!session.open(args, error))
        return fail(kExitFailure, error);
    switch (findTargets(session, args, edit.all, !options.batch, result.targets, error)) {
    case Found::Error: return fail(kExitUsage, error);
    case Found::NoMatch: result.status = FileResult::NoMatch; return result;
    case Found::Targets: break;
    }
    Document& doc = *session.document();
    LiveNodes live(doc);
    bool anyAccepted = false;
    // From the last target to the first: an edit changes the page at and
    // after its element, so the targets still to come stay where they were.
    for (std::size_t k = result.targets.size(); k-- > 0;) {
        Target& t = result.targets[k];
        if (!live.has(t.selection.target)) {
            t.state = Target::Gone;
            continue;
        }
        host::clearDocumentChanges(doc);
        // Where it stands, to find what took its place should its edit
        // replace it (a start tag typed anew).
        Node* parent = t.selection.target->getParentNode();
        Node* before = t.selection.target->getPreviousSibling();
        int type = t.selection.target->getNodeType();
        int code = editTarget(session, t, options, result);
        if (code == kExitNoBook && (options.batch || edit.all || result.targets.size() > 1)) {
            // One of many (an IMG that is a rollover's): the others are still edited.
            t.state = Target::NoDialog;
            std::fprintf(stderr, "zelattr edit: %s: %s: %s; skipped\n", path.c_str(),
                         (t.path.empty() ? t.given : t.path).c_str(), result.error.c_str());
            result.error.clear();
            continue;
        }
        if (code != kExitOk) {
            std::string where = t.path.empty() ? t.given : t.path;
            return fail(code, result.targets.size() > 1 ? where + ": " + result.error : result.error);
        }
        if (t.state != Target::Done)
            continue;
        anyAccepted = true;
        if (live.has(t.selection.target)) {
            t.after = snapshotOf(t.selection.target);
        } else if (parent && live.has(parent) && (!before || live.has(before))) {
            Node* now = before ? before->getNextSibling() : parent->getFirstChild();
            if (now && now->getNodeType() == type) {
                t.replaced = true;
                t.after = snapshotOf(now);
            } else {
                t.removed = true;
            }
        } else {
            t.removed = true;
        }
        // The change record's node insertions and removals, less those
        // that undo each other (a node taken out and put back).
        for (const host::DocumentChange& c : host::documentChanges(doc)) {
            if (c.kind != host::DocumentChange::InsertNode && c.kind != host::DocumentChange::RemoveNode)
                continue;
            NodeChange n{c.kind == host::DocumentChange::InsertNode, zel::toUtf8(c.node),
                         zel::toUtf8(c.kind == host::DocumentChange::InsertNode ? c.newValue : c.oldValue)};
            auto undone = std::find_if(t.nodes.begin(), t.nodes.end(), [&](const NodeChange& m) {
                return m.inserted != n.inserted && m.node == n.node && m.parent == n.parent;
            });
            if (undone != t.nodes.end())
                t.nodes.erase(undone);
            else
                t.nodes.push_back(std::move(n));
        }
    }
    std::string after = host::savePage(doc);
    bool changed = anyAccepted && after != session.bytes();
    const std::string& target = options.out.empty() ? path : options.out;
    if (edit.dryRun) {
        if (changed)
            result.diff = unifiedDiff(doc, session.bytes(), after, path, target);
    } else if (anyAccepted && (changed || !options.out.empty())) {
        if (!savePageFile(doc, target, error))
            return fail(kExitFailure, error);
        result.written = true;
        if (edit.changes)
            result.diff = describeChanges(doc, session.bytes());
    }
    result.status = changed ? FileResult::Changed : FileResult::Unchanged;
    return result;
}

// ---- the pages of the run ---------------------------------------------------------

bool globMatches(const std::vector<std::string>& globs, const std::string& name) {
    if (globs.empty()) {
        for (const char* g : kDefaultGlobs)
            if (::fnmatch(g, name.c_str(), FNM_CASEFOLD) == 0)
                return true;
        return false;
    }
    for (const std::string& g : globs)
        if (::fnmatch(g.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
            return true;
    return false;
}

/// The pages the arguments name: files as given, folders as the files in
/// them whose names the globs match (with recursive, in their sub-folders
/// too, hidden ones left out), sorted. False with a message.
bool listPages(const std::vector<std::string>& given, const EditArgs& edit, std::vector<std::string>& pages,
               bool& sawFolder, std::string& error) {
    std::set<std::string> seen;
    for (const std::string& g : given) {
        std::error_code ec;
        if (!fs::is_directory(g, ec)) {
            if (seen.insert(g).second)
                pages.push_back(g);
            continue;
        }
        sawFolder = true;
        std::vector<std::string> found;
        auto consider = [&](const fs::directory_entry& e) {
            std::error_code ec2;
            if (e.is_regular_file(ec2) && globMatches(edit.globs, e.path().filename().string()))
                found.push_back(e.path().string());
        };
        if (edit.recursive) {
            fs::recursive_directory_iterator it(g, fs::directory_options::skip_permission_denied, ec), end;
            for (; !ec && it != end; it.increment(ec)) {
                std::string name = it->path().filename().string();
                if (it->is_directory(ec) && !name.empty() && name[0] == '.') {
                    it.disable_recursion_pending();
                    continue;
                }
                consider(*it);
            }
        } else {
            fs::directory_iterator it(g, ec), end;
            for (; !ec && it != end; it.increment(ec))
                consider(*it);
        }
        if (ec) {
            error = "cannot list " + g + ": " + ec.message();
            return false;
        }
        std::sort(found.begin(), found.end());
        for (std::string& f : found)
            if (seen.insert(f).second)
                pages.push_back(std::move(f));
    }
    return true;
}

/// While alive, the user's data folder (named URLs, recent lists) is a
/// throwaway copy of the real one: a dry run shows what the dialogs see and
/// writes nothing the real run would keep.
class ThrowawayUserData {
public:
    bool start(std::string& error) {
        fs::path real = host::applicationDataDirectory();
        std::string pattern = (fs::temp_directory_path() / "zelattr-dry-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            error = "cannot make a folder for the dry run's user data in " + fs::temp_directory_path().string();
            return false;
        }
        dir_ = pattern;
        std::error_code ec;
        if (!real.empty() && fs::is_directory(real, ec)) {
            fs::copy(real, dir_, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
            if (ec) {
                error = "cannot copy the user data of " + real.string() + " for the dry run: " + ec.message();
                return false;
            }
        }
        host::setApplicationDataDirectory(dir_);
        return true;
    }
    ~ThrowawayUserData() {
        if (dir_.empty())
            return;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
};

void writeJson(const std::vector<FileResult>& results, const EditArgs& edit, int exit) {
    zel::JsonWriter j;
    auto optionalText = [&](const std::optional<std::string>& v) -> zel::JsonWriter& {
        return v ? j.value(*v) : j.null();
    };
    auto attrValue = [&](const std::optional<std::optional<std::string>>& v) -> zel::JsonWriter& {
        if (!v)
            return j.null();
        return *v ? j.value(**v) : j.value(true);  // true: the name alone
    };
    j.beginObject();
    j.key("version").value(1);
    j.key("command").value("edit");
    j.key("dryRun").value(edit.dryRun);
    j.key("files").beginArray();
    int counts[4] = {};
    for (const FileResult& f : results) {
        ++counts[f.status];
        j.beginObject();
        j.key("path").value(f.path);
        j.key("status").value(statusName(f.status));
        j.key("written").value(f.written);
        j.key("exit").value(f.code);
        j.key("error");
        optionalText(f.error.empty() ? std::nullopt : std::optional(f.error));
        j.key("messages").beginArray();
        for (const std::string& m : f.messages)
            j.value(m);
        j.endArray();
        j.key("targets").beginArray();
        for (const Target& t : f.targets) {
            static const char* const kStates[] = {"not-run", "done", "cancelled", "gone", "no-dialog"};
            j.beginObject();
            j.key("selection").value(t.given);
            j.key("selector");
            optionalText(t.path.empty() ? std::nullopt : std::optional(t.path));
            j.key("tag").value(t.tag);
            if (t.offset) {
                j.key("offset").value(static_cast<long long>(*t.offset));
                j.key("line").value(static_cast<long long>(t.position.line));
                j.key("column").value(static_cast<long long>(t.position.column));
            } else {
                j.key("offset").null();
                j.key("line").null();
                j.key("column").null();
            }
            j.key("result").value(kStates[t.state]);
            j.key("changed").value(t.changed());
            j.key("attributes").beginArray();
            for (const AttrChange& c : t.attributes()) {
                j.beginObject();
                j.key("name").value(c.name);
                j.key("old");
                attrValue(c.before);
                j.key("new");
                attrValue(c.after);
                j.endObject();
            }
            j.endArray();
            j.key("tagSource");
            if (t.state == Target::Done && !t.removed && t.before.start != t.after.start) {
                j.beginObject();
                j.key("old").value(t.before.start);
                j.key("new").value(t.after.start);
                j.endObject();
            } else {
                j.null();
            }
            j.key("removed").value(t.removed);
            j.key("replaced").value(t.replaced);
            j.key("nodes").beginArray();
            for (const NodeChange& n : t.nodes) {
                j.beginObject();
                j.key("change").value(n.inserted ? "insert" : "remove");
                j.key("node").value(n.node);
                j.key("parent").value(n.parent);
                j.endObject();
            }
            j.endArray();
            j.endObject();
        }
        j.endArray();
        if (edit.dryRun || edit.changes)
            j.key("diff").value(f.diff);
        j.endObject();
    }
    j.endArray();
    j.key("summary").beginObject();
    j.key("files").value(static_cast<long long>(results.size()));
    j.key("changed").value(counts[FileResult::Changed]);
    j.key("unchanged").value(counts[FileResult::Unchanged]);
    j.key("noMatch").value(counts[FileResult::NoMatch]);
    j.key("failed").value(counts[FileResult::Failed]);
    j.endObject();
    j.key("exit").value(exit);
    j.endObject();
    std::fputs((j.str() + "\n").c_str(), stdout);
}

const char kEditHelp[] =
    "several targets and pages:\n"
    "  --select S (again) each its own target; --at too\n"
    "  --all              every element a selector matches is a target (not only one)\n"
    "  PAGE PAGE...       several pages, each read once and written once\n"
    "  FOLDER             the pages in a folder whose names match the globs\n"
    "  --recursive, -r    and in its sub-folders (not the hidden ones)\n"
    "  --glob PATTERNS    the names to take from folders, separated by ; or ,\n"
    "                     (default: *.html;*.htm;*.shtml;*.xhtml;*.jsp, any case)\n"
    "after the actions:\n"
    "  --ok, --cancel     end the dialog (a script may end it itself)\n"
    "  -o OUT             save to OUT instead of the page (one page only)\n"
    "  --dry-run          print a unified diff of what would change; write nothing\n"
    "  --json             print a JSON report (per page, per target: what changed)\n"
    "  --changes          print the lines of the page that changed\n"
    "  --exit-unchanged   exit 5 when nothing changed\n"
    "  --trace            print what the scripted user did\n"
    "With several pages, one line per page goes to stderr: changed, unchanged,\n"
    "no match or failed; a failed page is not written and the run goes on.\n";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kFinishFlags | kOutputFlag | kChangesFlag | kTraceFlag | kBatchFlags;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("edit", kSynopsis, flags, kEditHelp);
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    session.manyTargets = true;
    EditArgs edit;
    std::string error;
    if (!takeSessionArgs(args, session, error) || !takeEditArgs(args, flags, edit, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitUsage;
    }
    EditDriver probe;
    if (!takeFinishedActions("edit", edit, probe))
        return kExitUsage;
    std::vector<std::string> given{session.page};
    given.insert(given.end(), edit.pages.begin(), edit.pages.end());
    std::vector<std::string> pages;
    bool sawFolder = false;
    if (!listPages(given, edit, pages, sawFolder, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitFailure;
    }
    RunOptions options;
    options.edit = &edit;
    options.out = edit.out;
    options.batch = sawFolder || pages.size() > 1;
    if (options.batch && !edit.out.empty()) {
        std::fprintf(stderr, "zelattr edit: -o saves one page; several were given\n");
        return kExitUsage;
    }
    if (pages.empty()) {
        std::fprintf(stderr, "zelattr edit: no page in %s matches the globs\n", session.page.c_str());
        return kExitUsage;
    }
    ThrowawayUserData throwaway;
    if (edit.dryRun && !throwaway.start(error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitFailure;
    }

    std::vector<FileResult> results;
    int firstFailure = kExitOk;
    bool anyMatch = false, anyChange = false, anyWithoutDialog = false;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        FileResult r = editPage(pages[i], session, options);
        anyMatch = anyMatch || r.status != FileResult::NoMatch;
        anyChange = anyChange || r.status == FileResult::Changed;
        for (const Target& t : r.targets)
            anyWithoutDialog = anyWithoutDialog || t.state == Target::NoDialog;
        if (r.status == FileResult::Failed && firstFailure == kExitOk)
            firstFailure = r.code;
        if (!edit.json) {
            for (const std::string& m : r.messages)
                std::printf("%s\n", m.c_str());
            if (!r.diff.empty()) {
                if (options.batch && !edit.dryRun)
                    std::printf("%s:\n", r.path.c_str());
                std::fputs(r.diff.c_str(), stdout);
            }
        }
        if (options.batch) {
            std::string progress = pages.size() >= kProgressFrom
                                       ? "[" + std::to_string(i + 1) + "/" + std::to_string(pages.size()) + "] "
                                       : std::string();
            std::string what = statusName(r.status);
            if (r.status == FileResult::NoMatch)
                what = "no match";
            if (r.status == FileResult::Changed || r.status == FileResult::Unchanged) {
                std::size_t done = 0;
                for (const Target& t : r.targets)
                    done += t.changed();
                what += " (" + std::to_string(done) + " of " + describeCount(r.targets.size()) + " changed" +
                        (edit.dryRun && done ? ", not written: dry run" : "") + ")";
            }
            if (r.status == FileResult::Failed)
                what += ": " + r.error;
            std::fprintf(stderr, "zelattr edit: %s%s: %s\n", progress.c_str(), r.path.c_str(), what.c_str());
        } else if (r.status == FileResult::Failed && !r.error.empty()) {
            std::fprintf(stderr, "zelattr edit: %s\n", r.error.c_str());
        }
        std::fflush(stdout);
        results.push_back(std::move(r));
    }
    // The host releases the named-URL lists when it is done: what a
    // register button changed is written (again) now, and a failure shows.
    // The host's folders are in place again for it: the pages' own went with
    // their sessions.
    {
        ServiceHost places(session.settings);
        Zelopp::releaseUrlFiles();
    }
    bool urlWriteFailed = reportUrlFileProblems("edit");

    int exit = kExitOk;
    if (firstFailure != kExitOk) {
        exit = firstFailure;
    } else if (!anyMatch) {
        if (options.batch)
            std::fprintf(stderr, "zelattr edit: no page has what the selection names\n");
        exit = kExitUsage;
    } else if (urlWriteFailed) {
        exit = kExitFailure;
    } else if (anyWithoutDialog) {
        exit = kExitNoBook;
    } else if (edit.exitUnchanged && !anyChange) {
        exit = kExitUnchanged;
    }
    if (edit.json)
        writeJson(results, edit, exit);
    return exit;
}

const CommandRegistration reg{"edit", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
