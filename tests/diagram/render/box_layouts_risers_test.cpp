// The layouts "┤" ... "┡" and "┦" ... "┪" drawn on a recording canvas: i's
// row, F2's row and j's row between the left rail and the right bus, j's
// third lead rising to the top row or fed from a branch right of F2.
#include "tests/diagram/render/box_layouts_fixture.h"

namespace boxtest {
namespace {

using RiserLayouts = BoxLayoutTest;

// "┧": F3 and i side by side in the top row, F4 left of j in the bottom
// row. With F2 one unit wide the group fills its column (G = C = 2); with
// F2 three units wide the group is narrower (G = 2 < C = 3): "∧" covers the
// gap with the top wire, "∨" keeps the group next to the mirrored vertical
// and joins its right end to the rail with a filler.
class RisingThirdLead : public RiserLayouts, public ::testing::WithParamInterface<double> {};

TEST_P(RisingThirdLead, UpCoversTheGapWithTheTopWireAndDownLaysTheGroupFromTheVertical)
{
    const double w2 = GetParam();
    const std::string f2 = w2 > 1 ? branch(11, w2, 1) : std::string("电阻1");
    const double w1 = 1, w3 = 1, w4 = 1, w5 = 1, T = 1, M = 1, Bt = 1;
    const double G = w3 + w1, C = std::max({w1 + w3, w2, w4});
    const double Wu = C + w5 + 0.75, Hu = T + M + Bt + 0.125;
    const double yT = 0.125 + T / 2, yM = 0.125 + T + M / 2, yB = 0.125 + T + M + Bt / 2;
    const double xV = 0.5 + C + w5 / 2;
    const std::string k = record("变阻器1○┧" + f2 + "∧┧电阻2∨┧电阻3∧┧变阻器2●", Wu, Hu, "左+左");

    Rows up(*this);
    up.leads(Wu, Hu)
        .wire(0.25, 0.125, 0.25, Hu / 2)
        .wire(Wu - 0.25, yB, Wu - 0.25, Hu / 2)
        .member("电阻2∨", 0.5, 0.125, w3, T)
        .member("变阻器1○", 0.5 + w3, 0.125, w1, T, 0, "左")
        .wire(0.25, 0.125, 0.5 + w3 + w1 / 2, 0.125)
        .wire(0.5 + G, yT, xV, yT)
        .wire(0.5, yT, 0.5, yB)
        .wire(xV, yT, xV, 0.125 + T + M)
        .member(f2 + "∧", 0.5, 0.125 + T, C, M)
        .wire(0.5 + C, yM, xV, yM)
        .member("电阻3∧", 0.5, 0.125 + T + M, C, Bt)
        .member("变阻器2●", 0.5 + C, 0.125 + T + M, w5, Bt, 0, "左")
        .dots({{0.5, yM}, {xV, yM}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), up.calls());

    // "∨": members F5, F4, F1, F3, F2; the group F1, F3 from x0.
    const double x0 = Wu - 0.5 - C;
    Rows down(*this);
    down.wire(Wu, Hu / 2, Wu - 0.25, Hu / 2)
        .wire(0, Hu / 2, 0.25, Hu / 2)
        .wire(Wu - 0.25, 0.125, Wu - 0.25, Hu / 2)
        .wire(0.25, yB, 0.25, Hu / 2)
        .member("变阻器2●", Wu - 0.5 - C - w5, 0.125 + T + M, w5, Bt, 0, "右")
        .member("电阻3∨", Wu - 0.5 - C, 0.125 + T + M, C, Bt)
        .wire(Wu - 0.25, 0.125, x0 + w1 / 2, 0.125)
        .wire(Wu - xV, yT, x0, yT);
    if (G < C)
        down.wire(x0 + G, yT, Wu - 0.5, yT);
    down.wire(Wu - 0.5, yT, Wu - 0.5, yB)
        .wire(Wu - xV, yT, Wu - xV, 0.125 + T + M)
        .member("变阻器1○", x0, 0.125, w1, T, 0, "右")
        .wire(Wu - 0.5 - C, yM, Wu - xV, yM)
        .member("电阻2∧", x0 + w1, 0.125, w3, T)
        .member(f2 + "∨", Wu - 0.5 - C, 0.125 + T, C, M)
        .dots({{Wu - 0.5, yM}, {Wu - xV, yM}});
    EXPECT_EQ(draw(k + "∨", Wu, Hu), down.calls());
}

INSTANTIATE_TEST_SUITE_P(GroupAsWideAsItsColumnOrNarrower, RisingThirdLead, ::testing::Values(1.0, 3.0));

TEST_F(RiserLayouts, FedThirdLeadWithIAloneIsTheExactMirrorInDown)
{
    // "┩" with the middle-right branch F4 two units wide: i and the
    // bottom-left F3 take the column C = max(w1, w2, w3) = 1; j's third
    // lead is fed from F4's right end.
    const std::string f4 = branch(11, 2, 1);
    const double w4 = 2, w5 = 1, C = 1, T = 1, M = 1, Bt = 1;
    const double Wu = C + w4 + w5 + 0.75, Hu = T + M + Bt + 0.125;
    const double yT = 0.125 + T / 2, yM = 0.125 + T + M / 2, yB = 0.125 + T + M + Bt / 2;
    const double xR = 0.5 + C, xJ = 0.5 + C + w4, xV = xJ + w5 / 2;
    const std::string k = record("变阻器1●┩电阻1∧┩电阻2∨┩" + f4 + "∧┩变阻器2○", Wu, Hu, "右+右");

    // The members are drawn F1, F2, F3, F4, F5: the bottom-left F3 takes
    // the place after F2 and the middle-right F4 the one after j's feed.
    Rows up(*this);
    up.leads(Wu, Hu)
        .wire(0.25, 0.125, 0.25, Hu / 2)
        .wire(Wu - 0.25, yB, Wu - 0.25, Hu / 2)
        .member("变阻器1●", 0.5, 0.125, C, T, 0, "右")
        .wire(0.25, 0.125, 0.5 + C / 2, 0.125)
        .wire(0.5, yT, 0.5, yB)
        .wire(xR, yT, xR, yM)
        .member("电阻1∧", 0.5, 0.125 + T, C, M)
        .member("电阻2∨", 0.5, 0.125 + T + M, C, Bt)
        .wires({{xJ, yM}, {xV, yM}, {xV, 0.125 + T + M}})
        .member(f4 + "∧", xR, 0.125 + T, w4, M)
        .wire(xR, yB, xJ, yB)
        .member("变阻器2○", xJ, 0.125 + T + M, w5, Bt, 0, "右")
        .dots({{0.5, yM}, {xR, yM}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), up.calls());
    // "∨" draws F5, F3, F4, F1, F2, and its inner dot lands on the mirrored
    // vertical at Wu - xR = 1/4 + w4 + w5, with w4 and w5 different.
    EXPECT_EQ(draw(k + "∨", Wu, Hu), up.mirroredCalls(Wu, {5, 3, 4, 1, 2}));
}

TEST_F(RiserLayouts, FedThirdLeadWithANarrowGroupDrawsItsFillerToTheMiddleRightColumn)
{
    // "┠" with F2 three units wide: the group i, F3 (G = 2) is narrower
    // than its column (C = 3). "∧" fills (1/2 + G)..xR; "∨" lays F3, i from
    // x0 = Wu - 1/2 - C against the mirrored vertical and fills from the
    // group's right end to the rail, in the same place among the wires.
    const std::string f2 = branch(11, 3, 1);
    const double w1 = 1, w3 = 1, w4 = 1, w5 = 1, C = 3, G = w1 + w3, T = 1, M = 1, Bt = 1;
    const double Wu = C + w4 + w5 + 0.75, Hu = T + M + Bt + 0.125;
    const double yT = 0.125 + T / 2, yM = 0.125 + T + M / 2, yB = 0.125 + T + M + Bt / 2;
    const double xR = 0.5 + C, xJ = 0.5 + C + w4, xV = xJ + w5 / 2, x0 = Wu - 0.5 - C;
    const std::string k = record("变阻器1○┠" + f2 + "∧┠电阻1∨┠电阻2∧┠变阻器2○", Wu, Hu, "左+右");

    Rows up(*this);
    up.leads(Wu, Hu)
        .wire(0.25, 0.125, 0.25, Hu / 2)
        .wire(Wu - 0.25, yB, Wu - 0.25, Hu / 2)
        .member("变阻器1○", 0.5, 0.125, w1, T, 0, "左")
        .member("电阻1∨", 0.5 + w1, 0.125, w3, T)
        .wire(0.25, 0.125, 0.5 + w1 / 2, 0.125)
        .wire(0.5 + G, yT, xR, yT)
        .wire(0.5, yT, 0.5, yB)
        .wire(xR, yT, xR, yM)
        .member(f2 + "∧", 0.5, 0.125 + T, C, M)
        .member("电阻2∧", xR, 0.125 + T, w4, M)
        .wires({{xJ, yM}, {xV, yM}, {xV, 0.125 + T + M}})
        .wire(0.5, yB, xJ, yB)
        .member("变阻器2○", xJ, 0.125 + T + M, w5, Bt, 0, "右")
        .dots({{0.5, yM}, {xR, yM}});
    EXPECT_EQ(draw(k + "∧", Wu, Hu), up.calls());

    // "∨": members F5, F4, F3, F1, F2.
    Rows down(*this);
    down.wire(Wu, Hu / 2, Wu - 0.25, Hu / 2)
        .wire(0, Hu / 2, 0.25, Hu / 2)
        .wire(Wu - 0.25, 0.125, Wu - 0.25, Hu / 2)
        .wire(0.25, yB, 0.25, Hu / 2)
        .member("变阻器2○", Wu - xJ - w5, 0.125 + T + M, w5, Bt, 0, "左")
        .member("电阻2∨", Wu - xR - w4, 0.125 + T, w4, M)
        .wire(Wu - 0.25, 0.125, x0 + w3 + w1 / 2, 0.125)
        .wire(x0 + G, yT, Wu - 0.5, yT)
        .wire(Wu - 0.5, yT, Wu - 0.5, yB)
        .wire(Wu - xR, yT, Wu - xR, yM)
        .member("电阻1∧", x0, 0.125, w3, T)
        .member("变阻器1○", x0 + w3, 0.125, w1, T, 0, "右")
        .wires({{Wu - xJ, yM}, {Wu - xV, yM}, {Wu - xV, 0.125 + T + M}})
        .wire(Wu - 0.5, yB, Wu - xJ, yB)
        .member(f2 + "∨", Wu - 0.5 - C, 0.125 + T, C, M)
        .dots({{Wu - 0.5, yM}, {Wu - xR, yM}});
    EXPECT_EQ(draw(k + "∨", Wu, Hu), down.calls());
}

}  // namespace
}  // namespace boxtest
