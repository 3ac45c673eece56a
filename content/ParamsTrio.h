#pragma once
// Name/value child lists (entries TrioE, written as NAME and VALUE):
//   Params, AppletParams, ObjectParams   PARAM children of the element
//   PluginParams                         JSP param children of a plugin's
//                                        params container
// (FormParams, the hidden inputs of a FORM, is in FormParams.h.)

#include "content/ParamsBase2.h"

namespace Zelopp::eDom {

class ParamsTrioBase2 : public ParamsBase2<ParamType::TrioE> {
public:
    using ParamsBase2::ParamsBase2;

    /// One row per entry (name, value; item data = the element); row 0
    /// selected and focused.
    void fillList(CZelObjListCtrl& list) override;
    void takeList(CZelObjListCtrl& list) override;
    /// {NAME, VALUE, child}.
    ParamType::TrioE readEntry(Element* child) override;
    /// NAME and VALUE, each removed when empty.
    void writeEntry(Element* child, const ParamType::TrioE& entry) override;
};

/// PARAM children. The PARAMs of an OBJECT or APPLET nested inside are not
/// part of the list.
class Params : public ParamsTrioBase2 {
public:
    using ParamsTrioBase2::ParamsTrioBase2;

    std::vector<Element*> collectChildren(Element* parent) override;
    int childKind() override;
    /// With an element whose content the document type fully allows and
    /// whose PARAMs are all its direct children.
    bool canReorder() override;
};

/// The same behaviour for the APPLET and OBJECT pages.
class AppletParams : public Params {
public:
    using Params::Params;
};

class ObjectParams : public Params {
public:
    using Params::Params;
};

/// The parameters of a JSP plugin action (the element): the JSP param
/// children of its params container, which is made as the plugin's first
/// child when parameters are saved and there is none.
class PluginParams : public ParamsTrioBase2 {
public:
    using ParamsTrioBase2::ParamsTrioBase2;

    /// Without a container and without entries nothing is made.
    void save() override;
    /// The params container, or null.
    Element* sourceElement() override;
    /// The params container, made when missing; null when it cannot be.
    Element* targetElement() override;
    std::vector<Element*> collectChildren(Element* parent) override;
    int childKind() override;
    /// No container yet, or one whose content the document type allows.
    bool canReorder() override;
};

}  // namespace Zelopp::eDom
