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
    return text::contains(member, "○") || text::contains(member, "◎") || text::contains(member, "●");
}

void listThreeTerminalComponents(const NodeList& nodes, TextList& out)
{
    for (const NodeText& node : nodes) {
        for (const std::string& member : splitMembers(node)) {
            if (!isPostTerminal(member))
                continue;
            std::string name = dropLastChar(member);
            if (std::find(out.begin(), out.end(), name) == out.end())
                out.append(name);
        }
    }
}
