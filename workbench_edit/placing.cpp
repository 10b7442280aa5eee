/*
 * Creates new components from a fixed table of fifteen kinds. placeComponent asks
 * placementRefusalMessage first, so the refusal shown and the refusal applied come from the same
 * checks. It then advances the kind's counter and builds the record with makeComponentRecord,
 * which names it by that counter and positions it by the kind's offset from the press. Motors and
 * bells also get a record in their own table, and the multimeter gets probes, a random rest angle
 * and multimeterIndex.
 */
#include "workbench_edit/placing.h"

#include <array>
#include <random>

#include "app/tables/kinds.h"
#include "app/tables/limits.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"

namespace {

constexpr std::array<KindDefaults, 15> defaultsTable = {{
    {"电源", "电源", "电源", true, 35, 55, 0, 6.0, 0, 0, 0, 0},
    {"开关", "开关", "开关", false, 77, 40, 0, 0, 0, 0, 0, 0},
    {"电灯", "电灯", "电灯", false, 77, 57, 0, 0, 10.0, 0, 6.0, 0},
    {"电阻", "电阻", "电阻", false, 60, 12, 0, 0, 100.0, 0, 0, 0},
    {"变阻器", "变阻器", "变阻器", false, 104, 37, 50, 0, 50.0, 0, 0, 0},
    {"电动机", "电动机", "电动机", false, 83, 59, 0, 0, 18.0, 0, 6.0, 2.0},
    {"双流表", "理想电流表", "电流表", false, 89, 83, 0, 0, 0, 3.0, 0, 0},
    {"双压表", "理想电压表", "电压表", false, 89, 83, 0, 0, 0, 0, 15.0, 0},
    {"单流计", "理想电流计", "电流计", false, 89, 83, 0, 0, 0, 0.003, 0, 0},
    {"电阻箱", "电阻箱", "电阻箱", false, 88, 56, 0, 0, 10.0, 0, 0, 0},
    {"多用表", "多用表", "多用表", true, 70, 126, 1, 0, 90.0, 0, 0, 0},
    {"双掷", "双掷开关", "双掷开关", false, 103, 40, 0, 0, 0, 0, 0, 0},
    {"电铃", "电铃", "电铃", false, 77, 61, 0, 0, 5.0, 0, 3.0, 0},
    {"二极管", "二极管", "二极管", true, 50, 79, 0, 0, 0, 0, 0, 0},
    {"接线柱", "接线柱", "接线柱", false, 70, 37, 0, 0, 0, 0, 0, 0},
}};

}  // namespace

const KindDefaults* kindDefaults(std::string_view kind)
{
    // Linear search on the kind field; a kind outside the table gives nullptr.
    for (const auto& d : defaultsTable)
        if (d.kind == kind)
            return &d;
    return nullptr;
}

double multimeterRestAngle(int k)
{
    // k picks one of five offsets from 225; for k = 3 the result is 227.4, and any k outside 1 to
    // 5 is read as 1.
    static constexpr double offsets[] = {-2.4, -3.0, 2.4, -1.2, 1.8};
    if (k < 1 || k > 5)
        k = 1;
    return 225.0 + offsets[k - 1];
}

std::function<int()>& multimeterOffsetSource()
{
    // The function object is static and returned by reference, so assigning to it replaces it for
    // every later call; the generator is seeded only once.
    static std::function<int()> source = [] {
        static std::mt19937 generator{std::random_device{}()};
        return std::uniform_int_distribution<int>(1, 5)(generator);
    };
    return source;
}

ComponentRecord makeComponentRecord(std::string_view kind, int n, int pressX, int pressY)
{
    const KindDefaults& d = *kindDefaults(kind);
    ComponentRecord c;
    c.name = std::string(d.namePrefix) + text::fromInt(n);
    c.label = std::string(d.labelPrefix) + text::fromInt(n);
    c.kind = std::string(d.kind);
    c.x = pressX - d.dx;
    c.y = pressY - d.dy;
    c.state = d.state;
    c.voltage = d.voltage;
    c.resistance = d.resistance;
    c.ratedCurrent = d.ratedCurrent;
    c.ratedVoltage = d.ratedVoltage;
    c.ratedPower = d.ratedPower;
    // For the multimeter the voltage field holds the pointer rest angle, and the probes start
    // below the press point.
    if (kind == kind::Multimeter) {
        c.flipped = 1;
        c.probe1X = pressX - 71;
        c.probe1Y = pressY + 222;
        c.probe2X = pressX + 7;
        c.probe2Y = pressY + 222;
        c.measuredResistance = InfiniteSentinel;
        c.voltage = multimeterRestAngle(multimeterOffsetSource()());
    }
    return c;
}

std::string placementRefusalMessage(std::string_view kind)
{
    const KindDefaults* d = kindDefaults(kind);
    const int counter = kindCounterIndex(kind);
    // An unknown kind, or one without a counter, gets no message; placeComponent rejects it
    // separately.
    if (!d || counter == 0)
        return {};
    if (componentTable.size() >= limits::MaxComponents)
        return "实验区的元件已达到" + text::fromInt(limits::MaxComponents) + "个，不能再放置元件。";
    // Checks run in order: a full bench, then an existing single-instance kind, then exhausted
    // numbering.
    if (d->singleInstance) {
        if (kindCounters[counter] == 0)
            return {};
        if (kind == kind::Source)
            return "程序目前只支持一套电源的实验，您可以随意更改电源类型或设置参数。";
        if (kind == kind::Multimeter)
            return "程序目前只支持一个多用表的实验。";
        return "程序目前只支持一个二极管的实验。";
    }
    // Names carry numbers up to a limit; a larger one could not be saved.
    if (kindCounters[counter] >= limits::MaxNameNumber)
        return std::string(d->labelPrefix) + "的编号已经用完（最大为" + text::fromInt(limits::MaxNameNumber) +
               "），不能再放置。";
    return {};
}

int placeComponent(std::string_view kind, int pressX, int pressY)
{
    const KindDefaults* d = kindDefaults(kind);
    const int counter = kindCounterIndex(kind);
    if (!d || counter == 0 || !placementRefusalMessage(kind).empty())
        return 0;
    int& count = kindCounters[counter];
    // A single-instance kind always takes number 1; other kinds take the next counter value, so
    // numbering continues from the counter rather than reusing numbers.
    if (d->singleInstance)
        count = 1;
    else
        ++count;
    if (kind == kind::Source) {
        sourceEmf = 6.0;
        sourceInternalResistance = 0.0;
    }
    componentTable.append(makeComponentRecord(kind, count, pressX, pressY));
    const int index = componentTable.size();
    // The motor record's offset from the press, 83 and 59, equals the motor's dx and dy, so the
    // record starts at the component's own x and y.
    if (kind == kind::Motor)
        motorTable.append({componentTable[index].name, pressX - 83, pressY - 59, 0, 1, 0, 0});
    if (kind == kind::Bell)
        bellTable.append({componentTable[index].name, 0});
    if (kind == kind::Multimeter)
        multimeterIndex = index;
    experimentModified = 1;
    return index;
}
