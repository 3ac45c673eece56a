// zelattr shot-template ID -o FILE.png: a picture of a dialog template of the
// resource module as the Qt renderer shows it, drawn without a display. A
// property page template is shown in a property sheet, as pages are.

#include <charconv>
#include <cstdio>
#include <string>

#include "app/CommandTable.h"
#include "resources/Resources.h"

#ifdef ZEL_HAVE_GUI
#include "app/GuiLoader.h"
#include "gui/GuiModule.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/ScriptedUser.h"
#endif

namespace {

constexpr const char* kUsage = "usage: zelattr shot-template ID|NAME -o FILE.png\n";
constexpr int kSheetCaption = 1600;

/// The template a number or a named constant (IDD_...) names, or null.
const zel::res::DialogTemplate* findTemplate(const std::string& ref) {
    int id = 0;
    auto [end, ec] = std::from_chars(ref.data(), ref.data() + ref.size(), id);
    if (ec == std::errc() && end == ref.data() + ref.size())
        return zel::res::findDialog(id);
    const zel::res::NamedId* name = zel::res::findName(ref);
    return name && name->kind == zel::res::NameKind::Dialog ? zel::res::findDialog(name->id) : nullptr;
}

int run(const std::vector<std::string>& args) {
    std::string ref, out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            out = args[++i];
        else if (ref.empty() && !args[i].empty() && args[i][0] != '-')
            ref = args[i];
        else
            return std::fputs(kUsage, stderr), zelattr::kExitUsage;
    }
    if (ref.empty() || out.empty())
        return std::fputs(kUsage, stderr), zelattr::kExitUsage;
    const zel::res::DialogTemplate* t = findTemplate(ref);
    if (!t) {
        std::fprintf(stderr, "zelattr: no dialog template '%s'\n", ref.c_str());
        return zelattr::kExitUsage;
    }
#ifndef ZEL_HAVE_GUI
    std::fprintf(stderr, "zelattr: this zelattr was built without the GUI; no pictures\n");
    return zelattr::kExitFailure;
#else
    std::string error;
    const zel::gui::ModuleApi* gui = zelattr::loadGuiModule(error);
    if (!gui || !gui->startApplication(true, error)) {
        std::fprintf(stderr, "zelattr: %s\n", error.c_str());
        return zelattr::kExitFailure;
    }
    // Nobody acts: the picture is taken as the dialog opens.
    zel::ScriptedUser user;
    std::unique_ptr<zel::gui::Camera> camera = gui->makeCamera(user);
    zel::gui::Camera& shot = *camera;
    {
        zel::ModalDriverScope scope(&shot);
        if (t->style & WS_CHILD) {
            CPropertySheet sheet(zel::res::findString(kSheetCaption) ? CString(zel::res::stringText(kSheetCaption))
                                                                     : CString(t->caption));
            sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
            CPropertyPage page(static_cast<UINT>(t->id));
            page.m_psp.dwFlags |= PSP_HASHELP;
            sheet.AddPage(&page);
            sheet.DoModal();
        } else {
            CDialog dialog(static_cast<UINT>(t->id));
            dialog.DoModal();
        }
    }
    if (!shot.save(out, error)) {
        std::fprintf(stderr, "zelattr: %s\n", error.c_str());
        return zelattr::kExitFailure;
    }
    return zelattr::kExitOk;
#endif
}

const zelattr::CommandRegistration reg{"shot-template", "draw a dialog template to a PNG file (no display needed)",
                                       run};

}  // namespace
