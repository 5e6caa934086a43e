// A program's main window on the headless backend, and the checks the
// window tests of the programs share: painted text, the places of the
// controls, and the texts of the dialog templates.
#ifndef TESTS_COMMON_WINDOW_FIXTURE_H
#define TESTS_COMMON_WINDOW_FIXTURE_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculator_desc.h"
#include "headless.h"

// Each test starts with a new headless platform installed; open() opens the
// program's window on it (on a new platform, the previous window closed,
// when one was open already). The window is closed and the platform taken
// away after the test.
class HeadlessWindowTest : public ::testing::Test {
protected:
    explicit HeadlessWindowTest(const calculator_desc &desc) : desc_(desc) {}
    void SetUp() override;
    void TearDown() override;
    // The window in the given language ("C" English, "ja_JP.UTF-8" Japanese).
    bool open(const char *locale = "C");
    // A line of the paint log holds part.
    bool painted(const std::string &part) const;
    // The platform has recorded an event line equal to event.
    bool happened(const std::string &event) const;
    // The paint log of a whole repaint of the client area.
    void repaint();
    // The window in the given language with the mode controls clicked in
    // order, then the paint log of a whole repaint; false when it could not
    // be opened or a control could not be clicked.
    bool open_clicked(const char *locale, const std::vector<int> &clicks);
    // The index of the first line of the paint log at or after from that
    // holds part; -1 when none.
    int paint_line(const std::string &part, int from = 0) const;
    // The window of a calculator of an incomplete function in mode 0, 1 or
    // 2: box idIncomplete clicked for modes 1 and 2, then box idSecond for
    // mode 2; the paint log of a whole repaint.
    bool open_incomplete_mode(const char *locale, int mode, int idIncomplete, int idSecond);

    std::unique_ptr<HeadlessPlatform> hp;

private:
    const calculator_desc &desc_;
    bool opened_ = false;
};

// A line of a paint log (a canvas's or hp's) holds part.
bool painted(const std::vector<std::string> &log, const std::string &part);
bool painted(const HeadlessPlatform &hp, const std::string &part);

// Every part is found in the paint log; context names the case in failures.
void expect_painted(const HeadlessPlatform &hp, const std::vector<std::string> &parts,
                    const std::string &context);

// A window sized from its label column: w, the width of the widest label
// (eng or jpn by the language) in the language font 14/700, is the shell's
// cxLabelColumn; the window is w + 256 wide, centred again, and
// cy_below_caption high below the caption. Returns w.
int expect_label_column_window(HeadlessPlatform &hp, const char *eng, const char *jpn, int cy_below_caption);

// A control's place, its text, and its edit limit (0: not checked).
struct control_place {
    int id;
    ctl_rect rc;
    const char *text;
    int limit;
};

// Each control exists with its place, text and limit (a missing control is a
// fatal failure: wrap the call in ASSERT_NO_FATAL_FAILURE).
void expect_controls(const HeadlessPlatform &hp, const std::vector<control_place> &places);

// The texts of a template's statics, from the top.
std::vector<std::string> static_texts(const dialog_template &tpl);

// The ids of a template's edits and combo boxes, in order.
std::vector<int> field_ids(const dialog_template &tpl);

// The template of that name with the caption (nullptr: not checked) and the
// static texts; the template, or nullptr (a failure) where there is none.
const dialog_template *expect_template(const char *name, const char *caption,
                                       const std::vector<std::string> &statics);

// A template's name and the texts of its statics, from the top.
struct template_statics {
    const char *name;
    std::vector<std::string> statics;
};

// Each template exists with its static texts, captions not checked (a
// missing template is a fatal failure: wrap the call in
// ASSERT_NO_FATAL_FAILURE).
void expect_templates(const std::vector<template_statics> &templates);

#endif
