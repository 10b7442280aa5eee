/*
 * Checks the compiled help file built into the program and how installHelpFile places a copy of
 * it. The copy goes next to the program when it is absent or has different bytes, or into the user
 * folder when the program folder can't be written. An empty path comes back when neither folder
 * takes it.
 */
#include <gtest/gtest.h>

#include "app/help_file.h"
#include "platform/cipher.h"
#include "platform/files.h"
#include "resources/help/help_data.h"
#include "temp_folder.h"

namespace {

TEST(HelpFileTest, EmbeddedFileIsACompiledHelpFileWithItsOwnDigest)
{
    // ASSERT stops the test here, so a missing or tiny embedded file fails once instead of in
    // every check below.
    ASSERT_GT(embeddedHelpFile().size(), 1000u);
    EXPECT_EQ(embeddedHelpFile().substr(0, 4), "ITSF");
    // The stored digest must equal the MD5 of the embedded bytes, tying the two together.
    EXPECT_EQ(platform::md5Hex(embeddedHelpFile()), embeddedHelpDigest());
}

TEST(HelpFileTest, WrittenNextToTheProgramWhenMissingOrDifferent)
{
    TempFolder program, user;
    const std::string expected = program.file(std::string(HelpFileName));

    EXPECT_EQ(installHelpFile(program.path(), user.path()), expected);
    EXPECT_EQ(platform::readFile(expected), std::string(embeddedHelpFile()));

    // Different bytes in place of the copy show that an existing file is replaced, not just found,
    // and the user folder stays untouched.
    ASSERT_TRUE(platform::writeFile(expected, "an old help file"));
    EXPECT_EQ(installHelpFile(program.path(), user.path()), expected);
    EXPECT_EQ(platform::readFile(expected), std::string(embeddedHelpFile()));
    EXPECT_FALSE(platform::fileExists(user.file(std::string(HelpFileName))));
}

TEST(HelpFileTest, FallsBackToTheUserFolderAndGivesUpWhenNeitherTakesIt)
{
    TempFolder user;
    // A path inside the temp folder that was never created, so writing the program copy there
    // fails.
    const std::string unwritable = user.file("no such folder");
    EXPECT_EQ(installHelpFile(unwritable, user.path()), user.file(std::string(HelpFileName)));
    EXPECT_EQ(platform::readFile(user.file(std::string(HelpFileName))), std::string(embeddedHelpFile()));
    EXPECT_EQ(installHelpFile(unwritable, user.file("neither")), "");
}

}  // namespace
