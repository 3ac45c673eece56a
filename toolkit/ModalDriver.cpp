/*
 * Holds the installed driver and the stack of running modal windows as process-wide state.
 */
#include "toolkit/ModalDriver.h"

#include <algorithm>

namespace zel {

namespace {
ModalDriver* g_driver = nullptr;
std::vector<CDialog*>& stack() {
    static std::vector<CDialog*> s;
    return s;
}
}  // namespace

ModalDriver* modalDriver() { return g_driver; }

ModalDriver* setModalDriver(ModalDriver* driver) {
    ModalDriver* old = g_driver;
    g_driver = driver;
    return old;
}

const std::vector<CDialog*>& modalStack() { return stack(); }

CDialog* topModal() { return stack().empty() ? nullptr : stack().back(); }

namespace detail {
void pushModal(CDialog* dialog) { stack().push_back(dialog); }
void popModal(CDialog* dialog) {
    auto& s = stack();
    // Removes every entry for dialog, wherever it sits, not only the top one.
    s.erase(std::remove(s.begin(), s.end(), dialog), s.end());
}
}  // namespace detail

}  // namespace zel
