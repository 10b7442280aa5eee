/*
 * Implements the text helpers by walking a text one UTF-8 character at a time. charByteLength
 * reads a lead byte, and nextCharStart clamps each step to the text's end. Counting, slicing and
 * the legacy width all build on that walk. Number formatting keeps a fixed shape, and number
 * parsing reads only a leading number. The "|"-joined member lists are split in place by
 * findMember from the header.
 */
#include "app/tables/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace text {

int charByteLength(unsigned char leadByte)
{
    if (leadByte < 0x80)
        return 1;
    if ((leadByte & 0xE0) == 0xC0)
        return 2;
    if ((leadByte & 0xF0) == 0xE0)
        return 3;
    if ((leadByte & 0xF8) == 0xF0)
        return 4;
    // Bytes 0xF8..0xFF also step over a single byte.
    return 1;
}

namespace {
// The byte offset after one character starting at i.
std::size_t nextCharStart(std::string_view s, std::size_t i)
{
    std::size_t next = i + static_cast<std::size_t>(charByteLength(static_cast<unsigned char>(s[i])));
    // Clamping keeps a truncated final sequence, such as a lone 0xE4 at the end, from moving the
    // offset past the text.
    return next > s.size() ? s.size() : next;
}

// Byte offset of character n (0-based), or the size when the text is shorter.
// The texts are short, but these run for every member the diagram's passes
// look at, so they walk the text without building a table of offsets.
std::size_t charOffset(std::string_view s, std::size_t n)
{
    std::size_t i = 0;
    // For n beyond the character count the walk stops at s.size(), so callers get the whole text
    // or an empty tail.
    for (std::size_t k = 0; k < n && i < s.size(); ++k)
        i = nextCharStart(s, i);
    return i;
}
}  // namespace

std::vector<std::string> characters(std::string_view s)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t next = nextCharStart(s, i);
        out.emplace_back(s.substr(i, next - i));
        i = next;
    }
    return out;
}

int charCount(std::string_view s)
{
    int count = 0;
    for (std::size_t i = 0; i < s.size(); i = nextCharStart(s, i))
        ++count;
    return count;
}

std::string lastChar(std::string_view s)
{
    // last keeps the start of the final character; for an empty text it stays 0, and substr(0)
    // gives the empty text.
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); i = nextCharStart(s, i))
        last = i;
    return std::string(s.substr(last));
}

std::string leftChars(std::string_view s, int n)
{
    // Without this check, a negative n cast to size_t would ask for nearly every character.
    if (n <= 0)
        return {};
    return std::string(s.substr(0, charOffset(s, static_cast<std::size_t>(n))));
}

std::string midChars(std::string_view s, int from)
{
    if (from <= 0)
        return std::string(s);
    return std::string(s.substr(charOffset(s, static_cast<std::size_t>(from))));
}

int gbkLength(std::string_view s)
{
    int length = 0;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t next = nextCharStart(s, i);
        // Any multi-byte character counts 2 whatever its byte length: "电阻1" gives 2 + 2 + 1 = 5.
        length += next - i == 1 ? 1 : 2;
        i = next;
    }
    return length;
}

bool startsWith(std::string_view s, std::string_view prefix)
{
    // substr clamps to the text, so a prefix longer than s never matches.
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix)
{
    // The size check comes first because substr would throw on an offset past the end.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool contains(std::string_view s, std::string_view part)
{
    return s.find(part) != std::string_view::npos;
}

std::string removeBlanks(std::string_view s)
{
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += c;
    return out;
}

std::string trim(std::string_view s)
{
    // Only the space character is trimmed; tabs and newlines stay.
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

std::string fromInt(long long value)
{
    return std::to_string(value);
}

std::string fromDouble(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0)
        return "0";
    char buffer[64];
    double magnitude = std::fabs(value);
    // Magnitudes of 1e15 and up, or below 1e-10, print in scientific form with 13 significant
    // digits.
    if (magnitude >= 1e15 || magnitude < 1e-10) {
        std::snprintf(buffer, sizeof buffer, "%.12E", value);
        std::string s(buffer);
        // Trim the mantissa's trailing zeros: 1.500000000000E+20 -> 1.5E+20.
        std::size_t e = s.find('E');
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        if (mantissa.find('.') != std::string::npos) {
            while (!mantissa.empty() && mantissa.back() == '0')
                mantissa.pop_back();
            if (!mantissa.empty() && mantissa.back() == '.')
                mantissa.pop_back();
        }
        int exp = std::atoi(exponent.c_str());
        // The exponent is rebuilt without leading zeros: E-05 becomes E-5, E+20 stays E+20.
        return mantissa + "E" + (exp < 0 ? "-" : "+") + std::to_string(std::abs(exp));
    }
    // Round to 13 significant digits, then print without an exponent.
    int digitsBeforePoint = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    int decimals = 13 - digitsBeforePoint;
    if (decimals < 0)
        decimals = 0;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string s(buffer);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

double leadingNumber(std::string_view s)
{
    // Blanks around the number are ignored.
    std::string t = trim(s);
    std::size_t i = 0;
    std::string number;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        number += t[i++];
    bool digits = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        number += t[i++];
        digits = true;
    }
    if (i < t.size() && t[i] == '.') {
        number += t[i++];
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            number += t[i++];
            digits = true;
        }
    }
    // A lone sign or point, such as "-" or ".", reads as 0.
    if (!digits)
        return 0.0;
    // An exponent without digits is dropped, so "2e" and "2e+x" read as 2.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-'))
            exponent += t[j++];
        bool expDigits = false;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') {
            exponent += t[j++];
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    double v = std::strtod(number.c_str(), nullptr);
    // An overflowing text such as "1e999" makes strtod return infinity, which reads as 0.
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace text

// Uses the same walk as lastChar and keeps the bytes before the final character's start.
std::string dropLastChar(std::string_view s)
{
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); i = text::nextCharStart(s, i))
        last = i;
    return std::string(s.substr(0, last));
}

int isAsciiText(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80)
            return 0;
    return 1;
}

std::vector<std::string> splitMembers(std::string_view s)
{
    std::vector<std::string> members;
    // Copies each view into an owned string.
    for (std::string_view member : memberViews(s))
        members.emplace_back(member);
    return members;
}

std::vector<std::string_view> memberViews(std::string_view s)
{
    std::vector<std::string_view> members;
    // The visitor always returns false, so findMember walks to the end.
    findMember(s, [&](std::string_view member) {
        members.push_back(member);
        return false;
    });
    return members;
}

bool nodeHolds(std::string_view nodeText, std::string_view terminal)
{
    // In place: this runs for every membership test of the diagram's passes.
    return !terminal.empty() && findMember(nodeText, [&](std::string_view member) { return member == terminal; });
}
