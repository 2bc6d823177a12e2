#include "EquationPictures.h"
#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "equation/RyFontSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace
{

const QStringList Folders
    = { QStringLiteral(":/ToolButtons"), QStringLiteral(":/Symbols"), QStringLiteral(":/Greek"),
          QStringLiteral(":/Equations"), QStringLiteral(":/Tools"), QStringLiteral(":/Wizards") };

QSize shownSize(const QString& picture)
{
    return picture.startsWith(QLatin1String(":/ToolButtons/")) ? QSize(24, 24) : QSize(16, 16);
}

QImage comparable(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

// The icons of the annotation editor's "Equation Helpers" row and menus:
// the stored pictures are the equation engine's typesetting of the notation
// each button or entry inserts, and the editor shows each at its place.
class TestHelperIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void theBundleHoldsEveryIcon();
    void everyIconIsTheDrawingOfItsNotation();
    void iconsHaveTheirSizeAndLeaveTheBackgroundClear();
    void everyIconLooksDifferent();
    void theEditorShowsEveryIconAtItsPlace();
    void contactSheet();
};

void TestHelperIcons::initTestCase()
{
    RyFontSetup::install();
    // The editor registers its bundles when it is first built.
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
}

void TestHelperIcons::theBundleHoldsEveryIcon()
{
    const QStringList drawn = picturePaths(equationHelperPictures());
    QCOMPARE(drawn.size(), 106);
    QCOMPARE(bundledPictures(Folders), drawn);
}

// After the typesetting changes, scripts/make-equation-pictures.sh draws the
// icons again.
void TestHelperIcons::everyIconIsTheDrawingOfItsNotation()
{
    const QString wrong = firstPictureNotItsDrawing(equationHelperPictures());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestHelperIcons::iconsHaveTheirSizeAndLeaveTheBackgroundClear()
{
    const QString wrong = firstPictureOutOfShape(equationHelperPictures());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    for (const RyEquationPicture& picture : equationHelperPictures()) {
        QCOMPARE(picture.size, shownSize(picture.picture));
        const QImage stored = QImage(picture.picture).convertToFormat(QImage::Format_ARGB32);
        const QRect ink = equationPictureInk(stored);
        // Dark enough and large enough to see: somewhere the ink is nearly
        // solid, and but for the dot of the dot product it spans a quarter
        // of the icon at least one way.
        int darkest = 0;
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                darkest = std::max(darkest, qAlpha(stored.pixel(x, y)));
        QVERIFY2(darkest >= 192, qPrintable(picture.picture + " is faint"));
        if (!picture.picture.endsWith(QLatin1String("/dp.png")))
            QVERIFY2(ink.width() * 4 >= stored.width() || ink.height() * 4 >= stored.height(),
                qPrintable(picture.picture + " is too small to see"));
    }
}

// No two entries share a picture: "Congruent To (~=)" and "Congruent To
// (-=)", Phi and Psi, the three arrows over a box all tell apart.
void TestHelperIcons::everyIconLooksDifferent()
{
    const QVector<RyEquationPicture> pictures = equationHelperPictures();
    QVector<QImage> stored;
    for (const RyEquationPicture& picture : pictures)
        stored << comparable(QImage(picture.picture));
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            QVERIFY2(stored.at(i) != stored.at(j),
                qPrintable(pictures.at(i).picture + " looks like " + pictures.at(j).picture));
}

// Each button and menu entry of the editor shows the picture at its
// resource path: nothing is missing (an icon of a missing file is not null,
// but gives no pixmap) and none stands at another's place. The pictures
// come in the order of the row: the degree and options buttons, the seven
// menu buttons, then each menu's entries.
void TestHelperIcons::theEditorShowsEveryIconAtItsPlace()
{
    RyAnnotation annotation;
    RyAnnotation3Properties dialog(&annotation);
    const char* menus[] = { "symbols", "greekLetters", "UCGreekLetters", "equationNumbers", "equationTools",
        "wizards", "grids" };
    QList<QPair<QIcon, QString>> shown; // icon, where it is shown
    for (const char* push : { "degrees", "options" })
        shown.append({ dialog.findChild<QPushButton*>(QLatin1String(push))->icon(), QLatin1String(push) });
    for (const char* menu : menus)
        shown.append({ dialog.findChild<QToolButton*>(QLatin1String(menu))->icon(), QLatin1String(menu) });
    for (const char* menu : menus) {
        const QList<QAction*> actions
            = dialog.findChild<QToolButton*>(QLatin1String(menu))->menu()->actions();
        for (QAction* action : actions)
            shown.append({ action->icon(), action->text() });
    }

    const QVector<RyEquationPicture> pictures = equationHelperPictures();
    QCOMPARE(shown.size(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const QIcon& icon = shown.at(i).first;
        const QString where = shown.at(i).second + " / " + pictures.at(i).picture;
        const QImage stored(pictures.at(i).picture);
        QVERIFY2(!stored.isNull(), qPrintable(where));
        QVERIFY2(!icon.isNull(), qPrintable(where));
        const QPixmap pixmap = icon.pixmap(stored.size());
        QVERIFY2(!pixmap.isNull(), qPrintable(where + " does not load"));
        QVERIFY2(
            comparable(pixmap.toImage()) == comparable(stored), qPrintable(where + " shows another picture"));
    }
}

// Every icon at four times its size, in its order, to look at.
void TestHelperIcons::contactSheet()
{
    const QVector<RyEquationPicture> pictures = equationHelperPictures();
    const int scale = 4;
    const int cell = 24 * scale + 8;
    const int columns = 10;
    QImage sheet(columns * cell, (pictures.size() + columns - 1) / columns * cell, QImage::Format_RGB32);
    sheet.fill(QColor(239, 239, 239));
    QPainter painter(&sheet);
    for (int i = 0; i < pictures.size(); ++i) {
        const QImage picture(pictures.at(i).picture);
        const QRect target((i % columns) * cell + 4, (i / columns) * cell + 4, picture.width() * scale,
            picture.height() * scale);
        painter.fillRect(target, Qt::white);
        painter.drawImage(target, picture);
    }
    painter.end();
    QVERIFY(sheet.save(ryTestOutputPath(QStringLiteral("equation-helper-icons.png"))));
}

QTEST_MAIN(TestHelperIcons)
#include "tst_helpericons.moc"
