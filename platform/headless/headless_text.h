// Texts the headless backend logs and the UTF-8 steps its edits take: shared
// by its canvas, controls and scripted person.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform.h"

namespace headless_text {

// "(left,top,right,bottom)".
inline std::string rect_text(const area_rect &r)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%d,%d,%d,%d)", r.left, r.top, r.right, r.bottom);
    return buf;
}

// Length in bytes of the UTF-8 character that starts with byte c.
inline int utf8_len(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0)
        return 2;
    if ((c & 0xF0) == 0xE0)
        return 3;
    if ((c & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// The first n bytes of s, not splitting a character.
inline std::string utf8_prefix(const std::string &s, std::size_t n)
{
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t l = static_cast<std::size_t>(utf8_len(static_cast<unsigned char>(s[i])));
        if (i + l > n)
            break;
        i += l;
    }
    return s.substr(0, i);
}

}  // namespace headless_text
