#pragma once
// The version of a document: lists gathered from a page (the colours it
// uses...) stay good for as long as the number stays the same.

#include <cstdint>

class Document;

/// A number that changes with every change of the document's elements or
/// attributes and differs between documents; 0 for null or a document the
/// host cannot tell about (gather again each time).
std::uint64_t documentVersion(const Document* doc);
