#pragma once
// The scripted user: a modal driver that plays a list of actions against
// whatever dialog is on top, one action per line:
//
//   set CTRL TEXT         type into an edit, editable combo or date-time picker
//   check CTRL / uncheck CTRL
//   click CTRL            press a button
//   choose CTRL ITEM      pick an item of a combo, list box or list view
//   add CTRL ITEM         extend a list view's selection
//   dblclick CTRL ITEM    double-click an item of a list box or list view
//   spin CTRL DELTA       click a spin button's arrows (+1 up, -1 down)
//   tab N|TITLE           show a tab of a sheet (N from 0)
//   row N                 show row N of the sheet's object list (from 0)
//   answer yes|no|ok|cancel|abort|retry|ignore   the message box on top
//   file [PATH]           pick PATH in the file chooser on top (none: cancel)
//   drop FILE...          drop files on the page on show
//   timer [ID]            fire the running timers (or one)
//   wait [SECONDS]        fire the timers in real time until the dialog ends
//                         by itself (at most 30 s, or SECONDS)
//   ok | cancel | apply | help
//
// CTRL is a number or a named constant (IDC_IMG_SRC); ITEM is the item's
// text or #N. A text or item is the rest of the line as written, or
// "quoted": in quotes \n is a new line, \t a tab, \\ a backslash and \" a
// quote (a backslash before anything else stands for itself), so one action
// can type several lines.
//
// A message box takes the next action when it is an answer, else its
// default button; a file chooser the next action when it is a file, else it
// is cancelled. An action that cannot be done (missing, hidden or disabled
// control, no such item) is an error: the run stops and every open dialog
// is cancelled. When the actions run out, open dialogs are cancelled and
// noted (leftOpen): a run that meant to end its dialog did not.

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/CString.h"
#include "toolkit/ModalDriver.h"

class CMessageBox;
class CFileDialog;

namespace zel {

struct ScriptAction {
    std::string verb;
    std::vector<std::string> args;  ///< UTF-8
    std::string source;             ///< the line as written
};

class ScriptedUser : public ModalDriver {
public:
    /// One message box the user saw.
    struct MessageRecord {
        CString text;
        UINT type = 0;
        int answer = 0;
        bool answeredByScript = false;
    };
    /// An OK that left its dialog open (or a tab switch its page refused),
    /// with the messages shown meanwhile.
    struct Refusal {
        std::string action;
        std::vector<CString> messages;
    };

    ScriptedUser();
    /// Adds the actions of a script (one per line; blank lines and lines
    /// starting with # are skipped). False, adding nothing, on a bad line.
    bool addScript(std::string_view script, std::string& error);
    bool addAction(std::string_view line, std::string& error);
    static bool parseAction(std::string_view line, ScriptAction& action, std::string& error);
    /// text as one quoted word of an action, read back exactly as text.
    static std::string quote(std::string_view text);
    /// What text stands for inside quotes: its escapes (\n, \t, \\, \")
    /// replaced by what they stand for.
    static std::string unescape(std::string_view text);

    void runModal(CDialog& dialog) override;
    void showHelp(CWnd& window, UINT helpId) override;

    const std::vector<MessageRecord>& messageBoxes() const { return boxes_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool failed() const { return !errors_.empty(); }
    const std::vector<Refusal>& refusals() const { return refusals_; }
    /// One line per action and event, for people.
    const std::vector<std::string>& transcript() const { return transcript_; }
    const std::vector<UINT>& helpRequests() const { return help_; }
    /// Actions not yet played.
    size_t pending() const { return actions_.size() - next_; }
    /// The dialogs still open when the actions ran out ("sheet 1334
    /// \"...\""), innermost first; each was cancelled.
    const std::vector<std::string>& leftOpen() const { return leftOpen_; }

private:
    void runMessageBox(CMessageBox& box);
    void runFileChooser(CFileDialog& chooser);
    /// Plays one action on dialog; an error message when it cannot.
    std::string play(CDialog& dialog, const ScriptAction& a);
    void fail(const ScriptAction& a, const std::string& why);
    void collectProblems();

    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    std::vector<MessageRecord> boxes_;
    std::vector<std::string> errors_;
    std::vector<Refusal> refusals_;
    std::vector<std::string> transcript_;
    std::vector<UINT> help_;
    std::vector<std::string> leftOpen_;
    size_t problemsSeen_ = 0;
    bool tabRefused_ = false;
};

}  // namespace zel
