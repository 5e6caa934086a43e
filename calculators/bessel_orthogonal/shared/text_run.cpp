#include "text_run.h"

#include "painters.h"
#include "shell_state.h"

int do_draw_text_run(Canvas &dc, int x, const text_piece *pieces, const font_desc &font)
{
    for (int i = 0; i < MAX_PIECES && pieces[i].text.eng; ++i) {
        const text_piece &p = pieces[i];
        const char *text = bJpn && p.text.jpn ? p.text.jpn : p.text.eng;
        // A piece set higher or lower than the one before (a subscript
        // after its letter, the text after the subscript) starts a pixel
        // further: in this system's fonts their ink would touch.
        if (i > 0 && (p.top != pieces[i - 1].top || p.bottom != pieces[i - 1].bottom ||
                      p.align != pieces[i - 1].align))
            ++x;
        // Without a bottom the piece's rectangle is its own extent. With
        // one, the text starts at x in a rectangle a pixel wider than the
        // text (the ink of a letter emboldened by the system may reach that
        // far), aligned vertically as the piece says; the next piece starts
        // after that rectangle.
        int width;
        if (p.bottom) {
            width = do_text_width(dc, text, font) + 1;
            do_draw_text_area(dc, {x, p.top, x + width, p.bottom}, text, font,
                              TEXT_LEFT | (p.align & (TEXT_VCENTER | TEXT_BOTTOM)));
        } else {
            width = do_draw_text_font(dc, x, p.top, text, font, p.align).cx;
        }
        x += width + p.gap;
    }
    return x;
}

namespace {

int second(const bessel_face &face) { return face.pbSecond && *face.pbSecond ? 1 : 0; }

}  // namespace

void do_paint_bessel_formula(Canvas &dc, const bessel_face &face)
{
    dc.fill_rect(face.rcLetter, crBack);
    const int x = do_draw_text_run(dc, face.aLetter[second(face)], do_font_helv(20, 700));
    do_draw_text_run(dc, x, face.aFormula, do_font_helv(14, 700));
}

void do_paint_bessel_labels(Canvas &dc, const bessel_face &face)
{
    do_paint_labels(dc);
    do_draw_text_run(dc, face.aResultLabel[second(face)], do_font_lang(12, 400));
    for (const text_run &caption : face.aCaption)
        do_draw_text_run(dc, caption, do_font_lang(12, 700));
}
