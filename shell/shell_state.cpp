/*
 * Holds the shell's program-wide variables and small helpers that read g_desc: the language
 * choice, the current mode, the tabulation dialog and input, the program file names, the
 * label-column placement and screen saver switching. do_current_mode and the file-name helpers
 * return defaults when g_desc is null. do_tab_input and do_tab_dialog_of read g_desc->tabInfo
 * directly, so both need a descriptor with tab information.
 */
#include "shell_state.h"

#include "platform.h"

const calculator_desc *g_desc;

int bJpn;
int iOsCode;
int bBusy;
char szInput[100];
std::uint32_t crText, crBack;

int nDivisions;
double dTabMin, dTabMax;
char szTabMin[16], szTabMax[16];
char szTabMinDefault[8], szTabMaxDefault[8];
int bTabCancelled, bTabInputMissing;
int nRowCount;
std::int16_t sEscState;
int bSaverSwitchedOff;
int nTabPqChoice;
int nLastRow;
int nTabStatus;

char szReadme[258];
int cxLabelColumn;

// A place written as LABEL_COLUMN + n (at least LABEL_COLUMN / 2) becomes cxLabelColumn + n; a
// place below that half is left unchanged.
int do_place_x(int x) { return x >= LABEL_COLUMN / 2 ? x - LABEL_COLUMN + cxLabelColumn : x; }

area_rect do_place(const area_rect &rc)
{
    return {do_place_x(rc.left), rc.top, do_place_x(rc.right), rc.bottom};
}

// Only x moves; the width and height stay as they are.
ctl_rect do_place(const ctl_rect &rc) { return {do_place_x(rc.x), rc.y, rc.cx, rc.cy}; }

const char *do_lang(const char *eng, const char *jpn) { return bJpn ? jpn : eng; }

const char *do_lang_per_mode(const lang_text *texts, int mode)
{
    const char *text = do_lang(texts[mode]);
    // A mode with no text of its own uses mode 0's text.
    return text ? text : do_lang(texts[0]);
}

int do_current_mode()
{
    // With no descriptor, the mode is 0.
    if (!g_desc)
        return 0;
    if (g_desc->pfnModeNumber)
        return g_desc->pfnModeNumber();
    // Otherwise the first mode's flag gives mode 1 when set and 0 when clear.
    if (std::ssize(g_desc->aMode) > 0 && g_desc->aMode[0].pbFlag)
        return *g_desc->aMode[0].pbFlag ? 1 : 0;
    return 0;
}

int do_mode_index()
{
    int mode = do_current_mode();
    // A mode outside 0..MAX_MODES-1 counts as 0.
    return mode >= 0 && mode < MAX_MODES ? mode : 0;
}

int do_tab_input()
{
    const tab_desc &t = *g_desc->tabInfo;
    // In a pq dialog, nTabPqChoice (0 for p, 1 for q) moves the index to the input that follows
    // the mode's own.
    int index = t.aiTabInput[do_current_mode()];
    if (do_tab_dialog_of(do_current_mode()).nDlgKind == DLG_PQ)
        index += nTabPqChoice;
    return index;
}

tab_dialog_desc do_tab_dialog_of(int mode)
{
    const tab_desc &t = *g_desc->tabInfo;
    // The mode's own dialog is used only when the mode is in range and its kind is not DLG_NONE.
    if (mode >= 0 && mode < MAX_MODES && t.aModeDialog[mode].nDlgKind != DLG_NONE)
        return t.aModeDialog[mode];
    return {t.nDlgKind, t.idTabMin, t.idTabMax, t.idTabDivisions};
}

namespace {

// Attempts at switching the screen saver.
constexpr int SAVER_TRIES = 10;

std::string program_file_name(const char *own, const char *extension)
{
    // An explicit name wins; otherwise "CALC" with ".EXE" gives "CALC.EXE", and a missing program
    // name gives "".
    if (own)
        return own;
    if (!g_desc || !g_desc->szProgram)
        return "";
    return std::string(g_desc->szProgram) + extension;
}

}  // namespace

std::string do_exe_name() { return program_file_name(g_desc ? g_desc->files.szExeName : nullptr, ".EXE"); }

std::string do_readme_name() { return program_file_name(g_desc ? g_desc->files.szReadmeName : nullptr, ".TXT"); }

void do_screen_saver_off()
{
    // The flag is cleared first, so do_screen_saver_on turns the saver back on only when this call
    // turned it off.
    bSaverSwitchedOff = 0;
    if (!platform().screen_saver_active())
        return;
    for (int i = 0; i < SAVER_TRIES; i++)
        if (platform().set_screen_saver(false)) {
            bSaverSwitchedOff = 1;
            break;
        }
}

void do_screen_saver_on()
{
    // The saver is left alone unless this program switched it off and it is still inactive.
    if (bSaverSwitchedOff != 1 || platform().screen_saver_active())
        return;
    for (int i = 0; i < SAVER_TRIES; i++)
        if (platform().set_screen_saver(true))
            break;
}
