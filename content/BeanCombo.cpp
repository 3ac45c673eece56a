/*
 * Fills a combo box with the property names of the Java class a BeanType names. It asks the
 * type-info manager only when that class differs from the one last listed.
 */
#include "content/BeanCombo.h"

#include "platform/services/CZelJavaTypeInfoManager.h"
#include "toolkit/CComboBox.h"

namespace Zelopp::Impl {

CString UseBeanType::getType() {
    if (type_ && !type_->IsEmpty())
        return *type_;
    return className_ ? *className_ : CString();
}

void BeanCombo::refresh() {
    if (!combo_ || !source_)
        return;
    CString type = source_->getType();
    if (type == lastType_)
        return;
    // lastType_ is updated before the lookup. An empty class, or one the manager has no info for,
    // therefore leaves the combo empty and is not looked up again until the class changes.
    if (combo_->GetCount() > 0)
        combo_->ResetContent();
    lastType_ = type;
    if (type.IsEmpty())
        return;
    CZelJavaTypeInfoManager* types = CZelJavaTypeInfoManager::getInstance();
    if (!types)
        return;
    types->prepare();
    CZelJavaTypeInfo info;
    if (!types->getTypeInfo(type, info))
        return;
    for (const CString& name : info.getPropertyNames())
        combo_->AddString(name);
}

}  // namespace Zelopp::Impl
