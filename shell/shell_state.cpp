#include "shell_state.h"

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

char szReadme[258];

const char *do_lang(const char *eng, const char *jpn) { return bJpn ? jpn : eng; }

const char *do_lang_per_mode(const lang_text *texts, int mode)
{
    const char *text = do_lang(texts[mode]);
    return text ? text : do_lang(texts[0]);
}

int do_current_mode()
{
    if (!g_desc)
        return 0;
    if (g_desc->pfnModeNumber)
        return g_desc->pfnModeNumber();
    if (std::ssize(g_desc->aMode) > 0 && g_desc->aMode[0].pbFlag)
        return *g_desc->aMode[0].pbFlag ? 1 : 0;
    return 0;
}

namespace {

std::string program_file_name(const char *own, const char *extension)
{
    if (own)
        return own;
    if (!g_desc || !g_desc->szProgram)
        return "";
    return std::string(g_desc->szProgram) + extension;
}

}  // namespace

std::string do_exe_name() { return program_file_name(g_desc ? g_desc->files.szExeName : nullptr, ".EXE"); }

std::string do_readme_name() { return program_file_name(g_desc ? g_desc->files.szReadmeName : nullptr, ".TXT"); }
