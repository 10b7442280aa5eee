#pragma once
// Workbenches for the experiment-file tests: every kind, with values that
// a real session leaves behind (ideal and non-ideal meters, readings,
// probe contacts, free wires).
#include <string>

#include "analysis/analyze.h"
#include "app/experiment_text.h"
#include "app/tables/workbench_tables.h"
#include "app/tables/kinds.h"

namespace fixtures {

inline ComponentRecord component(std::string name, std::string_view kindText, int state, int x, int y)
{
    ComponentRecord c;
    c.name = name;
    c.label = std::move(name);
    c.kind = std::string(kindText);
    c.state = state;
    c.x = x;
    c.y = y;
    return c;
}

inline WireRecord wire(std::string a, std::string b, std::initializer_list<WirePoint> points, Color color)
{
    WireRecord w;
    w.endA = std::move(a);
    w.endB = std::move(b);
    w.points = Table<WirePoint>(points);
    w.color = color;
    return w;
}

// Every kind once, each with state `step` of its range (clipped to the
// range's end; the rheostat's slider moves in steps of 5 percent), wired
// and probed. Steps 0 to 20 together cover every state of every kind.
inline ExperimentContent everyKindWorkbench(int step)
{
    auto clip = [step](int low, int high) { return low + step > high ? high : low + step; };
    ExperimentContent e;
    auto& t = e.components;

    auto source = component("电源1", kind::Source, clip(0, 7), 165, 95);
    source.voltage = source.state == 0 ? 6.0 : source.state <= 4 ? 1.5 * source.state : 2.0 * (source.state - 4);
    source.resistance = 0.5;
    source.flipped = step % 2;
    t.append(source);
    t.append(component("开关1", kind::Switch, clip(0, 1), 300, 40));
    t.append(component("双掷开关2", kind::DoubleThrow, clip(0, 3), 400, 40));
    auto lamp = component("电灯1", kind::Lamp, clip(0, 5), 77, 300);
    lamp.resistance = 10.0;
    lamp.ratedVoltage = 6.0;
    lamp.label = "Lamp A";
    lamp.labelIsAscii = 1;
    lamp.measuredCurrent = 1.0 / 3.0;
    lamp.measuredVoltage = 10.0 / 3.0;
    lamp.inSolvedCircuit = 1;
    t.append(lamp);
    auto bell = component("电铃3", kind::Bell, 0, 500, 300);
    bell.resistance = 5.0;
    bell.ratedVoltage = 3.0;
    bell.valuesHidden = 1;
    t.append(bell);
    auto resistor = component("电阻1", kind::Resistor, 0, -94, -17);
    resistor.resistance = 1e-3;
    resistor.label = "R\\1 前";  // a backslash survives the escaping
    t.append(resistor);
    auto box = component("电阻箱1", kind::ResistorBox, 0, 600, 100);
    box.resistance = 9999.9;
    t.append(box);
    auto rheostat = component("变阻器1", kind::Rheostat, step * 5 > 100 ? 100 : step * 5, 10, 500);
    rheostat.resistance = 50.0;
    t.append(rheostat);
    auto motor = component("电动机12", kind::Motor, 0, 217, 241);
    motor.resistance = 18.0;
    motor.ratedVoltage = 6.0;
    motor.ratedPower = 2.0;
    t.append(motor);
    auto galvanometer = component("电流计1", kind::Galvanometer, 0, 700, 400);
    galvanometer.label = "电流计1";
    galvanometer.resistance = 100.0;
    galvanometer.ratedCurrent = 0.003;
    t.append(galvanometer);
    auto ammeter = component("理想电流表1", kind::DualAmmeter, clip(0, 2), 800, 400);
    ammeter.label = "电流表1";
    ammeter.ratedCurrent = ammeter.state == 1 ? 0.6 : 3.0;
    ammeter.measuredCurrent = -InfiniteSentinel;
    t.append(ammeter);
    auto voltmeter = component("理想电压表1", kind::DualVoltmeter, clip(0, 2), 900, 400);
    voltmeter.label = "电压表1";
    voltmeter.ratedVoltage = voltmeter.state == 1 ? 3.0 : 15.0;
    t.append(voltmeter);
    auto multimeter = component("多用表1", kind::Multimeter, clip(1, 20), 230, 74);
    multimeter.flipped = 1;
    multimeter.voltage = 222.6;
    multimeter.resistance = 90.0;
    multimeter.probe1X = 229;
    multimeter.probe1Y = 422;
    multimeter.probe2X = 307;
    multimeter.probe2Y = 422;
    multimeter.measuredResistance = InfiniteSentinel;
    t.append(multimeter);
    auto diode = component("二极管1", kind::Diode, clip(0, 1), 50, 79);
    diode.voltage = step % 3;
    diode.flipped = 1;
    t.append(diode);
    t.append(component("接线柱7", kind::BindingPost, 0, 70, 37));
    auto single = component("电流表4", kind::Ammeter, 0, 120, 600);
    single.resistance = 0.1;
    single.ratedCurrent = 1.0;
    t.append(single);
    auto singleV = component("理想电压表9", kind::Voltmeter, 0, 220, 600);
    singleV.label = "电压表9";
    singleV.ratedVoltage = 10.0;
    t.append(singleV);

    e.wires.append(wire("电源1∧", "电灯1∧", {{200, 100}, {205, 104}, {210, 300}}, 0x0000FF));
    e.wires.append(wire("变阻器1左∧", "双掷开关2右∨", {{10, 500}, {400, 40}}, 0xFF8000));
    e.wires.append(wire("变阻器1右∧", "接线柱7∧", {{-5, -5}}, 0));
    e.wires.append(wire("多用表1∧", "电灯1∨", {}, 0));           // terminal contact
    e.wires.append(wire("电铃3∨", "多用表1∨", {{1, 2}, {3, 4}}, 0x00FF00));  // free-wire contact
    e.wires.append(wire("多用表1∧", "多用表1∨", {}, 0));         // probe to probe
    e.freeWires.append(wire("", "开关1∨", {{300, 300}, {310, 305}}, 0xFFFFFF));
    e.freeWires.append(wire("理想电压表9∧", "", {{220, 600}}, 0x123456));
    return e;
}

// Closed circuits that the analysis has work with: a source (general,
// dry or storage cells by `variant`) driving a switch, an ammeter, a lamp, a
// motor, a bell, a rheostat and a diode, with a voltmeter across the lamp,
// a galvanometer in a branch and the multimeter's probes on the lamp; from
// variant 3 on also an ammeter that shorts the source.
inline ExperimentContent closedCircuit(int variant)
{
    ExperimentContent e;
    auto& t = e.components;
    auto source = component("电源1", kind::Source, variant % 3 == 0 ? 0 : variant % 3 == 1 ? 2 : 6, 100, 100);
    source.voltage = source.state == 0 ? 12.0 : source.state <= 4 ? 1.5 * source.state : 2.0 * (source.state - 4);
    source.resistance = variant % 2 ? 0.5 : 0.0;
    t.append(source);
    t.append(component("开关1", kind::Switch, 1, 300, 40));
    auto ammeter = component("理想电流表1", kind::DualAmmeter, 2, 400, 100);
    ammeter.label = "电流表1";
    ammeter.ratedCurrent = 3.0;
    t.append(ammeter);
    auto lamp = component("电灯1", kind::Lamp, 0, 600, 100);
    lamp.resistance = 10.0;
    lamp.ratedVoltage = 6.0;
    t.append(lamp);
    auto motor = component("电动机1", kind::Motor, 0, 800, 100);
    motor.resistance = 18.0;
    motor.ratedVoltage = 6.0;
    motor.ratedPower = 2.0;
    t.append(motor);
    auto bell = component("电铃1", kind::Bell, 0, 800, 300);
    bell.resistance = 5.0;
    bell.ratedVoltage = 3.0;
    t.append(bell);
    auto rheostat = component("变阻器1", kind::Rheostat, 30 + 10 * variant, 600, 300);
    rheostat.resistance = 50.0;
    t.append(rheostat);
    t.append(component("二极管1", kind::Diode, 0, 400, 300));
    auto voltmeter = component("电压表1", kind::Voltmeter, 0, 600, 500);
    voltmeter.resistance = 1e6;
    voltmeter.ratedVoltage = 10.0;
    t.append(voltmeter);
    auto galvanometer = component("理想电流计1", kind::Galvanometer, 0, 400, 500);
    galvanometer.label = "电流计1";
    galvanometer.ratedCurrent = 0.003;
    t.append(galvanometer);
    auto box = component("电阻箱1", kind::ResistorBox, 0, 200, 500);
    box.resistance = 100.0;
    t.append(box);
    auto multimeter = component("多用表1", kind::Multimeter, 1 + 5 * variant % 20, 900, 500);
    multimeter.flipped = 1;
    multimeter.voltage = 225.0;
    multimeter.resistance = 90.0;
    multimeter.measuredResistance = InfiniteSentinel;
    t.append(multimeter);

    auto link = [&](const char* a, const char* b) { e.wires.append(wire(a, b, {{0, 0}, {5, 5}}, 0)); };
    link("电源1∧", "开关1∧");
    link("开关1∨", "理想电流表1∧");
    link("理想电流表1∨", "电灯1∧");
    link("电灯1∨", "变阻器1左∧");
    link("变阻器1右∧", "电动机1∧");
    link("电动机1∨", "电源1∨");
    link("电灯1∧", "电压表1∧");
    link("电压表1∨", "电灯1∨");
    link("变阻器1左∧", "二极管1∧");
    link("二极管1∨", "电铃1∧");
    link("电铃1∨", "电源1∨");
    link("电灯1∨", "理想电流计1∧");
    link("理想电流计1∨", "电阻箱1∧");
    link("电阻箱1∨", "电源1∨");
    e.wires.append(wire("多用表1∧", "电灯1∧", {}, 0));
    e.wires.append(wire("多用表1∨", "电灯1∨", {}, 0));
    if (variant >= 3) {
        // An ideal ammeter straight across the source: a short through it.
        auto shorting = component("理想电流表2", kind::Ammeter, 0, 200, 700);
        shorting.label = "电流表2";
        shorting.ratedCurrent = 1.0;
        t.append(shorting);
        link("电源1∧", "理想电流表2∧");
        link("理想电流表2∨", "电源1∨");
    }
    return e;
}

// The workbench tables as opening the fixture leaves them: read, then
// analysed (which writes the readings and the lamp and diode states).
// Replaces the workbench tables.
inline ExperimentContent openedWorkbench(int step)
{
    installExperiment(everyKindWorkbench(step));
    analyzeCircuit();
    return ExperimentContent{componentTable, wireTable, freeWireTable};
}

inline ExperimentContent workbenchNow()
{
    return ExperimentContent{componentTable, wireTable, freeWireTable};
}

}  // namespace fixtures
