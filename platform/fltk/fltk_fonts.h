// Fonts of the real-window backend: the faces the programs name, mapped to
// fonts this system has, with heights calibrated so that a font's cell
// (ascent + descent) is as many pixels as the description asks.
#pragma once

#include <FL/Enumerations.H>
#include <X11/Xft/Xft.h>

#include "platform.h"

namespace fltk_backend {

// The fontconfig family for a face: "Helv" is a sans-serif face,
// "ＭＳ Ｐゴシック" the proportional IPA Gothic.
const char *family_for_face(const char *face);

// An Xft font for painting whose cell is `height` pixels; `offset` is added
// to the cell top to reach the glyphs' top so that a cell a pixel off the
// request (no size fits exactly) is centred in the requested one.
struct canvas_font {
    XftFont *font;
    int height;    // the requested cell height
    int baseline;  // from the cell top
};
const canvas_font &open_canvas_font(const font_desc &f);

// The FLTK font and size of a widget's text in font f (the size whose
// cell comes nearest the requested height).
void widget_font(const font_desc &f, Fl_Font &face, Fl_Fontsize &size);

// The fonts of widgets the backend makes itself: message boxes, dialogs.
font_desc language_font(bool jpn, int height, int weight);

}  // namespace fltk_backend
