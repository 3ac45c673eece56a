/*
 * Opens the library once at construction with RTLD_NOW; every symbol lookup yields null when that
 * failed.
 */
#include "host/services/SystemLibrary.h"

#include <dlfcn.h>

namespace host {

SystemLibrary::SystemLibrary(const char* soname) : handle_(::dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

void* SystemLibrary::symbol(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

}  // namespace host
