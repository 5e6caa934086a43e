/*
 * Carries out the Save command. do_save_txt first totals the bytes that the current mode's results
 * would write and stops if a shown result has no text. It then calls do_choose_and_open, which
 * runs the platform save dialog and then checks, in this order, the overwrite question, the drive
 * kind, the free space and the extension, and opens the file in sf. The program's own writer, or
 * do_write_txt_result, fills sf.fp, and do_finish_file commits the file. Each refusal shows its
 * message through do_message and returns 0, so callers only test the result.
 */
#include "save.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "platform.h"
#include "shell_state.h"

int do_message(const char *textEng, const char *textJpn, const char *captionEng,
               const char *captionJpn, unsigned flags)
{
    // Both the text and the caption are picked by do_lang from bJpn; the platform's answer is
    // returned so that a yes/no box can be tested against MB_ANSWER_YES.
    return platform().message_box(do_lang(textEng, textJpn), do_lang(captionEng, captionJpn), flags);
}

void do_message_unable_to_create()
{
    do_message("Unable to create a file to save the result.", "結果を保存するためのファイルを作成できません.",
               "Error", "エラー", MB_ICON_ERROR);
}

int do_check_drive_type(const char *path)
{
    // The unknown, no-root, remote and CD-ROM kinds give 1 (refused); every other kind gives 0.
    switch (platform().drive_kind_of(path)) {
    case DRIVE_KIND_UNKNOWN:
    case DRIVE_KIND_NO_ROOT:
    case DRIVE_KIND_REMOTE:
    case DRIVE_KIND_CDROM:
        return 1;
    default:
        return 0;
    }
}

int do_check_disk_free(const char *path, std::uint64_t bytes)
{
    std::uint64_t free_bytes = 0;
    // A failed query gives 0, which the caller treats the same as too little room.
    if (!platform().free_space(path, &free_bytes))
        return 0;
    return do_disk_enough(free_bytes, bytes);
}

int do_choose_and_open(save_kind kind, std::uint64_t bytes, char *path, std::size_t size,
                       save_file &sf)
{
    const bool txt = kind == SAVE_TXT;
    save_dialog_spec req{};
    req.filter_name = txt ? "Text file (*.txt)" : "Excel file (*.xls)";
    req.filter_pattern = txt ? "*.txt" : "*.xls";
    req.title = do_lang("Assign a file to save the result.", "結果を保存するファイル名の選択");
    req.default_ext = txt ? "txt" : "xls";
    req.overwrite_prompt = g_desc->files.bDialogOverwritePrompt;
    // The buffer is zeroed so the dialog opens with no name filled in.
    std::memset(path, 0, size);
    unsigned long error = 0;
    int answer = platform().save_dialog(req, path, size, &error);
    // Any answer other than SAVE_OK returns 0; a plain cancel does so silently, and only
    // SAVE_ERROR with a non-zero code shows that code in hex.
    if (answer != SAVE_OK) {
        if (answer == SAVE_ERROR && error != 0) {
            char text[80];
            std::snprintf(text, sizeof text, do_lang("GetSaveFileName error 0x%lx", "GetSaveFileName エラー 0x%lx"),
                          error);
            platform().message_box(text, do_lang("Error", "エラー"), MB_ICON_ERROR);
        }
        return 0;
    }

    // The question is asked here only when the dialog was not told to ask it itself; any answer
    // but yes ends the save.
    if (!req.overwrite_prompt && platform().file_exists(path)) {
        int yes = do_message("File already exists.  Do you overwrite it ?", "ファイルは既に存在します.  上書きしますか?",
                             "Warning", "警告", MB_ICON_WARNING | MB_BUTTONS_YESNO);
        if (yes != MB_ANSWER_YES)
            return 0;
    }
    // These checks run on the name the dialog returned, so a refusal means the user must choose
    // again from the start.
    if (do_check_drive_type(path) == 1) {
        do_message("Unable to save the result to the remote disk.", "リモート・ディスクへは結果をセーブできません.",
                   "Warning", "警告", MB_ICON_WARNING);
        return 0;
    }
    if (do_check_disk_free(path, bytes) == 0) {
        do_message("Not enough free diskspace.", "ディスクの空容量が不足です.", "Warning", "警告", MB_ICON_WARNING);
        return 0;
    }
    // For example, "result.dat" chosen for a text save is refused here after the other checks have
    // passed.
    if (!do_has_extension(path, txt ? "TXT" : "XLS")) {
        if (txt)
            do_message("Assign a file with TXT extension.", "ファイルは拡張子 TXT を持つ必要があります.", "Error",
                       "エラー", MB_ICON_WARNING);
        else
            do_message("Assign a file with XLS extension.", "ファイルは拡張子 XLS を持つ必要があります.", "Error",
                       "エラー", MB_ICON_WARNING);
        return 0;
    }
    // A file rewritten in place reserves its room through the platform.
    sf.reserve = [](int fd, std::uint64_t n) { return platform().reserve_file(fd, n); };
    // If the file cannot be opened, the user sees the same message as when the final commit fails.
    if (!do_file_open(sf, path)) {
        do_message_unable_to_create();
        return 0;
    }
    return 1;
}

int do_finish_file(save_file &sf)
{
    // On success the save is complete; on failure the message is shown here, so callers just
    // return.
    if (do_file_commit(sf))
        return 1;
    do_message_unable_to_create();
    return 0;
}

void do_save_txt()
{
    const int mode = do_current_mode();
    // The program's fixed byte count is the starting total, and a negative value counts as 0.
    std::uint64_t bytes = (std::uint64_t)(g_desc->files.nTxtBytesFixed > 0 ? g_desc->files.nTxtBytesFixed : 0);
    // With no results at all there is nothing to save.
    bool empty = std::ssize(g_desc->aResult) == 0;
    // Every result the file holds in this mode (a .txt line; a hidden one
    // too) counts in the space needed; only those the window shows must
    // hold text.
    for (int r = 0; r < std::ssize(g_desc->aResult); r++) {
        const result_desc &res = g_desc->aResult[r];
        // Result 0 is always counted; each later result counts only if it has a label in this
        // mode.
        if (r > 0 && !res.aszTxtLabel[mode])
            continue;
        // Only a result with a window control (idCtl non-zero) and empty text makes the save fail;
        // a hidden result only adds its length.
        if (res.idCtl != 0 && res.pszResult[0] == '\0')
            empty = true;
        bytes += std::strlen(res.pszResult);
    }
    if (g_desc->files.pszTxtExtra)
        bytes += std::strlen(g_desc->files.pszTxtExtra);
    // The empty check comes after the total so the whole list is walked once, but it still comes
    // before any dialog opens.
    if (empty) {
        do_message("No calculation result.", "計算結果がありません.", "Error", "エラー", MB_ICON_ERROR);
        return;
    }

    char path[PATH_SIZE];
    save_file sf;
    if (!do_choose_and_open(SAVE_TXT, bytes, path, sizeof path, sf))
        return;
    // The wait cursor is shown only while the writer runs, unless the program asks to keep the
    // cursor unchanged.
    const bool hourglass = !g_desc->files.bSaveKeepsCursor;
    if (hourglass)
        platform().set_cursor(CURSOR_WAIT);
    (g_desc->files.pfnWriteTxt ? g_desc->files.pfnWriteTxt : do_write_txt_result)(sf.fp);
    if (hourglass)
        platform().set_cursor(CURSOR_ARROW);
    // On failure do_finish_file has already shown its message.
    if (!do_finish_file(sf))
        return;

    const lang_text &saved = g_desc->files.ltSavedMsg;
    // The program's own saved-message text is used where it has one; the chosen path and a period
    // follow it.
    std::string text = do_lang(saved.eng ? saved.eng : "The result has been saved in the file\n  ",
                               saved.jpn ? saved.jpn : "結果は下記のファイルに保存されました;\n  ");
    text += path;
    text += ".";
    platform().message_box(text.c_str(), do_lang("Information", "お知らせ"), MB_ICON_INFORMATION);
}
