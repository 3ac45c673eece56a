#pragma once
// CFrmManagerIF: the host's frame layout of the current frame set. Books and
// the link and frame pages pass it along; the pages that need frame targets
// and frame sources ask it.

class CFrmManagerIF {
public:
    virtual ~CFrmManagerIF() = default;
};
