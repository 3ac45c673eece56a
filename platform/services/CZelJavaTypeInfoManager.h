#pragma once
// Java type information: the properties of a bean class and what kind of
// bean it is, and the beans a document declares. The host installs the
// manager; without one the library offers no property lists.

#include <vector>

#include "toolkit/CString.h"

class Document;

/// One bean property.
struct CZelJavaPropertyInfo {
    CString name;  ///< "total" for getTotal/setTotal
    CString type;  ///< the Java type as written: "int", "java.util.List", "Item[]"
    bool readable = false;
    bool writable = false;
    /// The method that reads it ("getTotal", "isEmpty"); empty when none.
    CString readMethod;
    /// An array or a collection: something a loop can run over.
    bool isAggregate() const;
};

class CZelJavaTypeInfo {
public:
    CString className;
    std::vector<CZelJavaPropertyInfo> properties;  ///< in the class's order
    bool dataBean = false;
    bool ruleBean = false;
    bool classifierBean = false;

    /// The property names in order.
    std::vector<CString> getPropertyNames() const;
    const CZelJavaPropertyInfo* findProperty(const CString& name) const;
    bool isDataBean() const { return dataBean; }
    bool isStudioRuleBean() const { return ruleBean; }
    bool isClassifierBean() const { return classifierBean; }
};

class CZelJavaTypeInfoManager {
public:
    /// A bean the document declares.
    struct BeanDecl {
        CString name;  ///< the id it is used by
        CString type;  ///< its Java type (the declared type, else its class)
    };

    virtual ~CZelJavaTypeInfoManager() = default;

    static CZelJavaTypeInfoManager* getInstance() { return instance(); }
    /// Installs (or removes with null) the host's manager; not owned.
    static void setInstance(CZelJavaTypeInfoManager* manager) { instance() = manager; }

    /// Makes the manager ready to answer (it may re-read its sources).
    virtual void prepare() = 0;
    /// The type information of className; false when the class is unknown.
    virtual bool getTypeInfo(const CString& className, CZelJavaTypeInfo& info) = 0;
    /// The beans doc declares, in document order.
    virtual std::vector<BeanDecl> getBeans(const Document* doc) = 0;

private:
    static CZelJavaTypeInfoManager*& instance() {
        static CZelJavaTypeInfoManager* current = nullptr;
        return current;
    }
};
