// Reads picture.json strictly: an unknown key, a value of the wrong type or out of range is an
// error rather than a silent default, because a misspelt "transparentIndex" would otherwise
// export a picture that looks right in a viewer and is wrong in the program.
#include "Manifest.h"

#include "ExportError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <set>

namespace ArtworkExport {

namespace {

// Turns the text of a picture.json into a PictureManifest, stopping at the first broken rule with
// an ExportError that starts with the picture's name. parseManifest reads the format and the size
// first, because the limits of the later values depend on them, then hands the object to parseGif
// or parseJpeg, which fill in the same manifest. The Reader carries the name and does the typed
// lookups, so a value that comes back from it has already passed its type and range checks.
class Reader
{
public:
    explicit Reader(std::string name) : m_name(std::move(name)) {}

    [[noreturn]] void fail(const std::string &rule) const
    {
        throw ExportError(m_name + ": " + rule);
    }

    // Each format and each frame passes its own key set, so a key that is valid elsewhere is still
    // refused: "dither" in a JPEG picture fails here.
    void allowOnly(const QJsonObject &object, const std::set<QString> &keys, const std::string &where) const
    {
        for (const QString &key : object.keys()) {
            if (!keys.count(key))
                fail("unknown key \"" + key.toStdString() + "\" in " + where);
        }
    }

    int integer(const QJsonObject &object, const char *key, int min, int max, const std::string &where) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        // A missing key yields an undefined value, which is not a double, so absence fails with
        // the same message as a wrong type. JSON numbers arrive as doubles: 3.0 passes as 3, while
        // 3.5 differs from its floor and fails.
        if (!v.isDouble() || v.toDouble() != std::floor(v.toDouble()))
            fail(std::string("\"") + key + "\" in " + where + " must be a whole number");
        const double d = v.toDouble();
        if (d < min || d > max)
            fail(std::string("\"") + key + "\" in " + where + " must be between " + std::to_string(min)
                 + " and " + std::to_string(max) + ", not " + std::to_string(qint64(d)));
        // Converted only after the range check, because a double outside int's range has no
        // defined conversion.
        return int(d);
    }

    // The fallback stands in for an absent key only; a key that is present with a bad value still
    // fails. The fallback itself is not checked against min and max.
    int optionalInteger(const QJsonObject &object, const char *key, int min, int max, int fallback,
                        const std::string &where) const
    {
        return object.contains(QLatin1String(key)) ? integer(object, key, min, max, where) : fallback;
    }

    std::string string(const QJsonObject &object, const char *key, const std::string &where) const
    {
        const QJsonValue v = object.value(QLatin1String(key));
        if (!v.isString() || v.toString().isEmpty())
            fail(std::string("\"") + key + "\" in " + where + " must be a non-empty string");
        return v.toString().toStdString();
    }

private:
    std::string m_name;
};

// The key has red in its top byte: "#ff8000" becomes 0xff8000, which fromKey splits into 255, 128,
// 0. A value that is not a string gives an empty text, so the message shows empty quotes for it.
Rgb parseColour(const Reader &reader, const QJsonValue &value)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    const QString text = value.toString();
    if (!value.isString() || !hex.match(text).hasMatch())
        reader.fail("fixed colour \"" + text.toStdString() + "\" is not of the form #rrggbb");
    return Rgb::fromKey(text.mid(1).toUInt(nullptr, 16));
}

// Clearing the lowest set bit of a power of two leaves nothing: 8 & 7 is 0, but 6 & 5 is 4. The n
// > 0 test is needed because 0 would pass the bit test.
bool isPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Needs p.width and p.height already set, as they serve both as defaults and as limits. The index
// counts from 0 and is used only to name the frame in messages.
FrameEntry parseGifFrame(const Reader &reader, const QJsonValue &value, int index, const PictureManifest &p,
                        bool still)
{
    const std::string where = "frame " + std::to_string(index);
    if (!value.isObject())
        reader.fail(where + " must be an object");
    const QJsonObject o = value.toObject();
    reader.allowOnly(o, { "source", "left", "top", "width", "height", "delay", "disposal" }, where);

    FrameEntry f;
    f.source = reader.string(o, "source", where);
    if (still) {
        // Geometry may be left out for a still, and the defaults are the full picture. Stating it
        // is allowed as long as it says the same, so in a 64x32 picture a width of 64 passes and
        // 32 is refused below.
        f.left = reader.optionalInteger(o, "left", 0, 65535, 0, where);
        f.top = reader.optionalInteger(o, "top", 0, 65535, 0, where);
        f.width = reader.optionalInteger(o, "width", 1, 65535, p.width, where);
        f.height = reader.optionalInteger(o, "height", 1, 65535, p.height, where);
        f.delay = reader.optionalInteger(o, "delay", 0, 65535, 0, where);
        f.disposal = reader.optionalInteger(o, "disposal", 0, 3, 0, where);
        if (f.left != 0 || f.top != 0 || f.width != p.width || f.height != p.height)
            reader.fail("a still GIF's one frame covers the whole picture at 0,0 (drop its left/top/width/height)");
        return f;
    }
    // Every frame of an animation states its whole geometry and timing: a forgotten delay
    // would otherwise become the fastest frame rate a viewer allows.
    f.left = reader.integer(o, "left", 0, p.width - 1, where);
    f.top = reader.integer(o, "top", 0, p.height - 1, where);
    f.width = reader.integer(o, "width", 1, p.width, where);
    f.height = reader.integer(o, "height", 1, p.height, where);
    f.delay = reader.integer(o, "delay", 0, 65535, where);
    f.disposal = reader.integer(o, "disposal", 0, 3, where);
    // Position and size can each be in range and still overshoot together: in a picture 64 wide,
    // left 60 and width 10 reach 70. Both terms are at most 65535, so the sum cannot overflow an
    // int.
    if (f.left + f.width > p.width || f.top + f.height > p.height)
        reader.fail("frame rectangle of " + where + " (" + std::to_string(f.left) + "," + std::to_string(f.top)
                    + " " + std::to_string(f.width) + "x" + std::to_string(f.height)
                    + ") does not fit in the " + std::to_string(p.width) + "x" + std::to_string(p.height)
                    + " logical screen");
    return f;
}

void parseGif(const Reader &reader, const QJsonObject &o, PictureManifest &p)
{
    reader.allowOnly(o, { "format", "width", "height", "colours", "transparentIndex", "fixedColours", "dither",
                          "comment", "loop", "frames" },
                     "a GIF picture");
    p.colours = reader.integer(o, "colours", 2, 256, "the picture");
    if (!isPowerOfTwo(p.colours))
        reader.fail("\"colours\" must be a power of two (2, 4, ... 256), not " + std::to_string(p.colours));
    // The index must fall inside the palette, so this has to follow the reading of "colours": with
    // 16 colours it may be 0 to 15.
    if (o.contains(QLatin1String("transparentIndex")))
        p.transparentIndex = reader.integer(o, "transparentIndex", 0, p.colours - 1, "the picture");

    const QJsonValue fixed = o.value(QLatin1String("fixedColours"));
    if (!fixed.isUndefined() && !fixed.isArray())
        reader.fail("\"fixedColours\" must be an array of \"#rrggbb\" strings");
    // Compared by numeric key rather than by text, so "#FF0000" and "#ff0000" count as the same
    // colour. An absent list converts to an empty array and the loop does nothing.
    std::set<std::uint32_t> seen;
    for (const QJsonValue &c : fixed.toArray()) {
        const Rgb rgb = parseColour(reader, c);
        if (!seen.insert(rgb.key()).second)
            reader.fail("fixed colour \"" + c.toString().toStdString() + "\" is listed twice");
        p.fixedColours.push_back(rgb);
    }
    // The transparent entry takes one palette place away from the colours that can be drawn: 16
    // colours with a transparentIndex leave room for 15 fixed ones.
    const int drawable = p.colours - (p.transparentIndex ? 1 : 0);
    if (int(p.fixedColours.size()) > drawable)
        reader.fail("too many fixed colours: " + std::to_string(p.fixedColours.size()) + " given, the palette has room for "
                    + std::to_string(drawable));

    if (o.contains(QLatin1String("dither"))) {
        const QJsonValue d = o.value(QLatin1String("dither"));
        if (!d.isDouble() || d.toDouble() < 0.0 || d.toDouble() > 1.0)
            reader.fail("\"dither\" must be a number from 0 to 1");
        p.dither = d.toDouble();
    }

    p.comment = reader.string(o, "comment", "the picture");
    // The string is UTF-8 here, so an accented letter shows up as bytes of 0x80 and above and is
    // refused; tabs and line breaks fall below 0x20 and are refused too.
    for (unsigned char ch : p.comment) {
        if (ch < 0x20 || ch > 0x7e)
            reader.fail("\"comment\" must be printable ASCII (a GIF comment is 7-bit text)");
    }

    if (o.contains(QLatin1String("loop"))) {
        if (!o.value(QLatin1String("loop")).isBool())
            reader.fail("\"loop\" must be true or false");
        p.loop = o.value(QLatin1String("loop")).toBool();
    }

    const QJsonValue frames = o.value(QLatin1String("frames"));
    if (!frames.isArray() || frames.toArray().isEmpty())
        reader.fail("\"frames\" must be a non-empty array");
    const QJsonArray list = frames.toArray();
    // The length of the list alone decides whether the frame follows the rules for a still; "loop"
    // has no part in it. By now p holds the size that the frames are checked against.
    for (int i = 0; i < list.size(); ++i)
        p.frames.push_back(parseGifFrame(reader, list.at(i), i, p, list.size() == 1));
}

// Gives the JPEG one frame the size of the whole picture, so it has the same shape as a GIF's
// frame list; position, delay and disposal keep their zero defaults.
void parseJpeg(const Reader &reader, const QJsonObject &o, PictureManifest &p)
{
    reader.allowOnly(o, { "format", "width", "height", "quality", "source" }, "a JPEG picture");
    p.quality = reader.optionalInteger(o, "quality", 1, 100, 92, "the picture");
    FrameEntry f;
    f.source = reader.string(o, "source", "the picture");
    f.width = p.width;
    f.height = p.height;
    p.frames.push_back(f);
}

} // namespace

PictureManifest parseManifest(const std::string &name, const std::string &json)
{
    const Reader reader(name);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    // A syntax error leaves the document null, and only then do the error text and offset mean
    // anything. Valid JSON whose top level is an array gets past this and is caught by the next
    // check.
    if (doc.isNull())
        reader.fail("picture.json is not valid JSON: " + error.errorString().toStdString() + " at offset "
                    + std::to_string(error.offset));
    if (!doc.isObject())
        reader.fail("picture.json must hold one JSON object");
    const QJsonObject o = doc.object();

    PictureManifest p;
    p.name = name;
    const std::string format = reader.string(o, "format", "the picture");
    // 65535 is the largest size that the 16-bit width and height fields of GIF and JPEG can hold.
    p.width = reader.integer(o, "width", 1, 65535, "the picture");
    p.height = reader.integer(o, "height", 1, 65535, "the picture");
    if (format == "gif") {
        p.format = Format::Gif;
        parseGif(reader, o, p);
    } else if (format == "jpeg") {
        p.format = Format::Jpeg;
        parseJpeg(reader, o, p);
    } else {
        reader.fail("\"format\" must be \"gif\" or \"jpeg\", not \"" + format + "\"");
    }
    return p;
}

// Does the file access only, so that parseManifest can work on any text without a folder.
PictureManifest readManifest(const std::string &name, const std::string &pictureDir)
{
    QFile file(QString::fromStdString(pictureDir + "/picture.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw ExportError(name + ": cannot read " + file.fileName().toStdString());
    return parseManifest(name, file.readAll().toStdString());
}

} // namespace ArtworkExport
