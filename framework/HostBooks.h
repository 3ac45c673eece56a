#pragma once
// The books whose targets the host edits with its own dialogs: layers,
// rollover images, scripts, image maps, mobile-web tags, DTC and ActiveX
// elements. Host dialogs and functions are reached by number through
// CZelDllFunctionEngineer; a missing registry or entry makes run return
// false without doing anything.

#include "framework/Book.h"

namespace eAttr::Ai {

/// A layer: the host's layer sheet.
class LayerBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// The source image of a rollover: host dialog 111.
class RolloverBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// A rollover source inside a combination layer: host dialog 112.
class RolloverInLayerBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// An image-map DIV: host function 40134. Always reports false.
class MapBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// A script: host dialog 100.
class ScriptBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// A mobile-web tag: host dialog 109, then ONCLICK from its answer.
class MWBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// A design-time control: the host's element editor.
class DTCBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

/// An ActiveX element: the host's element editor.
class ActiveXBook : public Book {
public:
    using Book::Book;
    bool run(CWnd* parent) override;
};

}  // namespace eAttr::Ai
