#pragma once
// Zelopp::AiAtv: the attribute view model. It reads the five fields from an
// element's view record and writes them back (creating, rewriting or
// removing the record). A text (fontText) wins over an image.

#include "atv/AiAtvIF.h"

namespace Zelopp {

class AiAtv : public AiAtvIF {
public:
    /// Without a record the fields keep what they held.
    void readView(Element* el) override;
    /// Kind 0 removes the record; otherwise the record holds exactly the
    /// fields of the kind (empty ones removed).
    void writeView(Element* el) override;
    int viewKind() override;
    void clearView() override;
};

}  // namespace Zelopp
