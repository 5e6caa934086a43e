#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/filename.H>
#include <FL/fl_ask.H>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "fltk_controls.h"
#include "fltk_fonts.h"
#include "fltk_modal.h"
#include "posix_system.h"

namespace fltk_backend {

namespace {

// The save dialog: the current folder's sub-folders and the files that
// match the filter, a name field and Save / Cancel. A name typed without
// a folder is taken in the folder shown; a double click opens a folder.
class SaveDialog {
public:
    SaveDialog(const save_dialog_spec &req, bool jpn)
        : win_(460, 330), folder_(10, 10, 440, 20), list_(10, 34, 440, 200),
          filter_(10, 238, 440, 20), name_(100, 266, 350, 24),
          save_(270, 296, 85, 25, true), cancel_(365, 296, 85, 25, false)
    {
        win_.copy_label(req.title);
        pattern_ = req.filter_pattern ? req.filter_pattern : "*";
        folder_.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        filter_.copy_label(req.filter_name);
        filter_.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        name_.copy_label(jpn ? "ファイル名:" : "File name:");
        save_.copy_label(jpn ? "保存" : "Save");
        cancel_.copy_label(jpn ? "キャンセル" : "Cancel");
        // The program's own font for every text of the dialog.
        Fl_Font face;
        Fl_Fontsize size;
        widget_font(language_font(jpn, 13, 400), face, size);
        for (Fl_Widget *w : {static_cast<Fl_Widget *>(&folder_), static_cast<Fl_Widget *>(&filter_),
                             static_cast<Fl_Widget *>(&name_), static_cast<Fl_Widget *>(&save_),
                             static_cast<Fl_Widget *>(&cancel_)}) {
            w->labelfont(face);
            w->labelsize(size);
        }
        // The file list draws folders in the bold of its face, which only
        // FLTK's own faces have (Helvetica is the Japanese face in Japanese).
        list_.textfont(FL_HELVETICA);
        list_.textsize(size);
        name_.textfont(face);
        name_.textsize(size);
        list_.type(FL_HOLD_BROWSER);
        list_.filter(pattern_.c_str());
        list_.callback(picked, this);
        save_.callback(save_pressed, this);
        cancel_.callback([](Fl_Widget *, void *p) { static_cast<SaveDialog *>(p)->win_.hide(); }, this);
        win_.callback([](Fl_Widget *w, void *) { w->hide(); });
        win_.end();
        char cwd[PATH_MAX];
        dir_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
        load();
        name_.take_focus();
    }

    // The chosen path, or "" when cancelled.
    std::string run(Fl_Window *owner)
    {
        run_modal(&win_, owner);
        return chosen_;
    }

private:
    void load()
    {
        if (dir_.empty() || dir_.back() != '/') dir_ += '/';
        folder_.copy_label(dir_.c_str());
        list_.load(dir_.c_str());
        // FLTK lists "../" first; files not matching the filter are hidden.
    }
    void open_folder(const std::string &sub)
    {
        if (sub == "../") {
            std::string d = dir_.substr(0, dir_.size() - 1);
            std::size_t slash = d.rfind('/');
            dir_ = slash == std::string::npos || slash == 0 ? "/" : d.substr(0, slash);
        } else {
            dir_ += sub;
        }
        load();
    }
    static void picked(Fl_Widget *, void *p)
    {
        SaveDialog *self = static_cast<SaveDialog *>(p);
        int line = self->list_.value();
        if (line <= 0) return;
        std::string item = self->list_.text(line);
        bool folder = !item.empty() && item.back() == '/';
        if (folder) {
            if (Fl::event_clicks()) {
                Fl::event_clicks(0);
                self->open_folder(item);
            }
        } else {
            self->name_.value(item.c_str());
            if (Fl::event_clicks()) save_pressed(nullptr, self);
        }
    }
    static void save_pressed(Fl_Widget *, void *p)
    {
        SaveDialog *self = static_cast<SaveDialog *>(p);
        std::string name = self->name_.value();
        if (name.empty()) return;
        if (name[0] == '~' && std::getenv("HOME")) name = std::string(std::getenv("HOME")) + name.substr(1);
        if (name[0] != '/') name = self->dir_ + name;
        // A folder typed as the name opens it.
        if (fl_filename_isdir(name.c_str())) {
            self->dir_ = name;
            self->name_.value("");
            self->load();
            return;
        }
        // The folder must exist: the dialog stays until it does.
        std::string folder = name.substr(0, name.rfind('/') + 1);
        if (!fl_filename_isdir(folder.c_str())) {
            fl_beep();
            return;
        }
        self->chosen_ = name;
        self->win_.hide();
    }

    Fl_Window win_;
    Fl_Box folder_;
    Fl_File_Browser list_;
    Fl_Box filter_;
    Fl_Input name_;
    PushButton save_, cancel_;
    std::string dir_, pattern_, chosen_;
};

}  // namespace

int run_save_dialog(const save_dialog_spec &req, char *path, std::size_t size, bool jpn, Fl_Window *owner)
{
    if (size == 0) return SAVE_ERROR;
    path[0] = '\0';
    std::string name;
    for (;;) {
        SaveDialog dlg(req, jpn);
        name = dlg.run(owner);
        if (name.empty()) return SAVE_CANCELLED;
        // The default extension when the file name has none.
        std::size_t slash = name.rfind('/');
        std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        if (base.find('.') == std::string::npos && req.default_ext && *req.default_ext)
            name += std::string(".") + req.default_ext;
        // Asked where the request wants the dialog's own question: No shows
        // the dialog again.
        if (!req.overwrite_prompt || !posix_file_exists(name.c_str()))
            break;
        std::string q = overwrite_question(name.c_str(), jpn);
        if (show_message_box(q.c_str(), req.title, MB_ICON_WARNING | MB_BUTTONS_YESNO, jpn, owner) == MB_ANSWER_YES)
            break;
    }
    if (name.size() + 1 > size) return SAVE_ERROR;
    std::memcpy(path, name.c_str(), name.size() + 1);
    return SAVE_OK;
}

}  // namespace fltk_backend
