#pragma once
// CPropertyValueList: the list of an element's style properties and their
// values (two columns), and the callback interface through which it asks
// its owner about values.

#include <string>
#include <vector>

#include "platform/services/CssStyle.h"
#include "toolkit/CListCtrl.h"

/// What the list asks its owner. A host adapter that takes part implements
/// it too; owners forward to that and answer empty or false without one.
class CPropertyValueListExIF {
public:
    virtual ~CPropertyValueListExIF() = default;
    /// The values the user may choose for property (empty: free text).
    virtual std::vector<std::wstring> getPropertyValueCandidates(const std::wstring& property) = 0;
    /// The user set property to value in the list; true when it was taken.
    virtual bool onPropertyValueChanged(const std::wstring& property, const std::wstring& value) = 0;
    /// The user asked to browse for a value (a colour, an address); true
    /// with value set when one was chosen.
    virtual bool browsePropertyValue(const std::wstring& property, std::wstring& value) = 0;
};

class CPropertyValueList : public CListCtrl {
public:
    /// Sets the callback interface (not owned, may be null).
    void SetCallback(CPropertyValueListExIF* callback) { callback_ = callback; }
    CPropertyValueListExIF* callback() const { return callback_; }
    /// Makes the two columns (property, value); call once after the list
    /// exists.
    void Init();
    /// Shows declarations, one row each, in their order.
    void UpdateList(const std::vector<CssDeclaration>& declarations);

private:
    CPropertyValueListExIF* callback_ = nullptr;
};
