/*
 * Tests platform::desktopAvailable against combinations of DISPLAY, WAYLAND_DISPLAY and
 * QT_QPA_PLATFORM. A DesktopVariables guard records the three values when it is built and puts
 * them back when it is destroyed. The test sets each case through the static set before every
 * call. The expected results show that a non-empty display variable counts as a desktop. With
 * neither display variable set, the offscreen and vnc platform values still count, while xcb and
 * wayland-egl do not.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/application.h"

namespace {

// Sets the three variables the check reads for one case and puts the
// process's own values back afterwards.
class DesktopVariables {
public:
    DesktopVariables()
    {
        // A variable that is unset leaves its optional empty, so the destructor unsets it again
        // instead of setting it to an empty string.
        for (int i = 0; i < 3; ++i)
            if (const char* v = std::getenv(Names[i]))
                saved_[i] = v;
    }
    ~DesktopVariables()
    {
        for (int i = 0; i < 3; ++i)
            set(Names[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    DesktopVariables(const DesktopVariables&) = delete;
    DesktopVariables& operator=(const DesktopVariables&) = delete;

    static void set(const char* name, const char* value)
    {
        // A null value unsets the variable, which is how a case marks "(unset)". The 1 passed to
        // setenv overwrites any existing value.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    static constexpr const char* Names[3] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

private:
    std::optional<std::string> saved_[3];
};

} // namespace

TEST(DesktopAvailable, NeedsADisplayUnlessThePlatformDrawsWithoutOne)
{
    struct Case {
        const char* display;
        const char* wayland;
        const char* platform;
        bool available;
    };
    const Case cases[] = {
        {":0", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true},
        {":1", nullptr, "xcb", true},
        {nullptr, nullptr, nullptr, false},
        {"", "", nullptr, false},            // set but empty
        {nullptr, nullptr, "xcb", false},
        {nullptr, nullptr, "wayland-egl", false},
        {nullptr, nullptr, "offscreen", true},
        {nullptr, nullptr, "vnc:size=800x600", true},
    };
    // keep must be built before the loop changes anything, so that it saves the process's original
    // values and not one case's values.
    DesktopVariables keep;
    for (const Case& c : cases) {
        DesktopVariables::set("DISPLAY", c.display);
        DesktopVariables::set("WAYLAND_DISPLAY", c.wayland);
        DesktopVariables::set("QT_QPA_PLATFORM", c.platform);
        EXPECT_EQ(platform::desktopAvailable(), c.available)
            << "DISPLAY=" << (c.display ? c.display : "(unset)") << " WAYLAND_DISPLAY="
            << (c.wayland ? c.wayland : "(unset)") << " QT_QPA_PLATFORM=" << (c.platform ? c.platform : "(unset)");
    }
}
