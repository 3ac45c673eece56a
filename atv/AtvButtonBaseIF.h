#pragma once
// Zelopp::Impl::AtvButtonBaseIF: runs the attribute view dialog over a view
// and clears the view.

namespace Zelopp::Impl {

class AtvButtonBaseIF {
public:
    virtual ~AtvButtonBaseIF() = default;
    /// Runs the attribute view dialog; true when it ended with OK.
    virtual bool editView() = 0;
    /// Empties the view's fields.
    virtual void removeView() = 0;
};

}  // namespace Zelopp::Impl
