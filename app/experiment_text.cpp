/*
 * Turns the workbench into a line-based text and reads that text back. Writing emits a header line
 * with the format version, then a count line followed by one 21-field line per component, then a
 * count line and wire lines for each of the two wire tables, and finally a closing line. Text
 * fields are escaped so that tabs and line feeds in them cannot break this structure. Reading
 * walks the same lines with a Reader that tracks the line number and keeps only the first error.
 * It refuses any count above its limit before reading the items, and ends with
 * checkExperimentContent. Only parseExperimentText changes the workbench, through
 * installExperiment, which rebuilds the state derived from the components.
 */
#include "app/experiment_text.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "app/experiment_check.h"
#include "app/tables/kinds.h"
#include "app/tables/text.h"
#include "app/tables/workbench_tables.h"

namespace {

namespace lim = limits;

// The largest text the limits allow, field by field, stays below the text
// limit, so the editor can never make a bench that saves into a text the
// reader refuses for its size.
constexpr std::size_t LongestName = 15 + 7;               // "理想电流计" + 1000000
constexpr std::size_t LongestLabel = 4 * lim::MaxLabelCharacters;  // 4-byte characters
constexpr std::size_t LongestComponentLine = LongestName + LongestLabel + 9 + 11 * 11 + 8 * 24 + 21;
constexpr std::size_t LongestWireLine = 2 * (LongestName + 6) + 8 + 5 + 5;
constexpr std::size_t LongestPoint = 2 * 8 + 2;
static_assert(lim::MaxComponents * LongestComponentLine + lim::MaxWires * LongestWireLine +
                      lim::MaxPointsInAll * LongestPoint + 1000 <
                  lim::MaxTextBytes,
              "a bench within the limits must save into a text within the text limit");

constexpr std::string_view Header = "Zirkelow实验文件";
constexpr std::string_view ComponentsKey = "元件";
constexpr std::string_view WiresKey = "导线";
constexpr std::string_view FreeWiresKey = "游离导线";
constexpr std::string_view EndKey = "结束";
constexpr int ComponentFieldCount = 21;
constexpr int WireFieldCount = 5;

// ---- writing ------------------------------------------------------------

// Texts may hold anything the user typed; the four characters that
// structure the file are escaped.
std::string escaped(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    // The backslash itself is escaped, so a typed backslash followed by t reads back as those two
    // characters and not as a tab. Every other byte, multibyte UTF-8 included, passes unchanged.
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

void put(std::string& out, long long v)
{
    // 32 bytes hold any long long in decimal with its sign, so to_chars cannot run out of room
    // here.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

// The shortest text that reads back as exactly the same double.
void put(std::string& out, double v)
{
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void putWire(std::string& out, const WireRecord& w)
{
    out += escaped(w.endA);
    out += '\t';
    out += escaped(w.endB);
    out += '\t';
    put(out, static_cast<long long>(w.color));
    out += '\t';
    // The point count comes before the points, so the reader can check it against the limits
    // before reading any pair.
    put(out, static_cast<long long>(w.points.size()));
    out += '\t';
    // Points are written as x,y pairs separated by single blanks, with no blank at the end. A wire
    // with no points leaves the last field empty, which readPoints requires when the count is 0.
    bool first = true;
    for (const auto& p : w.points) {
        if (!first)
            out += ' ';
        first = false;
        put(out, static_cast<long long>(p.x));
        out += ',';
        put(out, static_cast<long long>(p.y));
    }
    out += '\n';
}

void putWireTable(std::string& out, std::string_view key, const WireTable& wires)
{
    out += key;
    out += '\t';
    put(out, static_cast<long long>(wires.size()));
    out += '\n';
    for (const auto& w : wires)
        putWire(out, w);
}

// ---- reading ------------------------------------------------------------

struct Reader {
    // The part of the text not yet read; nextLine consumes it one line at a time.
    std::string_view rest;
    // The number of the last line returned, counted from 1, for use in messages.
    int lineNumber = 0;
    // Holds only the first failure, because fail ignores later ones. The most specific reason
    // therefore reaches the user, not a general failLine that follows it.
    std::string message;

    // The next line without its line feed; false at the end of the text.
    bool nextLine(std::string_view& line)
    {
        std::size_t feed = rest.find('\n');
        if (feed == std::string_view::npos)
            return false;  // every line, the last included, ends with a line feed
        line = rest.substr(0, feed);
        rest.remove_prefix(feed + 1);
        ++lineNumber;
        return true;
    }

    bool fail(std::string text)
    {
        if (message.empty())
            message = std::move(text);
        return false;
    }
    bool failLine()
    {
        return fail("实验文件第" + text::fromInt(lineNumber) + "行的内容有误。");
    }
    bool failTruncated() { return fail("实验文件不完整，可能已经损坏。"); }
};

std::vector<std::string_view> splitFields(std::string_view line, char separator)
{
    // An empty line gives one empty field, and a trailing separator gives an empty last field. For
    // example "a\t\tb" splits into three fields, so field counts reveal extra or missing tabs.
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = line.find(separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, at - start));
        start = at + 1;
    }
}

bool unescape(std::string_view field, std::string& out)
{
    // Accepts exactly the four escapes that escaped writes. A lone backslash at the end, or any
    // other escape, makes the field invalid.
    out.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        char c = field[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == field.size())
            return false;
        switch (field[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return false;
        }
    }
    return true;
}

bool readInt(std::string_view field, int& out)
{
    // The whole field must be consumed, so "12x" fails. A value outside the int range fails with
    // an error from from_chars.
    if (field.empty() || field[0] == '+')
        return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    return error == std::errc() && end == field.data() + field.size();
}

bool readDouble(std::string_view field, double& out)
{
    if (field.empty() || field[0] == '+')
        return false;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), out);
    // from_chars accepts "inf" and "nan", so isfinite is needed to refuse them.
    return error == std::errc() && end == field.data() + field.size() && std::isfinite(out);
}

// "<key>\t<count>" with 0 <= count <= limit.
bool readCountLine(Reader& r, std::string_view key, int limit, int& count)
{
    std::string_view line;
    if (!r.nextLine(line))
        return r.failTruncated();
    auto fields = splitFields(line, '\t');
    if (fields.size() != 2 || fields[0] != key || !readInt(fields[1], count) || count < 0)
        return r.failLine();
    // A count above the limit is refused here, before the caller loops or allocates anything for
    // it.
    if (count > limit)
        return r.fail(std::string("实验文件中的") + std::string(key) + "数超过了上限。");
    return true;
}

bool readComponent(Reader& r, ComponentRecord& c)
{
    std::string_view line;
    if (!r.nextLine(line))
        return r.failTruncated();
    auto f = splitFields(line, '\t');
    if (f.size() != ComponentFieldCount)
        return r.failLine();
    // The field positions match the order in which buildExperimentText writes them.
    bool ok = unescape(f[0], c.name) && unescape(f[1], c.label) && unescape(f[2], c.kind) &&
              readInt(f[3], c.state) && readInt(f[4], c.flipped) && readInt(f[5], c.x) && readInt(f[6], c.y) &&
              readDouble(f[7], c.voltage) && readDouble(f[8], c.resistance) && readDouble(f[9], c.ratedCurrent) &&
              readDouble(f[10], c.ratedVoltage) && readDouble(f[11], c.ratedPower) &&
              readInt(f[12], c.valuesHidden) && readInt(f[13], c.probe1X) && readInt(f[14], c.probe1Y) &&
              readInt(f[15], c.probe2X) && readInt(f[16], c.probe2Y) && readDouble(f[17], c.measuredCurrent) &&
              readDouble(f[18], c.measuredVoltage) && readDouble(f[19], c.measuredResistance) &&
              readInt(f[20], c.inSolvedCircuit);
    // Derived from the label rather than stored in the text.
    c.labelIsAscii = isAsciiText(c.label);
    return ok || r.failLine();
}

bool readPoints(Reader& r, std::string_view field, int count, Table<WirePoint>& points)
{
    // A wire with no points must have an empty points field.
    if (count == 0)
        return field.empty() || r.failLine();
    // readWire has already held the count to the per-wire limit, so this reservation stays
    // bounded.
    points.items().reserve(static_cast<std::size_t>(count));
    std::size_t start = 0;
    for (int k = 0; k < count; ++k) {
        std::size_t blank = field.find(' ', start);
        bool last = k == count - 1;
        if (last != (blank == std::string_view::npos))
            return r.failLine();  // more or fewer points than the count says
        // For "3,4 5,6" with a count of 2 the pairs are "3,4" and "5,6". With a count of 1, the
        // blank after the first pair makes the check above fail.
        std::string_view pair = field.substr(start, last ? std::string_view::npos : blank - start);
        std::size_t comma = pair.find(',');
        WirePoint p;
        if (comma == std::string_view::npos || !readInt(pair.substr(0, comma), p.x) ||
            !readInt(pair.substr(comma + 1), p.y))
            return r.failLine();
        points.append(p);
        start = blank + 1;
    }
    return true;
}

bool readWire(Reader& r, WireRecord& w, long long& pointsSoFar)
{
    std::string_view line;
    if (!r.nextLine(line))
        return r.failTruncated();
    auto f = splitFields(line, '\t');
    int count = 0;
    if (f.size() != WireFieldCount || !unescape(f[0], w.endA) || !unescape(f[1], w.endB) ||
        !readInt(f[2], w.color) || !readInt(f[3], count) || count < 0)
        return r.failLine();
    // The running total over both tables is raised before the points are read, so an oversized
    // wire is refused without parsing its point list.
    pointsSoFar += count;
    if (count > lim::MaxPointsPerWire || pointsSoFar > lim::MaxPointsInAll)
        return r.fail("实验文件中导线的点数超过了上限。");
    return readPoints(r, f[4], count, w.points);
}

bool readWireTable(Reader& r, std::string_view key, WireTable& wires, long long& pointsSoFar)
{
    int count = 0;
    if (!readCountLine(r, key, lim::MaxWires, count))
        return false;
    for (int i = 0; i < count; ++i) {
        WireRecord w;
        if (!readWire(r, w, pointsSoFar))
            return false;
        wires.append(std::move(w));
    }
    return true;
}

bool readHeader(Reader& r)
{
    std::string_view line;
    if (!r.nextLine(line))
        return r.fail("这不是Zirkelow实验文件。");
    auto fields = splitFields(line, '\t');
    int version = 0;
    // A version below 1, or a first line that is not the header and a number, means a foreign
    // text. A version higher than this program writes gets a message of its own.
    if (fields.size() != 2 || fields[0] != Header || !readInt(fields[1], version) || version < 1)
        return r.fail("这不是Zirkelow实验文件。");
    if (version > ExperimentFormatVersion)
        return r.fail("这个实验文件由较新版本的Zirkelow保存，本程序无法打开。");
    return true;
}

}  // namespace

std::string buildExperimentText(const ExperimentContent& content)
{
    std::string out;
    out += Header;
    out += '\t';
    put(out, static_cast<long long>(ExperimentFormatVersion));
    out += '\n';

    out += ComponentsKey;
    out += '\t';
    put(out, static_cast<long long>(content.components.size()));
    out += '\n';
    // The field order here defines the indices that readComponent uses. A field added or moved
    // must change both places and ComponentFieldCount.
    for (const auto& c : content.components) {
        out += escaped(c.name);
        out += '\t';
        out += escaped(c.label);
        out += '\t';
        out += escaped(c.kind);
        for (long long v : {c.state, c.flipped, c.x, c.y}) {
            out += '\t';
            put(out, v);
        }
        for (double v : {c.voltage, c.resistance, c.ratedCurrent, c.ratedVoltage, c.ratedPower}) {
            out += '\t';
            put(out, v);
        }
        for (long long v : {c.valuesHidden, c.probe1X, c.probe1Y, c.probe2X, c.probe2Y}) {
            out += '\t';
            put(out, v);
        }
        for (double v : {c.measuredCurrent, c.measuredVoltage, c.measuredResistance}) {
            out += '\t';
            put(out, v);
        }
        out += '\t';
        put(out, static_cast<long long>(c.inSolvedCircuit));
        out += '\n';
    }
    putWireTable(out, WiresKey, content.wires);
    putWireTable(out, FreeWiresKey, content.freeWires);
    out += EndKey;
    out += '\n';
    return out;
}

std::string buildExperimentText()
{
    // Builds the text from the current workbench tables, which is the text writeExperimentFile
    // saves.
    ExperimentContent content{componentTable, wireTable, freeWireTable};
    return buildExperimentText(content);
}

int readExperimentText(std::string_view text, ExperimentContent& out, std::string& message)
{
    // Reset first, so that after a failure `out` holds only what was read before the problem.
    out = ExperimentContent{};
    // The size limit is checked before any line is split.
    if (text.size() > lim::MaxTextBytes) {
        message = "实验文件过大。";
        return 0;
    }
    Reader r;
    r.rest = text;
    int count = 0;
    long long points = 0;
    // Each step runs only while every earlier step has succeeded. A failure keeps its first
    // message in r.
    bool ok = readHeader(r) && readCountLine(r, ComponentsKey, lim::MaxComponents, count);
    for (int i = 0; ok && i < count; ++i) {
        ComponentRecord c;
        ok = readComponent(r, c);
        if (ok)
            out.components.append(std::move(c));
    }
    ok = ok && readWireTable(r, WiresKey, out.wires, points) && readWireTable(r, FreeWiresKey, out.freeWires, points);
    if (ok) {
        std::string_view line;
        // The closing line must come last, followed by nothing, not even a blank line.
        if (!r.nextLine(line))
            ok = r.failTruncated();
        else if (line != EndKey || !r.rest.empty())
            ok = r.failLine();
    }
    if (ok) {
        // The structure is valid at this point; the value and reference checks now run on the
        // whole content at once.
        r.message = checkExperimentContent(out);
        ok = r.message.empty();
    }
    message = ok ? std::string() : r.message;
    return ok ? 1 : 0;
}

int parseExperimentText(std::string_view text, std::string& message)
{
    ExperimentContent content;
    // Reads into a separate content, so the workbench tables change only after a read that
    // succeeds.
    if (!readExperimentText(text, content, message))
        return 0;
    installExperiment(std::move(content));
    return 1;
}

void installExperiment(ExperimentContent content)
{
    // The three tables are replaced as wholes, and the state below is rebuilt from the new
    // components.
    componentTable = std::move(content.components);
    wireTable = std::move(content.wires);
    freeWireTable = std::move(content.freeWires);

    motorTable.clear();
    bellTable.clear();
    sourceEmf = 0.0;
    sourceInternalResistance = 0.0;
    sourceSubtype = 0;
    sourceFlipped = 0;
    multimeterIndex = 0;
    // One zero for each counter in KindCounterOrder. Below, they are indexed from 1, matching
    // counterIndexOfKind.
    kindCounters.clear();
    for (std::size_t k = 0; k < KindCounterOrder.size(); ++k)
        kindCounters.append(0);

    for (int i = 1; i <= componentTable.size(); ++i) {
        auto& c = componentTable[i];
        c.labelIsAscii = isAsciiText(c.label);
        if (c.kind == kind::Motor) {
            MotorRecord motor;
            motor.name = c.name;
            motor.x = c.x;
            motor.y = c.y;
            motorTable.append(motor);
        } else if (c.kind == kind::Bell) {
            bellTable.append(BellRecord{c.name, 0});
        } else if (c.kind == kind::Source) {
            // For a single-instance kind the checks allow only the name ending in 1, and names are
            // unique. At most one source therefore sets these values.
            sourceEmf = c.voltage;
            sourceInternalResistance = c.resistance;
            sourceSubtype = c.state;
            sourceFlipped = c.flipped;
        } else if (c.kind == kind::Multimeter) {
            // The position, counted from 1, of the single multimeter; it stays 0 when there is
            // none.
            multimeterIndex = i;
        }
        // Presence flags for the single-instance kinds (their names always
        // carry 1); the largest number in use for every other kind, so no
        // later name repeats one in the file.
        int counter = counterIndexOfKind(c.kind);
        // Lamps named 电灯2 and 电灯5 leave the lamp counter at 5. Ammeters and dual ammeters raise
        // the same counter, so their numbers never clash.
        int number = componentNameNumber(c.kind, c.name);
        if (counter > 0 && number > kindCounters[counter])
            kindCounters[counter] = number;
    }
}
