#pragma once
// CZelObjPropPageHeadScorm: whether the page takes part in SCORM.

#include "framework/CZelPropPage.h"

class Document;

class CZelObjPropPageHeadScorm : public CZelPropPage {
public:
    /// doc is not owned.
    explicit CZelObjPropPageHeadScorm(Document* doc);

    BOOL initPage() override;
    BOOL OnApply() override;

private:
    Document* doc_;
};
