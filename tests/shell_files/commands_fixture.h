// The test description's window on the headless backend, driven as a
// person would: typed inputs, clicks, and answers queued for the save
// dialog, the modal dialogs and the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs.h"
#include "headless.h"
#include "posix_system.h"
#include "file_calc.h"
#include "tabulation.h"
#include "test_util.h"
#include "window.h"

inline std::string replace_all(std::string s, const std::string &from, const std::string &to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// A description that is the test description with another tabulation.
struct variant {
    tab_desc tab;
    template_table templates;
    calculator_desc desc;
    variant(const tab_desc &t, const tab_template_texts *texts, int n) : tab(t), templates{}, desc(desc_FILECALC)
    {
        templates.aTab = std::span(texts, static_cast<std::size_t>(n));
        desc.tabInfo = &tab;
        desc.pTemplates = &templates;
    }
};

// The prepare step of a list dialog over k: the first values 0 to 20 offered,
// 0 selected.
inline int offer_0_to_20()
{
    nTabOfferFirst = 0;
    nTabOfferLast = 20;
    nTabOfferSelMin = 0;
    return CHECK_PASS;
}

// The headless backend with failures a test can ask for, and the real disk
// queries in place of the answers set beforehand.
class TestPlatform : public HeadlessPlatform {
public:
    bool viewer_fails = false;
    bool dialogs_fail = false;
    // No room can be reserved in a file rewritten in place: the disk filled
    // after the free-space check.
    bool reserve_fails = false;
    // The drive kind and free space of the file system itself.
    bool real_disk = false;
    int reserve_file(int fd, std::uint64_t size) override
    {
        return reserve_fails ? ENOSPC : HeadlessPlatform::reserve_file(fd, size);
    }
    drive_kind drive_kind_of(const char *path) override
    {
        return real_disk ? posix_drive_kind(path) : HeadlessPlatform::drive_kind_of(path);
    }
    bool free_space(const char *path, std::uint64_t *bytes) override
    {
        return real_disk ? posix_free_space(path, bytes) : HeadlessPlatform::free_space(path, bytes);
    }
    // The texts of the last dialog's controls right after its start, by id
    // (lists: their items joined by "|", the selected one in brackets).
    std::map<int, std::string> dialog_texts;
    bool start_text_viewer(const char *path) override
    {
        return viewer_fails ? false : HeadlessPlatform::start_text_viewer(path);
    }
    int run_dialog(const dialog_template &tpl, dlg_proc_fn proc) override
    {
        if (dialogs_fail)
            return -1;
        running_ = {this, &tpl, proc};
        dialog_texts.clear();
        return HeadlessPlatform::run_dialog(tpl, recording_proc);
    }

private:
    struct running {
        TestPlatform *self;
        const dialog_template *tpl;
        dlg_proc_fn proc;
    };
    static inline running running_{};
    static int recording_proc(Dialog &dlg, int msg, int id)
    {
        int r = running_.proc(dlg, msg, id);
        if (msg == DLG_MSG_INIT)
            for (int i = 0; i < running_.tpl->nControls; i++) {
                int cid = running_.tpl->controls[i].id;
                if (cid == -1)
                    continue;
                std::string text;
                if (running_.tpl->controls[i].kind == DCTL_COMBO) {
                    for (int k = 0; k < dlg.combo_count(cid); k++) {
                        char item[64] = {};
                        dlg.combo_item_text(cid, k, item, sizeof item);
                        text += std::string(k ? "|" : "") + (k == dlg.combo_selection(cid) ? "[" : "") + item +
                                (k == dlg.combo_selection(cid) ? "]" : "");
                    }
                } else {
                    char buf[256] = {};
                    dlg.get_text(cid, buf, 255);
                    text = buf;
                }
                running_.self->dialog_texts[cid] = text;
            }
        return r;
    }
};

constexpr int ID_X = 101, ID_K = 102, ID_RESULT = 103, ID_ABOUT = 104, ID_SAVE = 105,
              ID_MODE = 107, ID_CALC = 108, ID_TAB = 109;
constexpr int ID_TAB_MIN = 110, ID_TAB_MAX = 111, ID_TAB_DIV = 112;

class Commands : public ::testing::Test {
protected:
    void TearDown() override { hp_.reset(); }

    void start(int jpn, const calculator_desc &desc = desc_FILECALC)
    {
        hp_ = std::make_unique<TestPlatform>();
        set_platform(hp_.get());
        hp_->set_locale(jpn ? "ja_JP.UTF-8" : "C");
        hp_->set_program_dir(dir_);
        hp_->set_drive(DRIVE_KIND_FIXED);
        hp_->set_free_space(1ull << 30);
        ASSERT_TRUE(do_open_main_window(desc));
        hp_->pump();
    }
    // Inputs typed and "Calculation" clicked; mode 1 is switched on first.
    void calculate(int mode, const char *x, const char *k)
    {
        if (mode == 1)
            hp_->click(ID_MODE);
        hp_->paste(ID_X, x);
        hp_->paste(ID_K, k);
        hp_->click(ID_CALC);
    }
    void click(int id)
    {
        hp_->click(id);
        hp_->pump();
    }
    std::string path(const char *name) const { return dir_ + "/" + name; }
    // Message boxes shown so far, "[caption] text".
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const auto &b : hp_->boxes)
            out.push_back("[" + b.caption + "] " + b.text);
        return out;
    }
    std::vector<std::string> expected(std::initializer_list<const char *> texts, const std::string &file) const
    {
        std::vector<std::string> out;
        for (const char *t : texts)
            out.push_back(replace_all(t, "$PATH", file));
        return out;
    }
    bool has_event(const std::string &e) const
    {
        for (const auto &x : hp_->events)
            if (x == e)
                return true;
        return false;
    }
    int entries() const { return tmp_.entries(); }

    temp_dir tmp_;
    std::string dir_ = tmp_.path();
    std::unique_ptr<TestPlatform> hp_;
};

