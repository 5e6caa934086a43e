// The layout both backends give a dialog template before they build it:
// static texts wrapped into lines, labels and one-line notes widened to
// one line, and a note that needs more lines than its rectangle holds
// given the room by moving what lies below it (and growing the dialog)
// downward.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform.h"

// The lines of text within width, as measure (the width of a piece of text)
// counts: a line breaks at a blank, and between any two characters of which
// one is not Latin (a Japanese text breaks anywhere), except before a
// closing mark ("、", "。", ")" ...), which stays with the character before
// it, and never inside a bracketed formula ("[ s(max) <= ... ]"). A blank
// at a break is dropped; "\n" breaks a line. The leading blanks of a line
// of the text (an indent) start each line it wraps into. A wrapped line
// that would end with fewer than MIN_LAST_LINE_CHARS characters is avoided
// by breaking earlier where the same number of lines allows it. A word
// wider than the whole width is broken between its characters, so no line
// is wider than width unless a single character is.
std::vector<std::string> wrap_text(const std::string &text, int width,
                                   const std::function<int(const std::string &)> &measure);

// The fewest characters (blanks and closing marks not counted) the last
// line of a wrapped line of text holds.
constexpr int MIN_LAST_LINE_CHARS = 3;

// 1 when the lines one line of text wrapped into end with a line of fewer
// than MIN_LAST_LINE_CHARS characters.
int wrapped_last_line_short(const std::vector<std::string> &para_lines);

// The width of the widest bracketed formula ("[" ... "]") of text; 0 none.
int widest_formula(const std::string &text, const std::function<int(const std::string &)> &measure);

// The font a dialog's controls are drawn in: the template's face (Helv
// when it names none) and character set, with a 13-pixel cell.
font_desc dialog_font(const dialog_template &tpl);

// A template after layout: the same controls, some of them moved or
// resized, and each static's lines.
struct laid_out_dialog {
    dialog_template tpl;
    std::vector<dialog_control> controls;
    std::vector<std::vector<std::string>> lines;  // per control; statics only
};

// Lays out tpl in dialog units: measure gives a text's width and
// line_height a line's height in dialog units, in the dialog's font.
//   - A static label (its text ends with ":") that would wrap is widened to
//     its text, the dialog growing to the right to keep a 10-unit margin;
//     so is a note the template draws on one line (a static less than two
//     lines high with a text of one line), which never wraps; any other
//     static is widened the same way to its widest bracketed formula,
//     which is never broken.
//   - A check box or radio button is widened the same way to its mark
//     (mark_width units) and caption.
//   - A group frame around a widened control grows to keep the room it
//     left on the right, and the dialog its margin beyond the frame. When
//     the dialog grows to the right, a static or group frame that spanned
//     it between equal margins (a centred title, a frame) widens to span
//     it again.
//   - Any other static whose lines need more height than it has grows
//     downward: the controls below it move down, a group frame around it
//     grows, and so does the dialog.
// texts overrides the text of a control by identifier (texts a dialog
// procedure writes, such as the About dialog's notes); null: none.
laid_out_dialog lay_out_dialog(const dialog_template &tpl, const std::function<int(const std::string &)> &measure,
                               int line_height, int mark_width,
                               const std::function<const char *(int id)> &texts = nullptr);
