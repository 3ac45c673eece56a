/*
 * Keeps one function-local static hook set, created on first use.
 */
#include "pages/html/links/UserUrlHooks.h"

namespace Zelopp::links {

UserUrlHooks& userUrlHooks() {
    static UserUrlHooks hooks;
    return hooks;
}

}  // namespace Zelopp::links
