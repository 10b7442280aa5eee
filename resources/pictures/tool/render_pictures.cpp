// Build-time tool: renders the SVG drawings of this folder into the exact
// pixel pictures the program embeds, as listed in pictures.list.
//
//   render_pictures <pictures.list> <svg folder> <output folder>
//
// Writes pictures.bin (all pictures back to back), pictures_index.cpp (the
// name, size and offset of each, and the blob pulled in with .incbin) and
// pictures_sheet.png (every picture on one sheet, for looking at them).
//
// A line of pictures.list:  name file.svg width height format [option ...]
//   format  bmp (24-bit, transparent parts in the key colour), bmpo (24-bit,
//           opaque), bmp488 (opaque, two padding bytes at the end, as the
//           panel's 488-byte pictures) or jpg (opaque)
//   tags=a,b         elements marked data-when="a !c" are kept only when every
//                    plain word is a tag and no word after "!" is
//   rot:ID=deg       rotates element ID by deg around its data-pivot="x y"
//   swap=#abc123/#def456   replaces a colour everywhere in the drawing
//   bg=#rrggbb       colour that half-transparent edges are blended onto
//   fit=W,H          shows the area 0..W, 0..H shrunk to fit the picture
// The picture shows the drawing's user units 0..width, 0..height one to one.
//
// For the pictures with transparent parts the index also lists the edge
// pixels where the drawing runs on beyond the picture (what the picture cuts
// off), so tests can see that no post is cut at an edge.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDomDocument>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr QRgb keyColour = qRgb(255, 0, 255);
constexpr QRgb benchColour = qRgb(0xEC, 0xE3, 0xD0);

struct Entry {
    QString name, file, format;
    int width = 0, height = 0;
    std::set<QString> tags;
    std::map<QString, double> rotations;
    std::vector<std::pair<QString, QString>> swaps;
    QRgb background = benchColour;
    int fitWidth = 0, fitHeight = 0;  // drawing area shrunk into the picture
};

bool keep(const QString& when, const std::set<QString>& tags)
{
    for (const QString& word : when.split(' ', Qt::SkipEmptyParts)) {
        bool negated = word.startsWith('!');
        QString tag = negated ? word.mid(1) : word;
        if (tags.count(tag) == (negated ? 1u : 0u))
            return false;
    }
    return true;
}

void prune(QDomElement element, const Entry& entry)
{
    QDomElement child = element.firstChildElement();
    while (!child.isNull()) {
        QDomElement next = child.nextSiblingElement();
        if (child.hasAttribute("data-when") && !keep(child.attribute("data-when"), entry.tags)) {
            element.removeChild(child);
        } else {
            auto rotation = entry.rotations.find(child.attribute("id"));
            if (rotation != entry.rotations.end()) {
                QString pivot = child.attribute("data-pivot", "0 0");
                QString old = child.attribute("transform");
                child.setAttribute("transform", QString("rotate(%1 %2) %3").arg(rotation->second).arg(pivot, old));
            }
            prune(child, entry);
        }
        child = next;
    }
}

// Renders the drawing of a keyed picture with a margin around it and lists,
// as "x, y, " pairs, the picture's edge pixels whose outside neighbour is
// drawn: there the picture cuts the drawing off.
QString cutEdges(const QDomDocument& drawing, int width, int height)
{
    constexpr int Margin = 4;
    QDomDocument doc = drawing.cloneNode(true).toDocument();
    QDomElement root = doc.documentElement();
    root.setAttribute("viewBox", QString("%1 %1 %2 %3").arg(-Margin).arg(width + 2 * Margin).arg(height + 2 * Margin));
    root.setAttribute("width", width + 2 * Margin);
    root.setAttribute("height", height + 2 * Margin);
    QSvgRenderer renderer(doc.toByteArray());
    QImage wide(width + 2 * Margin, height + 2 * Margin, QImage::Format_ARGB32);
    wide.fill(Qt::transparent);
    {
        QPainter p(&wide);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(0, 0, wide.width(), wide.height()));
    }
    // Drawn: as opaque as a pixel that the picture keeps (see flatten).
    auto drawn = [&](int x, int y) { return qAlpha(wide.pixel(x + Margin, y + Margin)) >= 90; };
    QString out;
    QTextStream s(&out);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool cut = (x == 0 && drawn(-1, y)) || (x == width - 1 && drawn(width, y)) ||
                       (y == 0 && drawn(x, -1)) || (y == height - 1 && drawn(x, height));
            if (cut)
                s << x << ", " << y << ", ";
        }
    return out;
}

QByteArray bmpBytes(const QImage& image, int extraBytes = 0)
{
    int w = image.width(), h = image.height();
    int rowBytes = (w * 3 + 3) / 4 * 4;
    int dataSize = rowBytes * h + extraBytes;
    QByteArray out(54 + dataSize, '\0');
    auto put32 = [&](int at, quint32 v) { for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF); };
    auto put16 = [&](int at, quint16 v) { out[at] = char(v & 0xFF); out[at + 1] = char(v >> 8); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, quint32(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(w));
    put32(22, quint32(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, quint32(dataSize));
    put32(38, 3780);
    put32(42, 3780);
    for (int y = 0; y < h; ++y) {
        int row = 54 + (h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            QRgb p = image.pixel(x, y);
            out[row + 3 * x] = char(qBlue(p));
            out[row + 3 * x + 1] = char(qGreen(p));
            out[row + 3 * x + 2] = char(qRed(p));
        }
    }
    return out;
}

// Edges that are mostly transparent become the key colour; the rest is
// blended onto the colour the picture will mostly stand on.
QImage flatten(const QImage& argb, QRgb background, bool keyed)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            QRgb p = argb.pixel(x, y);  // not premultiplied
            int a = qAlpha(p);
            if (keyed && a < 90) {
                out.setPixel(x, y, keyColour);
                continue;
            }
            auto mix = [&](int c, int b) { return (c * a + b * (255 - a) + 127) / 255; };
            QRgb q = qRgb(mix(qRed(p), qRed(background)), mix(qGreen(p), qGreen(background)),
                          mix(qBlue(p), qBlue(background)));
            if (keyed && q == keyColour)
                q = qRgb(254, 0, 255);
            out.setPixel(x, y, q);
        }
    return out;
}

bool parse(const QString& line, Entry& e)
{
    QStringList f = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (f.size() < 5)
        return false;
    e.name = f[0];
    e.file = f[1];
    e.width = f[2].toInt();
    e.height = f[3].toInt();
    e.format = f[4];
    for (int i = 5; i < f.size(); ++i) {
        const QString& o = f[i];
        if (o.startsWith("tags=")) {
            for (const QString& t : o.mid(5).split(',', Qt::SkipEmptyParts))
                e.tags.insert(t);
        } else if (o.startsWith("rot:")) {
            int eq = o.indexOf('=');
            e.rotations[o.mid(4, eq - 4)] = o.mid(eq + 1).toDouble();
        } else if (o.startsWith("swap=")) {
            QStringList pair = o.mid(5).split('/');
            if (pair.size() != 2)
                return false;
            e.swaps.emplace_back(pair[0], pair[1]);
        } else if (o.startsWith("fit=")) {
            QStringList wh = o.mid(4).split(',');
            if (wh.size() != 2)
                return false;
            e.fitWidth = wh[0].toInt();
            e.fitHeight = wh[1].toInt();
        } else if (o.startsWith("bg=")) {
            e.background = QColor(o.mid(3)).rgb();
        } else {
            return false;
        }
    }
    return e.width > 0 && e.height > 0 && (e.format == "bmp" || e.format == "bmpo" || e.format == "jpg" || e.format == "bmp488");
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_pictures <pictures.list> <svg folder> <output folder>\n");
        return 2;
    }
    QString listPath = QString::fromLocal8Bit(argv[1]);
    QString svgDir = QString::fromLocal8Bit(argv[2]);
    QString outDir = QString::fromLocal8Bit(argv[3]);

    QFile listFile(listPath);
    if (!listFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Entry> entries;
    int lineNo = 0;
    for (const QString& raw : QString::fromUtf8(listFile.readAll()).split('\n')) {
        ++lineNo;
        QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        Entry e;
        if (!parse(line, e)) {
            std::fprintf(stderr, "%s:%d: bad line\n", argv[1], lineNo);
            return 1;
        }
        entries.push_back(e);
    }

    QByteArray blob;
    QString index, cuts;
    QTextStream ix(&index), cutStream(&cuts);
    std::vector<QImage> shown;
    std::set<QString> names;
    for (const Entry& e : entries) {
        if (!names.insert(e.name).second) {
            std::fprintf(stderr, "picture %s listed twice\n", qPrintable(e.name));
            return 1;
        }
        QFile svgFile(svgDir + "/" + e.file);
        if (!svgFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(e.file));
            return 1;
        }
        QString text = QString::fromUtf8(svgFile.readAll());
        for (const auto& [from, to] : e.swaps)
            text.replace(from, to, Qt::CaseInsensitive);
        QDomDocument doc;
        if (!doc.setContent(text)) {
            std::fprintf(stderr, "%s is not well-formed\n", qPrintable(e.file));
            return 1;
        }
        QDomElement root = doc.documentElement();
        prune(root, e);
        int areaWidth = e.fitWidth ? e.fitWidth : e.width;
        int areaHeight = e.fitHeight ? e.fitHeight : e.height;
        root.setAttribute("viewBox", QString("0 0 %1 %2").arg(areaWidth).arg(areaHeight));
        root.setAttribute("width", areaWidth);
        root.setAttribute("height", areaHeight);
        QSvgRenderer renderer(doc.toByteArray());
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: Qt SVG cannot render it\n", qPrintable(e.file));
            return 1;
        }
        QImage argb(e.width, e.height, QImage::Format_ARGB32);
        argb.fill(Qt::transparent);
        {
            QPainter p(&argb);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            double scale = std::min(double(e.width) / areaWidth, double(e.height) / areaHeight);
            double w = areaWidth * scale, h = areaHeight * scale;
            renderer.render(&p, QRectF((e.width - w) / 2, (e.height - h) / 2, w, h));
        }
        bool keyed = e.format == "bmp";
        QImage flat = flatten(argb, e.background, keyed);
        QString cutList = keyed && !e.fitWidth ? cutEdges(doc, e.width, e.height) : QString();
        QString cutName = "nullptr";
        if (!cutList.isEmpty()) {
            cutName = QString("cut%1").arg(names.size());
            cutStream << "const short " << cutName << "[] = {" << cutList << "};\n";
        }
        QByteArray bytes;
        if (e.format == "jpg") {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!flat.save(&buffer, "JPG", 92)) {
                std::fprintf(stderr, "%s: JPEG writer failed\n", qPrintable(e.name));
                return 1;
            }
        } else {
            // The small panel pictures are stored as the Windows tools
            // stored them: two bytes of padding after the rows.
            bytes = bmpBytes(flat, e.format == "bmp488" ? 2 : 0);
        }
        while (blob.size() % 4)
            blob.append('\0');
        ix << "    {\"" << e.name << "\", " << blob.size() << ", " << bytes.size() << ", " << e.width << ", "
           << e.height << ", " << (keyed ? 1 : 0) << ", " << cutName << ", "
           << (cutList.isEmpty() ? 0 : cutList.count(',') / 2) << "},\n";
        blob.append(bytes);
        shown.push_back(keyed ? flatten(argb, qRgb(0xEC, 0xE3, 0xD0), false) : flat);
    }

    QFile bin(outDir + "/pictures.bin");
    if (!bin.open(QIODevice::WriteOnly) || bin.write(blob) != blob.size())
        return 1;
    bin.close();

    QString cpp;
    QTextStream c(&cpp);
    c << "// Generated by render_pictures from pictures.list; do not edit.\n"
      << "#include \"resources/pictures/embedded_pictures.h\"\n\n"
      << "__asm__(\".section .rodata\\n.balign 16\\n.global zk_pictures_blob\\nzk_pictures_blob:\\n.incbin \\\""
      << outDir << "/pictures.bin\\\"\\n.byte 0\\n.previous\\n\");\n"
      << "extern \"C\" const unsigned char zk_pictures_blob[];\n\n"
      << "namespace embedded_detail {\n"
      << "const unsigned char* pictureBlob() { return zk_pictures_blob; }\n"
      << "namespace {\n" << cuts << "}  // namespace\n"
      << "const PictureIndexEntry pictureIndex[] = {\n"
      << index << "};\n"
      << "const std::size_t pictureCount = " << entries.size() << ";\n"
      << "}  // namespace embedded_detail\n";
    QFile cppFile(outDir + "/pictures_index.cpp");
    QByteArray cppBytes = cpp.toUtf8();
    QFile old(outDir + "/pictures_index.cpp");
    if (!(old.open(QIODevice::ReadOnly) && old.readAll() == cppBytes)) {
        old.close();
        if (!cppFile.open(QIODevice::WriteOnly) || cppFile.write(cppBytes) != cppBytes.size())
            return 1;
    }

    // Contact sheet: every picture twice its size on a grey ground, named.
    int cols = 6, cell = 300;
    int rows = int((shown.size() + cols - 1) / cols);
    QImage sheet(cols * cell, rows * cell, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 96));
    QPainter sp(&sheet);
    sp.setPen(Qt::white);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        int cx = int(i % cols) * cell, cy = int(i / cols) * cell;
        const QImage& img = shown[i];
        double scale = std::min(2.0, std::min((cell - 10.0) / img.width(), (cell - 30.0) / img.height()));
        QRectF target(cx + 5, cy + 5, img.width() * scale, img.height() * scale);
        sp.drawImage(target, img);
        sp.drawText(cx + 5, cy + cell - 8, entries[i].name);
    }
    sp.end();
    sheet.save(outDir + "/pictures_sheet.png");
    return 0;
}
