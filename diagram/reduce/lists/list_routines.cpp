#include "diagram/reduce/lists/list_routines.h"

#include <algorithm>

#include "app/tables/text.h"

namespace {

template <class Members>
std::string otherOfPair(std::string_view t, const Members& members)
{
    auto it = members.begin();
    if (it == members.end())
        return {};
    if (*it != t)
        return *it;
    ++it;
    return it == members.end() ? std::string() : *it;
}

template <class Members>
std::string thirdMember(std::string_view p, std::string_view q, const Members& members)
{
    bool pSeen = false;
    bool qSeen = false;
    bool thirdSeen = false;
    std::string candidate;
    for (const std::string& member : members) {
        if (member == p)
            pSeen = true;
        if (member == q)
            qSeen = true;
        if (member != p && member != q && !member.empty()) {
            thirdSeen = true;
            candidate = member;
        }
    }
    return pSeen && qSeen && thirdSeen ? candidate : std::string();
}

}  // namespace

std::string getOtherOfPair(std::string_view t, const std::vector<std::string>& members)
{
    return otherOfPair(t, members);
}

std::string getOtherOfPair(std::string_view t, const TextList& members)
{
    return otherOfPair(t, members);
}

std::string findThirdMember(std::string_view p, std::string_view q, const std::vector<std::string>& members)
{
    return thirdMember(p, q, members);
}

std::string findThirdMember(std::string_view p, std::string_view q, const TextList& members)
{
    return thirdMember(p, q, members);
}

double maxOfFive(double a, double b, double c, double d, double e)
{
    double running = a;
    for (double value : {b, c, d, e})
        if (value - running > Tolerance)
            running = value;
    return running;
}

bool isPostTerminal(std::string_view member)
{
    // "○", "◎" and "●" are E2 97 8B, E2 97 8E and E2 97 8F: one walk over the
    // lead bytes finds any of them (four passes ask this of every node text
    // on every round of the diagram's reduction).
    static_assert(std::string_view("○") == "\xE2\x97\x8B" && std::string_view("◎") == "\xE2\x97\x8E" &&
                  std::string_view("●") == "\xE2\x97\x8F");
    for (std::size_t at = member.find('\xE2'); at != std::string_view::npos && at + 2 < member.size();
         at = member.find('\xE2', at + 1)) {
        const char third = member[at + 2];
        if (member[at + 1] == '\x97' && (third == '\x8B' || third == '\x8E' || third == '\x8F'))
            return true;
    }
    return false;
}

void listThreeTerminalComponents(const NodeList& nodes, TextList& out)
{
    for (const NodeText& node : nodes) {
        // Most nodes hold no post at all; a marker in a node text lies
        // within one member, so the text tells without splitting it.
        if (!isPostTerminal(node))
            continue;
        for (std::string_view member : memberViews(node)) {
            if (!isPostTerminal(member))
                continue;
            std::string name = dropLastChar(member);
            if (std::find(out.begin(), out.end(), name) == out.end())
                out.append(name);
        }
    }
}
