#include "EquationPictures.h"

#include "equation/RyEquation6.h"
#include "scripts/picture-bundle/PictureBundle.h"

#include <QDirIterator>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double SizeStep = 0.25; // points

// One picture typeset at one font size, and where its ink lies relative to
// its reference point (the left end of its baseline).
struct Typeset {
    RyESize extent;
    QRect ink; // empty when nothing was drawn
};

RyEOptions recordOf(const RyEquationPicture& picture, double pointSize)
{
    RyEOptions options(picture.preset);
    if (picture.option)
        picture.option(options);
    options.Font.setPointSizeF(pointSize);
    return options;
}

// At 96 dots per inch whatever the screen says, so that the same point
// size gives the same pixels in every process (test runners fix 96).
QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMetre = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::transparent);
    return image;
}

// Typesets the picture's notation on the painter with its reference point at
// `origin`; the extent, and the box the notation fills, come back.
RyESize typesetAt(
    QPainter& painter, const RyEquationPicture& picture, const RyEOptions& options, QPoint origin)
{
    RyEquation6 equation;
    equation.Set(picture.text, options);
    const RyESize extent = equation.GetExtent(&painter, options);
    equation.Draw(&painter, origin.x(), origin.y(), options);
    return extent;
}

int ascentOf(const RyESize& extent)
{
    return extent.height - extent.align;
}

// Typesets on a scratch image with room all round for marks that reach
// beyond the measured box (arrows, italic overhang), and finds the ink.
Typeset measurePicture(const RyEquationPicture& picture, double pointSize)
{
    const RyEOptions options = recordOf(picture, pointSize);
    RyESize extent;
    {
        QImage probe = transparentImage(QSize(1, 1));
        QPainter painter(&probe);
        RyEquation6 equation;
        equation.Set(picture.text, options);
        extent = equation.GetExtent(&painter, options);
    }
    const int pad = std::max(8, extent.height);
    QImage scratch = transparentImage(QSize(extent.width + 2 * pad, extent.height + 2 * pad));
    const QPoint origin(pad, pad + ascentOf(extent));
    {
        QPainter painter(&scratch);
        typesetAt(painter, picture, options, origin);
    }
    const QRect ink = equationPictureInk(scratch);
    return { extent, ink.isEmpty() ? QRect() : ink.translated(-origin) };
}

// The ink of the members of a group, typeset at one size and sharing one
// baseline: the widest ink, and the reach above and below the baseline.
struct GroupInk {
    QVector<Typeset> members;
    int up = 0; // pixels above the baseline
    int down = 0; // pixels on and below it
};

GroupInk groupInk(const QVector<const RyEquationPicture*>& members, double pointSize)
{
    GroupInk group;
    for (const RyEquationPicture* member : members) {
        const Typeset typeset = measurePicture(*member, pointSize);
        group.members.append(typeset);
        if (typeset.ink.isEmpty())
            continue;
        group.up = std::max(group.up, -typeset.ink.top());
        group.down = std::max(group.down, typeset.ink.bottom() + 1);
    }
    return group;
}

// Whether the group's ink fits its pictures inside their margins; `scale`
// becomes the factor by which the size may grow (below 1: must shrink) to
// fill the tightest direction.
bool groupFits(const QVector<const RyEquationPicture*>& members, const GroupInk& group, double* scale)
{
    double widthScale = 1e9;
    bool fits = true;
    for (int i = 0; i < members.size(); ++i) {
        const int width = group.members.at(i).ink.width();
        const int room = members.at(i)->size.width() - 2 * members.at(i)->margin;
        if (width > 0)
            widthScale = std::min(widthScale, double(room) / width);
        fits = fits && width <= room;
    }
    const RyEquationPicture& first = *members.first();
    const int room = first.size.height() - 2 * first.margin;
    const int height = group.up + group.down;
    const double heightScale = height > 0 ? double(room) / height : 1e9;
    *scale = std::min(widthScale, heightScale);
    return fits && height <= room;
}

// The largest size, in steps, at which every member fits.
double groupPointSize(const QVector<const RyEquationPicture*>& members)
{
    double largest = members.first()->largestPointSize;
    for (const RyEquationPicture* member : members)
        largest = std::min(largest, member->largestPointSize);
    double size = std::floor(largest / SizeStep) * SizeStep;
    while (size > SizeStep) {
        double scale = 1;
        if (groupFits(members, groupInk(members, size), &scale))
            return size;
        // Jump close to the size the tightest direction allows, then step.
        const double estimate = std::floor(size * scale / SizeStep) * SizeStep;
        size = std::min(size - SizeStep, std::max(estimate, SizeStep));
    }
    return SizeStep;
}

// The picture with its ink centred across, on the group's baseline.
QImage drawCentred(const RyEquationPicture& picture, double pointSize, const QRect& ink, int baseline)
{
    QImage image = transparentImage(picture.size);
    const RyEOptions options = recordOf(picture, pointSize);
    const int left = (picture.size.width() - ink.width()) / 2 - ink.left();
    QRect box;
    {
        QPainter painter(&image);
        const RyESize extent = typesetAt(painter, picture, options, QPoint(left, baseline));
        box = QRect(left, baseline - ascentOf(extent), extent.width, extent.height);
    }
    if (picture.decorate)
        picture.decorate(image, box, options);
    return image;
}

// A supersampled picture at its shown size. Shrinking spreads a thin stroke
// over a pixel as a pale grey: every stroke is first widened by one pixel
// of the large picture on each side (the darkest of each pixel's
// neighbours), which keeps rules and thin glyph strokes readable.
QImage shrinkPicture(const QImage& large, QSize size)
{
    const QImage source = large.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage widened(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(widened.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Premultiplied ink of one colour: the most opaque neighbour.
            QRgb darkest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    if (source.rect().contains(p)) {
                        const QRgb q = reinterpret_cast<const QRgb*>(source.constScanLine(p.y()))[p.x()];
                        if (qAlpha(q) > qAlpha(darkest))
                            darkest = q;
                    }
                }
            out[x] = darkest;
        }
    }
    return widened.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QVector<QImage> drawEquationPictures(const QVector<RyEquationPicture>& shown)
{
    // Supersampled pictures are typeset at their large size, keeping room
    // for the widening of their strokes, and shrunk at the end.
    QVector<RyEquationPicture> pictures = shown;
    for (RyEquationPicture& picture : pictures) {
        if (picture.supersample <= 1)
            continue;
        picture.size *= picture.supersample;
        picture.margin = picture.margin * picture.supersample + 1;
        picture.largestPointSize *= picture.supersample;
    }

    // The members of each group, in list order; a picture without a group
    // is a group of its own.
    QVector<QVector<const RyEquationPicture*>> groups;
    QVector<int> groupOf(pictures.size(), -1);
    QHash<QString, int> named;
    for (int i = 0; i < pictures.size(); ++i) {
        const QString& name = pictures.at(i).group;
        int group = name.isEmpty() ? -1 : named.value(name, -1);
        if (group < 0) {
            group = groups.size();
            groups.append(QVector<const RyEquationPicture*>());
            if (!name.isEmpty())
                named.insert(name, group);
        }
        groups[group].append(&pictures.at(i));
        groupOf[i] = group;
    }

    // Each group's size, its members' ink there, and the baseline that
    // centres the group's ink between top and bottom.
    QVector<double> pointSize(groups.size());
    QVector<GroupInk> inks(groups.size());
    QVector<int> baseline(groups.size());
    for (int g = 0; g < groups.size(); ++g) {
        const QVector<const RyEquationPicture*>& members = groups.at(g);
        pointSize[g] = groupPointSize(members);
        inks[g] = groupInk(members, pointSize[g]);
        const RyEquationPicture& first = *members.first();
        const int room = first.size.height() - 2 * first.margin;
        baseline[g] = first.margin + (room - inks[g].up - inks[g].down) / 2 + inks[g].up;
    }

    QVector<QImage> images;
    QVector<int> seen(groups.size(), 0); // members of each group drawn so far
    for (int i = 0; i < pictures.size(); ++i) {
        const int g = groupOf[i];
        const QRect ink = inks[g].members.at(seen[g]++).ink;
        QImage image = drawCentred(pictures.at(i), pointSize[g], ink, baseline[g]);
        if (shown.at(i).supersample > 1)
            image = shrinkPicture(image, shown.at(i).size);
        images.append(image);
    }
    return images;
}

QString firstPictureNotItsDrawing(const QVector<RyEquationPicture>& pictures)
{
    const QVector<QImage> drawn = drawEquationPictures(pictures);
    for (int i = 0; i < pictures.size(); ++i) {
        const QString& path = pictures.at(i).picture;
        const QImage stored(path);
        if (stored.isNull())
            return path + QStringLiteral(" is missing from the bundle");
        if (stored.size() != drawn.at(i).size() || largestPictureDifference(stored, drawn.at(i)) > 2)
            return path
                + QStringLiteral(" is not the drawing of its choice; run scripts/make-equation-pictures.sh");
    }
    return QString();
}

QString firstPictureOutOfShape(const QVector<RyEquationPicture>& pictures)
{
    for (const RyEquationPicture& picture : pictures) {
        const QImage stored = QImage(picture.picture).convertToFormat(QImage::Format_ARGB32);
        if (stored.size() != picture.size)
            return picture.picture + QStringLiteral(" is not of its size");
        const QRect ink = equationPictureInk(stored);
        if (ink.isEmpty())
            return picture.picture + QStringLiteral(" is empty");
        if (qAlpha(stored.pixel(0, 0)) != 0)
            return picture.picture + QStringLiteral(" has no clear background");
        const int m = picture.margin;
        if (!stored.rect().adjusted(m, m, -m, -m).contains(ink))
            return picture.picture + QStringLiteral(" is cut at an edge");
    }
    return QString();
}

QStringList bundledPictures(const QStringList& folders)
{
    QStringList bundled;
    for (const QString& folder : folders) {
        QDirIterator files(folder);
        while (files.hasNext())
            bundled << files.next();
    }
    bundled.sort();
    return bundled;
}

QStringList picturePaths(const QVector<RyEquationPicture>& pictures)
{
    QStringList paths;
    for (const RyEquationPicture& picture : pictures)
        paths << picture.picture;
    paths.sort();
    return paths;
}

QRect equationPictureInk(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

RyEquationPicture equationPicture(const char* path, QSize size, const char* text, const char* group,
    std::function<void(RyEOptions&)> option)
{
    RyEquationPicture picture;
    picture.picture = QString::fromLatin1(path);
    picture.size = size;
    picture.text = QString::fromUtf8(text);
    picture.group = QString::fromLatin1(group);
    picture.option = std::move(option);
    return picture;
}

QVector<RyEquationPicture> allEquationPictures()
{
    return optionPagePictures() + interviewPagePictures() + equationHelperPictures();
}
