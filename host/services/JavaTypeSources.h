#pragma once
// Readers of the three sources of Java type information the host uses (see
// docs/java-type-info.md): type data files, Java sources and class files.
// Each fills ClassRecords; none throws, and bad input gives false or is
// skipped.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host::java {

struct Property {
    std::string name;
    std::string type;        ///< as written; arrays end with "[]"
    std::string readMethod;  ///< empty when not readable
    bool writable = false;
};

struct ClassRecord {
    std::string name;                     ///< fully qualified
    std::string superName;                ///< fully qualified when it could be resolved
    std::vector<std::string> interfaces;  ///< likewise
    std::vector<Property> properties;     ///< the class's own, in order
    bool dataBean = false, ruleBean = false, classifierBean = false;  ///< stated in a data file
};

/// Reads every class of a type data file into out (by name); the first
/// description of a name wins. Unknown lines are skipped.
void readTypeDataFile(std::string_view text, std::map<std::string, ClassRecord>& out);

/// Reads the top-level class simpleName of a Java source file. False when
/// the file declares no such class.
bool readJavaSource(std::string_view text, const std::string& simpleName, ClassRecord& out);

/// Reads a class file. False when the bytes are no class file.
bool readClassFile(std::string_view bytes, ClassRecord& out);

/// JavaBeans' property name of the part after get/set/is ("Total" -> "total",
/// "URL" -> "URL").
std::string decapitalize(std::string_view name);

/// Adds a getter or setter to the properties (merged with one of the same name).
void addAccessor(std::vector<Property>& properties, std::string_view method, const std::string& returnType,
                 const std::vector<std::string>& parameterTypes);

}  // namespace host::java
