// zelattr view PAGE --at SEL|--select S [ACTIONS... --ok|--cancel | --remove]
// [-o OUT] [--json]: the attribute view of an element, the text or image the
// editor shows in its place, as the host edits it: read it from the page,
// run its dialog with a scripted user (or remove it) and, when that was
// accepted, write it back and save the page.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/PageFile.h"
#include "app/ServiceRun.h"
#include "atv/AiAtvIF.h"
#include "atv/AtvButtonBaseIF.h"
#include "entry/CZelOppIF.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/services/ContentServices.h"
#include "host/services/HostFiles.h"
#include "toolkit/JsonWriter.h"

namespace zelattr {
namespace {

// Shared by the help text and the registration, so both show the same synopsis.
const char kSynopsis[] =
    "PAGE --at SEL|--select S [ACTIONS... --ok|--cancel | --remove] [-o OUT] [--json]: edit an element's attribute view";

// JSON always carries all five fields and the kind, whatever the kind. Plain output prints one
// tab-separated line chosen by viewKind, for example kind 1 gives "text<TAB>Hello<TAB>red". Any
// other kind prints "none".
void printView(Zelopp::AiAtvIF& view, bool accepted, bool json) {
    if (json) {
        zel::JsonWriter j;
        j.beginObject();
        j.key("accepted").value(accepted);
        j.key("kind").value(view.viewKind());
        j.key("fontText").value(view.fontText.str());
        j.key("fontColor").value(view.fontColor.str());
        j.key("imgSrc").value(view.imgSrc.str());
        j.key("imgWidth").value(view.imgWidth.str());
        j.key("imgHeight").value(view.imgHeight.str());
        j.endObject();
        std::printf("%s\n", j.str().c_str());
        return;
    }
    switch (view.viewKind()) {
    case 1:
        std::printf("text\t%s\t%s\n", view.fontText.toUtf8().c_str(), view.fontColor.toUtf8().c_str());
        break;
    case 2:
        std::printf("image\t%s\t%s\t%s\n", view.imgSrc.toUtf8().c_str(), view.imgWidth.toUtf8().c_str(),
                    view.imgHeight.toUtf8().c_str());
        break;
    default: std::printf("none\n");
    }
}

int run(const std::vector<std::string>& argv) {
    // These flags choose which options takeServiceArgs accepts and which ones the help lists.
    unsigned flags = kActionFlags | kFinishFlags | kOutputFlag | kTraceFlag;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("view", kSynopsis, flags,
                               "after the actions:\n"
                               "  --ok, --cancel     end the attribute view dialog\n"
                               "  --remove           remove the view instead of running the dialog\n"
                               "  (neither)          print the view and change nothing\n"
                               "  -o OUT             save to OUT instead of the page\n"
                               "  --json             print the view as JSON (kind 0 none, 1 text, 2 image)\n"
                               "  --trace            print what the scripted user did\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    bool remove = false;
    // Every --remove is taken out by hand before the shared parsers see the rest of the arguments.
    for (auto it = args.begin(); it != args.end();)
        if (*it == "--remove") {
            remove = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    SessionArgs session;
    EditArgs edit;
    bool json = false;
    std::string error;
    // Settings from takeServiceArgs are dropped. The host services below are built from
    // session.settings.
    host::HostSettings ignored;
    if (!takeSessionArgs(args, session, error) || !takeServiceArgs(args, flags, ignored, edit, json, error)) {
        std::fprintf(stderr, "zelattr view: %s\n", error.c_str());
        return kExitUsage;
    }
    if (session.wrapKind) {
        // The attribute view edits what is there; it puts no element around anything.
        std::fprintf(stderr, "zelattr view: --wrap is for edit, show and gui; the view edits an element as it stands\n");
        return kExitUsage;
    }
    // Removal skips the dialog, so actions would go unused.
    if (remove && !edit.actions.empty()) {
        std::fprintf(stderr, "zelattr view: --remove runs no dialog; give no actions with it\n");
        return kExitUsage;
    }
    zel::ScriptedUser user;
    if (!addActions(edit, user, error)) {
        std::fprintf(stderr, "zelattr view: %s\n", error.c_str());
        return kExitUsage;
    }
    PageFile page;
    if (!loadPageFile(session.page, page, error)) {
        std::fprintf(stderr, "zelattr view: %s\n", error.c_str());
        return kExitFailure;
    }
    ResolvedSelection selection;
    // Resolves --at or --select against the page as loaded, using its bytes and detected encoding.
    if (!resolveSelection(*page.doc, std::string(page.bytes), page.report.encoding, session.at, selection, error)) {
        std::fprintf(stderr, "zelattr view: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!selection.target || selection.target->getNodeType() != Node::ELEMENT_NODE) {
        std::fprintf(stderr, "zelattr view: the selection is no element\n");
        return kExitUsage;
    }
    auto* element = static_cast<Element*>(selection.target);
    // Set before the services and adapter are built over the page.
    host::setDocumentLocation(page.doc.get(), session.page);
    host::HostServices services(session.settings);
    host::ContentServices content;
    host::HostAdapter adapter(page.doc.get(), services.settings());

    auto service = ZelOppUtil::getOppIF();
    // A missing service gives no view, and a missing view gives no button. Both cases end in the
    // error below.
    std::unique_ptr<Zelopp::AiAtvIF> view = service ? service->createAttributeView() : nullptr;
    std::unique_ptr<Zelopp::Impl::AtvButtonBaseIF> button =
        view ? service->createAttributeViewButton(&adapter, view.get(), nullptr) : nullptr;
    if (!view || !button) {
        std::fprintf(stderr, "zelattr view: the library gives no attribute view\n");
        return kExitFailure;
    }
    // If the element has no record, the freshly made view keeps its fields as they were.
    view->readView(element);
    bool accepted = false;
    // Three paths lead on from here. --remove clears the fields and counts as accepted, so
    // writeView then deletes the record. --ok or --cancel runs the dialog under the scripted user.
    // With neither and no actions, the view is only printed.
    if (remove) {
        button->removeView();
        accepted = true;
    } else if (edit.finished) {
        zel::ModalDriverScope scope(&user);
        accepted = button->editView();
    } else if (!edit.actions.empty()) {
        std::fprintf(stderr, "zelattr view: end the actions with --ok or --cancel\n");
        return kExitUsage;
    }
    // Checked on every path, so a script whose actions did not all run fails before anything is
    // saved.
    if (int code = scriptVerdict("view", user, edit); code != kExitOk)
        return code;
    // Only an accepted edit or removal writes the record back and saves, to -o OUT if given,
    // otherwise over the page.
    if (accepted) {
        view->writeView(element);
        const std::string& target = edit.out.empty() ? session.page : edit.out;
        if (!savePageFile(*page.doc, target, error)) {
            std::fprintf(stderr, "zelattr view: %s\n", error.c_str());
            return kExitFailure;
        }
    }
    // Printed even when cancelled, showing the view as read.
    printView(*view, accepted, json);
    return kExitOk;
}

// Registers the command as "view" with the shared synopsis.
const CommandRegistration reg{"view", kSynopsis, run};

}  // namespace
}  // namespace zelattr
