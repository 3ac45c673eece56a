#pragma once
// CZelAppEngineer: what the host application says about itself. The host
// installs it; without one the library assumes the defaults.

class CZelAppEngineer {
public:
    virtual ~CZelAppEngineer() = default;

    static CZelAppEngineer* getInstance() { return instance(); }
    /// Installs (or removes with null) the host's engineer; not owned.
    static void setInstance(CZelAppEngineer* engineer) { instance() = engineer; }

    /// The application runs in its restricted style mode, where styles are
    /// offered only when the user's options allow them.
    virtual bool isRestrictedStyleMode() const = 0;
    /// The application works in its site mode: the link pages choose pages
    /// with the site chooser and leave characters outside ASCII unescaped in
    /// the addresses they make.
    virtual bool isSiteMode() const { return false; }

private:
    static CZelAppEngineer*& instance() {
        static CZelAppEngineer* current = nullptr;
        return current;
    }
};
