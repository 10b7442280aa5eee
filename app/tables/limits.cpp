/*
 * Implements the workbench limit checks. A hand-written UTF-8 validator decodes each sequence to
 * its code point, and a control-character scan runs beside it. The label check combines the two
 * with a character count, and three range tests compare doubles against MaxValue and Tolerance.
 */
#include "app/tables/limits.h"

#include <cmath>

#include "app/tables/records.h"
#include "app/tables/text.h"

namespace limits {

bool isValidUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length; a continuation byte (10xxxxxx) or 0xF8..0xFF gives 0 and
        // rejects the text.
        int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > s.size())
            return false;
        // 0xC0 and 0xC1 could only encode code points below 0x80.
        if (length == 2 && c < 0xC2)
            return false;  // overlong
        // 0x7F >> length keeps the lead byte's payload bits: 5 for length 2, 4 for 3, 3 for 4.
        unsigned codePoint = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (d & 0x3F);
        }
        // Rejects overlong 3- and 4-byte forms, code points above U+10FFFF and UTF-16 surrogates.
        if ((length == 3 && codePoint < 0x800) || (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

bool hasControlCharacter(std::string_view s)
{
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F)
            return true;
    return false;
}

LabelProblem labelProblem(std::string_view label)
{
    if (label.empty())
        return LabelProblem::Empty;
    // Encoding is checked before counting, because charCount would count malformed bytes as
    // characters.
    if (!isValidUtf8(label) || hasControlCharacter(label))
        return LabelProblem::InvalidCharacter;
    if (text::charCount(label) > MaxLabelCharacters)
        return LabelProblem::TooLong;
    return LabelProblem::None;
}

bool isValueInRange(double v)
{
    return std::isfinite(v) && std::fabs(v) <= MaxValue;
}

bool isPositiveValue(double v)
{
    // Values in (0, 1e-7] fail, so a value equal to zero within Tolerance is never taken as
    // positive.
    return v > Tolerance && v <= MaxValue;
}

bool isZeroOrPositiveValue(double v)
{
    return v == 0.0 || isPositiveValue(v);
}

}  // namespace limits
