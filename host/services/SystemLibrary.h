#pragma once
// A system library opened when it is first needed instead of linked: a large
// library that only some commands use would otherwise cost every start.

namespace host {

class SystemLibrary {
public:
    /// Opens soname, kept loaded for the rest of the process.
    explicit SystemLibrary(const char* soname);
    /// Whether the library is on the system.
    bool loaded() const { return handle_ != nullptr; }
    /// Sets fn to the library's function name; false when the library or the
    /// function is missing.
    template <class Fn>
    bool find(Fn& fn, const char* name) const {
        fn = reinterpret_cast<Fn>(symbol(name));
        return fn != nullptr;
    }

private:
    void* symbol(const char* name) const;
    void* handle_ = nullptr;
};

}  // namespace host
