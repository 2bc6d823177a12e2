#include "RyTestSupport.h"
#include "canvas/GraphPageSupport.h"

#include "app/RyFilmStrip.h"
#include "app/RyGraphicThumbnails.h"
#include "canvas/RyGraphWidget.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

// The film strip's row of thumbnails: selecting by click, scrolling by drag
// and by the arrows, the editor on a right click, deleting after the
// question, and the pictures it keeps.
class TestFilmStrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickSelectsCell_data();
    void clickSelectsCell();
    void dragScrollsRow();
    void rightDragDoesNotScroll();
    void rightClickOpensEditorWithoutScrolling();
    void arrowsStepSelectionAndRow();
    void arrowsOnEmptyRowDoNothing();
    void deleteNeedsYes();
    void deleteOnlyPageNamesNoSelection();
    void setSelectedScrollsToPage_data();
    void setSelectedScrollsToPage();
    void addedPageScrollsIntoView();
    void keptPicturesShowTheSame();
    void keptPicturesAtTheScreensPixelRatio();
    void keptPictureFollowsPageChange();
    void deleteCrossClickDeletes();

private:
    void addPages(int count);
    // A mouse event at widget position x (y 30) whose screen position is
    // x + 1000, so that drags measure screen positions.
    void send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons);
    void click(int x, Qt::MouseButton button);

    std::vector<std::unique_ptr<RyGraphWidget>> m_pages;
    std::unique_ptr<RyGraphicThumbnails> m_row;
};

void TestFilmStrip::initTestCase()
{
    qRegisterMetaType<RyGraphicBase*>();
    QVERIFY(ryUseProgramSettings());
}

void TestFilmStrip::init()
{
    m_row = std::make_unique<RyGraphicThumbnails>();
    m_row->resize(800, RyGraphicThumbnails::CellHeight);
}

void TestFilmStrip::cleanup()
{
    m_row.reset();
    m_pages.clear();
}

void TestFilmStrip::addPages(int count)
{
    for (int i = 0; i < count; ++i) {
        m_pages.push_back(std::make_unique<RyGraphWidget>(nullptr, false, true, 1.0));
        addEntries(*m_pages.back(), { QStringLiteral("y=x^%1").arg(i + 1) });
        // Laid out once, as the document does before the strip shows.
        paintedPage(*m_pages.back(), 450, 300);
        m_row->addWidget(m_pages.back().get());
    }
}

void TestFilmStrip::send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(x, 30);
    QMouseEvent event(type, local, local, local + QPointF(1000, 0), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(m_row.get(), &event);
}

void TestFilmStrip::click(int x, Qt::MouseButton button)
{
    send(QEvent::MouseButtonPress, x, button, button);
    send(QEvent::MouseButtonRelease, x, button, Qt::NoButton);
}

void TestFilmStrip::clickSelectsCell_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("index");
    QTest::newRow("first cell") << 5 << 0;
    QTest::newRow("third cell") << 230 << 2;
    QTest::newRow("cell edge") << 224 << 2;
    QTest::newRow("beyond the last cell") << 5 * RyGraphicThumbnails::CellWidth + 80 << 4;
}

void TestFilmStrip::clickSelectsCell()
{
    QFETCH(int, x);
    QFETCH(int, index);
    addPages(5);
    m_row->setScrollOffset(0);
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    click(x, Qt::LeftButton);
    QCOMPARE(m_row->selectedIndex(), index);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<RyGraphicBase*>(), m_pages.at(index).get());
    QCOMPARE(m_row->scrollOffset(), 0.0);
}

void TestFilmStrip::dragScrollsRow()
{
    // Five cells in a row with room for two and a half.
    addPages(5);
    m_row->resize(280, RyGraphicThumbnails::CellHeight);
    m_row->setScrollOffset(0);
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    send(QEvent::MouseButtonPress, 200, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, 170, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, 150, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 150, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 50.0);
    // A drag selects nothing.
    QCOMPARE(selected.count(), 0);

    // Never before the start, nor so far that blank room shows at the right
    // while cells are hidden on the left: the last cell ends at the edge.
    send(QEvent::MouseButtonPress, 100, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 400, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 0.0);
    send(QEvent::MouseButtonPress, 270, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, -2000, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 5.0 * RyGraphicThumbnails::CellWidth - 280);
    // The selected first cell may be dragged out of view.
    QCOMPARE(m_row->selectedIndex(), 4);
    m_row->setSelected(m_pages.at(0).get());
    send(QEvent::MouseButtonPress, 270, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 20, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 250.0);

    // A row with room for all its cells does not scroll. (A hidden widget
    // hears of its new size only when shown.)
    m_row->show();
    m_row->resize(800, RyGraphicThumbnails::CellHeight);
    QCOMPARE(m_row->scrollOffset(), 0.0);
    send(QEvent::MouseButtonPress, 300, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, 250, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 0.0);
}

void TestFilmStrip::rightDragDoesNotScroll()
{
    addPages(5);
    m_row->setScrollOffset(0);
    send(QEvent::MouseButtonPress, 300, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, 200, Qt::NoButton, Qt::RightButton);
    QSignalSpy edit(m_row.get(), &RyGraphicThumbnails::editSelection);
    send(QEvent::MouseButtonRelease, 200, Qt::RightButton, Qt::NoButton);
    QCOMPARE(m_row->scrollOffset(), 0.0);
    // The release still opens the editor of the cell under it.
    QCOMPARE(edit.count(), 1);
    QCOMPARE(m_row->selectedIndex(), 1);
}

void TestFilmStrip::rightClickOpensEditorWithoutScrolling()
{
    addPages(5);
    m_row->resize(360, RyGraphicThumbnails::CellHeight);
    m_row->setScrollOffset(60);
    QSignalSpy edit(m_row.get(), &RyGraphicThumbnails::editSelection);
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    click(200, Qt::RightButton);
    // (200 + 60) / 112 = 2.3: the third cell.
    QCOMPARE(m_row->selectedIndex(), 2);
    QCOMPARE(m_row->scrollOffset(), 60.0);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(0).value<RyGraphicBase*>(), m_pages.at(2).get());
}

void TestFilmStrip::arrowsStepSelectionAndRow()
{
    addPages(3);
    RyFilmStrip strip;
    for (auto& page : m_pages)
        strip.addWidget(page.get());
    RyGraphicThumbnails* row = strip.thumbnails();
    row->setSelected(m_pages.at(0).get());
    QSignalSpy selected(&strip, &RyFilmStrip::selectionChanged);

    strip.ui.right->pressed();
    QCOMPARE(row->selectedIndex(), 1);
    QCOMPARE(row->scrollOffset(), double(RyGraphicThumbnails::CellWidth));
    strip.ui.right->pressed();
    QCOMPARE(row->selectedIndex(), 2);
    // At the last page the selection stays and the row steps back.
    strip.ui.right->pressed();
    QCOMPARE(row->selectedIndex(), 2);
    QCOMPARE(row->scrollOffset(), 2.0 * RyGraphicThumbnails::CellWidth);
    QCOMPARE(selected.count(), 3);
    QCOMPARE(selected.last().at(0).value<RyGraphicBase*>(), m_pages.at(2).get());

    strip.ui.left->pressed();
    QCOMPARE(row->selectedIndex(), 1);
    QCOMPARE(row->scrollOffset(), double(RyGraphicThumbnails::CellWidth));
    strip.ui.left->pressed();
    strip.ui.left->pressed();
    QCOMPARE(row->selectedIndex(), 0);
    QCOMPARE(row->scrollOffset(), 0.0);
    strip.clear();
}

void TestFilmStrip::arrowsOnEmptyRowDoNothing()
{
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    m_row->incStart();
    m_row->decStart();
    QCOMPARE(selected.count(), 0);
    QCOMPARE(m_row->selectedIndex(), -1);
    QCOMPARE(m_row->scrollOffset(), -1.0);
}

void TestFilmStrip::deleteNeedsYes()
{
    addPages(5);
    click(230, Qt::LeftButton);
    int asked = 0;
    m_row->setDeleteQuestion([&asked](QWidget*) {
        ++asked;
        return false;
    });
    QSignalSpy deleted(m_row.get(), &RyGraphicThumbnails::deleteWidget);
    m_row->deleteSelection();
    QCOMPARE(asked, 1);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(m_row->pages().size(), 5);
    QCOMPARE(m_row->selectedIndex(), 2);

    m_row->setDeleteQuestion([](QWidget*) { return true; });
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    m_row->deleteSelection();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).value<RyGraphicBase*>(), m_pages.at(2).get());
    QCOMPARE(m_row->pages().size(), 4);
    QVERIFY(!m_row->pages().contains(m_pages.at(2).get()));
    QCOMPARE(m_row->selectedIndex(), 1);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).value<RyGraphicBase*>(), m_pages.at(1).get());

    // The first of several pages: the selection stays on the first cell and
    // names the deleted page, taken before the removal.
    m_row->setSelected(m_pages.at(0).get());
    selected.clear();
    m_row->deleteSelection();
    QCOMPARE(m_row->selectedIndex(), 0);
    QCOMPARE(selected.at(0).at(0).value<RyGraphicBase*>(), m_pages.at(0).get());
    QCOMPARE(m_row->pages().first(), m_pages.at(1).get());
}

void TestFilmStrip::deleteOnlyPageNamesNoSelection()
{
    addPages(1);
    m_row->setDeleteQuestion([](QWidget*) { return true; });
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    QSignalSpy deleted(m_row.get(), &RyGraphicThumbnails::deleteWidget);
    m_row->deleteSelection();
    QVERIFY(m_row->pages().isEmpty());
    QCOMPARE(m_row->selectedIndex(), -1);
    QCOMPARE(selected.count(), 0);
    QCOMPARE(deleted.count(), 1);
    // Nothing left to delete.
    m_row->deleteSelection();
    QCOMPARE(deleted.count(), 1);
}

void TestFilmStrip::setSelectedScrollsToPage_data()
{
    // Four cells of 112 pixels; the row scrolls the selected cell to the
    // front, or as far as leaves no blank room at the right.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("offset");
    QTest::newRow("room for all: no scrolling") << 800 << 3 << 0.0;
    QTest::newRow("room for two: the second to the front") << 224 << 1 << 112.0;
    QTest::newRow("room for two: the last at the right edge") << 224 << 3 << 224.0;
    QTest::newRow("room for two and a half: the last at the right edge") << 280 << 3 << 168.0;
    QTest::newRow("narrower than a cell: to the front") << 60 << 3 << 336.0;
}

void TestFilmStrip::setSelectedScrollsToPage()
{
    QFETCH(int, width);
    QFETCH(int, index);
    QFETCH(double, offset);
    addPages(4);
    m_row->resize(width, RyGraphicThumbnails::CellHeight);
    QSignalSpy selected(m_row.get(), &RyGraphicThumbnails::selectionChanged);
    m_row->setSelected(m_pages.at(index).get());
    QCOMPARE(m_row->selectedIndex(), index);
    QCOMPARE(m_row->scrollOffset(), offset);
    QCOMPARE(selected.count(), 1);
    // A page not in the row changes no selection.
    RyGraphWidget stranger(nullptr, false, false, 1.0);
    m_row->setSelected(&stranger);
    QCOMPARE(m_row->selectedIndex(), index);
    // The window grows: the hidden cells come back, the selection stays.
    m_row->show();
    m_row->resize(1000, RyGraphicThumbnails::CellHeight);
    QCOMPARE(m_row->scrollOffset(), 0.0);
    QCOMPARE(m_row->selectedIndex(), index);
}

void TestFilmStrip::addedPageScrollsIntoView()
{
    addPages(3);
    m_row->resize(224, RyGraphicThumbnails::CellHeight);
    m_row->setSelected(m_pages.at(0).get());
    QCOMPARE(m_row->scrollOffset(), 0.0);
    addPages(1);
    QCOMPARE(m_row->selectedIndex(), 3);
    QCOMPARE(m_row->scrollOffset(), 2.0 * RyGraphicThumbnails::CellWidth);
    // Deleting the last cell leaves no blank room.
    m_row->setDeleteQuestion([](QWidget*) { return true; });
    m_row->deleteSelection();
    QCOMPARE(m_row->selectedIndex(), 2);
    QCOMPARE(m_row->scrollOffset(), double(RyGraphicThumbnails::CellWidth));
}

void TestFilmStrip::keptPicturesShowTheSame()
{
    addPages(5);
    m_row->setScrollOffset(0);
    m_row->setKeepPictures(false);
    const QImage drawn = m_row->grab().toImage();
    m_row->setKeepPictures(true);
    const QImage kept = m_row->grab().toImage();
    const QImage again = m_row->grab().toImage();
    QVERIFY(drawn.save(ryTestOutputPath(QStringLiteral("film-strip.png"))));
    kept.save(ryTestOutputPath(QStringLiteral("film-strip-kept.png")));
    QCOMPARE(kept, drawn);
    QCOMPARE(again, drawn);
    // The curves are drawn into the cells.
    const QColor pen = penColour(*m_pages.at(0), 0);
    bool found = false;
    for (int y = 0; y < drawn.height() && !found; ++y)
        for (int x = 0; x < RyGraphicThumbnails::CellWidth && !found; ++x)
            found = colourNear(drawn, QPointF(x, y), pen, 0, 30);
    QVERIFY(found);
}

// On a screen scaled two times (QT_SCALE_FACTOR=2 or automatic scaling at
// 192 dpi; CTest runs this test so too) a kept picture has the screen's
// pixels, as sharp as the row drawn straight onto the screen, not half as
// many enlarged.
void TestFilmStrip::keptPicturesAtTheScreensPixelRatio()
{
    addPages(2);
    m_row->setScrollOffset(0);
    const qreal ratio = m_row->devicePixelRatioF();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(ratio, 2.0);
    m_row->setKeepPictures(false);
    const QImage drawn = m_row->grab().toImage();
    m_row->setKeepPictures(true);
    const QImage kept = m_row->grab().toImage();
    QCOMPARE(kept.devicePixelRatio(), ratio);
    const QImage picture = m_row->keptPicture(m_pages.at(0).get());
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(),
        QSize(qRound((RyGraphicThumbnails::CellWidth + 2) * ratio),
            qRound((RyGraphicThumbnails::CellHeight + 2) * ratio)));
    kept.save(ryTestOutputPath(QStringLiteral("film-strip-kept-at-%1x.png").arg(ratio)));
    QCOMPARE(kept, drawn);
}

void TestFilmStrip::keptPictureFollowsPageChange()
{
    addPages(2);
    m_row->setScrollOffset(0);
    const QImage before = m_row->grab().toImage();
    m_pages.at(0)->functions()[0].options.Entered = QStringLiteral("y=-x");
    m_pages.at(0)->SetAllChange();
    m_pages.at(0)->updateAll();
    const QImage after = m_row->grab().toImage();
    QVERIFY(after != before);
    m_row->setKeepPictures(false);
    QCOMPARE(m_row->grab().toImage(), after);
}

void TestFilmStrip::deleteCrossClickDeletes()
{
    addPages(3);
    m_row->setSelected(m_pages.at(0).get());
    m_row->grab();
    const QRect box = m_row->deleteBox();
    QCOMPARE(box.size(), QSize(6, 6));
    QCOMPARE(box.left(), RyGraphicThumbnails::CellWidth - 15);
    m_row->setDeleteQuestion([](QWidget*) { return true; });
    QSignalSpy deleted(m_row.get(), &RyGraphicThumbnails::deleteWidget);
    const QPointF at = box.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_row.get(), &press);
    QCoreApplication::sendEvent(m_row.get(), &release);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(m_row->pages().size(), 2);
}

QTEST_MAIN(TestFilmStrip)
#include "tst_filmstrip.moc"
