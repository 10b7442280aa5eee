#pragma once
// A workbench built in a test: components with the values a new component
// of their kind gets, wires between terminals, and a recorder for the redraw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tables/kinds.h"
#include "app/tables/upcalls.h"
#include "app/tables/workbench_tables.h"

class BenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetProgramTables();
        upcalls().redrawWorkbench = [this](int afterAnalysis) {
            redraws.push_back(afterAnalysis);
            runningDuringRedraw = analysisRunning;
        };
    }
    void TearDown() override
    {
        upcalls().redrawWorkbench = nullptr;
        resetProgramTables();
    }

    // Appends a component of the kind with its placing values; returns its index.
    int place(std::string_view kindText, const std::string& name, double value = -1.0)
    {
        ComponentRecord c;
        c.kind = std::string(kindText);
        c.name = name;
        c.label = name.rfind("理想", 0) == 0 ? name.substr(std::string("理想").size()) : name;
        if (kindText == kind::Source) {
            sourceEmf = value < 0 ? 6.0 : value;
            sourceInternalResistance = 0.0;
            c.voltage = sourceEmf;
        } else if (kindText == kind::Lamp) {
            c.resistance = 10.0, c.ratedVoltage = 6.0;
        } else if (kindText == kind::Resistor) {
            c.resistance = 100.0;
        } else if (kindText == kind::Rheostat) {
            c.resistance = 50.0, c.state = 50;
        } else if (kindText == kind::Motor) {
            c.resistance = 18.0, c.ratedVoltage = 6.0, c.ratedPower = 2.0;
            motorTable.append(MotorRecord{name});
        } else if (kindText == kind::Bell) {
            c.resistance = 5.0, c.ratedVoltage = 3.0;
            bellTable.append(BellRecord{name, 0});
        } else if (kindText == kind::DualAmmeter || kindText == kind::Ammeter) {
            c.ratedCurrent = 3.0;
        } else if (kindText == kind::DualVoltmeter || kindText == kind::Voltmeter) {
            c.ratedVoltage = 15.0;
        } else if (kindText == kind::Galvanometer) {
            c.ratedCurrent = 0.003;
        } else if (kindText == kind::ResistorBox) {
            c.resistance = 10.0;
        } else if (kindText == kind::Multimeter) {
            c.state = MultimeterOff, c.resistance = 90.0, c.flipped = 1;
            c.probe1X = 100, c.probe1Y = 400, c.probe2X = 180, c.probe2Y = 400;
            c.measuredResistance = InfiniteSentinel;
        }
        if (value >= 0 && kindText != kind::Source)
            c.resistance = value;
        componentTable.append(c);
        return componentTable.size();
    }

    void wire(const std::string& a, const std::string& b, int points = 0)
    {
        WireRecord w;
        w.endA = a;
        w.endB = b;
        for (int i = 0; i < points; ++i)
            w.points.append(WirePoint{10 * i, 5 * i});
        wireTable.append(w);
    }

    // Wires a closed loop through the terminals given in pairs: each "out"
    // terminal is wired to the next "in" terminal, the last to the first.
    void loop(const std::vector<std::pair<std::string, std::string>>& parts)
    {
        for (std::size_t i = 0; i < parts.size(); ++i)
            wire(parts[i].second, parts[(i + 1) % parts.size()].first);
    }

    ComponentRecord& at(int index) { return componentTable[index]; }

    std::vector<int> redraws;
    int runningDuringRedraw = -1;
};
