// The help pages are compiled with the places where their Chinese prose may
// break marked by an empty picture (resources/help/wrap_pages.cmake): xchm's
// wxHtml breaks lines only at spaces and pictures, and a Chinese paragraph
// without them runs off the right edge of the window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "resources/help/help_data.h"
#include "temp_folder.h"

namespace {

const std::string Break = R"(<img src="wrap.gif" width="0" height="1" alt="">)";

// `text` with each '|' standing for a break.
std::string withBreaks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '|')
            out += Break;
        else
            out += c;
    }
    return out;
}

std::string withoutBreaks(std::string page)
{
    for (auto at = page.find(Break); at != std::string::npos; at = page.find(Break, at))
        page.erase(at, Break.size());
    return page;
}

// The page as the build compiles it; nothing when the script fails. A
// script that does not finish within 30 seconds fails the test.
std::optional<std::string> wrapped(const std::string& page)
{
    TempFolder folder;
    const std::string in = folder.file("in.html");
    const std::string out = folder.file("out.html");
    if (!platform::writeFile(in, page)) {
        ADD_FAILURE() << "cannot write " << in;
        return std::nullopt;
    }
    const std::string command = std::string("timeout 30 \"") + ZK_CMAKE_COMMAND + "\" -DINPUT=\"" + in +
                                "\" -DOUTPUT=\"" + out + "\" -P \"" ZK_HELP_SOURCE_DIR "/wrap_pages.cmake\" > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 124) << "the script did not finish";
    if (status != 0)
        return std::nullopt;
    return platform::readFile(out);
}

// The pages in the [FILES] list of the help project.
std::vector<std::string> helpPages()
{
    std::vector<std::string> pages;
    const auto project = platform::readFile(ZK_HELP_SOURCE_DIR "/zirkelow_help.hhp");
    if (!project)
        return pages;
    std::istringstream lines(*project);
    bool files = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('['))
            files = line == "[FILES]";
        else if (files && line.ends_with(".html"))
            pages.push_back(line);
    }
    return pages;
}

// The most characters from U+2E80 up (Han characters, CJK and full-width
// signs) that the body of `page` has in a row with no break, space or tag
// between them: what wxHtml has to keep on one line.
std::size_t longestUnbreakableRun(std::string_view page)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t at = page.find("<body"); at < page.size();) {
        const auto c = static_cast<unsigned char>(page[at]);
        if (page.substr(at).starts_with(Break)) {
            run = 0;
            at += Break.size();
        } else if (c == '<') {
            run = 0;
            at = page.find('>', at);
        } else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            run = 0;
            ++at;
        } else if (c >= 0xE0 && c < 0xF0 && at + 2 < page.size()) {
            const char32_t point = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(page[at + 1]) & 0x3Fu) << 6 |
                                   (static_cast<unsigned char>(page[at + 2]) & 0x3Fu);
            if (point >= 0x2E80)
                longest = std::max(longest, ++run);
            at += 3;
        } else {
            ++at;
        }
    }
    return longest;
}

// False when a break sits inside a tag or in the head.
bool breaksOnlyInBodyText(std::string_view page)
{
    const auto body = page.find("<body");
    bool inTag = false;
    for (std::size_t at = 0; at < page.size(); ++at) {
        if (page.substr(at).starts_with(Break)) {
            if (inTag || at < body)
                return false;
            at += Break.size() - 1;
        } else if (page[at] == '<') {
            inTag = true;
        } else if (page[at] == '>') {
            inTag = false;
        }
    }
    return true;
}

TEST(HelpPagesTest, BreaksGoBetweenChineseCharactersButNotBeforeClosingOrAfterOpeningSigns)
{
    struct Case {
        const char* page;
        const char* expected; // '|' is a break
    };
    const Case cases[] = {
        {"<p>电源、开关。</p>", "<p>电|源、|开|关。</p>"},
        {"<p>Zirkelow是供0.6A和10kΩ档</p>", "<p>Zirkelow|是|供|0.6A|和|10kΩ|档</p>"},
        {"<p>例如“电灯1”“电灯2”。</p>", "<p>例|如|“电|灯|1”|“电|灯|2”。</p>"},
        {"<p>电阻（0～9999.9Ω）。小图标（√或？），</p>", "<p>电|阻|（0～9999.9Ω）。|小|图|标|（√|或？），</p>"},
        {"<p>文件名 （zirkelow 实验.aie）\n程序</p>", "<p>文|件|名 （zirkelow 实|验.aie）\n程|序</p>"},
        {"<p title=\"中文提示\"><!-- 注释 > 仍是注释 --><a href=\"x.html\">目录</a> &gt; 放置&amp;移动</p>",
         "<p title=\"中文提示\"><!-- 注释 > 仍是注释 --><a href=\"x.html\">目|录</a> &gt; 放|置|&amp;|移|动</p>"},
        {"<head><title>使用帮助</title><style>p{}</style></head><PRE>电源开关</PRE><p>电源</p>",
         "<head><title>使用帮助</title><style>p{}</style></head><PRE>电源开关</PRE><p>电|源</p>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(wrapped(c.page), withBreaks(c.expected));
    }
}

TEST(HelpPagesTest, AnUnclosedTagFailsTheBuild)
{
    EXPECT_EQ(wrapped("<p>电源<b class=\"x\""), std::nullopt);
}

TEST(HelpPagesTest, EveryCompiledPageIsItsSourceWithBreaksInItsChineseProse)
{
    const auto pages = helpPages();
    ASSERT_GE(pages.size(), 7u);
    for (const std::string& name : pages) {
        SCOPED_TRACE(name);
        const auto source = platform::readFile(ZK_HELP_SOURCE_DIR "/" + name);
        const auto compiled = platform::readFile(ZK_HELP_PAGES_DIR "/" + name);
        ASSERT_TRUE(source && compiled);
        EXPECT_EQ(withoutBreaks(*compiled), *source);
        EXPECT_TRUE(breaksOnlyInBodyText(*compiled));
        // The longest left whole are a character with the signs that cling
        // to it, as in 或？），
        EXPECT_GT(longestUnbreakableRun(*source), 10u);
        EXPECT_LE(longestUnbreakableRun(*compiled), 4u);
        EXPECT_NE(embeddedHelpFile().find("/" + name), std::string_view::npos);
    }
}

TEST(HelpPagesTest, TheBreakPictureIsATransparentPixelInTheHelpFile)
{
    const std::string gif("\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x21\xf9\x04"
                          "\x01\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                          43);
    EXPECT_EQ(platform::readFile(ZK_HELP_PAGES_DIR "/wrap.gif"), gif);
    EXPECT_NE(embeddedHelpFile().find("/wrap.gif"), std::string_view::npos);
}

}  // namespace
