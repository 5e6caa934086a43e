/*
 * Keeps the input edits of the description in g_desc clean while the user types and reads them for
 * the Calculation command. Each filter reads its edit, asks do_filter_verdict about the text, and
 * either leaves it, completes a lone point or cuts the last character. do_calculation_read reads
 * every input through read_input, which keeps each text in aszReadText and checks emptiness and
 * limits in the current mode; only then does do_calculation_run run the mode's kernel and copy the
 * result strings into the result edits. Mode toggles flip the control at iModeCommand, store its
 * flag and re-enable the inputs of the new mode.
 */
#include "input.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "exact.h"
#include "painters.h"
#include "platform.h"
#include "shell_state.h"
#include "tabulation.h"

// Set before a toggle command runs; each toggle checks it against aMode before
// do_flip_mode_control uses it.
int iModeCommand;

// ---------------------------------------------------------------------------
// Text rules

int do_is_decimal_number(const char *t, int exponent_ok)
{
    // A null text is no number.
    if (!t)
        return 0;
    const char *p = t;
    if (*p == '+' || *p == '-')
        ++p;
    // Counts integer and fraction digits together, so "5." and ".5" pass but "." alone fails
    // below.
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        ++digits;
    }
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent needs at least one digit after its optional sign, so "1e" and "1e-" fail here
    // and are left to do_is_exponent_beginning.
    if (*p == 'e' || *p == 'E') {
        if (!exponent_ok)
            return 0;
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return 0;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p;
    }
    // Any character left over rejects the text: "1.5x" gives 0.
    return *p == '\0';
}

int do_is_exponent_beginning(const char *t)
{
    if (!t)
        return 0;
    // The first exponent letter splits the text; only a sign may follow it. For "2.5E+" the letter
    // is at index 3, "+" is skipped, nothing is left, and "2.5" is tested as a number without
    // exponent. For "1e5" the "5" remains and the result is 0.
    const char *e = std::strpbrk(t, "eE");
    if (!e)
        return 0;
    const char *rest = e + 1;
    if (*rest == '+' || *rest == '-')
        ++rest;
    if (*rest)
        return 0;
    std::string mantissa(t, static_cast<std::size_t>(e - t));
    return do_is_decimal_number(mantissa.c_str(), 0);
}

int do_is_typed_number_complete(const input_desc &in, const char *t)
{
    // Only the pct filter lets an exponent beginning stand, so only its texts need the full test;
    // for any other filter t is not looked at and the result is 1.
    return in.pfnFilter != do_edit_filter_pct || do_is_decimal_number(t, 1);
}

filter_verdict do_filter_verdict(filter_kind kind, const char *t, int exponent_ok)
{
    bool is_signed = kind == FILTER_SIGNED || kind == FILTER_SIGNED_4DEC;
    // An empty edit stands.
    if (!t || !*t)
        return FILTER_KEEP;
    if (is_signed && std::strcmp(t, "-") == 0)
        return FILTER_KEEP;  // left for the user to go on typing
    // "." alone is completed for every kind; "-." only for the signed kinds. A lone "-" in a plain
    // kind has no digit and is cut at the number test below.
    if (std::strcmp(t, ".") == 0)
        return FILTER_ZERO_POINT;
    if (is_signed && std::strcmp(t, "-.") == 0)
        return FILTER_ZERO_POINT;
    // The exponent letter refuses the text wherever no exponent is allowed,
    // also where it would not make a number.
    bool exponent = kind == FILTER_PCT && exponent_ok;
    // Without an allowed exponent, a letter e or E anywhere cuts the text.
    if (!exponent && (std::strchr(t, 'e') || std::strchr(t, 'E')))
        return FILTER_CUT;
    // With the exponent allowed, "1e-" stands as a beginning while "1e-x" is cut.
    if (!do_is_decimal_number(t, exponent) && !(exponent && do_is_exponent_beginning(t)))
        return FILTER_CUT;
    // Applies only when the point is at index 1: "1.2345" (length 6) stands, "1.23456" (length 7)
    // is cut.
    if (kind == FILTER_SIGNED_4DEC) {
        const char *point = std::strchr(t, '.');
        if (point && point - t == 1 && std::strlen(t) > 6)
            return FILTER_CUT;
    }
    return FILTER_KEEP;
}

int do_value_in_limits(double v, double min, double max, int bMinOpen, int bMaxOpen)
{
    // Every comparison with NaN is false, so NaN gives 0.
    bool above = bMinOpen ? v > min : v >= min;
    bool below = bMaxOpen ? v < max : v <= max;
    return above && below;
}

int do_has_digit(const char *t)
{
    // A null text holds no digit; only ASCII digits count.
    for (; t && *t; t++)
        if (*t >= '0' && *t <= '9')
            return 1;
    return 0;
}

double do_atof_c(const char *t)
{
    // Created once on the first call and kept. When newlocale fails, strtod reads with the current
    // locale instead. A null end pointer means trailing characters are ignored.
    static locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    if (!t)
        return 0.0;
    return c_locale ? strtod_l(t, nullptr, c_locale) : std::strtod(t, nullptr);
}

bool do_parse_decimal(const char *text, long long *scaled)
{
    const char *t = text;
    // Leading blanks are skipped; any other character, a trailing blank included, refuses the
    // text.
    while (*t == ' ')
        t++;
    bool negative = false;
    if (*t == '-' || *t == '+')
        negative = *t++ == '-';
    long long v = 0;
    // places stays -1 until a point is seen, so a second point is refused.
    int digits = 0, places = -1;
    for (; *t; t++) {
        if (*t == '.') {
            if (places >= 0)
                return false;
            places = 0;
            continue;
        }
        if (*t < '0' || *t > '9')
            return false;
        if (places >= 0 && ++places > 9)
            return false;
        // At most 17 digits keep v below 1e17 before the scaling, well inside 64 bits.
        if (++digits > 17)
            return false;
        v = v * 10 + (*t - '0');
    }
    // "", "+" and "." hold no digit and are refused.
    if (digits == 0)
        return false;
    // A value of ten or more integer digits may not fit in units of 1e-9:
    // refused rather than wrapped, so that callers fall back.
    for (int k = places < 0 ? 0 : places; k < 9; k++)
        if (__builtin_mul_overflow(v, 10LL, &v))
            return false;
    *scaled = negative ? -v : v;
    return true;
}

namespace {

// The shortest "%.*f" text of d with at most max_places places that reads
// as d, and its places; -1 when there is none.
int shortest_decimal_text(double d, int max_places, char *text, std::size_t size)
{
    // Tries places from 0 upward, so the first text that reads back as d is the shortest. For 0.1,
    // "%.0f" gives "0", which fails; "%.1f" gives "0.1", which matches, so the result is 1.
    for (int places = 0; places <= max_places; places++) {
        std::snprintf(text, size, "%.*f", places, d);
        if (do_atof_c(text) == d)
            return places;
    }
    return -1;
}

}  // namespace

bool do_decimal_of_double(double d, long long *scaled)
{
    char text[64];
    // 0.1 gives 100000000. A value such as 1.0/3 needs more than nine places and gives false.
    return shortest_decimal_text(d, 9, text, sizeof text) >= 0 && do_parse_decimal(text, scaled);
}

bool do_decimal12_of_double(double d, long long *scaled)
{
    char text[64];
    // 4e6 with twelve places is 4e18, below the 64-bit limit of about 9.22e18. NaN fails this test
    // as well.
    if (!(std::fabs(d) < 4e6))
        return false;
    const int places = shortest_decimal_text(d, 12, text, sizeof text);
    if (places < 0)
        return false;
    long long v = 0;
    // Gathers the digits and skips the sign and the point: "2.5" gives 25 with one place, then
    // eleven multiplications by 10 give 2500000000000.
    for (const char *t = text; *t; t++)
        if (*t >= '0' && *t <= '9')
            v = v * 10 + (*t - '0');
    for (int k = places; k < 12; k++)
        v *= 10;
    *scaled = text[0] == '-' ? -v : v;
    return true;
}

long double do_decimal_difference(double a, double b)
{
    // In units of 1e-9 (below 1e17) or of 1e-12 (below 4e18): the
    // difference is exact in 64 bits, and so is its conversion; the
    // division rounds once.
    long long sa, sb, diff;
    // With a = 1 and b = 0.3, sa = 1000000000 and sb = 300000000, so diff = 700000000 and the
    // result is 0.7 in 80 bits.
    if (do_decimal_of_double(a, &sa) && do_decimal_of_double(b, &sb) && !__builtin_sub_overflow(sa, sb, &diff))
        return (long double)diff / 1e9L;
    if (do_decimal12_of_double(a, &sa) && do_decimal12_of_double(b, &sb) && !__builtin_sub_overflow(sa, sb, &diff))
        return (long double)diff / 1e12L;
    // Reached when either value needs more than twelve places, is 4e6 or more, or the subtraction
    // overflows.
    return (long double)a - (long double)b;
}

// ---------------------------------------------------------------------------
// Filters on the edits

namespace {

// Byte length of t without its last UTF-8 character.
std::size_t without_last_char(const char *t)
{
    std::size_t n = std::strlen(t);
    if (n == 0)
        return 0;
    --n;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). For the bytes '5', 0xC3, 0xA9, n goes 3
    // → 2 → 1 and stops at the lead byte 0xC3, so "5" is left.
    while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

}  // namespace

void do_run_filter(int idEdit, filter_kind kind, int exponent_ok)
{
    Controls &c = platform().active_controls();
    char t[20] = {0};
    c.get_text(idEdit, t, FILTER_READ_CHARS);
    // The caret is read before the text is replaced.
    int caret = c.get_caret(idEdit);
    switch (do_filter_verdict(kind, t, exponent_ok)) {
    case FILTER_KEEP:
        return;
    case FILTER_ZERO_POINT: {
        char z[8];
        // "." becomes "0." and "-." becomes "-0."; the caret goes after the point, at 2 or 3.
        std::snprintf(z, sizeof z, "%s0.", t[0] == '-' ? "-" : "");
        c.set_text(idEdit, z);
        c.set_caret(idEdit, static_cast<int>(std::strlen(z)));
        return;
    }
    case FILTER_CUT: {
        std::size_t n = without_last_char(t);
        t[n] = '\0';
        // Setting the text notifies again, so the shortened text is filtered
        // in its turn before the caret is put back.
        c.set_text(idEdit, t);
        // The caret stays where it was unless that is now past the shortened text.
        c.set_caret(idEdit, std::min(caret, static_cast<int>(n)));
        return;
    }
    }
}

void do_edit_filter(int idEdit) { do_run_filter(idEdit, FILTER_PLAIN, 0); }

void do_edit_filter_pct(int idEdit)
{
    // The exponent is allowed only when the description has a first mode control whose flag
    // pointer is set and holds a nonzero value.
    int pct = g_desc && std::ssize(g_desc->aMode) > 0 && g_desc->aMode[0].pbFlag && *g_desc->aMode[0].pbFlag;
    do_run_filter(idEdit, FILTER_PCT, pct);
}

void do_edit_filter_signed(int idEdit) { do_run_filter(idEdit, FILTER_SIGNED, 0); }

void do_edit_filter_signed_4dec(int idEdit) { do_run_filter(idEdit, FILTER_SIGNED_4DEC, 0); }

// ---------------------------------------------------------------------------
// Edits and result strings

void do_edit_caret_home(int idEdit)
{
    Controls &c = platform().active_controls();
    // The focus comes first, so the caret is placed in the edit that now has it.
    c.set_focus(idEdit);
    c.set_caret(idEdit, 0);
}

void do_clear_edit(int idEdit) { platform().active_controls().set_text(idEdit, ""); }

namespace {

bool edit_holds_text(Controls &c, int id)
{
    char t[32] = {0};
    // A positive return counts as text.
    return c.get_text(id, t, 29) > 0;
}

}  // namespace

void do_clear_result()
{
    if (!g_desc)
        return;
    Controls &c = platform().main_controls();
    const calculator_desc &d = *g_desc;
    // When the first result edit is empty, none is cleared, even if others hold text.
    if (d.bClearResultsJoint) {
        // The first edit decides for all of them.
        if (std::ssize(d.aResult) > 0 && d.aResult[0].idCtl && edit_holds_text(c, d.aResult[0].idCtl))
            for (int i = 0; i < std::ssize(d.aResult); ++i)
                if (d.aResult[i].idCtl)
                    c.set_text(d.aResult[i].idCtl, "");
    } else {
        for (int i = 0; i < std::ssize(d.aResult); ++i)
            if (d.aResult[i].idCtl && edit_holds_text(c, d.aResult[i].idCtl))
                c.set_text(d.aResult[i].idCtl, "");
    }
    // In both branches the result strings are zeroed after the edits.
    do_clear_szResult();
}

void do_clear_szResult()
{
    if (!g_desc)
        return;
    for (int i = 0; i < std::ssize(g_desc->aResult); ++i) {
        const result_desc &r = g_desc->aResult[i];
        if (r.pszResult)
            std::memset(r.pszResult, 0, r.nResultSize > 0 ? r.nResultSize : RESULT_SIZE);
    }
}

void do_show_see_file_notice()
{
    if (!g_desc || std::ssize(g_desc->aResult) == 0 || !g_desc->aResult[0].idCtl)
        return;
    char t[80];
    // "%67s" pads the shorter text with blanks on the left, so it ends at the 67th character.
    std::snprintf(t, sizeof t, "%67s", "See a file after saving.");
    platform().main_controls().set_text(g_desc->aResult[0].idCtl, t);
}

namespace {
// One buffer only: parking a second edit overwrites the text kept for the first.
char szXEditSaved[20];

int first_edit_id()
{
    if (!g_desc)
        return 0;
    for (int i = 0; i < std::ssize(g_desc->aInput); ++i)
        if (g_desc->aInput[i].nCtlKind == CTL_EDIT)
            return g_desc->aInput[i].idCtl;
    // Returns 0 when the description has no edit among its inputs.
    return 0;
}
}  // namespace

void do_disable_edit(int id, const char *szPlaceholder)
{
    Controls &c = platform().main_controls();
    // The buffer is zeroed first, so the kept text is terminated whatever get_text writes within
    // its 17 characters.
    std::memset(szXEditSaved, 0, sizeof szXEditSaved);
    c.get_text(id, szXEditSaved, FILTER_READ_CHARS);
    c.set_text(id, szPlaceholder ? szPlaceholder : "");
    c.enable(id, false);
}

void do_enable_edit(int id)
{
    Controls &c = platform().main_controls();
    c.enable(id, true);
    c.set_text(id, szXEditSaved);
}

void do_disable_x_edit(const char *szPlaceholder) { do_disable_edit(first_edit_id(), szPlaceholder); }

void do_enable_x_edit() { do_enable_edit(first_edit_id()); }

// ---------------------------------------------------------------------------
// Messages

void do_message_error(const char *eng, const char *jpn)
{
    platform().message_box(do_lang(eng, jpn), do_lang("Error", "エラー"), MB_ICON_ERROR);
}

void do_message_info(const char *eng, const char *jpn)
{
    platform().message_box(do_lang(eng, jpn), do_lang("Information", "お知らせ"),
                           MB_ICON_INFORMATION);
}

// ---------------------------------------------------------------------------
// The "Calculation" command

namespace {

// The texts of the inputs as the last reading found them.
char aszReadText[MAX_INPUTS][16];

// do_read_input and do_reread_input: bTab picks the tabulation's range
// messages where the input has them; bEmptyOnly stops after the test for
// an empty edit.
int read_input(int i, int bTab, int bEmptyOnly = 0)
{
    // Also bounded by MAX_INPUTS, the row count of aszReadText.
    if (!g_desc || i < 0 || i >= std::ssize(g_desc->aInput) || i >= MAX_INPUTS)
        return CHECK_FAIL;
    const input_desc &in = g_desc->aInput[i];
    Controls &c = platform().main_controls();
    int mode = do_mode_index();
    // An input unused in this mode passes, and its kept text from an earlier reading is left as it
    // was.
    if (in.abUnusedMode[mode])
        return CHECK_PASS;
    char *t = aszReadText[i];
    std::memset(t, 0, sizeof aszReadText[i]);
    if (in.nCtlKind == CTL_INT_COMBO) {
        // nFirst 2 with the fourth entry selected (index 3) gives 5.
        int v = in.nFirst + c.combo_selection(in.idCtl);
        if (in.pdValue)
            *in.pdValue = v;
        std::snprintf(t, sizeof aszReadText[i], "%d", v);
        return CHECK_PASS;
    }
    c.get_text(in.idCtl, t, CALC_READ_CHARS);
    // A text typed only as far as its exponent letter or sign ("1e-") holds
    // no number yet: it counts as empty.
    if ((in.bSignAloneIsZero ? !t[0] : !do_has_digit(t)) || !do_is_typed_number_complete(in, t)) {
        const bool tab = bTab && in.ltTabEmptyMsg.eng;
        // The tabulation message wins while a tabulation rereads; otherwise the mode's own
        // message, falling back to the general one.
        const char *eng = tab ? in.ltTabEmptyMsg.eng : in.altEmptyMsg[mode].eng ? in.altEmptyMsg[mode].eng : in.ltEmptyMsg.eng;
        const char *jpn = tab ? in.ltTabEmptyMsg.jpn : in.altEmptyMsg[mode].jpn ? in.altEmptyMsg[mode].jpn : in.ltEmptyMsg.jpn;
        do_message_error(eng, jpn);
        do_edit_caret_home(in.idCtl);
        return CHECK_FAIL;
    }
    if (bEmptyOnly)
        return CHECK_PASS;
    // The value global is written before the limit check, so it also holds a rejected value.
    double v = do_atof_c(t);
    if (in.pdValue)
        *in.pdValue = v;
    if (!do_value_in_limits(v, in.adMin[mode], in.adMax[mode], in.abMinOpen[mode], in.abMaxOpen[mode]) ||
        (in.pfnAccept && !in.pfnAccept(v))) {
        // Tabulation range messages are used when their first entry has English text; each mode
        // falls back to entry 0.
        const bool tab = bTab && in.altTabRangeMsg[0].eng;
        const lang_text *texts = tab ? in.altTabRangeMsg : in.altRangeMsg;
        do_message_info(texts[mode].eng ? texts[mode].eng : texts[0].eng,
                        texts[mode].jpn ? texts[mode].jpn : texts[0].jpn);
        do_clear_edit(in.idCtl);
        do_edit_caret_home(in.idCtl);
        return CHECK_FAIL;
    }
    return CHECK_PASS;
}

}  // namespace

int do_read_input(int i) { return read_input(i, 0); }

int do_reread_input(int i) { return read_input(i, 1); }

const char *do_input_text(int i) { return i >= 0 && i < MAX_INPUTS ? aszReadText[i] : ""; }

int do_check_inputs_not_empty(const int *aiInput, int n)
{
    for (int k = 0; k < n; ++k)
        if (read_input(aiInput[k], 0, 1) != CHECK_PASS)
            return CHECK_FAIL;
    return CHECK_PASS;
}

namespace {

// Reads and checks every input in control order; stops at the first that
// fails (its message has been shown).
int do_read_inputs()
{
    // Where the description asks, every edit is tested for emptiness
    // before any is converted and range-checked.
    if (g_desc->calc.bEmptyFirst) {
        int all[MAX_INPUTS];
        // Capped at MAX_INPUTS, the size of all.
        const int n = (int)std::min<std::ptrdiff_t>(std::ssize(g_desc->aInput), MAX_INPUTS);
        for (int i = 0; i < n; ++i)
            all[i] = i;
        if (do_check_inputs_not_empty(all, n) != CHECK_PASS)
            return CHECK_FAIL;
    }
    for (int i = 0; i < std::ssize(g_desc->aInput); ++i)
        if (do_read_input(i) != CHECK_PASS)
            return CHECK_FAIL;
    return CHECK_PASS;
}

}  // namespace

int do_calculation_read()
{
    if (!g_desc)
        return CHECK_FAIL;
    const calculator_desc &d = *g_desc;
    // The steps run in order and stop at the first failure: the pre-check, each input, the check
    // across inputs. The typed texts are copied only after all of them pass.
    if (d.calc.pfnPreCheck && d.calc.pfnPreCheck() != CHECK_PASS)
        return CHECK_FAIL;
    if (do_read_inputs() != CHECK_PASS)
        return CHECK_FAIL;
    if (d.calc.pfnCheckInputs && d.calc.pfnCheckInputs() != CHECK_PASS)
        return CHECK_FAIL;
    for (int i = 0; i < std::ssize(d.aInput); ++i)
        if (d.aInput[i].pszTyped)
            std::snprintf(d.aInput[i].pszTyped, 100, "%s", aszReadText[i]);
    return CHECK_PASS;
}

void do_calculation_run()
{
    if (!g_desc)
        return;
    const calculator_desc &d = *g_desc;
    Platform &p = platform();
    int mode = do_mode_index();
    // An exact kernel takes the whole run: no repaint, cursor, busy state or result copy happens
    // here.
    if (d.calc.apfnExactKernel[mode]) {
        do_exact_calculation();
        return;
    }
    // The stop flag and the Esc state are reset before the kernel, so an earlier stop cannot end
    // this run.
    int *stopped = d.calc.pbEscStopped;
    if (stopped) {
        *stopped = 0;
        sEscState = 0;
        p.forget_esc_presses();  // an Esc that closed a message does not count
    }
    bool topmost = d.calc.abTopmostCalc[mode];
    bool saver = d.calc.abSaverOffCalc[mode];
    // The window is repainted before the busy state begins.
    if (!d.calc.bNoRepaintCalc) {
        p.invalidate(nullptr, true);
        p.update_window();
    }
    if (saver)
        do_screen_saver_off();
    p.set_cursor(CURSOR_WAIT);
    do_busy_begin();
    if (topmost)
        p.set_topmost(true);

    if (d.calc.apfnKernel[mode])
        d.calc.apfnKernel[mode]();

    // After an Esc stop the result edits keep what they showed.
    if (!stopped || !*stopped)
        for (int i = 0; i < std::ssize(d.aResult); ++i)
            if (d.aResult[i].idCtl)
                p.main_controls().set_text(d.aResult[i].idCtl, d.aResult[i].pszResult);
    // The topmost state, busy state, cursor and screen saver are undone in the reverse order of
    // their setup.
    if (topmost)
        p.set_topmost(false);
    do_busy_end();
    p.set_cursor(CURSOR_ARROW);
    if (saver)
        do_screen_saver_on();
    // A topmost run posts the message unless its mode refuses it; abFrontAfterCalc posts it in any
    // case.
    if ((topmost && !d.calc.abNoFrontAfterCalc[mode]) || d.calc.abFrontAfterCalc[mode])
        p.post_user_message(0);
    if (stopped) {
        *stopped = 0;
        sEscState = 0;
    }
}

void do_calculation()
{
    if (do_calculation_read() == CHECK_PASS)
        do_calculation_run();
}

// ---------------------------------------------------------------------------
// Mode toggles

namespace {

// Flips the mode control that runs (a radio button is checked and the
// others of its group cleared); returns the new state.
int do_flip_mode_control()
{
    // Relies on its callers to have checked g_desc and iModeCommand.
    const calculator_desc &d = *g_desc;
    Controls &c = platform().main_controls();
    const mode_desc &m = d.aMode[iModeCommand];
    int now;
    // A radio button always becomes 1 and clears the flags of the other radio buttons; a check box
    // flips from the state shown on screen.
    if (m.nModeKind == MODE_RADIO) {
        now = 1;
        for (int i = 0; i < std::ssize(d.aMode); ++i)
            if (i != iModeCommand && d.aMode[i].nModeKind == MODE_RADIO) {
                c.set_check(d.aMode[i].idCtl, 0);
                if (d.aMode[i].pbFlag)
                    *d.aMode[i].pbFlag = 0;
            }
    } else {
        now = c.get_check(m.idCtl) ? 0 : 1;
    }
    c.set_check(m.idCtl, now);
    if (m.pbFlag)
        *m.pbFlag = now;
    // Before any repaint: the controls of the new mode.
    do_enable_mode_inputs();
    return now;
}

}  // namespace

void do_toggle_mode()
{
    if (!g_desc || iModeCommand < 0 || iModeCommand >= std::ssize(g_desc->aMode))
        return;
    do_flip_mode_control();
    const mode_desc &m = g_desc->aMode[iModeCommand];
    // Each repaint rectangle of the mode is invalidated and painted in its turn.
    for (int i = 0; i < m.nRepaint; ++i) {
        const area_rect rc = do_place(m.arcRepaint[i]);
        platform().invalidate(&rc, true);
        platform().update_window();
    }
    do_invalidate_grown_labels();
    platform().update_window();
}

void do_toggle_mode_norepaint()
{
    if (!g_desc || iModeCommand < 0 || iModeCommand >= std::ssize(g_desc->aMode))
        return;
    do_flip_mode_control();
}

void do_toggle_mode_tab_enable()
{
    if (!g_desc || iModeCommand < 0 || iModeCommand >= std::ssize(g_desc->aMode))
        return;
    int now = do_flip_mode_control();
    // The tabulation button is enabled exactly while the flipped flag is on.
    if (g_desc->window.idTabulation)
        platform().main_controls().enable(g_desc->window.idTabulation, now != 0);
}

void do_enable_mode_inputs()
{
    if (!g_desc)
        return;
    const int mode = do_mode_index();
    Controls &c = platform().main_controls();
    for (const input_desc &in : g_desc->aInput) {
        // Only inputs the description disables somewhere: a program's own
        // enabling of the others is left as it is.
        bool per_mode = false;
        // An input counts when it is disabled in at least one mode.
        for (int m = 0; m < MAX_MODES; ++m)
            per_mode = per_mode || in.abDisabledMode[m];
        if (!per_mode)
            continue;
        const bool on = !in.abDisabledMode[mode];
        // Only a control whose state differs is touched.
        if (c.is_enabled(in.idCtl) != on)
            c.enable(in.idCtl, on);
    }
}
