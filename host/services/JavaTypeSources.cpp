/*
 * Builds ClassRecords of JavaBeans-style properties from three inputs: a line-based type data
 * format, Java source text and compiled class files. Source text goes through tokenize into
 * SourceParser, which finds the named top-level class, resolves its supertypes through imports and
 * the package, and walks the class body. Class files go through ClassReader, which reads the
 * constant pool first and then the method table. Both hand each qualifying method to addAccessor,
 * which merges getters, is-getters and setters into one Property per decapitalized name, while the
 * data file reader builds its properties directly from its lines.
 */
#include "host/services/JavaTypeSources.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace host::java {

// --- Shared ---

std::string decapitalize(std::string_view name) {
    // Example: "Total" becomes "total", a single "X" becomes "x", and "URL" stays "URL" because of
    // the check below.
    std::string out(name);
    if (out.empty())
        return out;
    // A name whose first two characters are both upper case is kept exactly as written.
    if (out.size() > 1 && std::isupper(static_cast<unsigned char>(out[0])) &&
        std::isupper(static_cast<unsigned char>(out[1])))
        return out;
    out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

namespace {

// Linear search by exact name; the returned pointer points into the vector, so it is only valid
// until the next push_back.
Property* findProperty(std::vector<Property>& properties, const std::string& name) {
    for (Property& p : properties)
        if (p.name == name)
            return &p;
    return nullptr;
}

// True only when at least one character follows the prefix and that character is upper case, so a
// bare "get" or "getaway" is not treated as an accessor.
bool startsWithUpperAfter(std::string_view method, std::string_view prefix) {
    return method.size() > prefix.size() && method.substr(0, prefix.size()) == prefix &&
           std::isupper(static_cast<unsigned char>(method[prefix.size()]));
}

}  // namespace

// Classifies method as a reader (getX with no parameters and a non-void result, or isX returning
// boolean) or a writer (setX with one parameter and a void result), and ignores anything else.
// Example: "getTotal" returning "int" yields property "total" of type "int", read through
// "getTotal".
void addAccessor(std::vector<Property>& properties, std::string_view method, const std::string& returnType,
                 const std::vector<std::string>& parameterTypes) {
    std::string name, type;
    bool reader = false;
    if (startsWithUpperAfter(method, "get") && parameterTypes.empty() && returnType != "void") {
        name = decapitalize(method.substr(3));
        type = returnType;
        reader = true;
    } else if (startsWithUpperAfter(method, "is") && parameterTypes.empty() && returnType == "boolean") {
        name = decapitalize(method.substr(2));
        type = returnType;
        reader = true;
    } else if (startsWithUpperAfter(method, "set") && parameterTypes.size() == 1 && returnType == "void") {
        name = decapitalize(method.substr(3));
        type = parameterTypes[0];
    } else {
        return;
    }
    // A getter and a setter of the same name share one entry; a setter seen first creates it with
    // its parameter type, which a later reader then overwrites.
    Property* p = findProperty(properties, name);
    if (!p) {
        properties.push_back({name, type, "", false});
        p = &properties.back();
    }
    if (reader) {
        // The first reader found keeps the read method, while the type follows the latest reader,
        // so with both getX and isX the two may come from different methods.
        if (p->readMethod.empty())
            p->readMethod = std::string(method);
        p->type = type;  // the reader's type is what the page sees
    } else {
        // A setter only marks the property writable; its parameter type survives only when no
        // reader of that name is added.
        p->writable = true;
    }
}

// --- Type data files ---

void readTypeDataFile(std::string_view text, std::map<std::string, ClassRecord>& out) {
    // Reads the text line by line; each line's first word is its keyword, blank lines and lines
    // starting with '#' are skipped, and lines before the first "class" line are ignored.
    std::istringstream lines{std::string(text)};
    std::string line;
    ClassRecord current;
    bool inClass = false;
    // finish stores the class being built under its name and resets the state; emplace does not
    // replace an existing key, so the first description of a name wins, also against entries
    // already in out.
    auto finish = [&] {
        if (inClass && !current.name.empty())
            out.emplace(current.name, current);
        current = ClassRecord();
        inClass = false;
    };
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        if (keyword == "class") {
            finish();
            // A "class" line without a name leaves inClass false, so every line up to the next
            // "class" line is dropped.
            inClass = static_cast<bool>(words >> current.name);
            continue;
        }
        if (!inClass)
            continue;
        if (keyword == "extends") {
            words >> current.superName;
        } else if (keyword == "flags") {
            // Flags accumulate across several "flags" lines, and unknown flag words are ignored.
            for (std::string flag; words >> flag;) {
                current.dataBean = current.dataBean || flag == "data";
                current.ruleBean = current.ruleBean || flag == "rule";
                current.classifierBean = current.classifierBean || flag == "classifier";
            }
        } else if (keyword == "property") {
            // A property line reads "property name type [access]"; access defaults to "r", and any
            // 'w' in it makes the property writable. A line with fewer than two words after the
            // keyword is skipped.
            std::string name, type, access = "r";
            if (!(words >> name >> type))
                continue;
            words >> access;
            // A repeated property name within one class keeps its first line.
            if (findProperty(current.properties, name))
                continue;
            Property p{name, type, "", access.find('w') != std::string::npos};
            if (access.find('r') != std::string::npos) {
                std::string cap = name;
                // As in decapitalize, a name whose second character is upper case keeps its first
                // letter: "xPos" gives "getxPos", while "total" gives "getTotal", or "isTotal"
                // when the type is "boolean".
                if (!(cap.size() > 1 && std::isupper(static_cast<unsigned char>(cap[1]))))
                    cap[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(cap[0])));
                p.readMethod = (type == "boolean" ? "is" : "get") + cap;
            }
            current.properties.push_back(p);
        }
    }
    // Stores the last class, for which no later "class" line calls finish.
    finish();
}

// --- Java sources ---

namespace {

// One lexical unit: a word or a single-character symbol, with its text.
struct Token {
    enum Kind { Word, Symbol } kind;
    std::string text;
};

/// Words (identifiers, keywords, numbers) and one-character symbols; comments,
/// strings and characters dropped, annotations kept as "@" and a word.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t i = 0;
    // Bytes with the high bit set count as word characters, so UTF-8 encoded identifiers stay one
    // word.
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || (c & 0x80); };
    while (i < s.size()) {
        char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            // A line comment ends before its newline; an unterminated block comment consumes the
            // rest of the input.
            size_t end = s.find('\n', i);
            i = end == std::string_view::npos ? s.size() : end;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (c == '"' || c == '\'') {
            // A text block ("""...""") ends at the next """.
            if (s.compare(i, 3, "\"\"\"") == 0) {
                size_t end = s.find("\"\"\"", i + 3);
                i = end == std::string_view::npos ? s.size() : end + 3;
                continue;
            }
            // An ordinary string or character literal ends at its matching quote or at a line end;
            // a backslash skips the character after it, so an escaped quote does not close the
            // literal.
            ++i;
            while (i < s.size() && s[i] != c && s[i] != '\n') {
                if (s[i] == '\\')
                    ++i;
                ++i;
            }
            // Steps over the closing quote, or over the newline when the literal was left open.
            ++i;
        } else if (isWordChar(c)) {
            size_t start = i;
            while (i < s.size() && isWordChar(s[i]))
                ++i;
            out.push_back({Token::Word, std::string(s.substr(start, i - start))});
        } else {
            // Every other character, including '<', '>', '.' and '@', becomes a one-character
            // symbol, so "..." arrives as three '.' tokens.
            out.push_back({Token::Symbol, std::string(1, c)});
            ++i;
        }
    }
    return out;
}

// Walks the token list with one cursor, pos_, that every helper advances; parse must run first, as
// it moves pos_ into the class body and sets interface_ before members reads it.
class SourceParser {
public:
    explicit SourceParser(std::vector<Token> tokens) : t_(std::move(tokens)) {}

    // Scans top-level tokens (depth 0) for package and import statements and for "class" or
    // "interface" followed by simpleName; enums and records are not matched. False when the tokens
    // end without that declaration, and out is only written when it is found.
    bool parse(const std::string& simpleName, ClassRecord& out) {
        std::string package;
        std::map<std::string, std::string> imports;  // simple name -> qualified
        int depth = 0;
        for (pos_ = 0; pos_ < t_.size();) {
            if (depth == 0 && isWord("package")) {
                ++pos_;
                package = qualifiedName();
                continue;
            }
            if (depth == 0 && isWord("import")) {
                ++pos_;
                if (isWord("static"))
                    ++pos_;
                std::string name = qualifiedName();
                size_t dot = name.rfind('.');
                // Only single-type imports are recorded, keyed by their last segment:
                // "java.util.List" maps "List"; wildcard imports and names without a dot are left
                // out.
                if (!name.empty() && name.back() != '*' && dot != std::string::npos)
                    imports[name.substr(dot + 1)] = name;
                continue;
            }
            if (depth == 0 && (isWord("class") || isWord("interface")) && pos_ + 1 < t_.size() &&
                t_[pos_ + 1].text == simpleName) {
                interface_ = t_[pos_].text == "interface";
                pos_ += 2;
                out.name = package.empty() ? simpleName : package + "." + simpleName;
                // A dotted name is taken as already qualified; otherwise an import wins, else the
                // class's own package is assumed, so "Base" in package "a.b" without an import
                // becomes "a.b.Base".
                auto resolve = [&](const std::string& name) {
                    if (name.find('.') != std::string::npos)
                        return name;
                    auto it = imports.find(name);
                    if (it != imports.end())
                        return it->second;
                    return package.empty() ? name : package + "." + name;
                };
                // Skips the class's own type parameters, such as <T extends Number>, before the
                // header clauses.
                skipTypeArguments();
                while (pos_ < t_.size() && !isSymbol("{")) {
                    if (isWord("extends")) {
                        ++pos_;
                        out.superName = resolve(rawName(type()));
                        // For an interface the first extended type goes to superName and the rest
                        // go to interfaces.
                        while (isSymbol(",")) {  // an interface extending several
                            ++pos_;
                            out.interfaces.push_back(resolve(rawName(type())));
                        }
                    } else if (isWord("implements")) {
                        ++pos_;
                        out.interfaces.push_back(resolve(rawName(type())));
                        while (isSymbol(",")) {
                            ++pos_;
                            out.interfaces.push_back(resolve(rawName(type())));
                        }
                    } else {
                        // Any other header token is stepped over until the body's opening brace.
                        ++pos_;
                    }
                }
                // Steps past '{' so members starts inside the body.
                ++pos_;
                members(out);
                return true;
            }
            // Brace depth keeps declarations nested in other top-level types from matching.
            if (isSymbol("{"))
                ++depth;
            else if (isSymbol("}"))
                --depth;
            ++pos_;
        }
        return false;
    }

private:
    bool isWord(const char* w) const { return pos_ < t_.size() && t_[pos_].kind == Token::Word && t_[pos_].text == w; }
    bool isSymbol(const char* s) const {
        return pos_ < t_.size() && t_[pos_].kind == Token::Symbol && t_[pos_].text == s;
    }
    bool isAnyWord() const { return pos_ < t_.size() && t_[pos_].kind == Token::Word; }

    // Joins token texts up to ';' and steps past it, so the tokens of "java.util.List" become one
    // string and a wildcard import ends in '*'.
    std::string qualifiedName() {
        std::string name;
        while (pos_ < t_.size() && !isSymbol(";")) {
            name += t_[pos_].text;
            ++pos_;
        }
        ++pos_;
        return name;
    }

    // Counts '<' and '>' so nested arguments such as <Map<K, V>> are skipped as a whole; stops
    // just past the balancing '>' or at the end of the tokens.
    void skipTypeArguments() {
        if (!isSymbol("<"))
            return;
        int level = 0;
        do {
            if (isSymbol("<"))
                ++level;
            else if (isSymbol(">"))
                --level;
            ++pos_;
        } while (pos_ < t_.size() && level > 0);
    }

    /// A type: a dotted name with type arguments and array brackets, as written
    /// (without spaces). Empty when none stands here.
    std::string type() {
        // Example: the tokens of "Map<String, List<Integer>>[]" yield
        // "Map<String,List<Integer>>[]"; a space is inserted only between two adjacent words.
        if (!isAnyWord())
            return {};
        std::string out = t_[pos_++].text;
        // A '.' joins segments only while a word follows it, so "java.util.List" stays one type.
        while (isSymbol(".") && pos_ + 1 < t_.size() && t_[pos_ + 1].kind == Token::Word) {
            out += "." + t_[pos_ + 1].text;
            pos_ += 2;
        }
        if (isSymbol("<")) {
            int level = 0;
            do {
                if (isSymbol("<"))
                    ++level;
                else if (isSymbol(">"))
                    --level;
                if (t_[pos_].kind == Token::Word && !out.empty() && t_[pos_ - 1].kind == Token::Word)
                    out += " ";
                out += t_[pos_].text;
                ++pos_;
            } while (pos_ < t_.size() && level > 0);
        }
        while (isSymbol("[") && pos_ + 1 < t_.size() && t_[pos_ + 1].text == "]") {
            out += "[]";
            pos_ += 2;
        }
        // Three '.' symbols after a type mark varargs, recorded as an array: "String..." becomes
        // "String[]".
        if (isSymbol(".") && pos_ + 2 < t_.size() && t_[pos_ + 1].text == "." && t_[pos_ + 2].text == ".") {
            out += "[]";  // varargs
            pos_ += 3;
        }
        return out;
    }

    // Drops type arguments, so "List<String>" becomes "List" and can be resolved as a class name.
    static std::string rawName(const std::string& type) {
        size_t angle = type.find('<');
        return angle == std::string::npos ? type : type.substr(0, angle);
    }

    // Skips the '@', the annotation's possibly dotted name, and its parenthesized arguments when
    // present.
    void skipAnnotation() {
        ++pos_;  // @
        if (isAnyWord())
            type();
        if (isSymbol("("))
            skipBalanced("(", ")");
    }

    // Expects pos_ on an opening token; counts nesting and stops just past the matching close, or
    // at the end of the tokens.
    void skipBalanced(const char* open, const char* close) {
        int level = 0;
        do {
            if (isSymbol(open))
                ++level;
            else if (isSymbol(close))
                --level;
            ++pos_;
        } while (pos_ < t_.size() && level > 0);
    }

    /// The class body up to its closing brace: public instance methods.
    void members(ClassRecord& out) {
        // Modifiers may come in any order; "private" always clears isPublic, even for interface
        // members that start out public.
        static const char* const kModifiers[] = {"public",   "protected", "private",      "static", "final",
                                                 "abstract", "synchronized", "native",    "default", "strictfp",
                                                 "transient", "volatile"};
        // Each pass consumes one member declaration; the loop ends at the class's closing brace,
        // which is left unconsumed.
        while (pos_ < t_.size() && !isSymbol("}")) {
            // Members of an interface are public unless said otherwise.
            bool isPublic = interface_, isStatic = false;
            for (;;) {
                // "@interface" declares a nested annotation type rather than using an annotation,
                // so it falls through to the nested-type skip below.
                if (isSymbol("@") && !(pos_ + 1 < t_.size() && t_[pos_ + 1].text == "interface")) {
                    skipAnnotation();
                    continue;
                }
                bool modifier = false;
                for (const char* m : kModifiers)
                    if (isWord(m)) {
                        isPublic = (isPublic || std::string(m) == "public") && std::string(m) != "private";
                        isStatic = isStatic || std::string(m) == "static";
                        modifier = true;
                    }
                if (!modifier)
                    break;
                ++pos_;
            }
            if (isSymbol("{")) {  // an initializer block
                skipBalanced("{", "}");
                continue;
            }
            if (isSymbol(";")) {
                ++pos_;
                continue;
            }
            // Nested types and annotation type declarations are skipped up to and including their
            // bodies.
            if (isWord("class") || isWord("interface") || isWord("enum") || isWord("record") || isSymbol("@")) {
                while (pos_ < t_.size() && !isSymbol("{"))
                    ++pos_;
                skipBalanced("{", "}");
                continue;
            }
            skipTypeArguments();  // a generic method's own parameters
            std::string returnType = type();
            // A token that cannot start a type, such as a stray symbol, is stepped over one at a
            // time.
            if (returnType.empty()) {
                ++pos_;
                continue;
            }
            std::string name;
            if (isSymbol("(")) {
                // A name directly followed by '(' is a constructor; clearing its return type keeps
                // it away from addAccessor.
                name = returnType;  // a constructor
                returnType.clear();
            } else if (isAnyWord()) {
                name = t_[pos_++].text;
            }
            // Braces inside a field, as in array initializers or anonymous classes, are skipped as
            // balanced blocks so their ';' does not end the field early.
            if (!isSymbol("(")) {
                // A field (with its initializer) or something unknown: to the ';'.
                while (pos_ < t_.size() && !isSymbol(";")) {
                    if (isSymbol("{"))
                        skipBalanced("{", "}");
                    else
                        ++pos_;
                }
                ++pos_;
                continue;
            }
            std::vector<std::string> parameters = parameterList();
            while (pos_ < t_.size() && !isSymbol("{") && !isSymbol(";"))
                ++pos_;  // throws clause
            // Abstract and interface methods end in ';' instead of a body.
            if (isSymbol("{"))
                skipBalanced("{", "}");
            else
                ++pos_;
            // Only public instance methods with a return type reach addAccessor; in an interface,
            // default methods qualify as well.
            if (isPublic && !isStatic && !returnType.empty())
                addAccessor(out.properties, name, returnType, parameters);
        }
    }

    // Expects pos_ on '('; returns the parameter types in order, without names, leading
    // annotations and "final", and steps past ')'. Example: "(@NotNull final String name, int...
    // xs)" yields "String" and "int[]".
    std::vector<std::string> parameterList() {
        std::vector<std::string> types;
        ++pos_;  // (
        while (pos_ < t_.size() && !isSymbol(")")) {
            while (isSymbol("@"))
                skipAnnotation();
            if (isWord("final"))
                ++pos_;
            std::string type = this->type();
            if (type.empty()) {
                ++pos_;
                continue;
            }
            types.push_back(type);
            if (isAnyWord())
                ++pos_;  // the parameter's name
            if (isSymbol(","))
                ++pos_;
        }
        ++pos_;
        return types;
    }

    // Cursor into t_ shared by all helpers; each leaves it just past what it consumed.
    std::vector<Token> t_;
    size_t pos_ = 0;
    // Set by parse for the matched declaration; makes members start each member as public.
    bool interface_ = false;
};

}  // namespace

// Tokenizes the whole text first, then parses the tokens.
bool readJavaSource(std::string_view text, const std::string& simpleName, ClassRecord& out) {
    SourceParser parser(tokenize(text));
    return parser.parse(simpleName, out);
}

// --- Class files ---

namespace {

// Reads a class file in order through the cursor at_; a read past the end clears ok_ and returns
// zero or empty, so loops and the final result check ok_ instead of every single read.
class ClassReader {
public:
    explicit ClassReader(std::string_view bytes) : b_(bytes) {}

    bool read(ClassRecord& out) {
        // The first four bytes must be the class file magic number.
        if (u4() != 0xCAFEBABE)
            return false;
        u2();
        u2();  // version
        unsigned count = u2();
        // Pool indices start at 1, so slot 0 stays an empty entry and index 0 resolves to an empty
        // name.
        pool_.assign(count, {});
        for (unsigned i = 1; i < count && ok_; ++i) {
            unsigned tag = u1();
            pool_[i].tag = tag;
            switch (tag) {
            case 1: {  // Utf8
                unsigned length = u2();
                pool_[i].text = bytes(length);
                break;
            }
            // Entries that hold one two-byte index keep it in ref; only these and the text entries
            // are looked up later.
            case 7: case 8: case 16: case 19: case 20:
                pool_[i].ref = u2();
                break;
            case 3: case 4: case 9: case 10: case 11: case 12: case 17: case 18:
                skip(4);
                break;
            case 5: case 6:  // eight bytes, and the next slot is unusable
                skip(8);
                // The unusable slot keeps tag 0, so lookups into it return empty.
                ++i;
                break;
            case 15:
                skip(3);
                break;
            // An unknown tag ends reading, as the size of its entry is not known.
            default:
                return false;
            }
        }
        u2();  // access
        out.name = className(u2());
        unsigned superIndex = u2();
        // A super index of 0 means no superclass, and superName stays empty.
        if (superIndex)
            out.superName = className(superIndex);
        unsigned interfaces = u2();
        for (unsigned i = 0; i < interfaces && ok_; ++i)
            out.interfaces.push_back(className(u2()));
        unsigned fields = u2();
        for (unsigned i = 0; i < fields && ok_; ++i) {
            // Each field's access flags, name index and descriptor index take six bytes before its
            // attributes.
            skip(6);
            skipAttributes();
        }
        unsigned methods = u2();
        for (unsigned i = 0; i < methods && ok_; ++i) {
            unsigned access = u2();
            std::string name = utf8(u2());
            std::string descriptor = utf8(u2());
            skipAttributes();
            constexpr unsigned kPublic = 0x0001, kStatic = 0x0008, kBridge = 0x0040, kSynthetic = 0x1000;
            // Only public instance methods that are neither bridge nor synthetic are considered;
            // names starting with '<', such as constructors, are skipped.
            if (!(access & kPublic) || (access & (kStatic | kBridge | kSynthetic)) || name.empty() || name[0] == '<')
                continue;
            std::string returnType;
            std::vector<std::string> parameters;
            if (parseDescriptor(descriptor, parameters, returnType))
                addAccessor(out.properties, name, returnType, parameters);
        }
        // Fails on truncated input or when the class's own index did not resolve to a name; out
        // may be partly filled by then.
        return ok_ && !out.name.empty();
    }

private:
    // A constant pool slot: its tag, the index held by reference entries, or the text of a text
    // entry.
    struct Entry {
        unsigned tag = 0;
        unsigned ref = 0;
        std::string text;
    };

    // At the end it returns 0 and clears ok_, leaving at_ unchanged.
    unsigned u1() {
        if (at_ + 1 > b_.size()) {
            ok_ = false;
            return 0;
        }
        return static_cast<unsigned char>(b_[at_++]);
    }
    unsigned u2() {
        // Multi-byte values are big-endian: the bytes 0x01 0x02 read as 0x0102.
        unsigned hi = u1();
        return (hi << 8) | u1();
    }
    unsigned u4() {
        unsigned hi = u2();
        return (hi << 16) | u2();
    }
    // On overrun, moves the cursor to the end so every later read fails as well.
    void skip(size_t n) {
        if (at_ + n > b_.size()) {
            ok_ = false;
            at_ = b_.size();
            return;
        }
        at_ += n;
    }
    // Copies the bytes as stored, without any character conversion.
    std::string bytes(size_t n) {
        if (at_ + n > b_.size()) {
            ok_ = false;
            at_ = b_.size();
            return {};
        }
        std::string out(b_.substr(at_, n));
        at_ += n;
        return out;
    }
    // Each attribute is a two-byte name index, a four-byte length and that many bytes.
    void skipAttributes() {
        unsigned count = u2();
        for (unsigned i = 0; i < count && ok_; ++i) {
            u2();
            skip(u4());
        }
    }
    // Empty for an out-of-range index or a slot that holds no text.
    std::string utf8(unsigned index) const {
        return index < pool_.size() && pool_[index].tag == 1 ? pool_[index].text : std::string();
    }
    // Follows a class entry to its text and turns slashes into dots: "java/lang/Object" becomes
    // "java.lang.Object".
    std::string className(unsigned index) const {
        if (index >= pool_.size() || pool_[index].tag != 7)
            return {};
        std::string name = utf8(pool_[index].ref);
        std::replace(name.begin(), name.end(), '/', '.');
        return name;
    }

    /// One field type of a descriptor from at, as Java writes it.
    static bool fieldType(const std::string& d, size_t& at, std::string& out) {
        // Example: "[[Ljava/lang/String;" gives "java.lang.String[][]" and "[I" gives "int[]"; at
        // ends just past the type.
        int dims = 0;
        while (at < d.size() && d[at] == '[') {
            ++dims;
            ++at;
        }
        if (at >= d.size())
            return false;
        static const std::map<char, const char*> kPrimitives = {
            {'B', "byte"}, {'C', "char"}, {'D', "double"}, {'F', "float"}, {'I', "int"},
            {'J', "long"}, {'S', "short"}, {'Z', "boolean"}, {'V', "void"},
        };
        char c = d[at];
        if (c == 'L') {
            size_t end = d.find(';', at);
            if (end == std::string::npos)
                return false;
            out = d.substr(at + 1, end - at - 1);
            std::replace(out.begin(), out.end(), '/', '.');
            at = end + 1;
        } else {
            auto it = kPrimitives.find(c);
            if (it == kPrimitives.end())
                return false;
            out = it->second;
            ++at;
        }
        for (int i = 0; i < dims; ++i)
            out += "[]";
        return true;
    }

    // Example: "(ILjava/lang/String;)V" gives parameters "int" and "java.lang.String" and the
    // result "void".
    static bool parseDescriptor(const std::string& d, std::vector<std::string>& parameters, std::string& result) {
        if (d.empty() || d[0] != '(')
            return false;
        size_t at = 1;
        while (at < d.size() && d[at] != ')') {
            std::string type;
            if (!fieldType(d, at, type))
                return false;
            parameters.push_back(type);
        }
        // Steps over ')'; a descriptor without ')' arrives here with at past the end and fails in
        // fieldType.
        ++at;
        return fieldType(d, at, result);
    }

    // A view of the caller's bytes, which must outlive the reader.
    std::string_view b_;
    size_t at_ = 0;
    bool ok_ = true;
    std::vector<Entry> pool_;
};

}  // namespace

// out may be partly filled when this returns false.
bool readClassFile(std::string_view bytes, ClassRecord& out) {
    ClassReader reader(bytes);
    return reader.read(out);
}

}  // namespace host::java
