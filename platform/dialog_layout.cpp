#include "dialog_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

int utf8_len(unsigned char c)
{
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Marks a line may not start with: they close what the character before
// them began or ended.
bool closing_mark(const std::string &ch)
{
    static const char *const marks[] = {"、", "。", "，", "．", "）", "」", "』", "】", "〕", "］", "｝", "・", "ー", "…",
                                        "：", "；", "？", "！", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ",
                                        "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", ")", "]", "}", ",",
                                        ".", ":", ";", "!", "?"};
    for (const char *m : marks)
        if (ch == m) return true;
    return false;
}

// Pieces a line may break between: a run of Latin characters without a
// blank, a single other character, or a blank; a closing mark joins the
// piece before it.
struct piece {
    std::string text;
    bool blank;
};

// The end of the bracketed formula that opens at para[i] ("[" ... its
// matching "]"), just past the "]"; npos when none closes it.
std::size_t bracket_end(const std::string &para, std::size_t i)
{
    int depth = 0;
    for (std::size_t k = i; k < para.size(); ++k) {
        if (para[k] == '[')
            ++depth;
        else if (para[k] == ']' && --depth == 0)
            return k + 1;
    }
    return std::string::npos;
}

std::vector<piece> pieces_of(const std::string &para)
{
    std::vector<piece> out;
    std::size_t i = 0;
    while (i < para.size()) {
        // A bracketed formula is one piece, its blanks and all: a line
        // never breaks inside it.
        if (para[i] == '[') {
            const std::size_t end = bracket_end(para, i);
            if (end != std::string::npos) {
                const std::string formula = para.substr(i, end - i);
                i = end;
                if (!out.empty() && !out.back().blank &&
                    static_cast<unsigned char>(out.back().text.back()) < 0x80 &&
                    utf8_len(static_cast<unsigned char>(out.back().text[0])) == 1)
                    out.back().text += formula;  // joined to the Latin word before it
                else
                    out.push_back({formula, false});
                continue;
            }
        }
        const int n = utf8_len(static_cast<unsigned char>(para[i]));
        const std::string ch = para.substr(i, static_cast<std::size_t>(n));
        i += static_cast<std::size_t>(n);
        if (ch == " ") {
            out.push_back({ch, true});
            continue;
        }
        const bool latin = n == 1;
        if (!out.empty() && !out.back().blank && (closing_mark(ch) || (latin && out.back().text.size() &&
                                                                       static_cast<unsigned char>(out.back().text.back()) < 0x80 &&
                                                                       utf8_len(static_cast<unsigned char>(out.back().text[0])) == 1))) {
            out.back().text += ch;
            continue;
        }
        out.push_back({ch, false});
    }
    return out;
}

void trim_right(std::string &s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
}

// Breaks a piece wider than the whole width between its characters.
void break_long(const std::string &word, int width, const std::function<int(const std::string &)> &measure,
                std::vector<std::string> &lines, std::string &line)
{
    std::size_t i = 0;
    while (i < word.size()) {
        const std::size_t n = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(word[i])));
        const std::string ch = word.substr(i, n);
        if (!line.empty() && measure(line + ch) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += ch;
        i += n;
    }
}

// A static whose rectangle holds only one line, with a text of one line
// (no "\n"), the way the template draws a note such as "If D is large, it
// takes time.": it keeps that one line.
bool one_line_note(const dialog_control &c, const std::string &text, int line_height)
{
    return c.kind == DCTL_STATIC && !text.empty() && text.find('\n') == std::string::npos && c.cy < 2 * line_height;
}

bool is_label(const char *text)
{
    if (!text) return false;
    const std::size_t n = std::strlen(text);
    return (n >= 1 && text[n - 1] == ':') || (n >= 3 && std::strcmp(text + n - 3, "：") == 0);
}

}  // namespace

font_desc dialog_font(const dialog_template &tpl)
{
    font_desc font{};
    std::snprintf(font.face, sizeof font.face, "%s", tpl.font_face ? tpl.font_face : "Helv");
    font.height = 13;
    font.weight = 400;
    font.charset = tpl.charset;
    return font;
}

namespace {

// The lines of one paragraph (a text without "\n") within width. Its
// leading blanks, an indent, start each of its lines, so that they all
// share one left edge.
std::vector<std::string> wrap_paragraph(const std::string &para, int width,
                                        const std::function<int(const std::string &)> &measure)
{
    std::vector<std::string> lines;
    const std::size_t body = para.find_first_not_of(' ');
    const std::string indent = para.substr(0, body == std::string::npos ? para.size() : body);
    std::string line = indent;
    for (const piece &p : pieces_of(body == std::string::npos ? std::string() : para.substr(body))) {
        if (p.blank) {
            if (line.size() > indent.size()) line += p.text;
            continue;
        }
        std::string tried = line + p.text;
        if (measure(tried) <= width) {
            line = tried;
            continue;
        }
        trim_right(line);
        if (line.size() > indent.size()) {
            lines.push_back(line);
            line = indent;
        }
        if (measure(line + p.text) <= width)
            line += p.text;
        else
            break_long(p.text, width, measure, lines, line);
    }
    if (line.size() > indent.size()) trim_right(line);
    lines.push_back(line);
    return lines;
}

// The characters of a line that carry its text: blanks and closing marks
// not counted.
int text_chars(const std::string &line)
{
    int n = 0;
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t l = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(line[i])));
        const std::string ch = line.substr(i, l);
        if (ch != " " && !closing_mark(ch)) ++n;
        i += l;
    }
    return n;
}

}  // namespace

int wrapped_last_line_short(const std::vector<std::string> &para_lines)
{
    return para_lines.size() > 1 && text_chars(para_lines.back()) < MIN_LAST_LINE_CHARS;
}

std::vector<std::string> wrap_text(const std::string &text, int width,
                                   const std::function<int(const std::string &)> &measure)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nl = text.find('\n', start);
        const std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        std::vector<std::string> own = wrap_paragraph(para, width, measure);
        // A last line too short to stand alone: the paragraph broken
        // earlier, at a narrower width that gives as many lines with a
        // longer last one (no narrower than three quarters of the width).
        if (wrapped_last_line_short(own)) {
            for (int w = width - 1; w >= width * 3 / 4 && w > 0; --w) {
                std::vector<std::string> narrower = wrap_paragraph(para, w, measure);
                if (narrower.size() != own.size()) break;
                if (!wrapped_last_line_short(narrower)) {
                    own = narrower;
                    break;
                }
            }
        }
        lines.insert(lines.end(), own.begin(), own.end());
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

int widest_formula(const std::string &text, const std::function<int(const std::string &)> &measure)
{
    int widest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '[') continue;
        const std::size_t end = bracket_end(text.substr(0, text.find('\n', i)), i);
        if (end == std::string::npos) continue;
        widest = std::max(widest, measure(text.substr(i, end - i)));
        i = end - 1;
    }
    return widest;
}

laid_out_dialog lay_out_dialog(const dialog_template &tpl, const std::function<int(const std::string &)> &measure,
                               int line_height, int mark_width, const std::function<const char *(int id)> &texts)
{
    laid_out_dialog out;
    out.tpl = tpl;
    out.controls.assign(tpl.controls, tpl.controls + tpl.nControls);
    out.lines.resize(out.controls.size());
    constexpr int MARGIN = 10;
    auto text_of = [&](const dialog_control &c) -> std::string {
        const char *t = texts && c.id != -1 ? texts(c.id) : nullptr;
        return t ? t : c.text ? c.text : "";
    };
    // Labels, notes the template gives one line and marked captions on one
    // line, widened to the right.
    for (dialog_control &c : out.controls) {
        const std::string t = text_of(c);
        const int old_right = c.x + c.cx;
        int need = 0;
        if (c.kind == DCTL_STATIC && is_label(t.c_str()) && measure(t) > c.cx)
            need = measure(t);
        else if (c.kind == DCTL_STATIC && one_line_note(c, t, line_height) && measure(t) > c.cx)
            need = measure(t);
        else if (c.kind == DCTL_STATIC && widest_formula(t, measure) > c.cx)
            need = widest_formula(t, measure);  // a formula is never broken
        else if ((c.kind == DCTL_CHECKBOX || c.kind == DCTL_RADIO) && !t.empty() && mark_width + measure(t) > c.cx)
            need = mark_width + measure(t);
        if (!need) continue;
        c.cx = need;
        out.tpl.cx = std::max(out.tpl.cx, c.x + c.cx + MARGIN);
        // A group frame around it keeps the room it left on the right, and
        // the dialog its margin beyond the frame.
        for (dialog_control &g : out.controls) {
            if (g.kind != DCTL_GROUP || g.x > c.x || g.x + g.cx < old_right || g.y > c.y || g.y + g.cy < c.y + c.cy)
                continue;
            g.cx = std::max(g.cx, c.x + c.cx + (g.x + g.cx - old_right) - g.x);
            out.tpl.cx = std::max(out.tpl.cx, g.x + g.cx + MARGIN);
        }
    }
    // A static or group frame that spanned the dialog between equal margins
    // (a centred title, the frame of a group) spans the wider dialog too.
    if (out.tpl.cx > tpl.cx)
        for (std::size_t i = 0; i < out.controls.size(); ++i) {
            const dialog_control &was = tpl.controls[i];
            dialog_control &c = out.controls[i];
            if ((c.kind == DCTL_STATIC || c.kind == DCTL_GROUP) && was.x > 0 && was.x + was.cx == tpl.cx - was.x)
                c.cx = std::max(c.cx, out.tpl.cx - 2 * c.x);
        }
    // Notes grow downward, in the order of their tops.
    std::vector<std::size_t> order(out.controls.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return out.controls[a].y < out.controls[b].y; });
    for (std::size_t i : order) {
        dialog_control &c = out.controls[i];
        if (c.kind != DCTL_STATIC) continue;
        const std::string t = text_of(c);
        out.lines[i] = wrap_text(t, c.cx, measure);
        const int need = static_cast<int>(out.lines[i].size()) * line_height;
        if (t.empty() || need <= c.cy) continue;
        const int grow = need - c.cy, bottom = c.y + c.cy;
        for (std::size_t k = 0; k < out.controls.size(); ++k) {
            if (k == i) continue;
            dialog_control &o = out.controls[k];
            if (o.y >= bottom)
                o.y += grow;
            else if (o.kind == DCTL_GROUP && o.y <= c.y && o.y + o.cy >= bottom)
                o.cy += grow;
        }
        c.cy = need;
        out.tpl.cy += grow;
    }
    out.tpl.controls = out.controls.data();
    out.tpl.nControls = static_cast<int>(out.controls.size());
    return out;
}
