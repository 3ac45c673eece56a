#pragma once
// CZelElbSvc: the e-learning services of a document. A page that takes
// part in SCORM carries the host's marker in its head; the host's
// publishing adds the run-time code.

class Document;

class CZelElbSvc {
public:
    /// doc is not owned.
    explicit CZelElbSvc(Document* doc) : doc_(doc) {}

    bool isSCORMEnabled() const;
    /// Adds (enable) or removes the marker; true when the page changed.
    /// flag is kept for callers.
    bool enableSCORM(bool enable, bool flag);

private:
    Document* doc_;
};
