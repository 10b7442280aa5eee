/*
 * Draws the whole workbench from the component, wire and free-wire tables onto a registered back
 * canvas, then copies it in one piece onto the display canvas. The two canvases and the hint-box
 * writer are file-level values set by the register functions; each use checks them, so a redraw
 * without a window still updates hintText. paintWorkbench fixes the stacking order, and each
 * helper draws one layer from offsets in workbench_geometry. Component pictures come from
 * workbench_pictures, while label pictures are rendered here and cached per text and point size.
 */
#include "workbench_view/workbench_redraw.h"

#include <cmath>
#include <map>
#include <utility>

#include "analysis/analyze.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"
#include "platform/canvas.h"
#include "platform/pictures.h"
#include "resources/pictures/embedded_pictures.h"
#include "workbench_view/instrument_windows.h"
#include "workbench_view/meter_pointer.h"
#include "workbench_view/workbench_geometry.h"
#include "workbench_view/workbench_pictures.h"

namespace {

platform::Canvas* backCanvas = nullptr;
platform::Canvas* displayCanvas = nullptr;
std::function<void(const std::string&)> hintBoxWriter;

constexpr platform::Color GridColor = platform::rgb(0xE0, 0xD5, 0xBD);
constexpr int GridStep = 32;
constexpr platform::Color PointerColor = platform::rgb(25, 25, 25);
constexpr platform::Color LabelColor = platform::rgb(20, 40, 110);
constexpr platform::Color RedLeadColor = platform::rgb(198, 40, 40);
constexpr platform::Color BlackLeadColor = platform::rgb(32, 32, 32);

// A picture reporting zero width is skipped, so a name that is not loaded draws nothing;
// PictureKeyColor marks the pixels left transparent.
void drawPictureAt(platform::Canvas& canvas, int picture, int left, int top)
{
    platform::PictureSize size = platform::pictureSize(picture);
    if (size.width > 0)
        canvas.drawPicture(picture, left, top, size.width, size.height, PictureKeyColor);
}

void drawPointer(platform::Canvas& canvas, int cx, int cy, double angle, int length)
{
    int ex = 0, ey = 0;
    pointerEnd(cx, cy, angle, length, ex, ey);
    canvas.setPenColor(PointerColor);
    canvas.setPenWidth(2);
    canvas.drawLine(cx, cy, ex, ey);
}

// The tables are 1-based; the first record with the component's name wins, and a motor without a
// record is drawn at frame 1.
int motorFrameOf(const std::string& name)
{
    for (int i = 1; i <= motorTable.size(); ++i)
        if (motorTable[i].name == name)
            return motorTable[i].frame;
    return 1;
}

// A bell without a record is drawn silent (0).
int bellRingingOf(const std::string& name)
{
    for (int i = 1; i <= bellTable.size(); ++i)
        if (bellTable[i].name == name)
            return bellTable[i].ringing;
    return 0;
}

void drawMeterPointer(platform::Canvas& canvas, const ComponentRecord& c)
{
    // Voltmeters read measuredVoltage against ratedVoltage; every other meter kind, the
    // galvanometer included, reads measuredCurrent against ratedCurrent.
    bool voltmeter = c.kind == kind::DualVoltmeter || c.kind == kind::Voltmeter;
    double reading = voltmeter ? c.measuredVoltage : c.measuredCurrent;
    double fullScale = voltmeter ? c.ratedVoltage : c.ratedCurrent;
    drawPointer(canvas, c.x + drawn::MeterPivotDx, c.y + drawn::MeterPivotDy,
                meterPointerAngle(c.kind, reading, fullScale), drawn::MeterPointerLength);
}

void drawMultimeterParts(platform::Canvas& canvas, const ComponentRecord& c)
{
    // Knob states outside 1..20 show knob picture 1.
    int knob = c.state >= 1 && c.state <= 20 ? c.state : 1;
    drawPictureAt(canvas, workbenchPicture("multimeter_knob_" + text::fromInt(knob)), c.x + drawn::MultimeterKnobDx,
                  c.y + drawn::MultimeterKnobDy);
    // Maps any `flipped` cyclically onto screw pictures 1..4, negatives included: 1 gives 1, 4
    // gives 4, 5 gives 1, 0 gives 4.
    int screw = ((c.flipped - 1) % 4 + 4) % 4 + 1;
    drawPictureAt(canvas, workbenchPicture("multimeter_screw_" + text::fromInt(screw)),
                  c.x + drawn::MultimeterScrewDx, c.y + drawn::MultimeterScrewDy);
    double angle = multimeterPointerAngle(c.voltage, c.state, c.measuredVoltage, c.measuredCurrent,
                                          c.measuredResistance);
    drawPointer(canvas, c.x + drawn::MultimeterPivotDx, c.y + drawn::MultimeterPivotDy, angle,
                drawn::MultimeterPointerLength);
}

void drawComponent(platform::Canvas& canvas, const ComponentRecord& c)
{
    // The motor frame and bell ringing are looked up only for their own kinds; other kinds pass
    // values that componentPictureName does not use. An empty name leaves the component out
    // entirely, slider and pointer included.
    std::string name = componentPictureName(c, c.kind == kind::Motor ? motorFrameOf(c.name) : 1,
                                            c.kind == kind::Bell ? bellRingingOf(c.name) : 0);
    if (name.empty())
        return;
    drawPictureAt(canvas, workbenchPicture(name), c.x, c.y);
    // The extras come after the body so they lie on top of it; the rheostat's `state` is the
    // slider's column offset, so state 50 puts the slider at x + 86.
    if (c.kind == kind::Rheostat)
        drawPictureAt(canvas, workbenchPicture("rheostat_slider"), c.x + c.state + SliderLeft, c.y);
    else if (c.kind == kind::Galvanometer || c.kind == kind::DualAmmeter || c.kind == kind::DualVoltmeter ||
             c.kind == kind::Ammeter || c.kind == kind::Voltmeter)
        drawMeterPointer(canvas, c);
    else if (c.kind == kind::Multimeter)
        drawMultimeterParts(canvas, c);
}

void drawWire(platform::Canvas& canvas, const WireRecord& w)
{
    if (w.points.size() == 0)
        return;
    canvas.setPenColor(w.color);
    canvas.setPenWidth(wirePenWidth);
    // Points are 1-based: segment k joins point k to point k + 1 for k = 1 .. size - 1, so a
    // one-point wire draws no segment and only gets the end mark below.
    for (int k = 1; k < w.points.size(); ++k)
        canvas.drawLine(w.points[k].x, w.points[k].y, w.points[k + 1].x, w.points[k + 1].y);
    const WirePoint& last = w.points[w.points.size()];
    // With a pen wider than 1 the zero-length line marks the last point at the pen's width; a
    // 1-pixel pen sets the single pixel instead.
    if (wirePenWidth > 1)
        canvas.drawLine(last.x, last.y, last.x, last.y);
    else
        canvas.setPixel(last.x, last.y, w.color);
}

// Labels are rendered once into pictures and drawn from there: rendering
// text is the dearest part of a redraw after the pictures themselves, and
// the text's pixels are either on or off, so the picture is exact.
struct LabelPicture {
    int picture = 0;
    int width = 0;
    int height = 0;
};

std::map<std::pair<std::string, int>, LabelPicture>& labelPictures()
{
    static std::map<std::pair<std::string, int>, LabelPicture> cache;
    return cache;
}

// The reference stays valid while later labels are added, since map entries do not move, but
// reaching 400 entries releases every cached picture and empties the cache. A label that measures
// empty is cached with picture 0, so it is not measured again and draws nothing.
const LabelPicture& labelPicture(const std::string& label, int points)
{
    auto& cache = labelPictures();
    auto found = cache.find({label, points});
    if (found != cache.end())
        return found->second;
    if (cache.size() >= 400) {  // labels renamed many times over
        for (auto& [key, entry] : cache)
            platform::releasePicture(entry.picture);
        cache.clear();
    }
    platform::Canvas scratch;
    scratch.setFontName("Arial");
    scratch.setFontSize(points);
    platform::TextSize size = scratch.measureText(label);
    LabelPicture entry{0, size.width, size.height};
    if (size.width > 0 && size.height > 0) {
        // The background is set before the resize, so every pixel not covered by text has the key
        // colour and is transparent when the label is drawn.
        scratch.setBackgroundColor(PictureKeyColor);
        scratch.resize(size.width, size.height);
        scratch.setTextColor(LabelColor);
        scratch.drawText(0, 0, label);
        entry.picture = platform::addPicture(scratch.image());
    }
    return cache.emplace(std::make_pair(label, points), entry).first->second;
}

void drawLabel(platform::Canvas& canvas, const ComponentRecord& c)
{
    PictureBox box;
    if (c.label.empty() || !pictureBoxOf(c.kind, c.state, box))
        return;
    // ASCII labels use 11 points, others 9. Each label is centred over the box and sits 2 pixels
    // above its first visible row: box width 100 and label width 40 put it at x + 30.
    const LabelPicture& label = labelPicture(c.label, c.labelIsAscii ? 11 : 9);
    if (label.picture)
        canvas.drawPicture(label.picture, c.x + (box.width - label.width) / 2, c.y + box.firstRow - label.height - 2,
                           label.width, label.height, PictureKeyColor);
}

// A lead leaves its socket downwards, runs under the components and comes
// up to the back of its probe.
void drawLead(platform::Canvas& canvas, int socketX, int socketY, int backX, int backY, platform::Color colour)
{
    // A cubic Bézier from the socket to the probe's back: the control points 90 pixels below the
    // socket and 70 below the back make it leave and arrive vertically. It is drawn as 24 straight
    // pieces; at t = 0.5 the four weights are 0.125, 0.375, 0.375 and 0.125.
    const double x0 = socketX, y0 = socketY, x1 = socketX, y1 = socketY + 90;
    const double x2 = backX, y2 = backY + 70, x3 = backX, y3 = backY;
    canvas.setPenColor(colour);
    canvas.setPenWidth(3);
    int px = socketX, py = socketY;
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        double t = double(i) / steps, u = 1 - t;
        double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        int qx = int(std::lround(a * x0 + b * x1 + c * x2 + d * x3));
        int qy = int(std::lround(a * y0 + b * y1 + c * y2 + d * y3));
        canvas.drawLine(px, py, qx, qy);
        px = qx;
        py = qy;
    }
}

// The back of a probe is 76 pixels across and up from its tip, inside the 81 x 81 picture.
constexpr int ProbeBack = ProbePictureSize - 5;

void drawLeads(platform::Canvas& canvas, const ComponentRecord& m)
{
    // probe1X/probe1Y and probe2X/probe2Y are the tips: the red tip is the picture's lower-left
    // corner, so its back lies up and to the right; the black one is mirrored, up and to the left.
    drawLead(canvas, m.x + drawn::RedSocketDx, m.y + drawn::RedSocketDy, m.probe1X + ProbeBack,
             m.probe1Y - ProbeBack, RedLeadColor);
    drawLead(canvas, m.x + drawn::BlackSocketDx, m.y + drawn::BlackSocketDy, m.probe2X - ProbeBack,
             m.probe2Y - ProbeBack, BlackLeadColor);
}

void drawProbes(platform::Canvas& canvas, const ComponentRecord& m)
{
    drawPictureAt(canvas, workbenchPicture("probe_red"), m.probe1X, m.probe1Y - ProbePictureSize);
    drawPictureAt(canvas, workbenchPicture("probe_black"), m.probe2X - ProbePictureSize, m.probe2Y - ProbePictureSize);
}

const ComponentRecord* placedMultimeter()
{
    // A stale index, out of range or now on another kind, counts as no multimeter, so no leads or
    // probes are drawn.
    if (multimeterIndex >= 1 && multimeterIndex <= componentTable.size() &&
        componentTable[multimeterIndex].kind == kind::Multimeter)
        return &componentTable[multimeterIndex];
    return nullptr;
}

void drawFire(platform::Canvas& canvas)
{
    int fire = workbenchPicture("fire");
    platform::PictureSize size = platform::pictureSize(fire);
    for (int i = 1; i <= componentTable.size(); ++i) {
        const ComponentRecord& c = componentTable[i];
        PictureBox box;
        if (c.kind != kind::Source || !pictureBoxOf(c.kind, c.state, box))
            continue;
        // The fire is centred across the source and sits over the middle of its visible rows:
        // firstRow 20 and height 100 give middle y + 60, and a 50-pixel-high fire then has its top
        // at y + 30.
        int middleY = c.y + (box.firstRow + box.height) / 2;
        drawPictureAt(canvas, fire, c.x + box.width / 2 - size.width / 2, middleY - size.height + 20);
    }
}

}  // namespace

void registerWorkbenchCanvases(platform::Canvas* back, platform::Canvas* display)
{
    backCanvas = back;
    displayCanvas = display;
    // Dropping any background picture and setting the table-top colour makes paintTableTop's clear
    // fill that colour and pass its grid test.
    if (backCanvas) {
        backCanvas->setBackgroundPicture({});
        backCanvas->setBackgroundColor(TableTopColor);
    }
}

void registerHintBox(std::function<void(const std::string&)> writeHint) { hintBoxWriter = std::move(writeHint); }

void installWorkbenchViewUpcalls() { upcalls().redrawWorkbench = drawWorkbench; }

namespace {

void paintTableTop(platform::Canvas& canvas)
{
    canvas.clear();
    // The table top's faint grid, drawn as lines: far cheaper than tiling a
    // picture over the whole canvas on every redraw.
    if (canvas.backgroundColor() == TableTopColor) {
        // Lines every 32 pixels, starting at 32, so no line lies on the canvas's top or left edge;
        // a canvas with another background gets no grid.
        canvas.setPenColor(GridColor);
        canvas.setPenWidth(0);
        for (int y = GridStep; y < canvas.height(); y += GridStep)
            canvas.drawLine(0, y, canvas.width(), y);
        for (int x = GridStep; x < canvas.width(); x += GridStep)
            canvas.drawLine(x, 0, x, canvas.height());
    }
}

void showBackCanvas()
{
    // Copies only when both canvases are registered.
    if (backCanvas && displayCanvas)
        displayCanvas->copyRect(*backCanvas, 0, 0, backCanvas->width(), backCanvas->height(), 0, 0);
}

}  // namespace

void showEmptyTableTop()
{
    if (backCanvas)
        paintTableTop(*backCanvas);
    showBackCanvas();
}

void paintWorkbench(platform::Canvas& canvas)
{
    // The order sets the stacking: leads first so they run under the components, probes after the
    // labels so they cover them, and the fire last over everything.
    paintTableTop(canvas);
    const ComponentRecord* multimeter = placedMultimeter();
    if (multimeter)
        drawLeads(canvas, *multimeter);
    for (int i = 1; i <= componentTable.size(); ++i)
        drawComponent(canvas, componentTable[i]);
    for (int i = 1; i <= wireTable.size(); ++i)
        drawWire(canvas, wireTable[i]);
    for (int i = 1; i <= freeWireTable.size(); ++i)
        drawWire(canvas, freeWireTable[i]);
    if (showComponentLabels)
        for (int i = 1; i <= componentTable.size(); ++i)
            drawLabel(canvas, componentTable[i]);
    if (multimeter)
        drawProbes(canvas, *multimeter);
    if (shortCircuit && showShortCircuitFire)
        drawFire(canvas);
}

std::string hintWithReadings(const std::string& hint, const std::string& readings)
{
    std::string result = hint + readings;
    // "电流 0.5A" becomes "提示：电流 0.5A"; an empty text stays empty, and one already holding either
    // marker is left as it is.
    if (!result.empty() && !text::contains(result, "提示：") && !text::contains(result, "错误："))
        result = "提示：" + result;
    return result;
}

void drawWorkbench(int afterAnalysis)
{
    // An empty table resets the workbench and returns before the hint text is touched.
    if (componentTable.size() == 0) {
        resetWorkbench();
        return;
    }
    // The readings are appended before painting, and the hint box is written last so it shows the
    // text of this redraw.
    if (afterAnalysis)
        hintText = hintWithReadings(hintText, meterReadingsText());
    if (backCanvas)
        paintWorkbench(*backCanvas);
    showBackCanvas();
    refreshInstrumentWindows();
    if (hintBoxWriter)
        hintBoxWriter(hintText);
}

int isComponentWired(std::string_view name)
{
    // Searches the wires, then the free wires, and returns at the first end whose name without its
    // last character matches.
    for (const WireTable* table : {&wireTable, &freeWireTable})
        for (int i = 1; i <= table->size(); ++i) {
            const WireRecord& w = (*table)[i];
            if (dropLastChar(w.endA) == name || dropLastChar(w.endB) == name)
                return 1;
        }
    return 0;
}
