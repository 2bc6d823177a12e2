// The reader of a whole document: the collection record, as a document file
// holds it after its header (data-stream version Qt_4_6). Reading must never
// crash; a collection read whole is written, read back and written again,
// and the two writings must be the same bytes; a damaged one is refused
// whole (no page kept); and every page read paints itself into a small
// picture.
//
// Input: the bytes of the collection record.

#include "FuzzTarget.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "canvas/RyGraphCollection.h"
#include "canvas/RyGraphWidget.h"
#include "core/LoadingGeneration.h"
#include "function/RyFunction5.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"
#include "overlays/RyIntegralFunction.h"
#include "overlays/RyMarkedPoint.h"
#include "overlays/RyTableOfValues.h"
#include "overlays/RyTangentLine.h"

#include <QDataStream>
#include <QImage>
#include <QPainter>

namespace
{

// Reader and writer both pass through here, and before the first value moves: the stream version
// decides how Qt types are laid out in bytes, so two different versions could not read each other.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
}

// As the document reader reads the collection after the file's header.
bool read(const QByteArray& bytes, RyGraphCollection& collection)
{
    // These two are set outside the stream and outlive the call, so they are assigned before every
    // read, the reading back included.
    LoadingVersion = 6;
    FileFromQT = true;
    QDataStream in(bytes);
    prepare(in);
    in >> collection;
    // A stream keeps its first error, so one look at the end covers the whole read. Bytes left
    // over after the collection are no error: such an input still counts as read whole.
    return in.status() == QDataStream::Ok;
}

QByteArray written(const RyGraphCollection& collection)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out);
    out << collection;
    return bytes;
}

void paintEveryPage(RyGraphCollection& collection)
{
    for (RyGraphicBase* page : collection.pages()) {
        QImage picture(160, 120, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so it is filled before the page draws on it.
        picture.fill(Qt::white);
        // Declared after the picture, so it is destroyed first; a painter must end before its
        // device goes.
        QPainter painter(&picture);
        page->paint(&painter, picture.rect());
    }
}

// Builds a page of the given entries but does not add it to the collection, which is const here.
// The caller passes it to addGraphic before writing the collection.
RyGraphWidget* newPage(const RyGraphCollection& collection, const QStringList& entries, bool in3D)
{
    RyGraphWidget* page = collection.newDocumentPage();
    page->graphOptions().mode3D = in3D;
    for (const QString& entry : entries) {
        RyFunction5 function;
        // The styles repeat after ten functions: the eleventh entry of a page (index 10) takes
        // style 0 again. The whole options are copied, so the entry's text must be set after this
        // line or it would be overwritten.
        function.options = page->graphOptions().functionStyles[page->functions().size() % 10];
        function.options.Entered = entry;
        page->functions().append(function);
    }
    page->SetAllChange();
    return page;
}

// One overlay of every kind, on function 0 of the page, and annotations
// with and without equations.
void addOverlays(RyGraphWidget& page)
{
    // Walks the enumerators by number, one integral for each value from Exact to Right. A render
    // type added after Right would not be reached.
    for (int sum = RyIntegralFunction::Exact; sum <= RyIntegralFunction::Right; ++sum) {
        auto* integral = new RyIntegralFunction;
        integral->functionIndex = 0;
        integral->fromText = QStringLiteral("-1");
        integral->toText = QStringLiteral("pi/2");
        integral->renderType = RyIntegralFunction::RenderType(sum);
        page.AddIntegral(integral);
    }
    // One more integral, with its rotation set and its render type left as constructed.
    auto* solid = new RyIntegralFunction;
    solid->functionIndex = 0;
    solid->fromText = QStringLiteral("0");
    solid->toText = QStringLiteral("2");
    solid->rotation = 1;
    page.AddIntegral(solid);

    // Pass 0 gives kind 0 alone, pass 1 gives kind 1, and pass 2 gives kind 0 again with the
    // normal shown.
    for (int kind = 0; kind < 3; ++kind) {
        auto* tangent = new RyTangentLine;
        tangent->functionIndex = 0;
        tangent->xText = QStringLiteral("1/2");
        tangent->kind = kind == 1 ? 1 : 0; // tangent, secant
        tangent->showNormal = kind == 2; // and a normal
        page.AddDerivative(tangent);
    }
    auto* point = new RyMarkedPoint;
    point->functionIndex = 0;
    point->xText = QStringLiteral("1");
    page.AddMarkedPoint(point);
    auto* table = new RyTableOfValues;
    table->functionIndex = 0;
    table->start = QStringLiteral("-2");
    table->increment = QStringLiteral("1/2");
    table->count = 5;
    page.AddTableOfValues(table);
    auto* arc = new RyArcLength;
    arc->functionIndex = 0;
    arc->startText = QStringLiteral("0");
    arc->stopText = QStringLiteral("1");
    page.AddArcLength(arc);
    // Both ends lie on function 0, at x = -1 and x = 2, so a page with a single function is
    // enough.
    auto* ruler = new RyGraphRuler;
    ruler->functionIndex = 0;
    ruler->startXText = QStringLiteral("-1");
    ruler->finishFunction = 0;
    ruler->finishXText = QStringLiteral("2");
    page.AddRuler(ruler);

    for (const QString& text : { QStringLiteral("Local maximum\n(2, 4)"), QStringLiteral("y = x^2 + 1"),
             QStringLiteral("Start $0; end") }) {
        auto* annotation = new RyAnnotation;
        annotation->setFromPlainText(text);
        annotation->Show(QPoint(40, 30));
        page.annotations()->push_back(annotation);
    }
}

} // namespace

// The input itself is never compared with a writing, since it may hold leftover bytes; only the
// two writings made here must agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ryFuzzStart();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    RyGraphCollection first;
    if (!read(bytes, first)) {
        RY_FUZZ_CHECK(first.pages().isEmpty(), QStringLiteral("a damaged collection kept pages"));
        return 0;
    }
    // Painting comes before the first writing, so anything it changes in the stored state of a
    // page is already in the bytes that are read back.
    paintEveryPage(first);

    const QByteArray once = written(first);
    RyGraphCollection second;
    const bool readBack = read(once, second);
    // The message carries the first writing in hex, so a failure shows the exact bytes that did
    // not survive, not the input they came from.
    const QString what = QStringLiteral("collection: ") + QString::fromLatin1(once.toHex());
    RY_FUZZ_CHECK(readBack, what);
    RY_FUZZ_CHECK(second.pages().size() == first.pages().size(), what);
    // Equal bytes need a writing that depends on nothing but what was read: a field lost, altered
    // or left unset by the reader can show up here.
    RY_FUZZ_CHECK(written(second) == once, what);
    return 0;
}

QVector<QByteArray> ryFuzzSeeds()
{
    // Seeds are made from real pages, possibly before any input has run, so the set-up is called
    // here as well.
    ryFuzzStart();
    QVector<QByteArray> seeds;
    RyGraphCollection collection;
    // The smallest valid record: a collection without pages.
    seeds << written(collection);

    RyGraphWidget* plane = newPage(collection,
        { QStringLiteral("y=x^2-1"), QStringLiteral("y<x"), QStringLiteral("y≥x^2-3"),
            QStringLiteral("x^2+y^2=4"), QStringLiteral("r=2sin(3θ)"), QStringLiteral("x=cos(t); y=sin(t)"),
            QStringLiteral("(1,2)"), QStringLiteral("<1,2>"), QStringLiteral("(1,2) <3,4>"),
            QStringLiteral("|z-3|=2"), QStringLiteral("y'=x+y"), QStringLiteral("y=a*x^2 [-1,1]") },
        false);
    addOverlays(*plane);
    collection.addGraphic(plane);
    seeds << written(collection);

    RyGraphWidget* space = newPage(collection,
        { QStringLiteral("z=x*y"), QStringLiteral("z=sin(x)cos(y)"),
            QStringLiteral("x=cos(t); y=sin(t); z=t"), QStringLiteral("(1,2,3)"), QStringLiteral("y=x^2") },
        true);
    addOverlays(*space);
    collection.addGraphic(space);
    // The plane is still in the collection, so this seed holds two pages, one in 2D and one in 3D.
    seeds << written(collection);

    // Small documents of one kind each, which the fuzzer reads many times
    // faster than the two pages of everything.
    const QVector<std::pair<QStringList, bool>> kinds = {
        { { QStringLiteral("y=x^2-1"), QStringLiteral("y=1/(x-2)") }, false },
        { { QStringLiteral("y<x"), QStringLiteral("x^2/4+y^2/9≤1") }, false },
        { { QStringLiteral("x^2+y^2=4"), QStringLiteral("x=sin(y)") }, false },
        { { QStringLiteral("r=2sin(3θ)"), QStringLiteral("x=cos(t); y=sin(t)") }, false },
        { { QStringLiteral("(1,2)"), QStringLiteral("(1,2) <3,4>") }, false },
        { { QStringLiteral("|z-3|=2"), QStringLiteral("arg(z)=pi/4") }, false },
        { { QStringLiteral("y'=x+y") }, false },
        { { QStringLiteral("z=x^2-y^2"), QStringLiteral("x=t; y=t^2; z=t") }, true },
    };
    for (const auto& kind : kinds) {
        // Emptied first, so that each seed holds exactly one page.
        collection.deleteAll();
        collection.addGraphic(newPage(collection, kind.first, kind.second));
        seeds << written(collection);
    }
    // Points on a polar and a parametric curve, which find their parameters
    // in their texts when read.
    collection.deleteAll();
    RyGraphWidget* curves
        = newPage(collection, { QStringLiteral("r=2sin(3θ)"), QStringLiteral("x=cos(t); y=sin(t)") }, false);
    // Row i belongs to function i of the page. The second row is the curve's point at t = pi/3,
    // where cos(t) = 0.5 and sin(t) = 0.8660254037844386.
    const QStringList texts[] = { { QStringLiteral("1"), QStringLiteral("0.3398369") },
        { QStringLiteral("0.5"), QStringLiteral("0.8660254037844386") } };
    for (int i = 0; i < 2; ++i) {
        auto* point = new RyMarkedPoint;
        point->functionIndex = i;
        // The kind must follow the order of the entries above: function 0 is the polar curve,
        // function 1 the parametric one.
        point->kind = i == 0 ? POI_ON_FUNCTION : POI_ON_PARAMETRIC_FUNCTION;
        point->xText = texts[i].at(0);
        point->yText = texts[i].at(1);
        curves->AddMarkedPoint(point);
    }
    collection.addGraphic(curves);
    seeds << written(collection);
    collection.deleteAll();
    RyGraphWidget* overlays = newPage(collection, { QStringLiteral("y=x^2-1") }, false);
    // The overlays all refer to function 0, so the page needs its one entry before they are added.
    addOverlays(*overlays);
    collection.addGraphic(overlays);
    seeds << written(collection);
    // The seeds hold written bytes, not pages, so they stay whole when the pages go.
    collection.deleteAll();
    return seeds;
}
