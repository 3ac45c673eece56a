/*
 * Parses one-line script actions into a verb and its arguments, then plays them one at a time
 * against each modal dialog the driver is handed. Parsing looks the verb up in a table whose shape
 * decides how a Cursor reads the rest of the line, and addScript parses a whole script before
 * adding any of it. runModal sends message boxes and file choosers to their own handlers, which
 * consume the next action only when it is an answer or a file. For other dialogs it loops through
 * play until the dialog ends, the actions run out or an error is recorded. Every outcome lands in
 * shared vectors: errors, transcript, message records, refusals and dialogs left open, with
 * program problems copied in after each action.
 */
#include "toolkit/ScriptedUser.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>

#include "resources/Resources.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/ClickPoint.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/Diagnostics.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UserActions.h"

namespace zel {

namespace {

/// What follows a verb: nothing, a control, a control and a text, a text,
/// words.
enum class Shape { None, Control, ControlText, Text, OptionalText, Words };

struct Verb {
    const char* name;
    Shape shape;
};

// parseAction scans the whole table for an exact, case-sensitive name, and the names are unique,
// so at most one entry matches.
const Verb kVerbs[] = {
    {"set", Shape::ControlText},   {"check", Shape::Control},      {"uncheck", Shape::Control},
    {"click", Shape::Control},     {"choose", Shape::ControlText}, {"add", Shape::ControlText},
    {"clickat", Shape::ControlText},
    {"dblclick", Shape::ControlText}, {"spin", Shape::ControlText}, {"tab", Shape::Text},
    {"row", Shape::Text},          {"answer", Shape::Text},        {"file", Shape::OptionalText},
    {"drop", Shape::Words},        {"timer", Shape::OptionalText}, {"ok", Shape::None},
    {"cancel", Shape::None},       {"apply", Shape::None},         {"help", Shape::None},
    {"wait", Shape::OptionalText},
};

/// What a backslash and c stand for in a quoted text, or 0 when the
/// backslash stands for itself.
char unescaped(char c) {
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case '\\': return '\\';
    case '"': return '"';
    default: return 0;
    }
}

// Reads one line left to right; at is the offset of the next unread character and only moves
// forward. Only space, tab and carriage return count as blanks.
struct Cursor {
    std::string_view s;
    size_t at = 0;

    void skipSpace() {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\t' || s[at] == '\r'))
            ++at;
    }
    // done also moves at past trailing blanks; it is true when only blanks are left.
    bool done() {
        skipSpace();
        return at >= s.size();
    }
    /// A bare word or a "quoted" text; false on an unclosed quote.
    bool token(std::string& out) {
        skipSpace();
        out.clear();
        if (at < s.size() && s[at] == '"') {
            // start is just past the opening quote, and the closing quote is found by scanning
            // while skipping the character after each backslash. Example: the raw text "a\"b"
            // passes the escaped quote and ends at the last one, so the slice a\"b is unescaped to
            // a"b.
            size_t start = ++at;
            for (; at < s.size(); ++at) {
                if (s[at] == '"') {
                    // The slice length is taken before at++ steps past the closing quote; the raw
                    // slice keeps its escapes until unescape replaces them.
                    out = ScriptedUser::unescape(s.substr(start, at++ - start));
                    return true;
                }
                if (s[at] == '\\')
                    ++at;  // what it escapes does not end the text
            }
            // A quote that runs to the end of the line is unclosed, including one whose only later
            // quote is escaped.
            return false;
        }
        // A bare word ends at the first blank; a quote inside it is kept as an ordinary character.
        while (at < s.size() && s[at] != ' ' && s[at] != '\t' && s[at] != '\r')
            out += s[at++];
        return true;
    }
    /// A quoted text, or the rest of the line as written.
    bool rest(std::string& out) {
        skipSpace();
        // A quoted rest must be the whole remainder: anything after the closing quote makes done()
        // false, so rest fails.
        if (at < s.size() && s[at] == '"')
            return token(out) && done();
        // An unquoted rest keeps inner blanks and quotes as written and drops only trailing
        // blanks; at jumps to the end, so done() is true afterwards.
        std::string_view r = s.substr(at);
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t' || r.back() == '\r'))
            r.remove_suffix(1);
        out = std::string(r);
        at = s.size();
        return true;
    }
};

// from_chars rejects a leading plus, so it is skipped first. The whole string must then parse: an
// empty string, a lone +, trailing text or a value outside int range gives false.
bool parseInt(const std::string& s, int& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+')
        ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e;
}

/// A control given as a number or a named constant.
bool controlId(const std::string& ref, int& id) {
    // A number wins over a name; anything else is looked up among the resource names, and an
    // unknown name fails.
    if (parseInt(ref, id))
        return true;
    const res::NamedId* n = res::findName(ref);
    if (!n)
        return false;
    id = n->id;
    return true;
}

struct Answer {
    const char* word;
    int result;
};
// Read both ways: runMessageBox maps a word to a result, answerWord maps a result back to a word
// for the transcript.
const Answer kAnswers[] = {{"ok", IDOK},       {"cancel", IDCANCEL}, {"yes", IDYES},      {"no", IDNO},
                           {"abort", IDABORT}, {"retry", IDRETRY},   {"ignore", IDIGNORE}};

const char* answerWord(int result) {
    for (const Answer& a : kAnswers)
        if (a.result == result)
            return a.word;
    return "?";
}

// Names a dialog for the transcript and error messages, e.g. sheet 1334 "Title"; the template
// number is left out when it is zero.
std::string describe(CDialog& d) {
    std::string kind = dynamic_cast<CPropertySheet*>(&d) ? "sheet" : "dialog";
    if (d.templateId())
        kind += " " + std::to_string(d.templateId());
    return kind + " \"" + d.windowText().toUtf8() + "\"";
}

}  // namespace

// Problems noticed before this user started are not its run's.
ScriptedUser::ScriptedUser() : problemsSeen_(problems().size()) {}

std::string ScriptedUser::unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            if (char e = unescaped(text[i + 1])) {
                c = e;
                ++i;
            }
        }
        out += c;
    }
    return out;
}

// Escapes exactly the four characters unescape knows, so unescape of the inner text gives back the
// input; every other character, carriage returns included, goes in raw.
std::string ScriptedUser::quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        default: out += c;
        }
    }
    return out + "\"";
}

// action is reset first, so after a failed parse it may be partly filled.
bool ScriptedUser::parseAction(std::string_view line, ScriptAction& action, std::string& error) {
    Cursor c{line};
    action = ScriptAction{};
    action.source = std::string(line);
    // Only carriage returns and spaces are trimmed; a trailing tab stays in source.
    while (!action.source.empty() && (action.source.back() == '\r' || action.source.back() == ' '))
        action.source.pop_back();
    // An unclosed quote in the verb position also ends here, reported as an empty action.
    if (!c.token(action.verb) || action.verb.empty()) {
        error = "empty action";
        return false;
    }
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs)
        if (action.verb == v.name)
            verb = &v;
    if (!verb) {
        error = "unknown action '" + action.verb + "'";
        return false;
    }
    std::string arg;
    switch (verb->shape) {
    case Shape::None:
        break;
    case Shape::Control:
    case Shape::ControlText:
        if (!c.token(arg) || arg.empty()) {
            error = action.verb + " needs a control";
            return false;
        }
        action.args.push_back(arg);
        if (verb->shape == Shape::Control)
            break;
        {
            // quoted is read before rest consumes the text, because rest returns the same empty
            // string for "" and for nothing at all.
            c.skipSpace();
            bool quoted = c.at < c.s.size() && c.s[c.at] == '"';
            if (!c.rest(arg)) {
                error = "unclosed quote";
                return false;
            }
            // set CTRL "" clears a field: an empty text must be written as one.
            if (arg.empty() && !quoted) {
                error = action.verb + " needs " + (action.verb == "set" ? "a text" : action.verb == "spin" ? "a count" : "an item");
                return false;
            }
        }
        action.args.push_back(arg);
        break;
    case Shape::Text:
        // A quoted empty text counts as missing for these verbs.
        if (!c.rest(arg) || arg.empty()) {
            error = action.verb + " needs an argument";
            return false;
        }
        action.args.push_back(arg);
        break;
    case Shape::OptionalText:
        // An absent or empty argument leaves args empty, which play and runFileChooser read as the
        // default: every timer, 30 seconds, or a cancelled chooser.
        if (!c.rest(arg)) {
            error = "unclosed quote";
            return false;
        }
        if (!arg.empty())
            action.args.push_back(arg);
        break;
    case Shape::Words:
        // Each bare or quoted word becomes one file, so a quoted file name may hold blanks.
        while (!c.done()) {
            if (!c.token(arg)) {
                error = "unclosed quote";
                return false;
            }
            action.args.push_back(arg);
        }
        if (action.args.empty()) {
            error = action.verb + " needs at least one file";
            return false;
        }
        break;
    }
    // Only a Control or None shape can leave text here; every other shape has read to the end of
    // the line or failed.
    if (!c.done()) {
        error = "unexpected words after the action";
        return false;
    }
    return true;
}

// Appends only when the line parses; the error carries parseAction's message with no line number.
bool ScriptedUser::addAction(std::string_view line, std::string& error) {
    ScriptAction a;
    if (!parseAction(line, a, error))
        return false;
    actions_.push_back(std::move(a));
    return true;
}

// Lines are parsed into a local list first, so a bad line adds nothing. Lines are numbered from 1,
// blank and comment lines included, so the error points at the script as written.
bool ScriptedUser::addScript(std::string_view script, std::string& error) {
    std::vector<ScriptAction> parsed;
    int number = 0;
    size_t start = 0;
    while (start <= script.size()) {
        size_t end = script.find('\n', start);
        std::string_view line = script.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // After the last line, start is set past the end to stop the loop. A script ending in a
        // new line yields one more, empty, line; an empty script yields one empty line. Both are
        // skipped.
        start = end == std::string_view::npos ? script.size() + 1 : end + 1;
        ++number;
        // Only a line whose first non-blank character is # is a comment; a # later in the line is
        // part of the action.
        size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        ScriptAction a;
        if (!parseAction(line.substr(first), a, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
        parsed.push_back(std::move(a));
    }
    actions_.insert(actions_.end(), parsed.begin(), parsed.end());
    return true;
}

// Every error goes both to errors_, which makes failed() true for the rest of the run, and to the
// transcript.
void ScriptedUser::fail(const ScriptAction& a, const std::string& why) {
    errors_.push_back("'" + a.source + "': " + why);
    transcript_.push_back("error: '" + a.source + "': " + why);
}

// problemsSeen_ indexes the shared problems list; entries past it are new since the last call, and
// each is copied exactly once.
void ScriptedUser::collectProblems() {
    const auto& all = problems();
    if (problemsSeen_ > all.size())
        problemsSeen_ = 0;  // somebody cleared the list
    for (; problemsSeen_ < all.size(); ++problemsSeen_) {
        errors_.push_back("program: " + all[problemsSeen_]);
        transcript_.push_back("error: program: " + all[problemsSeen_]);
    }
}

// Message boxes and file choosers take at most one action each; any other dialog runs the loop
// below.
void ScriptedUser::runModal(CDialog& dialog) {
    if (auto* box = dynamic_cast<CMessageBox*>(&dialog))
        return runMessageBox(*box);
    if (auto* chooser = dynamic_cast<CFileDialog*>(&dialog))
        return runFileChooser(*chooser);
    transcript_.push_back("open " + describe(dialog));
    collectProblems();
    while (!dialog.isEnded() && !failed()) {
        // With no actions left it returns at once, noting the dialog in leftOpen_ and in the
        // transcript.
        if (next_ >= actions_.size()) {
            transcript_.push_back("script ended: " + describe(dialog) + " is cancelled");
            leftOpen_.push_back(describe(dialog));
            return;
        }
        // The action is copied and next_ advanced before play, so whatever play sets off reads
        // from the following action.
        ScriptAction a = actions_[next_++];
        // boxesBefore marks where this action's message boxes begin, so a refusal can list only
        // the messages it caused.
        size_t boxesBefore = boxes_.size();
        std::string error = play(dialog, a);
        if (!error.empty()) {
            fail(a, error);
            break;
        }
        collectProblems();
        transcript_.push_back("did: " + a.source);
        // An ok is refused when its dialog is still open afterwards; a tab when play set
        // tabRefused_. A refusal is recorded but is no error, and the run goes on.
        bool refused = a.verb == "ok" ? !dialog.isEnded() : a.verb == "tab" && tabRefused_;
        if (refused && !failed()) {
            Refusal r{a.source, {}};
            for (size_t i = boxesBefore; i < boxes_.size(); ++i)
                r.messages.push_back(boxes_[i].text);
            refusals_.push_back(r);
            transcript_.push_back("refused: " + describe(dialog) + " stays open");
        }
        // Each action played is followed by one round of the dialog's timers, while it is still
        // open and nothing has failed.
        if (!dialog.isEnded() && !failed())
            user::fireTimers(dialog);
    }
    // errors_ is shared, so once this level stops on failure, every outer level's loop sees
    // failed() too.
    if (failed() && !dialog.isEnded())
        dialog.EndDialog(IDCANCEL);  // nothing more is played: every open dialog goes
}

// The record starts with the box's default button as its answer; only a next action that is an
// answer, with nothing failed yet, replaces it.
void ScriptedUser::runMessageBox(CMessageBox& box) {
    MessageRecord record{box.text(), box.type(), box.defaultButton(), false};
    if (!failed() && next_ < actions_.size() && actions_[next_].verb == "answer") {
        const ScriptAction& a = actions_[next_++];
        int result = 0;
        // A word not in kAnswers leaves result at 0, which is then checked against the box's
        // buttons like any other.
        for (const Answer& ans : kAnswers)
            if (a.args[0] == ans.word)
                result = ans.result;
        auto buttons = box.buttons();
        if (std::find(buttons.begin(), buttons.end(), result) == buttons.end()) {
            fail(a, "the message box \"" + box.text().toUtf8() + "\" has no " + a.args[0] + " button");
            record.answer = box.cancelResult();
        } else {
            record.answer = result;
            record.answeredByScript = true;
        }
    }
    boxes_.push_back(record);
    transcript_.push_back("message: \"" + record.text.toUtf8() + "\" -> " + answerWord(record.answer) +
                          (record.answeredByScript ? "" : " (default)"));
    // The box is answered on every path, scripted or not.
    user::answer(box, record.answer);
}

void ScriptedUser::runFileChooser(CFileDialog& chooser) {
    // The chooser is left untouched unless the next action is file; the transcript still calls it
    // cancelled.
    if (failed() || next_ >= actions_.size() || actions_[next_].verb != "file") {
        transcript_.push_back("file chooser: cancelled");
        return;
    }
    const ScriptAction& a = actions_[next_++];
    // file with no argument gives an empty path, which chooseFile turns into Cancel.
    CString path = a.args.empty() ? CString() : CString::fromUtf8(a.args[0]);
    transcript_.push_back("file chooser: " + (path.IsEmpty() ? std::string("cancelled") : path.toUtf8()));
    if (std::string e = user::chooseFile(chooser, path); !e.empty())
        fail(a, e);
}

// Records a help request and its id; nothing is shown.
void ScriptedUser::showHelp(CWnd&, UINT helpId) {
    help_.push_back(helpId);
    transcript_.push_back("help: " + std::to_string(helpId));
}

// Dispatches on the verb, and each branch returns the user:: call's message, empty on success.
// answer and file only reach here when no box or chooser took them, so both are errors.
std::string ScriptedUser::play(CDialog& dialog, const ScriptAction& a) {
    const std::string& v = a.verb;
    if (v == "ok")
        return user::pressButton(dialog, IDOK);
    if (v == "cancel")
        return user::pressButton(dialog, IDCANCEL);
    if (v == "apply")
        return user::pressButton(dialog, ID_APPLY_NOW);
    if (v == "help")
        return user::pressButton(dialog, ID_HELP);
    if (v == "answer")
        return "no message box is open";
    if (v == "file")
        return "no file chooser is open";
    if (v == "row") {
        int row = 0;
        if (!parseInt(a.args[0], row))
            return "row takes a number";
        return user::switchRow(dialog, row);
    }
    if (v == "tab") {
        auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
        if (!sheet)
            return describe(dialog) + " has no tabs";
        // A number is taken as the index; otherwise the first page whose tab text equals the title
        // is used.
        int index = -1;
        if (!parseInt(a.args[0], index)) {
            CString title = CString::fromUtf8(a.args[0]);
            for (int i = 0; i < sheet->GetPageCount() && index < 0; ++i)
                if (sheet->GetTabControl() && sheet->GetTabControl()->itemText(i) == title)
                    index = i;
            if (index < 0)
                return "the sheet has no tab \"" + a.args[0] + "\"";
        }
        std::string e = user::selectTab(*sheet, index);
        // Set on every tab action that reaches selectTab: true only when the index was accepted
        // but the sheet's active page did not move.
        tabRefused_ = e.empty() && sheet->GetActiveIndex() != index;
        return e;
    }
    if (v == "timer") {
        if (a.args.empty())
            return user::fireTimers(dialog);
        int id = 0;
        if (!parseInt(a.args[0], id))
            return "timer takes a number";
        return user::fireTimer(dialog, static_cast<UINT_PTR>(id));
    }
    if (v == "wait") {
        // A dialog that ends by itself (a download's): its timers run in
        // real time until it ends.
        int seconds = 30;
        if (!a.args.empty() && !parseInt(a.args[0], seconds))
            return "wait takes a number of seconds";
        // Polls every 10 ms and fires the timers each round. With 0 or fewer seconds the deadline
        // has passed at the first check, so it fails unless the dialog has already ended.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!dialog.isEnded()) {
            if (std::chrono::steady_clock::now() > until)
                return describe(dialog) + " did not end in " + std::to_string(seconds) + " s";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            user::fireTimers(dialog);
        }
        return "";
    }
    if (v == "drop") {
        std::vector<CString> files;
        for (const std::string& f : a.args)
            files.push_back(CString::fromUtf8(f));
        return user::dropFiles(dialog, files);
    }

    // The rest act on a control.
    int id = 0;
    // Every remaining verb names a control: the reference becomes a number, then a window, which
    // must exist, be visible and be enabled before the verb's own step.
    if (!controlId(a.args[0], id))
        return "'" + a.args[0] + "' is not a control number or name";
    CWnd* control = user::findControl(dialog, id);
    if (std::string e = user::checkUsable(control, id); !e.empty())
        return e;
    if (v == "set")
        return user::setText(*control, CString::fromUtf8(a.args[1]));
    if (v == "check" || v == "uncheck")
        return user::setCheck(*control, v == "check");
    if (v == "click")
        return user::click(*control);
    if (v == "clickat") {
        // "X,Y" or "X Y": pixels of the control's client area.
        std::string point = a.args[1];
        for (char& c : point)
            if (c == ',')
                c = ' ';
        // Commas become spaces, so the text splits at its first space, and y starts at the next
        // non-blank. Example: 10, 20 becomes 10 followed by two spaces and 20, giving x 10 and y
        // 20.
        size_t space = point.find(' ');
        int x = 0, y = 0;
        if (space == std::string::npos || !parseInt(point.substr(0, space), x) ||
            !parseInt(point.substr(point.find_first_not_of(' ', space)), y))
            return "clickat takes a point: X,Y";
        return user::clickAt(*control, x, y);
    }
    // up and down mean 1 and -1; a number may be any non-zero count, so -3 clicks down three
    // times.
    if (v == "spin") {
        int delta = 0;
        if (a.args[1] == "up")
            delta = 1;
        else if (a.args[1] == "down")
            delta = -1;
        else if (!parseInt(a.args[1], delta) || delta == 0)
            return "spin takes a non-zero count, up or down";
        return user::spin(*control, delta);
    }
    // choose, add, dblclick: an item by #index or by text.
    const std::string& item = a.args[1];
    int index = -1;
    // #N picks by index; a lone # is longer than nothing but not than one character, so it is
    // looked up as text.
    if (item.size() > 1 && item[0] == '#') {
        if (!parseInt(item.substr(1), index) || index < 0)
            return "'" + item + "' is not an item number";
    } else {
        index = user::findItem(*control, CString::fromUtf8(item));
        if (index < 0) {
            std::string message = "control " + std::to_string(id) + " has no item \"" + item + "\"";
            std::vector<CString> texts = user::itemTexts(*control);
            if (texts.empty())
                return message + " (it has no items)";
            message += "; its items:";
            // At most 30 item texts are listed, then the rest are counted: 45 items show 30 and
            // end with "and 15 more".
            constexpr size_t kShown = 30;
            for (size_t i = 0; i < texts.size() && i < kShown; ++i)
                message += (i ? ", \"" : " \"") + texts[i].toUtf8() + "\"";
            if (texts.size() > kShown)
                message += " and " + std::to_string(texts.size() - kShown) + " more";
            return message;
        }
    }
    if (v == "dblclick")
        return user::doubleClick(*control, index);
    // choose and add share the call; add asks a list view to extend its selection.
    return user::choose(*control, index, v == "add");
}

}  // namespace zel
