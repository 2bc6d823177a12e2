#include "canvas/RyGraphicCollection.h"

#include "canvas/RyGraphicBase.h"
#include "core/DebugLog.h"
#include "core/ImageUtilities.h"
#include "core/Painting.h"
#include "core/PlatformUtilities.h"
#include "core/RyClipCuttingDevice.h"
#include "core/RyWholeFile.h"
#include "core/SettingsClamp.h"
#include "equation/DisplayFactor.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSvgGenerator>
#include <QWheelEvent>

#include <cmath>

namespace
{

const QString SettingsGroup = QStringLiteral("BaseDoc");
constexpr double DefaultZoom = 1.5;

} // namespace

RyGraphicCollection::RyGraphicCollection(QWidget* parent)
    : QWidget(parent)
{
    GLOBAL_OSDPI = 72;
    // Before the first paint the screen's resolution stands in for the
    // reported one, so that the scaling is never 0.
    GLOBAL_Scaling = double(reportedDPI()) / 72;
    readSettings();
}

RyGraphicCollection::~RyGraphicCollection() = default;

void RyGraphicCollection::addGraphic(RyGraphicBase* page)
{
    RyGraphicBase* before = selected();
    m_pages.append(page);
    m_selected = m_pages.size() - 1;
    _leftWhenHidden(before);
    if (page)
        page->setOwner(this);
    emit updateSelection();
}

RyGraphicBase* RyGraphicCollection::selected() const
{
    return m_selected >= 0 && m_selected < m_pages.size() ? m_pages.at(m_selected) : nullptr;
}

void RyGraphicCollection::selectIndex(int i)
{
    RyGraphicBase* before = selected();
    if (i >= 0 && i < m_pages.size())
        m_selected = i;
    _leftWhenHidden(before);
    emit updateSelection();
}

void RyGraphicCollection::changeSelection(RyGraphicBase* newSelection)
{
    if (newSelection) {
        RyGraphicBase* before = selected();
        m_selected = m_pages.indexOf(newSelection);
        _leftWhenHidden(before);
        emit updateSelection();
    }
    update();
}

void RyGraphicCollection::_pointerLeft(RyGraphicBase* page)
{
    if (page && page->pointerLeft())
        update();
}

void RyGraphicCollection::_leftWhenHidden(RyGraphicBase* before)
{
    if (before != selected())
        _pointerLeft(before);
}

bool RyGraphicCollection::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::WindowBlocked:
    case QEvent::Hide:
        _pointerLeft(selected());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void RyGraphicCollection::deleteWidget(RyGraphicBase* page)
{
    RyGraphicBase* before = selected();
    const int position = m_pages.indexOf(page);
    if (position >= 0) {
        m_pages.remove(position);
        // The first page stays selected when it was removed and pages remain.
        if (m_selected >= position && !(m_selected == 0 && !m_pages.isEmpty()))
            --m_selected;
        if (m_pages.isEmpty())
            m_selected = -1;
    }
    _leftWhenHidden(before);
    update();
}

void RyGraphicCollection::deleteAll()
{
    for (RyGraphicBase* page : qAsConst(m_pages))
        delete page;
    m_pages.clear();
    m_selected = -1;
}

void RyGraphicCollection::movingFocus()
{
    emit uiMovingFocus();
}

bool RyGraphicCollection::isModified() const
{
    for (const RyGraphicBase* page : m_pages) {
        if (page && page->modified())
            return true;
    }
    return false;
}

QRect RyGraphicCollection::zoomedRect() const
{
    return QRect(0, 0, int(width() / m_zoom), int(height() / m_zoom));
}

void RyGraphicCollection::setZoom(double zoom)
{
    m_zoom = zoom;
    for (RyGraphicBase* page : qAsConst(m_pages)) {
        if (page)
            page->setZoom(zoom);
    }
}

void RyGraphicCollection::setDisplayFactor(double factor)
{
    m_displayFactor = m_keepDisplayFactorAtOne ? 1.0 : factor;
    for (RyGraphicBase* page : qAsConst(m_pages)) {
        if (page)
            page->setDisplayFactor(m_displayFactor);
    }
    GLOBAL_DisplayFactor = m_displayFactor;
}

QImage RyGraphicCollection::getQImage(int index, int resolution, bool whiteBackground, bool crop, bool flag)
{
    if (index < 0 || index >= m_pages.size() || !m_pages.at(index))
        return QImage();
    return m_pages.at(index)->getQImage(resolution, m_cropMargin, whiteBackground, crop, flag);
}

QImage RyGraphicCollection::getSelectedQImage(int resolution, bool whiteBackground, bool crop, bool flag)
{
    if (!selected())
        return QImage();
    return getQImage(m_selected, resolution, whiteBackground, crop, flag);
}

QRect RyGraphicCollection::getSelectedCropRect() const
{
    const RyGraphicBase* page = selected();
    return page ? page->cropRect() : QRect();
}

QRect RyGraphicCollection::getSelectedRawRect() const
{
    const RyGraphicBase* page = selected();
    return page ? page->rawRect() : QRect();
}

bool RyGraphicCollection::exportFile(QString fileName, QString format, bool whiteBackground, bool crop)
{
    m_writeError.clear();
    if (fileName.isEmpty() || !selected()) {
        m_writeError = tr("there is no graph to write");
        return false;
    }
    const QImage picture = getSelectedQImage(m_exportResolution, whiteBackground, crop, false);
    // The suffix decides, as users expect of a name they typed; the format
    // chosen in the menu only where the suffix names none the writer knows.
    return writePictureFile(picture, fileName, imageFormatWritten(fileName, format), &m_writeError);
}

bool RyGraphicCollection::saveSvg(QString fileName)
{
    m_writeError.clear();
    RyGraphicBase* page = selected();
    if (fileName.isEmpty() || !page) {
        m_writeError = tr("there is no graph to write");
        return false;
    }
    RyWholeFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_writeError = file.reason();
        return false;
    }
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    const QRect reference = page->referenceRect();
    generator.setSize(reference.size());
    generator.setViewBox(reference);
    // Pages lay their texts out at the resolution the screen reports, and
    // the reference rectangle is in those pixels: the generator must report
    // the same, or every text comes out smaller (or larger) than the page
    // around it.
    generator.setResolution(reportedDPI());
    generator.setTitle(QCoreApplication::translate("RyGraphicCollection", "Malvor"));
    // The generator writes no clip: what the page cuts off with one (beyond
    // the plot) is cut off the shapes on the way, so that the file shows
    // what the screen and every other picture show.
    RyClipCuttingDevice cutting(&generator);
    QPainter painter;
    bool drawn = painter.begin(&cutting);
    if (drawn) {
        page->paint(&painter, reference);
        drawn = painter.end();
    }
    if (!drawn)
        file.discard(tr("the picture could not be drawn"));
    if (!file.commit()) {
        m_writeError = file.reason();
        return false;
    }
    return true;
}

void RyGraphicCollection::saveAsEMF(QString) { }

void RyGraphicCollection::renderForPrint(QPainter* painter, bool grey)
{
    if (!painter || !painter->device())
        return;
    const QScopedValueRollback<bool> printing(m_printing, true);
    // The widget is rendered in the sheet's pixels, as the toolkit renders
    // a widget into a printer, but onto the page's paper: the toolkit's own
    // picture is transparent where the widget's edges cover only part of a
    // pixel, and the sheet shows such an edge (its transparent pixels
    // black) as a grey rule across it.
    const QTransform toSheet = painter->combinedTransform();
    const QPaintDevice* sheet = painter->device();
    const QRect area
        = toSheet.mapRect(QRectF(rect())).toAlignedRect() & QRect(0, 0, sheet->width(), sheet->height());
    if (area.isEmpty())
        return;
    QImage picture(area.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.fill(m_background);
    // The page lays itself out at the widget's resolution, as on the screen.
    picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    {
        QPainter onPicture(&picture);
        onPicture.setRenderHints(painter->renderHints());
        onPicture.setTransform(toSheet * QTransform::fromTranslate(-area.left(), -area.top()));
        render(&onPicture, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    // A sheet printed in grey as the printer's own grey mode prints one: a
    // grey of each colour's brightness.
    if (grey)
        picture = picture.convertToFormat(QImage::Format_Grayscale8);
    painter->save();
    painter->resetTransform();
    painter->drawImage(area.topLeft(), picture);
    painter->restore();
}

void RyGraphicCollection::readSettings()
{
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    const auto resolution = [&settings](const char* key) {
        return checkSetting(
            settings.value(QLatin1String(key), 300).toInt(), LowestResolution, HighestResolution);
    };
    m_copyResolution = resolution("copyResolution");
    m_exportResolution = resolution("exportResolution");
    m_oleResolution = resolution("oleResolution");
    m_cropMargin
        = checkSetting(settings.value(QStringLiteral("cropMargin"), 5).toInt(), 0, LargestCropMargin);
    m_transparentPNG = settings.value(QStringLiteral("transparentPNG"), true).toBool();
    m_interviewed = settings.value(QStringLiteral("interviewed"), false).toBool();
    m_officeIntegration = settings.value(QStringLiteral("checkedWordIntegration"), false).toBool();
    // Any positive zoom is taken; one that is not (0, negative, not a
    // number) would divide the page rectangle by nothing.
    bool read = false;
    double zoom = settings.value(QStringLiteral("viewZoom"), DefaultZoom).toDouble(&read);
    if (!read || !(zoom > 0) || !std::isfinite(zoom))
        zoom = DefaultZoom;
    settings.endGroup();
    setZoom(zoom);
}

void RyGraphicCollection::writeSettings(QString)
{
    QSettings settings;
    settings.beginGroup(SettingsGroup);
    settings.setValue(QStringLiteral("copyResolution"), m_copyResolution);
    settings.setValue(QStringLiteral("exportResolution"), m_exportResolution);
    settings.setValue(QStringLiteral("oleResolution"), m_oleResolution);
    settings.setValue(QStringLiteral("cropMargin"), m_cropMargin);
    settings.setValue(QStringLiteral("transparentPNG"), m_transparentPNG);
    settings.setValue(QStringLiteral("viewZoom"), m_zoom);
    settings.setValue(QStringLiteral("interviewed"), m_interviewed);
    settings.setValue(QStringLiteral("checkedWordIntegration"), m_officeIntegration);
    settings.endGroup();
    settings.sync();
}

void RyGraphicCollection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On a sheet the whole widget is the page's paper: the page covers it
    // only to whole page pixels, and the sliver of window below and beside
    // it would print as a grey rule across the sheet.
    if (m_printing)
        painter.fillRect(rect(), m_background);
    RyGraphicBase* page = selected();
    const QRect pageRect = page ? zoomedRect() : QRect();
    painter.scale(m_zoom, m_zoom);
    painter.setRenderHint(QPainter::Antialiasing);
    GLOBAL_ReportedDPI = painter.device()->logicalDpiX();
    // reportedDPI() stands in for a device that reports no resolution.
    const int dpi = reportedDPI();
    setDisplayFactor(2540.0 / dpi);
    GLOBAL_DisplayFactor = double(GLOBAL_OSDPI) / dpi;
    painter.setPen(m_background);
    painter.setBrush(m_background);
    painter.drawRect(pageRect);
    if (page && m_printing) {
        // The sheet holds the page as its pictures do: nothing of it beyond
        // its rectangle.
        painter.setClipRect(pageRect, Qt::IntersectClip);
        page->paint(&painter, pageRect);
    } else if (page) {
        // What only the screen shows: the selection's marks and the tip.
        const RyScreenPainting screen;
        page->paint(&painter, pageRect);
        page->drawPointerTip(&painter, pageRect);
    }
}

void RyGraphicCollection::keyPressEvent(QKeyEvent* event)
{
    if (RyGraphicBase* page = selected())
        page->keyPressEvent(event);
    else
        event->ignore();
}

void RyGraphicCollection::mousePressEvent(QMouseEvent* event)
{
    if (RyGraphicBase* page = selected())
        page->mousePressEvent(event);
    else
        event->ignore();
}

void RyGraphicCollection::mouseReleaseEvent(QMouseEvent* event)
{
    if (RyGraphicBase* page = selected())
        page->mouseReleaseEvent(event);
    else
        event->ignore();
}

void RyGraphicCollection::mouseMoveEvent(QMouseEvent* event)
{
    if (RyGraphicBase* page = selected())
        page->mouseMoveEvent(event);
    else
        event->ignore();
}

void RyGraphicCollection::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (RyGraphicBase* page = selected())
        page->mouseDoubleClickEvent(event);
    else
        event->ignore();
}

void RyGraphicCollection::sendWheel(RyGraphicBase* page, QWheelEvent* event)
{
    page->wheelEvent(event);
}

void RyGraphicCollection::sendResize(RyGraphicBase* page, QResizeEvent* event)
{
    page->resizeEvent(event);
}

QImage RyGraphicCollection::getImageFingerPrint(int index)
{
    if (index < 0 || index >= m_pages.size() || !m_pages.at(index))
        return QImage();
    RyGraphicBase* page = m_pages.at(index);
    if (page->modified() || page->fingerprintPicture().isNull())
        return page->getImageFingerPrint();
    return page->fingerprintPicture();
}

bool RyGraphicCollection::selectFromImage(QImage* picture)
{
    qCDebug(ryDebug) << "SelectFromImage";
    if (!picture)
        return false;
    qCDebug(ryDebug, "selectFromImage size %d by %d", picture->width(), picture->height());
    if (!picture->isNull()) {
        fingerPrint(*picture);
        // The pages' fingerprint format, as the bytes are compared: smooth
        // scaling gives it (or RGB32, the same bytes when opaque), but a
        // picture already 30 x 30 keeps the clipboard's format.
        *picture = picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    unsigned int bound = FingerprintMatchBound;
    int best = -1;
    for (int i = 0; i < m_pages.size(); ++i) {
        QImage pagePrint = getImageFingerPrint(i);
        const unsigned int difference = compareFingerprints(*picture, pagePrint, bound);
        qCDebug(ryDebug) << "FingerPrint Compare for" << i << " = " << difference;
        // Strictly below: of equally close pages the first stays.
        if (difference < bound) {
            bound = difference;
            best = i;
        }
    }
    if (best < 0)
        return false;
    qCDebug(ryDebug) << "Selecting" << best;
    selectIndex(best);
    return true;
}
