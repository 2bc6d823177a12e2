/*
 * Checks that annotations survive being stored with a document. Two pages of y = x² are filled
 * with annotations, painted, and written as one collection to a byte array; a second collection is
 * read from those bytes. Its pages are painted at the same size, then compared with the written
 * ones field by field and as images. The order matters: anchors are computed from a page's plane,
 * so a page is painted before its annotations are made.
 */
#include "RyTestSupport.h"

#include "GraphPageSupport.h"

#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/LoadingGeneration.h"
#include "overlays/DocumentStreams.h"
#include "plot/RyPointOfInterest.h"

#include <QtTest>

#include <cmath>

using DocumentStreams::bytesOf;
using DocumentStreams::readFrom;

namespace
{

constexpr int PageWidth = 500;
constexpr int PageHeight = 400;

// An annotation linked to the point (x, x^2) of the page's first curve
// y = x^2 with anchor style `style` (8: none).
RyAnnotation* pointAnnotation(RyGraphWidget& page, double x, int style)
{
    RyPointOfInterest point;
    point.type = POI_POINT;
    point.fn = 0;
    point.fn2 = -1;
    point.point = RyPoint(x, x * x);
    auto* annotation = new RyAnnotation(&page.annotationOptions());
    annotation->ObjectType = point.type;
    annotation->ParameterString = point.SaveToTipString();
    annotation->AddReplacement(QStringLiteral("$point"), QStringLiteral("?"));
    annotation->Html = QStringLiteral("<p>Style %1 at <u>$point</u></p>").arg(style);
    // The offset set below subtracts this anchor again, so anchor plus offset is (280, 8 + 42 *
    // style) wherever the point lies: (280, 134) for style 3.
    annotation->UpdateAnchor(point.point, page.plane().S(point.point).toQPointF(), style, 1.0);
    // Boxes in a column at the right, each placed from its anchor.
    annotation->Offset = RyVector(280 - annotation->Anchor.x(), 8 + 42 * style - annotation->Anchor.y());
    return annotation;
}

// A page of y = x^2 with an annotation of every anchor style, one of them
// fixed on the page, one of plain text and one loose box.
RyGraphWidget* pageWithAnnotations(const RyGraphCollection& document, double shift)
{
    RyGraphWidget* page = document.newDocumentPage();
    addEntries(*page, { QStringLiteral("y=x^2") });
    paintedPage(*page, PageWidth, PageHeight);
    // With shift 0 the points run from x = -2 (style 0) to x = 2 (style 8); with shift 1, from -1
    // to 3. Pushing in this order makes each index equal its style, which the at(2) and at(5)
    // below rely on.
    for (int style = 0; style <= NoAnchor; ++style) {
        RyAnnotation* annotation = pointAnnotation(*page, shift + 0.5 * style - 2, style);
        page->annotations()->push_back(annotation);
    }
    page->annotations()->at(2)->SetMoveWithPoint(false);
    RyAnnotation* plain = page->annotations()->at(5);
    plain->setFromPlainText(QStringLiteral("Plain words, x = $point\nsecond line"));
    plain->EquationMode = PlainTextEquations;
    auto* loose = new RyAnnotation(&page->annotationOptions());
    loose->setFromPlainText(QStringLiteral("A loose note"));
    loose->Offset = RyVector(20, 340);
    page->annotations()->push_back(loose);
    return page;
}

// A failed check returns from this helper only: the test is marked failed, but the caller goes on.
void compareAnnotations(const RyAnnotation& read, const RyAnnotation& written)
{
    QCOMPARE(read.Html, written.Html);
    QCOMPARE(read.Replacements, written.Replacements);
    QCOMPARE(read.ParameterString, written.ParameterString);
    QCOMPARE(read.ObjectType, written.ObjectType);
    QCOMPARE(read.Anchored, written.Anchored);
    QCOMPARE(read.AnchorPoint, written.AnchorPoint);
    QCOMPARE(read.Anchor, written.Anchor);
    // Offsets may differ by rounding, so they get an absolute tolerance.
    QVERIFY(std::abs(read.Offset.dx - written.Offset.dx) < 1e-9);
    QVERIFY(std::abs(read.Offset.dy - written.Offset.dy) < 1e-9);
    QCOMPARE(read.Options, written.Options);
    QCOMPARE(read.EquationMode, written.EquationMode);
    QCOMPARE(read.ShowAnchorMarker, written.ShowAnchorMarker);
    QCOMPARE(read.Font, written.Font);
    QCOMPARE(read.FontColor, written.FontColor);
    // Drawn at the same places.
    QCOMPARE(read.Rect, written.Rect);
    QCOMPARE(read.LineStart, written.LineStart);
    QCOMPARE(read.LineEnd, written.LineEnd);
}

} // namespace

// The annotations of a document's pages travel through the document's
// collection and page records and come back equal, drawn at the same places.
class TestPageAnnotations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentRoundTrip();
};

void TestPageAnnotations::initTestCase()
{
    // A failure here makes Qt Test skip the test functions.
    QVERIFY(ryUseProgramSettings());
}

void TestPageAnnotations::documentRoundTrip()
{
    RyGraphCollection written;
    // Different shifts give the two pages different points, so pages read back in the wrong order
    // would not compare equal.
    written.addGraphic(pageWithAnnotations(written, 0));
    written.addGraphic(pageWithAnnotations(written, 1));
    // Deleted annotations are not stored.
    RyAnnotationList* second = qobject_cast<RyGraphWidget*>(written.pages().at(1))->annotations();
    // Done before painting and writing, so the image, the bytes and the later count all come from
    // the same list.
    second->MovePtrToDeleted(second->at(0));
    QVector<QImage> before;
    for (RyGraphicBase* page : written.pages())
        before << paintedPage(*qobject_cast<RyGraphWidget*>(page), PageWidth, PageHeight);
    const QByteArray bytes = bytesOf([&](QDataStream& stream) { stream << written; });

    LoadingVersion = 0;
    RyGraphCollection read;
    const auto reading = readFrom(bytes, [&](QDataStream& stream) { stream >> read; });
    QCOMPARE(reading.status, QDataStream::Ok);
    // A reader that stops early can still report Ok; comparing the bytes consumed catches that.
    QCOMPARE(reading.consumed, qint64(bytes.size()));
    QCOMPARE(read.pages().size(), 2);
    for (int p = 0; p < 2; ++p) {
        auto* writtenPage = qobject_cast<RyGraphWidget*>(written.pages().at(p));
        auto* readPage = qobject_cast<RyGraphWidget*>(read.pages().at(p));
        // Painted before the lists are compared, because the comparison includes drawn positions.
        const QImage after = paintedPage(*readPage, PageWidth, PageHeight);
        after.save(ryTestOutputPath(QStringLiteral("page-annotations-%1.png").arg(p)));
        const RyAnnotationList* writtenList = writtenPage->annotations();
        const RyAnnotationList* readList = readPage->annotations();
        // Equal counts keep at(i) in range for both lists below.
        QCOMPARE(readList->count(), writtenList->count());
        QCOMPARE(readList->deletedCount(), 0);
        for (int i = 0; i < readList->count(); ++i)
            compareAnnotations(*readList->at(i), *writtenList->at(i));
        QVERIFY(after == before.at(p));
    }
    written.deleteAll();
    read.deleteAll();
}

// The .moc include is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestPageAnnotations)
#include "tst_pageannotations.moc"
