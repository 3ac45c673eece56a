/*
 * Gives every caller the same UserUrlHooks, made on first use.
 */
#include "pages/html/UserUrlHooks.h"

namespace Zelopp::links {

UserUrlHooks& userUrlHooks() {
    static UserUrlHooks hooks;
    return hooks;
}

}  // namespace Zelopp::links
