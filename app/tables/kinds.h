#pragma once
// The component kinds and the meaning of each kind's `state`.
#include <array>
#include <string_view>

namespace kind {
inline constexpr std::string_view Source = "电源";
inline constexpr std::string_view Switch = "开关";
inline constexpr std::string_view DoubleThrow = "双掷";
inline constexpr std::string_view Lamp = "电灯";
inline constexpr std::string_view Bell = "电铃";
inline constexpr std::string_view Resistor = "电阻";
inline constexpr std::string_view ResistorBox = "电阻箱";
inline constexpr std::string_view Rheostat = "变阻器";
inline constexpr std::string_view Motor = "电动机";
inline constexpr std::string_view Galvanometer = "单流计";
inline constexpr std::string_view DualAmmeter = "双流表";
inline constexpr std::string_view DualVoltmeter = "双压表";
inline constexpr std::string_view Multimeter = "多用表";
inline constexpr std::string_view Diode = "二极管";
inline constexpr std::string_view BindingPost = "接线柱";
inline constexpr std::string_view Ammeter = "单流表";
inline constexpr std::string_view Voltmeter = "单压表";
}  // namespace kind

// All seventeen kind texts; the first fifteen in component-box order.
inline constexpr std::array<std::string_view, 17> AllKinds = {
    kind::Source,  kind::Switch,      kind::DoubleThrow,  kind::Lamp,          kind::Bell,
    kind::Resistor, kind::ResistorBox, kind::Rheostat,    kind::Motor,         kind::Galvanometer,
    kind::DualAmmeter, kind::DualVoltmeter, kind::Multimeter, kind::Diode,    kind::BindingPost,
    kind::Ammeter, kind::Voltmeter};

// The order of `kindCounters` (1-based position = index + 1), which is also
// the order in which a workbench press tests the placing tools.
inline constexpr std::array<std::string_view, 15> KindCounterOrder = {
    kind::Source,  kind::Switch,       kind::Lamp,         kind::Resistor,    kind::Rheostat,
    kind::Motor,   kind::DualAmmeter,  kind::DualVoltmeter, kind::Galvanometer, kind::ResistorBox,
    kind::Multimeter, kind::DoubleThrow, kind::Bell,       kind::Diode,       kind::BindingPost};

// 1-based position of a placing kind in `kindCounters`, 0 for any other text.
int kindCounterIndex(std::string_view kindText);

enum SourceSubtype {
    GeneralDc = 0,
    DryCells1 = 1, DryCells2 = 2, DryCells3 = 3, DryCells4 = 4,
    StorageCells1 = 5, StorageCells2 = 6, StorageCells3 = 7,
};

enum SwitchState { Open = 0, Closed = 1 };

enum DoubleThrowState {
    LeverLeftOpen = 0,
    LeverLeftClosed = 1,
    LeverRightOpen = 2,
    LeverRightClosed = 3,
};

// The multimeter's range selector.
enum MultimeterPosition {
    MultimeterOff = 1,
    OhmsX10k = 2, OhmsX1k = 3, OhmsX100 = 4, OhmsX10 = 5, OhmsX1 = 6,
    AcVolts2_5 = 7, AcVolts10 = 8, AcVolts50 = 9, AcVolts250 = 10, AcVolts500 = 11,
    DcVolts500 = 12, DcVolts250 = 13, DcVolts50 = 14, DcVolts10 = 15, DcVolts2_5 = 16,
    DcMilliamps1 = 17, DcMilliamps10 = 18, DcMilliamps100 = 19, DcMilliamps1000 = 20,
};
