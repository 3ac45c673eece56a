#pragma once
// CZelDllFunctionEngineer: the host's registry of its own dialogs and
// functions, handed out by number. The library calls them where the host
// edits something itself (scripts, rollovers, image maps, the element
// dialog of the common button). HostEntryPoints.h gives the signature of
// each number.
//
// The host installs one registry at start-up; without it, or without the
// entry, getInstance / the lookups answer null and the caller does nothing.

#include <any>
#include <functional>
#include <map>

class CZelDllFunctionEngineer {
public:
    /// The registry the host installed, or null.
    static CZelDllFunctionEngineer* getInstance() { return instance(); }
    /// Installs (or, with null, removes) the registry; not owned.
    static void setInstance(CZelDllFunctionEngineer* engineer) { instance() = engineer; }

    /// The dialog entry n, or null when it is missing or has another signature.
    template <class Signature>
    const std::function<Signature>* GetDialogAddr(int n) const { return find<Signature>(dialogs_, n); }
    /// The function entry n, or null when it is missing or has another signature.
    template <class Signature>
    const std::function<Signature>* GetFunctionAddr(int n) const { return find<Signature>(functions_, n); }

    template <class Signature>
    void setDialog(int n, std::function<Signature> entry) { dialogs_[n] = std::move(entry); }
    template <class Signature>
    void setFunction(int n, std::function<Signature> entry) { functions_[n] = std::move(entry); }

private:
    template <class Signature>
    static const std::function<Signature>* find(const std::map<int, std::any>& entries, int n) {
        auto it = entries.find(n);
        if (it == entries.end())
            return nullptr;
        auto* entry = std::any_cast<std::function<Signature>>(&it->second);
        return entry && *entry ? entry : nullptr;
    }
    static CZelDllFunctionEngineer*& instance() {
        static CZelDllFunctionEngineer* current = nullptr;
        return current;
    }

    std::map<int, std::any> dialogs_;
    std::map<int, std::any> functions_;
};
