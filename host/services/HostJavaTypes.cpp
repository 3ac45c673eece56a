/*
 * Answers questions about Java classes for the site of the page last opened. prepare builds the
 * ordered search folders (classpath option, site subfolders, site root) and the type data files,
 * rereading a data file only when its modification time changes; getTypeInfo calls it once before
 * its first lookup. findClass tries the data files first, then the folders, where a .java source
 * is read before any .class file, and caches each answer with its file's time. collect merges bean
 * flags and properties up through interfaces and superclasses, and getBeans lists a document's
 * bean declarations.
 */
#include "host/services/HostJavaTypes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/services/HostFiles.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The class asked for is depth 0; classes down to depth 8 are read, and one at depth 9 is judged
// by its name only.
constexpr int kMaxSuperclassDepth = 8;

std::string readWholeFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A missing file gets the default time, so a file that stays missing compares equal and is not
// read again.
fs::file_time_type stampOf(const fs::path& file) {
    std::error_code ec;
    auto t = fs::last_write_time(file, ec);
    return ec ? fs::file_time_type() : t;
}

std::wstring optionText(std::string_view key) {
    const COptionEngineer* options = COptionEngineer::getInstance();
    return options ? options->getText(key, L"") : std::wstring();
}

std::string simpleName(const std::string& name) {
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

std::wstring widen(const std::string& s) { return CString::fromUtf8(s).str(); }

}  // namespace

void HostJavaTypes::prepare() {
    std::vector<fs::path> folders;
    std::wstring classpath = optionText("java.classpath");
    // Splits on ':' or ';' and skips empty pieces: a:b;;c gives a, b and c. Looping while start <=
    // size also takes the last piece, which has no separator after it.
    for (size_t start = 0; start <= classpath.size();) {
        size_t end = classpath.find_first_of(L":;", start);
        if (end == std::wstring::npos)
            end = classpath.size();
        if (end > start)
            folders.push_back(toFsPath(classpath.substr(start, end - start)));
        start = end + 1;
    }
    std::vector<fs::path> dataFiles;
    if (std::wstring file = optionText("java.types"); !file.empty())
        dataFiles.push_back(toFsPath(file));
    fs::path root = siteRootFor(lastDocumentLocation());
    if (!root.empty()) {
        for (const char* sub : {"WEB-INF/classes", "WEB-INF/src", "src"})
            folders.push_back(root / sub);
        folders.push_back(root);
        dataFiles.push_back(root / "javatypes.txt");
        dataFiles.push_back(root / "WEB-INF" / "javatypes.txt");
    }
    // Cached class answers depend on what was searched, so they are dropped whenever either list
    // changes.
    if (folders != folders_ || dataFiles != dataFiles_) {
        folders_ = std::move(folders);
        dataFiles_ = std::move(dataFiles);
        classes_.clear();
    }
    for (const fs::path& file : dataFiles_) {
        auto stamp = stampOf(file);
        auto it = data_.find(file);
        // A file that newly appears or was edited has a different time, so it is parsed again into
        // an emptied map.
        if (it != data_.end() && it->second.stamp == stamp)
            continue;
        DataFile& d = data_[file];
        d.stamp = stamp;
        d.classes.clear();
        std::error_code ec;
        if (fs::is_regular_file(file, ec))
            java::readTypeDataFile(readWholeFile(file), d.classes);
    }
    prepared_ = true;
}

std::optional<java::ClassRecord> HostJavaTypes::readFromFolders(const std::string& name) {
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '.', '/');
    std::error_code ec;
    // Every folder is tried for a source before any folder is tried for a class file, so a source
    // anywhere wins over a compiled class.
    for (const fs::path& folder : folders_) {
        fs::path source = folder / (relative + ".java");
        if (fs::is_regular_file(source, ec)) {
            java::ClassRecord record;
            if (java::readJavaSource(readWholeFile(source), simpleName(name), record))
                return record;
        }
    }
    for (const fs::path& folder : folders_) {
        fs::path compiled = folder / (relative + ".class");
        if (fs::is_regular_file(compiled, ec)) {
            java::ClassRecord record;
            if (java::readClassFile(readWholeFile(compiled), record))
                return record;
        }
    }
    return std::nullopt;
}

const java::ClassRecord* HostJavaTypes::findClass(const std::string& name) {
    if (name.empty())
        return nullptr;
    // Data files are asked in list order and the first holding the name wins; they take precedence
    // over sources and class files.
    for (const fs::path& file : dataFiles_) {
        auto d = data_.find(file);
        if (d == data_.end())
            continue;
        auto it = d->second.classes.find(name);
        if (it != d->second.classes.end())
            return &it->second;
    }
    // Java's own classes are never in the site: no need to search for them.
    if (name.rfind("java.", 0) == 0 || name.rfind("javax.", 0) == 0)
        return nullptr;
    auto cached = classes_.find(name);
    // A cached answer holds while its file's time is unchanged. A class found nowhere is cached
    // with an empty file, whose time is always the default, so it stays unknown until prepare
    // drops the cache.
    if (cached != classes_.end() && stampOf(cached->second.file) == cached->second.stamp)
        return cached->second.record ? &*cached->second.record : nullptr;
    Cached entry;
    entry.record = readFromFolders(name);
    // Remember which file answered so that an edit to it is noticed.
    std::string relative = name;
    std::replace(relative.begin(), relative.end(), '.', '/');
    std::error_code ec;
    // entry.file becomes the first candidate that exists, in folder order, with .java before
    // .class within each folder.
    for (const fs::path& folder : folders_) {
        for (const char* ext : {".java", ".class"}) {
            fs::path f = folder / (relative + ext);
            if (entry.file.empty() && fs::is_regular_file(f, ec))
                entry.file = f;
        }
    }
    entry.stamp = stampOf(entry.file);
    auto& slot = classes_[name] = std::move(entry);
    return slot.record ? &*slot.record : nullptr;
}

void HostJavaTypes::collect(const std::string& name, CZelJavaTypeInfo& info, int depth) {
    std::string simple = simpleName(name);
    // The name test comes before the depth limit and the lookup, so a parent named DataBean counts
    // even when its class is found nowhere.
    info.dataBean = info.dataBean || simple == "DataBean";
    info.ruleBean = info.ruleBean || simple == "RuleBean";
    info.classifierBean = info.classifierBean || simple == "ClassifierBean";
    if (depth > kMaxSuperclassDepth)
        return;
    const java::ClassRecord* record = findClass(name);
    if (!record)
        return;
    java::ClassRecord copy = *record;  // findClass may read more classes below
    info.dataBean = info.dataBean || copy.dataBean;
    info.ruleBean = info.ruleBean || copy.ruleBean;
    info.classifierBean = info.classifierBean || copy.classifierBean;
    for (const java::Property& p : copy.properties) {
        CString propertyName = CString(widen(p.name));
        // The first property of each name wins; the class's own come before inherited ones, so an
        // override hides the parent's.
        if (info.findProperty(propertyName))
            continue;
        CZelJavaPropertyInfo property;
        property.name = propertyName;
        property.type = CString(widen(p.type));
        property.readable = !p.readMethod.empty();
        property.writable = p.writable;
        property.readMethod = CString(widen(p.readMethod));
        info.properties.push_back(property);
    }
    for (const std::string& parent : copy.interfaces)
        collect(parent, info, depth + 1);
    if (!copy.superName.empty() && copy.superName != "java.lang.Object")
        collect(copy.superName, info, depth + 1);
}

bool HostJavaTypes::getTypeInfo(const CString& className, CZelJavaTypeInfo& info) {
    if (!prepared_)
        prepare();
    std::string name = className.toUtf8();
    // An unknown class leaves info untouched and returns false; a known one starts from a fresh
    // info.
    if (!findClass(name))
        return false;
    info = CZelJavaTypeInfo();
    info.className = className;
    collect(name, info, 0);
    return true;
}

std::vector<CZelJavaTypeInfoManager::BeanDecl> HostJavaTypes::getBeans(const Document* doc) {
    std::vector<BeanDecl> beans;
    if (!doc)
        return beans;
    // Document order: a depth-first walk.
    std::vector<const Node*> stack{doc};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        std::vector<const Node*> children;
        for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling())
            children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        const auto* e = static_cast<const Element*>(n);
        BeanDecl bean;
        if (e->getElementID() == ElementKind::JSP_USEBEAN) {
            // useBean takes its type from TYPE, or from CLASS when TYPE is empty; a declaration
            // without a name is skipped below.
            bean.name = e->getAttribute(L"ID");
            bean.type = e->getAttribute(L"TYPE");
            if (bean.type.IsEmpty())
                bean.type = e->getAttribute(L"CLASS");
        } else if (e->getElementID() == ElementKind::BEAN) {
            bean.name = e->getAttribute(L"NAME");
            bean.type = e->getAttribute(L"TYPE");
        } else {
            continue;
        }
        if (!bean.name.IsEmpty())
            beans.push_back(bean);
    }
    return beans;
}

}  // namespace host

// --- The platform's type information records ---

bool CZelJavaPropertyInfo::isAggregate() const {
    // Generic arguments are dropped first, so java.util.List<String> is judged as java.util.List.
    CString raw = type;
    int angle = raw.Find(L'<');
    if (angle >= 0)
        raw = raw.Left(angle);
    raw.Trim();
    // Any array type is an aggregate, such as int[] or String[].
    if (raw.GetLength() >= 2 && raw.Right(2) == L"[]")
        return true;
    int dot = raw.ReverseFind(L'.');
    CString simple = dot >= 0 ? raw.Mid(dot + 1) : raw;
    // A qualified name counts only in java.util, while an unqualified one is matched by its simple
    // name: org.site.List is no aggregate, List is.
    if (dot >= 0 && raw.Left(dot) != L"java.util")
        return false;
    static const wchar_t* const kAggregates[] = {L"List",   L"Collection", L"Set",     L"ArrayList",  L"LinkedList",
                                                 L"Vector", L"HashSet",    L"TreeSet", L"Iterator", L"Enumeration"};
    for (const wchar_t* a : kAggregates)
        if (simple == a)
            return true;
    return false;
}

std::vector<CString> CZelJavaTypeInfo::getPropertyNames() const {
    std::vector<CString> names;
    for (const CZelJavaPropertyInfo& p : properties)
        names.push_back(p.name);
    return names;
}

// A linear search in insertion order; collect relies on it to keep the first property of each
// name.
const CZelJavaPropertyInfo* CZelJavaTypeInfo::findProperty(const CString& name) const {
    for (const CZelJavaPropertyInfo& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}
