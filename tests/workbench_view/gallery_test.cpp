// The gallery: a workbench holding every kind in every state, wired, with
// labels, the multimeter's probes on a resistor's posts and the fire of a
// short circuit, drawn into workbench_gallery.png in the test's folder of
// the build tree for looking at.
#include <filesystem>
#include <iostream>

#include "app/tables/kinds.h"
#include "view_fixture.h"
#include "workbench_view/workbench_geometry.h"

namespace {

class GalleryTest : public ViewTest {};

// One component to place. voltage fills the record's voltage field: 6 for sources, the colour
// index 0–2 for diodes, and 225 for the multimeter.
struct Item {
    std::string_view kind;
    int state, flipped;
    double voltage;
};

TEST_F(GalleryTest, EveryKindInEveryStateOnOneBench)
{
    std::vector<Item> items;
    for (int s = 0; s <= 7; ++s)
        for (int f = 0; f <= 1; ++f)
            items.push_back({kind::Source, s, f, 6});
    for (int s = 0; s <= 1; ++s)
        items.push_back({kind::Switch, s, 0, 0});
    for (int s = 0; s <= 3; ++s)
        items.push_back({kind::DoubleThrow, s, 0, 0});
    for (int s = 0; s <= 5; ++s)
        items.push_back({kind::Lamp, s, 0, 0});
    // The item's state goes into bellTable, and the component's own state is reset to 0 below;
    // motors are handled the same way through motorTable.
    for (int s = 0; s <= 1; ++s)
        items.push_back({kind::Bell, s, 0, 0});  // the state here says which bell rings
    items.push_back({kind::Resistor, 0, 0, 0});
    items.push_back({kind::ResistorBox, 0, 0, 0});
    items.push_back({kind::Rheostat, 30, 0, 0});
    for (int frame = 1; frame <= 4; ++frame)
        items.push_back({kind::Motor, frame, 0, 0});
    for (auto k : {kind::Galvanometer, kind::DualAmmeter, kind::DualVoltmeter, kind::Ammeter, kind::Voltmeter})
        items.push_back({k, 0, 0, 0});
    for (int colour = 0; colour <= 2; ++colour)
        for (int s = 0; s <= 1; ++s)
            for (int f = 0; f <= 1; ++f)
                items.push_back({kind::Diode, s, f, double(colour)});
    items.push_back({kind::BindingPost, 0, 0, 0});
    items.push_back({kind::Multimeter, DcVolts10, 1, 225});

    canvas.resize(2400, 1900);
    canvas.setBackgroundColor(platform::rgb(0xEC, 0xE3, 0xD0));
    // Only the workbench canvas is registered; the second slot is left null.
    registerWorkbenchCanvases(&canvas, nullptr);

    // Items run left to right from x = 30 with 40 px gaps. One that would pass x = 2370 starts a
    // new row, lowered by the tallest box in the previous row plus 50.
    int x = 30, y = 40, rowHeight = 0, n = 0;
    for (const Item& it : items) {
        PictureBox box;
        ASSERT_TRUE(pictureBoxOf(it.kind, it.state, box));
        if (x + box.width > 2370) {
            x = 30;
            y += rowHeight + 50;
            rowHeight = 0;
        }
        // n makes each name unique and also varies the readings, so the meters differ: for n = 10
        // the current is 0.2 and the voltage 11.0.
        std::string name = std::string(it.kind) + std::to_string(++n);
        ComponentRecord& c = add(name, std::string(it.kind), x, y, it.state, it.flipped);
        c.voltage = it.voltage;
        c.ratedCurrent = 3.0;
        c.ratedVoltage = 15.0;
        c.measuredCurrent = 0.2 * n / 10;
        c.measuredVoltage = 1.1 * n;
        if (it.kind == kind::Motor) {
            c.state = 0;
            motorTable.append(MotorRecord{name, x, y, 1, it.state, 3, 0});
        }
        if (it.kind == kind::Bell) {
            bellTable.append(BellRecord{name, it.state});
            c.state = 0;
        }
        if (it.kind == kind::Galvanometer) {
            c.ratedCurrent = 0.003;
            c.measuredCurrent = -0.001;
        }
        if (it.kind == kind::Multimeter) {
            c.measuredVoltage = 6.0;
            // After add, the table's size is the multimeter's own index.
            multimeterIndex = componentTable.size();
        }
        x += box.width + 40;
        rowHeight = std::max(rowHeight, box.height);
    }
    // The whole layout has to fit in the canvas height.
    ASSERT_LT(y + rowHeight, 1500);

    // Wires: every component's first post to the next one's, in colours.
    const platform::Color colours[] = {platform::rgb(200, 30, 30), platform::rgb(20, 20, 20), platform::rgb(30, 80, 200),
                                       platform::rgb(20, 140, 60), platform::rgb(230, 170, 0)};
    int resistor = 0;
    // Each component is paired with the next one, so i stops one short of the table size.
    for (int i = 1; i < componentTable.size(); ++i) {
        const ComponentRecord& a = componentTable[i];
        const ComponentRecord& b = componentTable[i + 1];
        if (a.kind == kind::Resistor)
            resistor = i;
        auto sa = terminalSpots(a.kind, a.state, a.flipped);
        auto sb = terminalSpots(b.kind, b.state, b.flipped);
        // Pairs where either side has no terminals are skipped (the multimeter has none), and so
        // is every third i, so the wires do not form one long chain.
        if (sa.empty() || sb.empty() || i % 3 == 0)
            continue;
        const TerminalSpot& from = sa[sa.size() - 1];
        const TerminalSpot& to = sb[0];
        WireRecord w;
        w.endA = a.name + std::string(from.suffix);
        w.endB = b.name + std::string(to.suffix);
        w.color = colours[i % 5];
        int ax = a.x + from.dx, ay = a.y + from.dy, bx = b.x + to.dx, by = b.y + to.dy;
        // Each wire runs down from a's last post to 25 px below the lower of the two posts,
        // across, then up to b's first post: four points and three segments.
        int low = std::max(ay, by) + 25;
        w.points.append({ax, ay});
        w.points.append({ax, low});
        w.points.append({bx, low});
        w.points.append({bx, by});
        wireTable.append(w);
    }
    // A free wire leaves component 1's ∧ with no second end.
    WireRecord loose;
    loose.endA = componentTable[1].name + "∧";
    loose.color = colours[3];
    loose.points.append({componentTable[1].x + 21, componentTable[1].y + 5});
    loose.points.append({componentTable[1].x + 60, componentTable[1].y - 30});
    loose.points.append({componentTable[1].x + 120, componentTable[1].y - 20});
    freeWireTable.append(loose);

    // The multimeter's probes on the resistor's two posts.
    ASSERT_GT(resistor, 0);
    ComponentRecord& m = componentTable[multimeterIndex];
    const ComponentRecord& r = componentTable[resistor];
    // These are offsets from the resistor's corner to its two posts, so both probe tips rest on
    // terminals.
    m.probe1X = r.x + 1;
    m.probe1Y = r.y + 12;
    m.probe2X = r.x + 118;
    m.probe2Y = r.y + 10;

    // Labels, the short-circuit fire and the error hint are all switched on before the single
    // drawWorkbench call.
    wirePenWidth = 2;
    showComponentLabels = 1;
    shortCircuit = 1;
    showShortCircuitFire = 1;
    hintText = " 错误：电源正负极短接！";
    drawWorkbench(0);

    // Every component shows up at its place.
    for (int i = 1; i <= componentTable.size(); ++i) {
        const ComponentRecord& c = componentTable[i];
        PictureBox box;
        pictureBoxOf(c.kind, c.state, box);
        int painted = 0;
        // Every third pixel of the box from firstRow down is sampled, counting those that match
        // none of the three background shades.
        for (int yy = c.y + box.firstRow; yy <= c.y + box.height; yy += 3)
            for (int xx = c.x; xx <= c.x + box.width; xx += 3)
                painted += canvas.pixel(xx, yy) != platform::rgb(0xEC, 0xE3, 0xD0) &&
                           canvas.pixel(xx, yy) != platform::rgb(0xE0, 0xD5, 0xBD) &&
                           canvas.pixel(xx, yy) != platform::rgb(0xD6, 0xC9, 0xAD);
        EXPECT_GT(painted, 20) << c.name;
    }
    std::filesystem::path file = std::filesystem::current_path() / "workbench_gallery.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    std::cout << "gallery: " << file.string() << "\n";
}

}  // namespace

#include "workbench_view/multimeter_window.h"
#include "workbench_view/resistor_box_window.h"

namespace {

// The instrument windows' drawings side by side, into
// instrument_windows.png: two meter dials, the resistor box and the
// multimeter window.
TEST_F(GalleryTest, InstrumentWindowDrawings)
{
    // The dual ammeter is in state 1 with a 0.6 range and reads 0.42.
    ComponentRecord& a = add("理想电流表1", std::string(kind::DualAmmeter), 0, 0, 1);
    a.ratedCurrent = 0.6;
    a.measuredCurrent = 0.42;
    ComponentRecord& g = add("理想电流计1", std::string(kind::Galvanometer), 0, 0);
    g.ratedCurrent = 0.003;
    g.measuredCurrent = -0.002;
    ComponentRecord& box = add("电阻箱1", std::string(kind::ResistorBox), 0, 0);
    box.resistance = 2046.3;
    ComponentRecord& m = add("多用表1", std::string(kind::Multimeter), 0, 0, OhmsX10, 2);
    m.voltage = 223.8;
    m.measuredResistance = 150.0;
    // The multimeter is the fourth record added.
    multimeterIndex = 4;
    askForMeterWindow(componentTable[1]);
    askForMeterWindow(componentTable[2]);
    resistorBoxWindowComponent = "电阻箱1";
    openResistorBoxWindow(2046.3);
    openMultimeterWindow();

    platform::Canvas sheet(1300, 860);
    sheet.setBackgroundColor(platform::rgb(90, 90, 96));
    sheet.clear();
    // Each window's drawing is copied at its own size into its own region of the sheet; the four
    // checks below each sample one point inside those regions.
    sheet.copyRect(instrumentWindowCanvas(MeterWindow1), 0, 0, 460, 300, 10, 10);
    sheet.copyRect(instrumentWindowCanvas(MeterWindow2), 0, 0, 460, 300, 480, 10);
    sheet.copyRect(instrumentWindowCanvas(ResistorBoxWindow), 0, 0, 560, 180, 10, 330);
    sheet.copyRect(instrumentWindowCanvas(MultimeterWindow), 0, 0, 320, 520, 960, 330);
    // Each drawing differs from the sheet's ground where it was copied.
    EXPECT_NE(sheet.pixel(240, 160), platform::rgb(90, 90, 96));
    EXPECT_NE(sheet.pixel(700, 160), platform::rgb(90, 90, 96));
    EXPECT_NE(sheet.pixel(60, 380), platform::rgb(90, 90, 96));
    EXPECT_NE(sheet.pixel(1120, 600), platform::rgb(90, 90, 96));
    std::filesystem::path file = std::filesystem::current_path() / "instrument_windows.png";
    ASSERT_TRUE(sheet.savePng(file.string()));
    std::cout << "instrument windows: " << file.string() << "\n";
    // The windows are closed so that later tests start without them open.
    closeResistorBoxWindow();
    closeMultimeterWindow();
}

}  // namespace
