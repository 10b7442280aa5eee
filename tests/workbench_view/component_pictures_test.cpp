// Every component picture in every state: it exists, fills its picture box,
// lands at the record's x, y, and shows a post under each terminal centre
// that the workbench's terminal hit test reports.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/tables/kinds.h"
#include "platform/pictures.h"
#include "resources/pictures/embedded_pictures.h"
#include "view_fixture.h"
#include "workbench_edit/terminal_hit_test.h"
#include "workbench_view/workbench_geometry.h"

namespace {

struct Variant {
    std::string kind;
    int state;
    int flipped;
    double voltage;  // the diode's colour
};

std::vector<Variant> everyVariant()
{
    std::vector<Variant> v;
    for (int s = 0; s <= 7; ++s)
        for (int f = 0; f <= 1; ++f)
            v.push_back({std::string(kind::Source), s, f, 0});
    for (int s = 0; s <= 1; ++s)
        v.push_back({std::string(kind::Switch), s, 0, 0});
    for (int s = 0; s <= 3; ++s)
        v.push_back({std::string(kind::DoubleThrow), s, 0, 0});
    for (int s = 0; s <= 5; ++s)
        v.push_back({std::string(kind::Lamp), s, 0, 0});
    for (auto k : {kind::Bell, kind::Resistor, kind::ResistorBox, kind::Motor, kind::Galvanometer, kind::DualAmmeter,
                   kind::DualVoltmeter, kind::Ammeter, kind::Voltmeter, kind::BindingPost, kind::Multimeter})
        v.push_back({std::string(k), k == kind::Multimeter ? 1 : 0, 0, 0});
    for (int s : {0, 50, 100})
        v.push_back({std::string(kind::Rheostat), s, 0, 0});
    for (int colour = 0; colour <= 2; ++colour)
        for (int s = 0; s <= 1; ++s)
            for (int f = 0; f <= 1; ++f)
                v.push_back({std::string(kind::Diode), s, f, double(colour)});
    return v;
}

std::string describe(const Variant& v)
{
    return v.kind + " state " + std::to_string(v.state) + " flipped " + std::to_string(v.flipped) + " colour " +
           std::to_string(int(v.voltage));
}

// The picture the bench draws for the variant (motor frame 1, bell silent).
std::string pictureNameOf(const Variant& v)
{
    ComponentRecord c;
    c.kind = v.kind;
    c.state = v.state;
    c.flipped = v.flipped;
    c.voltage = v.voltage;
    return componentPictureName(c, 1, 0);
}

class ComponentPicturesTest : public ViewTest {};

TEST_F(ComponentPicturesTest, EveryStateHasAPictureThatFillsItsBox)
{
    for (const Variant& v : everyVariant()) {
        SCOPED_TRACE(describe(v));
        std::string name = pictureNameOf(v);
        int picture = workbenchPicture(name);
        ASSERT_NE(picture, 0) << name;
        PictureBox box;
        ASSERT_TRUE(pictureBoxOf(v.kind, v.state, box));
        platform::PictureSize size = platform::pictureSize(picture);
        EXPECT_EQ(size.width, box.width + 1);
        EXPECT_EQ(size.height, box.height + 1);
        // Nothing is drawn above the box's first row (storage cells).
        const platform::Image* image = platform::pictureImage(picture);
        for (int y = 0; y < box.firstRow; ++y)
            for (int x = 0; x < size.width; ++x)
                ASSERT_EQ(image->at(x, y), PictureKeyColor) << x << "," << y;
    }
    // The motor's four frames and the ringing bell are pictures of their own.
    for (int frame = 1; frame <= 4; ++frame)
        EXPECT_NE(workbenchPicture("motor_" + std::to_string(frame)), 0);
    EXPECT_NE(workbenchPicture("bell_1"), workbenchPicture("bell_0"));
}

TEST_F(ComponentPicturesTest, PictureLandsAtTheRecordsCorner)
{
    const int X = 213, Y = 157;
    for (const Variant& v : everyVariant()) {
        SCOPED_TRACE(describe(v));
        resetProgramTables();
        ComponentRecord& c = add("c1", v.kind, X, Y, v.state, v.flipped);
        c.voltage = v.voltage;
        canvas.clear();
        paintWorkbench(canvas);
        PictureBox box;
        ASSERT_TRUE(pictureBoxOf(v.kind, v.state, box));
        const platform::Image* image =
            platform::pictureImage(workbenchPicture(componentPictureName(c, 1, 0)));
        ASSERT_NE(image, nullptr);
        // Every opaque picture pixel is on the canvas at (X, Y) + its place,
        // apart from the few under a pointer, knob or slider drawn on top.
        int opaque = 0, matching = 0;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                if (image->at(x, y) != PictureKeyColor) {
                    ++opaque;
                    matching += canvas.pixel(X + x, Y + y) == image->at(x, y);
                }
        EXPECT_GT(opaque, image->width * image->height / 20);
        EXPECT_GE(matching, opaque * 9 / 10);
        // Nothing outside the box; the rheostat's slider rides within it.
        EXPECT_EQ(drawnPixels(0, 0, canvas.width() - 1, canvas.height() - 1),
                  drawnPixels(X, Y, X + box.width, Y + box.height));
    }
}

TEST_F(ComponentPicturesTest, APostLiesUnderEveryTerminalCentreTheHitTestReports)
{
    const int X = 300, Y = 200;
    for (const Variant& v : everyVariant()) {
        SCOPED_TRACE(describe(v));
        std::span<const TerminalSpot> spots = terminalSpots(v.kind, v.state, v.flipped);
        if (v.kind == kind::Multimeter) {
            EXPECT_TRUE(spots.empty());
            continue;
        }
        ASSERT_FALSE(spots.empty());
        resetProgramTables();
        ComponentRecord& c = add("元件1", v.kind, X, Y, v.state, v.flipped);
        c.voltage = v.voltage;
        canvas.clear();
        paintWorkbench(canvas);
        for (const TerminalSpot& s : spots) {
            // The hit test, pressed on the drawn centre, names this terminal
            // and gives back the same centre.
            std::string terminal;
            int cx = -1, cy = -1, post = -1;
            ASSERT_EQ(hitTestTerminal(X + s.dx, Y + s.dy, c.name, c.kind, c.state, c.flipped, X, Y, terminal, cx, cy,
                                      post),
                      1)
                << s.suffix;
            EXPECT_EQ(terminal, c.name + std::string(s.suffix));
            EXPECT_EQ(cx, X + s.dx);
            EXPECT_EQ(cy, Y + s.dy);
            if (s.post >= 0) {
                EXPECT_EQ(post, s.post);
            }
            // The centre and its neighbours within the picture are painted.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int px = s.dx + dx, py = s.dy + dy;
                    PictureBox box;
                    pictureBoxOf(v.kind, v.state, box);
                    if (px < 0 || py < box.firstRow || px > box.width || py > box.height)
                        continue;
                    EXPECT_NE(canvas.pixel(X + px, Y + py), Ground) << s.suffix << " at " << px << "," << py;
                }
        }
    }
}

// Every post is drawn whole: no picture cuts its drawing off at an edge
// near a terminal (the build lists, per picture, the edge pixels where the
// drawing runs on beyond the picture).
TEST_F(ComponentPicturesTest, EveryPostIsDrawnWholeInsideItsPicture)
{
    constexpr int Near = 12;  // a terminal cap is at most this far across
    int postsAtAnEdge = 0;
    for (const Variant& v : everyVariant()) {
        SCOPED_TRACE(describe(v));
        const std::string name = pictureNameOf(v);
        const EmbeddedPicture picture = findEmbeddedPicture(name);
        ASSERT_TRUE(picture.keyed) << name;
        for (const TerminalSpot& s : terminalSpots(v.kind, v.state, v.flipped)) {
            postsAtAnEdge += std::min({s.dx, s.dy, picture.width - 1 - s.dx, picture.height - 1 - s.dy}) < Near;
            int cut = 0;
            for (std::size_t k = 0; k + 1 < picture.cutEdge.size(); k += 2)
                cut += std::abs(picture.cutEdge[k] - s.dx) <= Near && std::abs(picture.cutEdge[k + 1] - s.dy) <= Near;
            EXPECT_EQ(cut, 0) << name << ": edge pixels cut off next to the post " << s.suffix << " at " << s.dx
                              << "," << s.dy;
        }
    }
    // The check has posts to look at: the resistor's, the dry cells', the
    // rheostat's bar and the diode's legs end at their pictures' edges.
    EXPECT_GT(postsAtAnEdge, 20);
}

// The resistor's terminal caps, read from its picture: each is a round cap
// whose rim shows on both sides of the terminal, inside the picture.
TEST_F(ComponentPicturesTest, TheResistorsCapsAreWholeOnTheBench)
{
    const platform::Image* image = platform::pictureImage(workbenchPicture("resistor"));
    ASSERT_NE(image, nullptr);
    auto drawn = [&](int x, int y) { return image->contains(x, y) && image->at(x, y) != PictureKeyColor; };
    for (const TerminalSpot& s : terminalSpots(kind::Resistor, 0, 0)) {
        SCOPED_TRACE(s.suffix);
        // Above and below the terminal the cap rounds off: its top and
        // bottom rows are found within the picture, with clear key colour
        // beyond them, in the picture's edge column too.
        const int edgeColumn = s.dx < image->width / 2 ? 0 : image->width - 1;
        int top = s.dy, bottom = s.dy;
        while (drawn(edgeColumn, top - 1))
            --top;
        while (drawn(edgeColumn, bottom + 1))
            ++bottom;
        EXPECT_LE(bottom - top + 1, 5) << "the cap meets the edge only where it rounds off";
        EXPECT_TRUE(drawn(edgeColumn, s.dy));
        // The cap itself is as tall as it is wide, 7 to 9 pixels, all inside.
        const int capColumn = s.dx < image->width / 2 ? s.dx + 3 : s.dx - 3;
        int capTop = s.dy, capBottom = s.dy;
        while (drawn(capColumn, capTop - 1))
            --capTop;
        while (drawn(capColumn, capBottom + 1))
            ++capBottom;
        EXPECT_GE(capBottom - capTop + 1, 7);
        EXPECT_LE(capBottom - capTop + 1, 9);
    }
}

TEST_F(ComponentPicturesTest, PanelAndPointerPicturesHaveTheirFixedForms)
{
    // The settings panel's two 12 x 12 pictures are 488-byte BMP files.
    for (const char* name : {"values_shown", "values_hidden"}) {
        std::span<const unsigned char> bytes = embeddedPicture(name);
        ASSERT_EQ(bytes.size(), 488u) << name;
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[18], 12);
        EXPECT_EQ(bytes[22], 12);
        EXPECT_EQ(bytes[28], 24);
    }
    // Page triangles: white on the grey-green ground (128, 160, 128).
    for (const char* name : {"page_down", "page_up"}) {
        std::span<const unsigned char> b = embeddedPicture(name);
        int handle = platform::loadPicture(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
        const platform::Image* img = platform::pictureImage(handle);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->at(0, 0), platform::rgb(128, 160, 128));
        EXPECT_EQ(img->at(6, 6), platform::White);
        platform::releasePicture(handle);
    }
    // The brush points with its tip at (11, 26), the eraser's corner is at
    // (6, 13): the hot spot is painted, the pixels beyond the tip are not.
    auto image = [](const char* name) {
        std::span<const unsigned char> b = embeddedPicture(name);
        return platform::loadPicture(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    };
    int brush = image("cursor_brush"), eraser = image("cursor_delete");
    EXPECT_NE(platform::pictureImage(brush)->at(11, 26), PictureKeyColor);
    EXPECT_EQ(platform::pictureImage(brush)->at(11, 29), PictureKeyColor);
    EXPECT_NE(platform::pictureImage(eraser)->at(6, 13), PictureKeyColor);
    EXPECT_EQ(platform::pictureImage(eraser)->at(3, 13), PictureKeyColor);
    platform::releasePicture(brush);
    platform::releasePicture(eraser);
    // Fifteen component-box buttons, in component-box order.
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(embeddedPicture("button_" + std::to_string(i)).empty()) << i;
}

}  // namespace
