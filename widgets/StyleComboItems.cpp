/*
 * Supplies the contents of the style combos as plain lists and appends them to a combo box. The
 * list functions pair a picture path and text with the integer code stored as item data, while the
 * width and font size functions return texts alone. fillPictureCombo registers the picture bundle,
 * sets the icon size and then loads the pictures, so the lists themselves can be built before the
 * bundle is known. Item order is what the user sees; it often differs from the order of the codes,
 * so a selection is best matched by item data rather than by index.
 */
#include "widgets/StyleComboItems.h"

#include "core/PlatformUtilities.h"
#include "core/RyArrowMark1.h"
#include "core/RyPointMark1.h"
#include "widgets/ResourceIcons.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>

void initComboPictures()
{
    // The static initialiser runs the registration on the first call only, so every fill can call
    // this function. Q_INIT_RESOURCE declares a function of the bundle and has to be used outside
    // any namespace, which is why this stands apart from the helpers below.
    static const bool registered = [] {
        Q_INIT_RESOURCE(RyCombos);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace
{

// The lookup happens at the call, so a list built before a translator is installed keeps the
// source texts.
QString translatedText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// The codes are Qt::PenStyle values and do not match the item index: the dotted line is item 1
// with code 3, the dashed line item 2 with code 2, and the no-line item is item 5 with code 0.
QVector<RyStyleComboItem> lineStyleComboItems()
{
    // Dots come before dashes, and the no-line item comes last.
    return {
        { QStringLiteral(":/RyLineCombo/SolidLine.png"), QString(), Qt::SolidLine },
        { QStringLiteral(":/RyLineCombo/DotLine.png"), QString(), Qt::DotLine },
        { QStringLiteral(":/RyLineCombo/DashLine.png"), QString(), Qt::DashLine },
        { QStringLiteral(":/RyLineCombo/DashDotLine.png"), QString(), Qt::DashDotLine },
        { QStringLiteral(":/RyLineCombo/DashDotDotLine.png"), QString(), Qt::DashDotDotLine },
        { QStringLiteral(":/RyLineCombo/NoLine.png"), QString(), Qt::NoPen },
    };
}

// Picture and code are paired by hand in each entry: the second item shows Point8.png, and
// Point2.png comes only fourth. Moving an entry must move both together.
QVector<RyStyleComboItem> pointStyleComboItems()
{
    // Neither the picture numbers nor the codes follow the item order; no
    // marker (0) is offered only through addNone(), and the second dot (7)
    // never.
    return {
        { QStringLiteral(":/RyPointCombo/Point1.png"), QString(), PointCircle },
        { QStringLiteral(":/RyPointCombo/Point8.png"), QString(), PointWhiteCircle },
        { QStringLiteral(":/RyPointCombo/Point9.png"), QString(), PointHollowCircle },
        { QStringLiteral(":/RyPointCombo/Point2.png"), QString(), PointPlus },
        { QStringLiteral(":/RyPointCombo/Point3.png"), QString(), PointDot },
        { QStringLiteral(":/RyPointCombo/Point4.png"), QString(), PointCross },
        { QStringLiteral(":/RyPointCombo/Point5.png"), QString(), PointStar },
        { QStringLiteral(":/RyPointCombo/Point6.png"), QString(), PointDiamond },
        { QStringLiteral(":/RyPointCombo/Point7.png"), QString(), PointSquare },
    };
}

QVector<RyStyleComboItem> shadeStyleComboItems()
{
    // The file "BackwardDiagonalShade.png" holds the pattern of
    // Qt::FDiagPattern (lines from top left to bottom right) and
    // "ForwardDiagonalShade.png" that of Qt::BDiagPattern: the file names say
    // the opposite direction, the pictures, texts and codes agree.
    const char* context = "RyShadeStyleCombo";
    // The codes are Qt::BrushStyle values, so item 2 carries 13 and item 3 carries 12. The dense,
    // gradient and texture brushes have no item, and a search for one of their codes finds
    // nothing.
    return {
        { QStringLiteral(":/RyShadeCombo/TransparentShade.png"),
            translatedText(context, "No Shading/Transparent"), Qt::NoBrush },
        { QStringLiteral(":/RyShadeCombo/SolidShade.png"), translatedText(context, "Solid Shading"),
            Qt::SolidPattern },
        { QStringLiteral(":/RyShadeCombo/BackwardDiagonalShade.png"),
            translatedText(context, "Forward Diagonal Pattern"), Qt::FDiagPattern },
        { QStringLiteral(":/RyShadeCombo/ForwardDiagonalShade.png"),
            translatedText(context, "Backward Diagonal Pattern"), Qt::BDiagPattern },
        { QStringLiteral(":/RyShadeCombo/HorizontalShade.png"), translatedText(context, "Horizontal Pattern"),
            Qt::HorPattern },
        { QStringLiteral(":/RyShadeCombo/VerticalShade.png"), translatedText(context, "Vertical Pattern"),
            Qt::VerPattern },
        { QStringLiteral(":/RyShadeCombo/CrossShade.png"), translatedText(context, "Cross Pattern"),
            Qt::CrossPattern },
        { QStringLiteral(":/RyShadeCombo/CrossDiagonalShade.png"),
            translatedText(context, "Diagonal Cross Pattern"), Qt::DiagCrossPattern },
    };
}

QVector<RyStyleComboItem> anchorStyleComboItems()
{
    // Item 0 has a text and no picture; the loop adds seven items with a picture and no text. Here
    // index, code and picture number agree: item 3 has code 3 and shows Anchor3.png.
    QVector<RyStyleComboItem> items { { QString(), translatedText("RyAnchorStyleCombo", "None"), 0 } };
    for (int code = 1; code <= 7; ++code)
        items.append({ QStringLiteral(":/RyAnchorCombo/Anchor%1.png").arg(code), QString(), code });
    return items;
}

QVector<RyStyleComboItem> breakComboItems()
{
    QVector<RyStyleComboItem> items;
    // Pictures are numbered from 1 and codes from 0: code 0 shows Break1.png and code 4 shows
    // Break5.png.
    for (int code = 0; code <= 4; ++code)
        items.append({ QStringLiteral(":/RyBreakCombo/Break%1.png").arg(code + 1), QString(), code });
    return items;
}

QVector<RyStyleComboItem> lineMarkerComboItems(RyMarkerPlace place)
{
    QString folder;
    QString stem;
    // There is no default case: a new place needs its own, or folder and stem stay empty and no
    // picture is found.
    switch (place) {
    case RyMarkerPlace::Start:
        folder = QStringLiteral(":/RyLineStartCombo/");
        stem = QStringLiteral("lineStart");
        break;
    case RyMarkerPlace::Mid:
        folder = QStringLiteral(":/RyLineMidCombo/");
        stem = QStringLiteral("lineMid");
        break;
    case RyMarkerPlace::End:
        folder = QStringLiteral(":/RyLineEndCombo/");
        stem = QStringLiteral("lineEnd");
        break;
    }

    // Picture number and marker code of items 1 to 21. The bars follow the
    // single bar, and places 18 to 20 show pictures 20, 18 and 19.
    // clang-format off
    static const struct {
        int picture;
        RyArrowType code;
    } markers[] = {
        { 1, ArrowOpen },          { 2, ArrowTriangle },           { 3, ArrowNotched },
        { 4, ArrowSector },        { 5, ArrowBar },                { 6, ArrowDoubleBar },
        { 7, ArrowTripleBar },     { 8, ArrowFilledCircle },       { 9, ArrowWhiteCircle },
        { 10, ArrowOpenCircle },   { 11, ArrowDoubleOpen },        { 12, ArrowSlash },
        { 13, ArrowDoubleSlash },  { 14, ArrowTripleSlash },       { 15, ArrowDoubleTriangle },
        { 16, ArrowDoubleNotched },{ 17, ArrowOpenBackToBack },    { 20, ArrowTriangleBackToBack },
        { 18, ArrowTwoTriangles }, { 19, ArrowNotchedBackToBack }, { 21, ArrowOpenWithBar },
    };
    // clang-format on

    QVector<RyStyleComboItem> items { { folder + QStringLiteral("lineNone.png"), QString(), 0 } };
    // The no-marker item is already at index 0, so the table's first entry becomes item 1. For
    // RyMarkerPlace::Mid the 18th entry gives item 18 the path ":/RyLineMidCombo/lineMid20.png"
    // and the code ArrowTriangleBackToBack.
    for (const auto& marker : markers)
        items.append({ folder + stem + QString::number(marker.picture) + QStringLiteral(".png"), QString(),
            marker.code });
    return items;
}

QVector<RyStyleComboItem> arrowComboItems()
{
    QVector<RyStyleComboItem> items;
    // The loop relies on the enumerators from ArrowOpen to ArrowSector being consecutive, and on
    // each code being the number of its picture. Unlike the line markers, this list has no item
    // for "no arrow".
    for (int code = ArrowOpen; code <= ArrowSector; ++code)
        items.append({ QStringLiteral(":/RyArrowCombo/Arrow%1.png").arg(code), QString(), code });
    return items;
}

QStringList lineWidthComboTexts()
{
    // Quarter points up to 4 points, then 5 and 6.
    QStringList texts;
    // Dividing by 4.0 keeps the fraction, and QString::number drops trailing zeros: 1 gives
    // "0.25pt", 6 gives "1.5pt" and 16 gives "4pt". The decimal sign is a point in every locale.
    for (int quarters = 1; quarters <= 16; ++quarters)
        texts.append(QString::number(quarters / 4.0) + QStringLiteral("pt"));
    texts << QStringLiteral("5pt") << QStringLiteral("6pt");
    return texts;
}

QStringList fontSizeComboTexts()
{
    // Bare numbers without a unit, unlike the line widths; the steps widen from 1 to 2 after 12,
    // and grow further after 28.
    return { QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11"),
        QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
        QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"), QStringLiteral("26"),
        QStringLiteral("28"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("72") };
}

void fillPictureCombo(QComboBox* combo, QSize nominal, const QVector<RyStyleComboItem>& items)
{
    // Must come before the loop, which loads the pictures from the bundle.
    initComboPictures();
    combo->setIconSize(iconScaler(nominal.width(), nominal.height()));
    // With this policy the width follows the minimum contents length and the icon, so long item
    // texts do not widen the combo.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Items go in at the end, so a second call adds to the list instead of replacing it. An empty
    // path gets an empty icon and is never looked up.
    for (const RyStyleComboItem& item : items)
        combo->insertItem(combo->count(), item.picture.isEmpty() ? QIcon() : resourceIcon(item.picture),
            item.text, item.code);
}

void fillTextCombo(QComboBox* combo, const QStringList& texts)
{
    // Appends as well, keeping whatever items the combo already has.
    for (const QString& text : texts)
        combo->insertItem(combo->count(), text);
}
