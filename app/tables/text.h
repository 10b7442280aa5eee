#pragma once
// Text rules of the program. Text is UTF-8 inside; a character is one
// Unicode code point. Byte searches on valid UTF-8 never match inside a
// character, so std::string::find and friends are safe to use on whole
// characters; the helpers here cover what counts characters.
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/records.h"

namespace text {

// Number of bytes of the UTF-8 character that starts with this byte
// (1 for a stray continuation byte, so that walking never stalls).
int charByteLength(unsigned char leadByte);

// The characters of a text, each as its own string.
std::vector<std::string> characters(std::string_view s);

// Number of characters.
int charCount(std::string_view s);

// The last character, or "" for an empty text.
std::string lastChar(std::string_view s);

// The first n characters (all of them when the text is shorter).
std::string leftChars(std::string_view s, int n);

// The text from character position `from` (0-based) on.
std::string midChars(std::string_view s, int from);

// Length as the program has always counted it: 1 for an ASCII character,
// 2 for any other.
int gbkLength(std::string_view s);

bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view part);

// Blanks removed everywhere / leading and trailing blanks removed.
std::string removeBlanks(std::string_view s);
std::string trim(std::string_view s);

// Decimal integer text.
std::string fromInt(long long value);

// A double with at most 13 significant digits, no trailing zeros and no
// exponent for ordinary values ("3", "0.5", "-12.25", "1E-12" only for
// very small or very large magnitudes).
std::string fromDouble(double value);

// The leading decimal number of a text (sign, digits, point, digits and an
// optional exponent); a text that does not begin with a number reads as 0.
double leadingNumber(std::string_view s);

}  // namespace text

// Drops the last character; "" for a text of at most one character.
std::string dropLastChar(std::string_view s);

// 1 when no byte of the text is 0x80 or above, else 0.
int isAsciiText(std::string_view s);

// The members of a node text or of any "|"-joined list: an empty member
// between two consecutive "|" and none after the final "|".
std::vector<std::string> splitMembers(std::string_view s);
// The same members as views into the text (valid while the text is).
std::vector<std::string_view> memberViews(std::string_view s);

// Walks the members of a node text, split as above, in place: calls
// visit(member) for each until it returns true. Returns whether one did.
template <class Visit>
bool findMember(std::string_view s, Visit visit)
{
    std::size_t start = 0;
    while (start < s.size()) {
        std::size_t bar = s.find('|', start);
        if (bar == std::string_view::npos)
            bar = s.size();
        if (visit(s.substr(start, bar - start)))
            return true;
        start = bar + 1;
    }
    return false;
}

// Whether one member of the node text equals the terminal exactly.
bool nodeHolds(std::string_view nodeText, std::string_view terminal);
