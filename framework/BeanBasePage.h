#pragma once
// eAttr::Ai::BeanBasePage: the shared part of the logical pages of bean
// tags (useBean and the bean tag). The bean pages fill and use the texts.

#include "framework/Page.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

class BeanBasePage : public Page {
public:
    explicit BeanBasePage(CZelCoreAdapterIF* adapter);

    Element* getElement() override { return element; }
    /// The type name that property choosers use.
    virtual CString beanTypeName() { return type; }

    /// The BEANNAME attribute.
    CString beanName;
    /// The TYPE attribute.
    CString type;
    /// The bean element; null until bound. Not owned.
    Element* element = nullptr;
    /// The scope entry that stands for an absent SCOPE (string 2166).
    CString scopeDefaultLabel;
    /// The lower-cased SCOPE, or scopeDefaultLabel when it is empty.
    CString scope;
};

}  // namespace eAttr::Ai
