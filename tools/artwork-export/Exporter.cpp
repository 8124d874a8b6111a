// The drawing rules that need the rendered pixels live here: nothing may be drawn outside a
// frame's rectangle, and an opaque picture may have no transparent pixel. Every message names
// the picture, the frame and the first offending pixel, which is where the artist looks first.
#include "Exporter.h"

#include "ColourReduction.h"
#include "EdgeColours.h"
#include "ExportError.h"
#include "GifWriter.h"
#include "JpegWriter.h"
#include "SvgRenderer.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ArtworkExport {

namespace {

// The index counts from zero, so the first frame of a picture is reported as frame 0, followed by
// its source file in brackets.
std::string frameName(const PictureManifest &p, std::size_t index)
{
    return p.name + ": frame " + std::to_string(index) + " (" + p.frames[index].source + ")";
}

std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Stricter than the opacity test used elsewhere: an alpha of 1 outside the rectangle already
// fails, so a faint antialiased edge that spills over is caught too. It needs the full canvas,
// because cropping discards the very pixels it looks at.
void checkOutsideIsClear(const PictureManifest &p, std::size_t index, const RgbaImage &canvas)
{
    const FrameEntry &f = p.frames[index];
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // The right and bottom edges are exclusive: left 10 with width 5 covers columns 10 to
            // 14, and column 15 is outside.
            const bool inside = x >= f.left && x < f.left + f.width && y >= f.top && y < f.top + f.height;
            const int alpha = canvas.pixel(x, y)[3];
            if (!inside && alpha != 0)
                throw ExportError(frameName(p, index) + ": pixels outside the frame rectangle must be fully "
                                  "transparent: pixel " + at(x, y) + " has alpha " + std::to_string(alpha)
                                  + ", the rectangle is " + at(f.left, f.top) + " " + std::to_string(f.width) + "x"
                                  + std::to_string(f.height));
        }
    }
}

// The offsets turn positions in a cropped image back into canvas positions for the message: column
// 3 of a frame whose left is 10 is reported as 13. Partly covered pixels pass as long as isOpaque
// accepts them.
void checkNoTransparentPixel(const std::string &who, const RgbaImage &image, int offsetX, int offsetY)
{
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!image.isOpaque(x, y))
                throw ExportError(who + ": an opaque picture (no transparentIndex) must have no transparent pixel: "
                                  "pixel " + at(x + offsetX, y + offsetY) + " has alpha "
                                  + std::to_string(image.pixel(x, y)[3]) + ", below "
                                  + std::to_string(OpaqueAlpha));
        }
    }
}

std::string pictureDir(const std::string &sourcesDir, const std::string &name) { return sourcesDir + "/" + name; }

// Works in two passes over the frames, because snapping and reducing need the pixels of all frames
// at once; only then can the indices be paired with each frame's position, delay and disposal.
ExportedPicture buildGif(const PictureManifest &p, const std::string &dir)
{
    std::vector<RgbaImage> frames;
    for (std::size_t i = 0; i < p.frames.size(); ++i) {
        const FrameEntry &f = p.frames[i];
        const RgbaImage canvas = renderSvg(p.name, dir + "/" + f.source, p.width, p.height);
        checkOutsideIsClear(p, i, canvas);
        RgbaImage frame = canvas.cropped(f.left, f.top, f.width, f.height);
        // Without a transparent index, reduceColours would give such pixels index 0, an ordinary
        // colour, so they have to be refused before that.
        if (!p.transparentIndex)
            checkNoTransparentPixel(frameName(p, i), frame, f.left, f.top);
        frames.push_back(std::move(frame));
    }

    // Must come after the last frame is collected, since an opaque pixel of any frame can supply
    // the colour, and before the reduction, where every leftover edge shade would count as a
    // colour of its own and could push the total past the table size.
    snapEdgeColours(frames, p.fixedColours);

    Reduction reduction;
    try {
        // The braces fill ReductionParams by position, so the order here must follow its fields.
        reduction = reduceColours(frames, { p.colours, p.transparentIndex, p.fixedColours, p.dither });
    } catch (const ExportError &e) {
        // Reduction and encoding are not told which picture they work on, so the name is put in
        // front here.
        throw ExportError(p.name + ": " + e.what());
    }

    GifPicture gif { p.width, p.height, reduction.palette, p.transparentIndex, p.comment, p.loop, {} };
    for (std::size_t i = 0; i < p.frames.size(); ++i) {
        const FrameEntry &f = p.frames[i];
        // The index vectors are moved out, leaving only the palette and the counts of the
        // reduction for use below.
        gif.frames.push_back({ f.left, f.top, f.width, f.height, f.delay, f.disposal, std::move(reduction.frames[i]) });
    }

    ExportedPicture out;
    out.fileName = p.outputFileName();
    try {
        out.bytes = encodeGif(gif);
    } catch (const ExportError &e) {
        throw ExportError(p.name + ": " + e.what());
    }
    // The exact case counts table entries, including fixed colours that no pixel uses: three drawn
    // colours plus one unused fixed colour read as "4 used, all exact". The reduced case starts
    // from the colours found in the pixels alone.
    out.summary = out.fileName + ": " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", "
            + std::to_string(p.frames.size()) + (p.frames.size() == 1 ? " frame" : " frames") + ", "
            + std::to_string(p.colours) + " colours ("
            + (reduction.reduced ? std::to_string(reduction.sourceColours) + " drawn, reduced to "
                                           + std::to_string(reduction.drawnColours)
                                 : std::to_string(reduction.drawnColours) + " used, all exact")
            + "), "
            + (p.transparentIndex ? "transparent index " + std::to_string(*p.transparentIndex) : std::string("opaque"))
            + (p.loop ? ", loops" : "") + ", " + std::to_string(out.bytes.size()) + " bytes";
    return out;
}

// Takes the first frame only and draws it as the whole canvas, hence the zero offsets; the
// manifest must hold at least one frame.
ExportedPicture buildJpeg(const PictureManifest &p, const std::string &dir)
{
    const RgbaImage image = renderSvg(p.name, dir + "/" + p.frames[0].source, p.width, p.height);
    checkNoTransparentPixel(p.name + ": " + p.frames[0].source, image, 0, 0);
    ExportedPicture out;
    out.fileName = p.outputFileName();
    try {
        out.bytes = encodeJpeg(image, p.quality);
    } catch (const ExportError &e) {
        throw ExportError(p.name + ": " + e.what());
    }
    out.summary = out.fileName + ": " + std::to_string(p.width) + "x" + std::to_string(p.height)
            + ", JPEG quality " + std::to_string(p.quality) + ", " + std::to_string(out.bytes.size()) + " bytes";
    return out;
}

} // namespace

ExportedPicture buildPicture(const std::string &sourcesDir, const std::string &name)
{
    const std::string dir = pictureDir(sourcesDir, name);
    const PictureManifest manifest = readManifest(name, dir);
    return manifest.format == Format::Gif ? buildGif(manifest, dir) : buildJpeg(manifest, dir);
}

ExportedPicture exportPicture(const std::string &sourcesDir, const std::string &imagesDir, const std::string &name)
{
    ExportedPicture picture = buildPicture(sourcesDir, name);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed or
    // short write also leaves the old picture in place.
    QSaveFile file(QString::fromStdString(imagesDir + "/" + picture.fileName));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(picture.bytes.data()), qint64(picture.bytes.size()))
                   != qint64(picture.bytes.size())
        || !file.commit())
        throw ExportError(name + ": cannot write " + file.fileName().toStdString() + ": "
                          + file.errorString().toStdString());
    return picture;
}

// A missing folder is an error, while a folder without pictures gives an empty list.
std::vector<std::string> listPictures(const std::string &sourcesDir)
{
    const QDir dir(QString::fromStdString(sourcesDir));
    if (!dir.exists())
        throw ExportError("the sources folder " + sourcesDir + " does not exist");
    std::vector<std::string> names;
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Only the presence of the description is tested; its content is first read when the
        // picture is built.
        if (QFileInfo::exists(dir.filePath(entry + "/picture.json")))
            names.push_back(entry.toStdString());
    }
    return names;
}

} // namespace ArtworkExport
