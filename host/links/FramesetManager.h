#pragma once
// host::FramesetManager: the reference host's frame layout: the frames of
// the frame set a page is shown in, with their places, read from the
// frameset page.
//
// Which frame set: the option "frameset" (a page, relative to the edited
// page's folder); else the edited page itself when it is a frameset; else a
// frameset page of the same folder one of whose frames shows the page.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/adapter/CFrmManagerIF.h"

class Document;

namespace host {

class FramesetManager : public CFrmManagerIF {
public:
    explicit FramesetManager(std::vector<FrameCell> cells) : cells_(std::move(cells)) {}

    std::vector<FrameCell> getFrameCells() const override { return cells_; }
    /// Any FRAME or FRAMESET of the edited page: its size and border are
    /// read and written on the element and its parent, whichever frame set
    /// the diagram shows.
    CFrmNodeIF* nodeFor(Element* el) override;

    /// The layout of doc's outermost FRAMESET; null when it has none.
    static std::unique_ptr<FramesetManager> fromDocument(const Document* doc);
    /// The layout of the frameset page file; null when it is none.
    static std::unique_ptr<FramesetManager> fromFile(const std::filesystem::path& file);
    /// The frame set of doc, loaded from location (see above); null when
    /// none is found. option is the value of the option "frameset".
    static std::unique_ptr<FramesetManager> find(const Document* doc, const std::filesystem::path& location,
                                                 const std::string& option);

private:
    std::vector<FrameCell> cells_;
    std::map<Element*, std::unique_ptr<CFrmNodeIF>> nodes_;
};

/// The shares of total that a FRAMESET's ROWS or COLS list ("100,*,2*",
/// "25%,75%") gives its tracks; one whole track for an empty list.
std::vector<double> frameTrackShares(const std::wstring& list, double total);

}  // namespace host
