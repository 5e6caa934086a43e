/*
 * Runs one calculator program headlessly from a line-based script and reports what happened. Each
 * line is parsed into a command, and the whole script is checked before anything runs. Leading
 * "lang" lines set the locale, the main window is then opened on a HeadlessPlatform, and the
 * remaining commands are applied one by one with a pump after each. Answers for message boxes,
 * save paths and dialogs are queued on the platform ahead of use and tracked per kind, so errors
 * and unused answers can be blamed on their script line. Any failure returns 2; otherwise the
 * result is 0.
 */
#include "runner.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "files.h"
#include "headless.h"
#include "platform.h"
#include "window.h"

namespace {

// One value per script keyword that parse_line accepts.
enum cmd_kind {
    CMD_LANG,
    CMD_TYPE,
    CMD_PASTE,
    CMD_CLICK,
    CMD_SELECT,
    CMD_ANSWER,
    CMD_SAVE_PATH,
    CMD_DIALOG,
    CMD_ESC_AFTER,
    CMD_FREE_SPACE,
    CMD_DRIVE,
    CMD_PRINT,
};

// Which fields hold meaning depends on kind: n holds a list index, message answer, Esc count or
// drive kind; path stays empty for "save-path cancel".
struct command {
    cmd_kind kind;
    int line;
    std::string source;  // the line as written
    int id = 0;
    long long n = 0;
    unsigned long long bytes = 0;
    std::string text;
    std::optional<std::string> path;
    headless_dialog_answer dialog;
};

// Accepts only decimal digits with an optional leading minus, so "+5", " 5" and a lone "-" fail,
// while "007" gives 7; strtoll's errno catches overflow, and the range is inclusive.
bool parse_int(const std::string &s, long long &v, long long min, long long max)
{
    if (s.empty())
        return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(s[i])) || (i == 0 && s[i] == '-' && s.size() > 1)))
            return false;
    errno = 0;
    char *end = nullptr;
    long long r = std::strtoll(s.c_str(), &end, 10);
    if (errno || *end || r < min || r > max)
        return false;
    v = r;
    return true;
}

bool parse_id(const std::string &s, int &id)
{
    long long v;
    if (!parse_int(s, v, -2147483647LL - 1, 2147483647LL))
        return false;
    id = static_cast<int>(v);
    return true;
}

std::vector<std::string> words(const std::string &s)
{
    std::vector<std::string> w;
    std::istringstream in(s);
    std::string t;
    while (in >> t)
        w.push_back(t);
    return w;
}

// Splits "ID REST": the identifier up to the first blank, the rest after
// that one blank verbatim.
bool id_and_text(const std::string &args, int &id, std::string &text)
{
    // Only the first single space splits, so "3  a b" gives id 3 and text " a b", "3" gives empty
    // text, and "3\tx" fails because the tab stays in the identifier.
    std::size_t sp = args.find(' ');
    std::string first = sp == std::string::npos ? args : args.substr(0, sp);
    text = sp == std::string::npos ? "" : args.substr(sp + 1);
    return parse_id(first, id);
}

// One line of the script; false when it is malformed.
bool parse_line(const std::string &line, command &c)
{
    // The raw args stay for commands whose text must keep its spacing; the others use the
    // blank-split words. Because args starts after exactly one space, "type  5 x" fails while
    // "click  5" still works.
    std::size_t sp = line.find(' ');
    std::string word = sp == std::string::npos ? line : line.substr(0, sp);
    std::string args = sp == std::string::npos ? "" : line.substr(sp + 1);
    std::vector<std::string> w = words(args);
    long long v;
    if (word == "lang") {
        c.kind = CMD_LANG;
        if (w.size() != 1 || (w[0] != "en" && w[0] != "ja"))
            return false;
        c.text = w[0];
        return true;
    }
    if (word == "type" || word == "paste") {
        c.kind = word == "type" ? CMD_TYPE : CMD_PASTE;
        return id_and_text(args, c.id, c.text);
    }
    if (word == "click" || word == "print") {
        c.kind = word == "click" ? CMD_CLICK : CMD_PRINT;
        return w.size() == 1 && parse_id(w[0], c.id);
    }
    if (word == "select") {
        c.kind = CMD_SELECT;
        // Only a nonnegative index is checked here; action_problem checks it against the list's
        // item count.
        if (w.size() != 2 || !parse_id(w[0], c.id) || !parse_int(w[1], v, 0, 2147483647LL))
            return false;
        c.n = v;
        return true;
    }
    if (word == "answer") {
        c.kind = CMD_ANSWER;
        if (w.size() != 1)
            return false;
        if (w[0] == "yes")
            c.n = MB_ANSWER_YES;
        else if (w[0] == "no")
            c.n = MB_ANSWER_NO;
        else if (w[0] == "ok")
            c.n = MB_ANSWER_OK;
        else
            return false;
        return true;
    }
    if (word == "save-path") {
        c.kind = CMD_SAVE_PATH;
        if (args.empty())
            return false;
        // An absent path tells the platform to cancel the save box.
        if (args != "cancel")
            c.path = args;
        return true;
    }
    // The form is zero or more ID=TEXT pairs followed by "ok" or "cancel". TEXT cannot contain
    // blanks, may be empty, and if it starts with '#' the rest must be a nonnegative number, so
    // "5=#2" passes and "5=#x" fails.
    if (word == "dialog") {
        c.kind = CMD_DIALOG;
        if (w.empty() || (w.back() != "ok" && w.back() != "cancel"))
            return false;
        c.dialog.ok = w.back() == "ok";
        for (std::size_t i = 0; i + 1 < w.size(); ++i) {
            std::size_t eq = w[i].find('=');
            int id;
            if (eq == std::string::npos || !parse_id(w[i].substr(0, eq), id))
                return false;
            std::string text = w[i].substr(eq + 1);
            if (!text.empty() && text[0] == '#' && !parse_int(text.substr(1), v, 0, 2147483647LL))
                return false;
            c.dialog.sets.emplace_back(id, text);
        }
        return true;
    }
    if (word == "esc-after") {
        c.kind = CMD_ESC_AFTER;
        if (w.size() != 1 || !parse_int(w[0], v, 0, 2147483647LL))
            return false;
        c.n = v;
        return true;
    }
    if (word == "free-space") {
        c.kind = CMD_FREE_SPACE;
        // Twenty digits still allow values above the unsigned 64-bit maximum, such as twenty
        // nines; strtoull then sets ERANGE and the line is rejected.
        if (w.size() != 1 || w[0].empty() || w[0].size() > 20)
            return false;
        for (char ch : w[0])
            if (!std::isdigit(static_cast<unsigned char>(ch)))
                return false;
        errno = 0;
        c.bytes = std::strtoull(w[0].c_str(), nullptr, 10);
        return errno == 0;
    }
    if (word == "drive") {
        c.kind = CMD_DRIVE;
        if (w.size() != 1)
            return false;
        if (w[0] == "remote")
            c.n = DRIVE_KIND_REMOTE;
        else if (w[0] == "fixed")
            c.n = DRIVE_KIND_FIXED;
        else if (w[0] == "cdrom")
            c.n = DRIVE_KIND_CDROM;
        else
            return false;
        return true;
    }
    // Keywords are case-sensitive, and any other word makes the line malformed.
    return false;
}

// Keeps each message box on one output line; other control characters pass through unchanged.
std::string escape_breaks(const std::string &t)
{
    std::string r;
    for (char ch : t) {
        if (ch == '\n')
            r += "\\n";
        else
            r += ch;
    }
    return r;
}

// Why a person could not do in the main window what command c says; ""
// when they can.
std::string action_problem(const HeadlessPlatform &hp, const command &c)
{
    // Only commands that act on a control are checked; queued answers, settings and print pass
    // here.
    if (c.kind != CMD_TYPE && c.kind != CMD_PASTE && c.kind != CMD_CLICK && c.kind != CMD_SELECT)
        return "";
    const headless_control *ctl = hp.control(c.id);
    const std::string name = "control " + std::to_string(c.id);
    if (!ctl)
        return "the window has no control " + std::to_string(c.id);
    switch (c.kind) {
    case CMD_TYPE:
    case CMD_PASTE:
        if (!ctl->is_edit)
            return name + " is no edit";
        break;
    case CMD_CLICK:
        if (!ctl->is_button)
            return name + " is no button or check box";
        break;
    case CMD_SELECT:
        if (!ctl->is_combo)
            return name + " is no list";
        // The index is already known to be nonnegative, so only the upper bound matters: with 3
        // items, index 3 yields "has no item 3 (it has 3)".
        if (c.n >= static_cast<long long>(ctl->items.size()))
            return name + " has no item " + std::to_string(c.n) + " (it has " + std::to_string(ctl->items.size()) +
                   ")";
        break;
    default:
        break;
    }
    // The control's kind is checked before its enabled state, so a disabled control of the wrong
    // kind is reported by kind.
    if (!ctl->enabled)
        return name + " is disabled";
    return "";
}

// The lines of the answers of one kind a script queued, in order; the
// platform takes them from the front.
struct queued_lines {
    std::vector<const command *> cmds;
    // The first one nothing took, given how many are still waiting.
    const command *first_waiting(std::size_t waiting) const
    {
        // With 3 queued and 1 still waiting, the first two were taken, so this returns cmds[2].
        return waiting == 0 ? nullptr : cmds[cmds.size() - waiting];
    }
    // The one taken last.
    const command *last_taken(std::size_t waiting) const
    {
        // Null when nothing was taken yet; with 3 queued and 1 waiting, it returns cmds[1].
        return cmds.size() > waiting ? cmds[cmds.size() - waiting - 1] : nullptr;
    }
};

}  // namespace

int headless_calc_run(const program_entry *programs, const char *program, std::istream &script,
                      std::ostream &out, std::ostream &err)
{
    const calculator_desc *desc = nullptr;
    // A null table or a null program name matches nothing; if a name appears twice, the later
    // entry wins.
    for (const program_entry *e = programs; e && e->name; ++e)
        if (program && std::strcmp(e->name, program) == 0)
            desc = e->desc;
    if (!desc) {
        err << "headless-calc: unknown program " << (program ? program : "") << "\n";
        return 2;
    }

    // The whole script is read and checked before anything runs.
    std::vector<command> cmds;
    std::string line;
    int number = 0;
    bool started = false;
    // Blank lines still count, so reported line numbers match the script file.
    while (std::getline(script, line)) {
        ++number;
        // Strips the CR of CRLF line endings.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        command c;
        c.line = number;
        c.source = line;
        // "lang" is valid only before every other command; a "lang" after a "type" is reported as
        // malformed.
        if (!parse_line(line, c) || (c.kind == CMD_LANG && started)) {
            err << "headless-calc: line " << number << ": malformed command: " << line << "\n";
            return 2;
        }
        started = started || c.kind != CMD_LANG;
        cmds.push_back(std::move(c));
    }

    do_ignore_file_size_signal();
    do_remove_temp_file_on_signal();
    HeadlessPlatform hp;
    hp.set_locale("en_US.UTF-8");
    // Each box prints as "[caption] text" and is flushed at once, so its line precedes anything
    // written later.
    hp.on_message_box = [&out](const std::string &caption, const std::string &text) {
        out << "[" << caption << "] " << escape_breaks(text) << "\n";
        out.flush();
    };
    // The global platform is cleared again on every return path below.
    set_platform(&hp);

    std::size_t i = 0;
    // The last leading "lang" wins, and it must be applied before the window opens.
    for (; i < cmds.size() && cmds[i].kind == CMD_LANG; ++i)
        hp.set_locale(cmds[i].text == "ja" ? "ja_JP.UTF-8" : "en_US.UTF-8");
    // If the window does not open, no command runs and the result is still 0.
    if (!do_open_main_window(*desc)) {
        set_platform(nullptr);
        return 0;
    }
    // Processes the window's startup work before the first command is checked.
    hp.pump();

    // A script that did not do what it says fails with the reason: an action
    // on a control the window lacks or has disabled, a list item it does not
    // have, a dialog answer that could not be given, or an answer nothing
    // asked for.
    queued_lines boxes, saves, dialogs;
    auto fail = [&err](const command &c, const std::string &why) {
        err << "headless-calc: line " << c.line << ": " << c.source << ": " << why << "\n";
        return 2;
    };
    int status = 0;
    // Once the program quits, any remaining commands are skipped without error, but unused answers
    // are still reported below.
    for (; i < cmds.size() && !hp.quit() && status == 0; ++i) {
        const command &c = cmds[i];
        // The checks see the window as the previous pump left it.
        std::string why = action_problem(hp, c);
        if (!why.empty()) {
            status = fail(c, why);
            break;
        }
        switch (c.kind) {
        case CMD_LANG:
            break;
        case CMD_TYPE:
            hp.type(c.id, c.text);
            break;
        case CMD_PASTE:
            hp.paste(c.id, c.text);
            break;
        case CMD_CLICK:
            hp.click(c.id);
            break;
        case CMD_SELECT:
            hp.select(c.id, static_cast<int>(c.n));
            break;
        case CMD_ANSWER:
            // Answers are queued before the box that takes them appears; within each kind, they
            // are used in script order.
            hp.queue_message_answer(static_cast<int>(c.n));
            boxes.cmds.push_back(&c);
            break;
        case CMD_SAVE_PATH:
            hp.queue_save_path(c.path);
            saves.cmds.push_back(&c);
            break;
        case CMD_DIALOG:
            hp.queue_dialog(c.dialog);
            dialogs.cmds.push_back(&c);
            break;
        case CMD_ESC_AFTER:
            hp.set_esc_after(static_cast<int>(c.n));
            break;
        case CMD_FREE_SPACE:
            hp.set_free_space(c.bytes);
            break;
        case CMD_DRIVE:
            hp.set_drive(static_cast<drive_kind>(c.n));
            break;
        case CMD_PRINT:
            // Print bypasses action_problem, so it checks only that the control exists and ignores
            // whether it is enabled.
            if (hp.control(c.id))
                out << hp.text_of(c.id) << "\n";
            else
                status = fail(c, "the window has no control " + std::to_string(c.id));
            break;
        }
        // Runs the command's effects, including any boxes or dialogs, so queued answers are
        // consumed before the next line.
        hp.pump();
        if (status == 0 && !hp.answer_error().empty()) {
            const command *d = dialogs.last_taken(hp.pending_dialog_answers());
            status = fail(d ? *d : c, hp.answer_error());
        }
    }
    if (status == 0) {
        // The earliest answer that no box or dialog took.
        const command *waiting = nullptr;
        // Only the first waiting answer of each kind can be the earliest, because later answers of
        // the same kind have later lines.
        for (const command *w : {boxes.first_waiting(hp.pending_message_answers()),
                                 saves.first_waiting(hp.pending_save_paths()),
                                 dialogs.first_waiting(hp.pending_dialog_answers())})
            if (w && (!waiting || w->line < waiting->line))
                waiting = w;
        if (waiting)
            status = fail(*waiting, "nothing asked for this answer");
    }
    out.flush();
    set_platform(nullptr);
    // 0 when every line did what it says, otherwise 2.
    return status;
}
