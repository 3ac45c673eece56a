#pragma once
// The host's layer sheet. CZelVfxPropSheetCore holds the two pages that
// edit a layer (where it stands and its size; its mouse handlers) and is
// also a base of the attribute sheet's layer variant; CZelVfxPropSheet runs
// those pages in a sheet of their own.

#include <memory>

#include "toolkit/CPropertySheet.h"

class CCSSDataManager;
class CZelCoreAdapterIF;
class Document;
class Element;

class CZelVfxPropSheetCore {
public:
    CZelVfxPropSheetCore();
    virtual ~CZelVfxPropSheetCore();
    CZelVfxPropSheetCore(const CZelVfxPropSheetCore&) = delete;
    CZelVfxPropSheetCore& operator=(const CZelVfxPropSheetCore&) = delete;

    /// Makes the pages over layer; none of the arguments is owned. rect may be null.
    void zelVfxInit(CZelCoreAdapterIF* adapter, Document* doc, Element* layer, CCSSDataManager* cssData,
                    const CRect* rect, int flag);
    /// The page of the layer's place and size; null before zelVfxInit.
    CPropertyPage* getLayerPage() const;
    /// The page of the layer's handlers; null before zelVfxInit.
    CPropertyPage* getSecondPage() const;
    /// Reads the layer into the pages.
    void zelVfxCreateData(void* reserved);
    /// Fits the layer's size to its content when the pages ask for it.
    void zelVfpAutoSize();
    /// The host's step after an accepted sheet (it updates its views).
    void zelVfxPostEditAction();

    Element* getLayer() const { return layer_; }

protected:
    CZelCoreAdapterIF* adapter_ = nullptr;
    Element* layer_ = nullptr;
    std::unique_ptr<CPropertyPage> layerPage_;
    std::unique_ptr<CPropertyPage> secondPage_;
};

class CZelVfxPropSheet : public CPropertySheet, public CZelVfxPropSheetCore {
public:
    /// caption: string resource; the second page is shown only when the
    /// document type defines SCRIPT.
    CZelVfxPropSheet(UINT caption, CZelCoreAdapterIF* adapter, Document* doc, Element* layer,
                     CCSSDataManager* cssData, const CRect* rect, int flag, CWnd* parent, int mode);
    ~CZelVfxPropSheet() override;
};
