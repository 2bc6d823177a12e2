#include "RyTestSupport.h"

#include "annotation/RyAnnotation.h"
#include "annotation/RyAnnotationList.h"
#include "core/RyPen.h"
#include "equation/RyFontSetup.h"

#include <QtTest>

#include <memory>

namespace
{

// A shown annotation with a recognisable origin whose box lies at `box`
// (zoomed units, as after a drawing at zoom 1).
RyAnnotation* makeAnnotation(const QString& origin, const QRectF& box = QRectF(0, 0, 10, 10))
{
    auto* annotation = new RyAnnotation;
    annotation->Origin = origin;
    annotation->Rect = box;
    annotation->Offset = RyVector(box.left(), box.top());
    return annotation;
}

// Installs a recording editor for the life of the object and puts the
// previous one back at the end.
class RecordingEditor
{
public:
    RecordingEditor(bool accept, bool setAsDefault, std::function<void(RyAnnotation&)> edit)
    {
        m_previous = RyAnnotationList::setAnnotationEditor(
            [this, accept, setAsDefault, edit](RyAnnotation& copy, const QString& group, bool& asDefault) {
                ++calls;
                groups.append(group);
                edit(copy);
                asDefault = setAsDefault;
                return accept;
            });
    }
    ~RecordingEditor() { RyAnnotationList::setAnnotationEditor(m_previous); }
    RecordingEditor(const RecordingEditor&) = delete;
    RecordingEditor& operator=(const RecordingEditor&) = delete;

    int calls = 0;
    QStringList groups;

private:
    RyAnnotationList::AnnotationEditor m_previous;
};

} // namespace

// The page's annotation list: hit tests, selection, moves, deletion with
// undo, editing through the editor hook, copies and the list records.
class TestAnnotationList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void editing_data();
    void editing();
    void editingWithoutEditor();
};

void TestAnnotationList::initTestCase()
{
    QVERIFY(ryUseProgramSettings());
    RyFontSetup::install();
}

void TestAnnotationList::init()
{
    QSettings().clear();
    RyAnnotationList::setAnnotationEditor({});
}

void TestAnnotationList::editing_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("setAsDefault");
    QTest::newRow("accepted") << true << false;
    QTest::newRow("accepted, set as default") << true << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("cancelled after set as default") << false << true;
}

void TestAnnotationList::editing()
{
    QFETCH(bool, accept);
    QFETCH(bool, setAsDefault);
    RyAnnotationList list;
    list.push_back(makeAnnotation(QStringLiteral("first")));
    RyAnnotation* edited = makeAnnotation(QStringLiteral("second"));
    list.push_back(edited);
    const QString htmlBefore = edited->Html;
    RyOptionsAnnotation defaults;
    const RyOptionsAnnotation defaultsBefore = defaults;

    RecordingEditor editor(accept, setAsDefault, [](RyAnnotation& copy) {
        copy.Html = QStringLiteral("<p>edited</p>");
        copy.Options.AnchorType = 6;
        copy.Options.decimalPoint = 5;
    });
    list.Edit(1, &defaults);

    QCOMPARE(editor.calls, 1);
    QCOMPARE(editor.groups, QStringList { QStringLiteral("Default Annotation Font") });
    QCOMPARE(list.at(1), edited);
    QCOMPARE(edited->Html, accept ? QStringLiteral("<p>edited</p>") : htmlBefore);
    QCOMPARE(edited->Options.AnchorType, accept ? 6 : 0);
    QCOMPARE(edited->Origin, QStringLiteral("second"));
    QCOMPARE(list.at(0)->Html, htmlBefore);
    if (setAsDefault) {
        QCOMPARE(defaults.AnchorType, 6);
        QCOMPARE(defaults.decimalPoint, 5);
    } else {
        QCOMPARE(defaults, defaultsBefore);
    }
}

void TestAnnotationList::editingWithoutEditor()
{
    // No editor installed, or an index outside the active half: nothing runs
    // and nothing changes.
    RyAnnotationList list;
    RyAnnotation* only = makeAnnotation(QStringLiteral("only"));
    list.push_back(only);
    RyOptionsAnnotation defaults;
    list.Edit(0, &defaults);
    QCOMPARE(only->Options, RyOptionsAnnotation());
    QCOMPARE(defaults, RyOptionsAnnotation());

    RecordingEditor editor(true, true, [](RyAnnotation& copy) { copy.Options.AnchorType = 6; });
    list.Edit(-1, &defaults);
    list.Edit(1, &defaults);
    QCOMPARE(editor.calls, 0);
    list.Edit(0, nullptr);
    QCOMPARE(editor.calls, 1);
    QCOMPARE(only->Options.AnchorType, 6);
    QCOMPARE(defaults, RyOptionsAnnotation());
}

QTEST_MAIN(TestAnnotationList)
#include "tst_annotationlist.moc"
