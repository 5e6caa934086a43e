// "About": the modal dialog with the program's title and version, and the
// readme it opens in the text viewer.
#include <string>

#include "about.h"
#include "commands.h"
#include "dialogs.h"
#include "platform.h"
#include "save.h"
#include "shell_state.h"

// User message that opens the readme once the dialog has closed.
constexpr int USER_OPEN_README = 1;

int about_dlg_proc(Dialog &dlg, int msg, int id)
{
    switch (msg) {
    case DLG_MSG_INIT:
        // Further texts of the program's own template, in the user's language.
        for (const auto &st : g_desc->about.aStatic)
            if (st.id)
                dlg.set_text(st.id, do_lang(st.lt));
        return 1;
    case DLG_MSG_CLOSE:
        dlg.end(0);
        return 1;
    case DLG_MSG_COMMAND:
        if (id == 1) {
            dlg.end(1);
        } else if (id == 2) {
            // "ReadMe" (and Esc, which a dialog reports as 2): the readme
            // opens after the dialog, when the main loop runs again.
            dlg.post_user_message(USER_OPEN_README);
            dlg.end(2);
        }
        return 1;
    default:
        return 0;
    }
}

void do_about()
{
    const dialog_template *tpl = do_find_template(bJpn ? "ABOUT_DLG_J" : "ABOUT_DLG");
    int result = tpl ? platform().run_dialog(*tpl, about_dlg_proc) : -1;
    if (result == -1)
        do_message("Unable to open a dialog box.", "ダイヤログを表示できません.", "System Error", "システム・エラー",
                   MB_ICON_ERROR | MB_SYSTEM_MODAL | MB_NO_OWNER);
}

void do_open_readme()
{
    const std::string name = do_readme_name();
    if (szReadme[0] == '\0' || !platform().file_exists(szReadme)) {
        std::string eng = "Install the readme file (" + name + ")\nin the same directory.";
        std::string jpn = "説明ファイル(" + name + ")を、本フォルダに\nインストールしてください.";
        do_message(eng.c_str(), jpn.c_str(), "Error", "エラー", MB_ICON_ERROR | MB_NO_OWNER);
        return;
    }
    if (!platform().start_text_viewer(szReadme)) {
        std::string eng = "Unable to open the readme file (" + name + ") in a text viewer.";
        std::string jpn = "説明ファイル(" + name + ")をテキストビューアで開けません.";
        do_message(eng.c_str(), jpn.c_str(), "Error", "エラー", MB_ICON_ERROR | MB_NO_OWNER);
    }
}
