/*
 * Maps a component kind and its state number to a fixed Chinese help text shown to the user. Every
 * text is a constexpr string_view over a string literal, so the views returned stay valid for the
 * whole run. Each text separates paragraphs with "\r\n" and indents each paragraph with two
 * spaces. Kinds with several states pick one of several variants, and an unknown kind yields an
 * empty view.
 */
#include "settings_panel/descriptions.h"

#include "app/tables/kinds.h"

namespace {

// Each of the three power-source texts ends by naming the kind a double-click switches to.
// Together they form a cycle: general source, then dry cells, then storage cells, then back to
// general.
constexpr std::string_view GeneralSource =
    "  电源电压和内阻可在设置面板中随意设置。\r\n  电源未连接导线时，在设置面板中可更改电池正负极方向。\r\n"
    "  电源未连接导线时，可在设置面板中切换成其他电源类别，双击可直接切换成干电池组。";
constexpr std::string_view DryCells =
    "  每节干电池电压为1.5伏，内阻可随意设置。\r\n  干电池未连接导线时，在设置面板中可设置干电池节数和电池正负极方向。\r\n"
    "  干电池未连接导线时，可在设置面板中切换成其他电源类别，双击可直接切换成蓄电池组。";
constexpr std::string_view StorageCells =
    "  每节蓄电池电压为2伏，内阻可随意设置。\r\n  蓄电池未连接导线时，在设置面板中可设置蓄电池节数和电池正负极方向。\r\n"
    "  蓄电池未连接导线时，可在设置面板中切换成其他电源类别，双击可直接切换成通用直流电源。";
constexpr std::string_view Switch = "  用选择工具双击可改变开关的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)";
constexpr std::string_view DoubleThrow =
    "  用选择工具双击双掷开关左半侧或右半侧可改变其原有的开合状态。\r\n (鼠标右击实验区可快速切换到选择工具)";
constexpr std::string_view Lamp =
    "  软件默认电灯随温度变化电阻基本不变。\r\n  电灯两端电压≤1/4额定电压不亮，＞1/4且≤1/2额定电压灯丝发红，"
    "＞1/2且≤3/4额定电压低亮， ＞3/4且≤1.1额定电压明亮，＞1.1且≤1.2额定电压耀眼，＞1.2额定电压损坏。\r\n"
    "  用选择工具双击既可以修复已损坏的电灯，也可以把好电灯切换成坏电灯。\r\n (鼠标右击实验区可快速切换到选择工具)";
constexpr std::string_view Bell =
    "  此电铃不分正负极，通电时电铃内电磁铁吸引金属弹片使弹片末端的小锤敲击铃铛，同时弹片离开电磁铁的电极触点致电磁铁"
    "断电失去磁性，于是弹片重新回位又接触电磁铁电极触点使电磁铁再次通电致小锤再次敲击铃铛，周而复始，小锤反复敲击铃铛"
    "发出连续铃声。\r\n  软件默认电铃发声时及不发声时电阻均基本不变。电铃两端电压＜2/3额定电压不发声，≥2/3额定电压时"
    "电铃工作发出铃声。";
constexpr std::string_view Resistor = "  通用电阻，可在设置面板中设置自定义电阻值。";
constexpr std::string_view ResistorBox =
    "  电阻箱可调阻值范围0—9999.9Ω，用选择工具右击电阻箱可显示电阻箱设置窗口，并可操作旋钮。\r\n"
    " (鼠标右击实验区可快速切换到选择工具)";
constexpr std::string_view Rheostat =
    "  用选择工具拖动变阻器的动触头可改变动触头位置。\r\n (鼠标右击实验区可快速切换到选择工具)";
constexpr std::string_view Motor =
    "  电动机内电流方向决定转动方向，从红接线柱流向蓝接线柱顺时针转，从蓝接线柱流向红接线柱反时针转。\r\n\r\n"
    "  电压等于零不转，＞0且≤1/3额定电压慢转，＞1/3且≤2/3额定电压中速转，＞2/3额定电压高速转。";
constexpr std::string_view Galvanometer =
    "  量程值为电流计的额定电流值，量程和内阻可随意设置。\r\n  鼠标右击电流计可显示放大的表盘。";
constexpr std::string_view Ammeter =
    "  量程值为电流表的额定电流值，通用电流表的量程和内阻可随意设置。\r\n"
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成双量程电流表。";
// The three dual-ammeter texts, like the three dual-voltmeter texts below, differ only in their
// first sentence. State 0 names the maximum (3 A, 15 V), and states 1 and 2 name the current range
// (0.6 A or 3 A, 3 V or 15 V).
constexpr std::string_view DualAmmeter0 =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。";
constexpr std::string_view DualAmmeter1 =
    "  量程值为电流表的额定电流值，当前额定电流为0.6A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。";
constexpr std::string_view DualAmmeter2 =
    "  量程值为电流表的额定电流值，当前额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，可在设置面板中切换电流表类别，也可双击直接切换成通用电流表。";
constexpr std::string_view Voltmeter =
    "  量程值为电压表的额定电压值，通用电压表的量程和内阻可随意设置。\r\n"
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成双量程电压表。";
constexpr std::string_view DualVoltmeter0 =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。";
constexpr std::string_view DualVoltmeter1 =
    "  量程值为电压表的额定电压值，当前额定电压为3V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。";
constexpr std::string_view DualVoltmeter2 =
    "  量程值为电压表的额定电压值，当前额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，可在设置面板中切换电压表类别，也可双击直接切换成通用电压表。";
constexpr std::string_view Multimeter =
    "  电流档内阻约等于0，电压档内阻无穷大，10KΩ档表内电池为9V，1Ω—1KΩ档表内电池为1.5V。\r\n"
    "  右击多用表可显示放大的多用表窗口以操作各旋钮。\r\n"
    "  只允许用表笔去接触元件接线柱或导线端头，不支持用导线去连接表笔。表笔操作：先点击表笔杆再点击目标点。"
    "两表笔针尖接触针尖时为表笔短接，否则两表笔为不接触。";
constexpr std::string_view Diode =
    "  软件只模拟发光二极管的单向导通特性和发光特性，导通时电阻约等于零，其他特性均不模拟。\r\n"
    "  发光二极管的长引脚为正极，短引脚为负极。二极管未连接导线时，在设置面板中可更改引脚正负极方向。\r\n"
    "  软件默认只有导线端头或多用表表笔尖与引脚末端相接时才算相连，别的方式均视为不相连。\r\n"
    "  发光二极管颜色可任意设置为以下三种颜色之一：1、红色；2、黄色；3、蓝色。";
constexpr std::string_view BindingPost = "  接线柱用于连接导线，为电路中的节点，方便电路分析。";

// Same as DualAmmeter0 except the last sentence, which says a double-click with the selection tool
// switches the meter type instead of naming the settings panel. It is returned only by
// unwiredDualAmmeterDescription, never by componentDescription.
constexpr std::string_view UnwiredDualAmmeter =
    "  量程值为电流表的额定电流值，最大额定电流为3A，内阻可随意设置。\r\n"
    "  双量程电流表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电流表可显示放大的表盘。\r\n"
    "  电流表未连接导线时，用选择工具双击可随意切换电流表类型。";
constexpr std::string_view UnwiredDualVoltmeter =
    "  量程值为电压表的额定电压值，最大额定电压为15V，内阻可随意设置。\r\n"
    "  双量程电压表一正接线柱连有导线，另一正接线柱不可再接导线。\r\n  鼠标右击双量程电压表可显示放大的表盘。\r\n"
    "  电压表未连接导线时，用选择工具双击可随意切换电压表类型。";

}  // namespace

std::string_view componentDescription(std::string_view k, int state)
{
    // State 0 gives the general text, states up to 4 the dry-cell text and states above 4 the
    // storage-cell text. For example, state 3 gives DryCells and state 5 gives StorageCells. A
    // negative state also passes state <= 4 and gets DryCells.
    if (k == kind::Source)
        return state == 0 ? GeneralSource : state <= 4 ? DryCells : StorageCells;
    if (k == kind::Switch) return Switch;
    if (k == kind::DoubleThrow) return DoubleThrow;
    if (k == kind::Lamp) return Lamp;
    if (k == kind::Bell) return Bell;
    if (k == kind::Resistor) return Resistor;
    if (k == kind::ResistorBox) return ResistorBox;
    if (k == kind::Rheostat) return Rheostat;
    if (k == kind::Motor) return Motor;
    if (k == kind::Galvanometer) return Galvanometer;
    if (k == kind::Ammeter) return Ammeter;
    // State 1 or 2 picks the matching range text. Any other state, 0 or outside 0..2, falls back
    // to DualAmmeter0; the dual voltmeter below works the same way.
    if (k == kind::DualAmmeter) return state == 1 ? DualAmmeter1 : state == 2 ? DualAmmeter2 : DualAmmeter0;
    if (k == kind::Voltmeter) return Voltmeter;
    if (k == kind::DualVoltmeter) return state == 1 ? DualVoltmeter1 : state == 2 ? DualVoltmeter2 : DualVoltmeter0;
    if (k == kind::Multimeter) return Multimeter;
    if (k == kind::Diode) return Diode;
    if (k == kind::BindingPost) return BindingPost;
    // A kind matched by none of the tests gives a default-constructed, empty view.
    return {};
}

// Both accessors take no state and always return the single unwired variant of their meter.
std::string_view unwiredDualAmmeterDescription() { return UnwiredDualAmmeter; }
std::string_view unwiredDualVoltmeterDescription() { return UnwiredDualVoltmeter; }
