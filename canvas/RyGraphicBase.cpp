/*
 * Renders a page through its subclass's paint() into the widget, into pictures of a chosen
 * resolution and into a thumbnail, and caches some of the results. Painting on the screen records
 * the device's resolution in a global, and later pictures are scaled against it through
 * reportedDPI(). Undo and redo share one path that replays a group, compares the content before
 * and after, and ends in updateAll(), which drops the caches so that they are built again on
 * demand.
 */
#include "canvas/RyGraphicBase.h"

#include "canvas/RyGraphicCollection.h"
#include "canvas/RyUndo.h"
#include "canvas/RyUndoRec.h"
#include "core/DebugLog.h"
#include "core/ImageUtilities.h"
#include "core/Painting.h"
#include "core/PlatformServices.h"
#include "core/PlatformUtilities.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

RyGraphicBase::RyGraphicBase(QWidget* parent)
    : QWidget(parent)
{
    GLOBAL_OSDPI = 72;
}

RyGraphicBase::~RyGraphicBase()
{
    if (m_ownsUndo)
        delete m_undo;
}

QString RyGraphicBase::report() const
{
    return QString();
}

void RyGraphicBase::prepareImage(int) { }

void RyGraphicBase::drawPointerTip(QPainter*, QRect) { }

bool RyGraphicBase::pointerLeft()
{
    return false;
}

void RyGraphicBase::setModified(bool on)
{
    m_modified = on;
    // Clearing the flag keeps the fingerprint, since that alone alters nothing the page draws.
    if (on) {
        m_fingerprintPicture = QImage();
        m_fingerprintValues.clear();
    }
}

QByteArray RyGraphicBase::contentRecord() const
{
    return QByteArray();
}

bool RyGraphicBase::markChangedSince(const QByteArray& before)
{
    // The null test matters: two null records compare equal, so without it a page kind that keeps
    // the default contentRecord() would not be marked by any action.
    if (!before.isNull() && contentRecord() == before)
        return false;
    setModified(true);
    return true;
}

RyUndo* RyGraphicBase::createUndo()
{
    // Pointers obtained earlier from undoStack() or createUndo() dangle once an owned stack is
    // replaced.
    if (m_ownsUndo)
        delete m_undo;
    m_undo = new RyUndo;
    m_ownsUndo = true;
    return m_undo;
}

void RyGraphicBase::deleteCachedImages()
{
    // The pointers that image() and thumb() handed out end here, so callers must not keep them
    // across a change.
    m_cachedImage.reset();
    m_thumbnail.reset();
    m_fingerprintPicture = QImage();
    m_fingerprintValues.clear();
}

void RyGraphicBase::updateAll()
{
    deleteCachedImages();
    update();
    emit needUpdate();
}

void RyGraphicBase::movingFocus()
{
    emit uiMovingFocus();
}

const QObject* RyGraphicBase::beepOwner() const
{
    return m_owner;
}

void RyGraphicBase::Undo()
{
    _takeGroup(true);
}

void RyGraphicBase::Redo()
{
    _takeGroup(false);
}

void RyGraphicBase::_takeGroup(bool undo)
{
    if (!m_undo)
        return;
    if ((undo ? m_undo->GetNumUndo() : m_undo->GetNumRedo()) == 0) {
        systemBeep(this);
        return;
    }
    // Must be taken before the first record runs, as it is what the result is compared with.
    const QByteArray before = contentRecord();
    if (undo)
        m_undo->OpenForUndo();
    else
        m_undo->OpenForRedo();
    while (RyUndoRec* record = undo ? m_undo->GetUndoRec() : m_undo->GetRedoRec()) {
        if (undo)
            record->Undo();
        else
            record->Redo();
    }
    if (undo)
        m_undo->CloseForUndo();
    else
        m_undo->CloseForRedo();
    // Listeners run before the modified flag is brought up to date by the next line.
    emit stateChanged();
    markChangedSince(before);
    updateAll();
}

int RyGraphicBase::dotsPerMetre(double resolution)
{
    return int(resolution / 2.54 * 100);
}

double RyGraphicBase::pictureFactor(int resolution)
{
    // For example, 300 dots per inch against a reported 96 gives 3.125, so a page 400 pixels wide
    // becomes 1250.
    return double(resolution) / reportedDPI();
}

void RyGraphicBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    painter.setRenderHint(QPainter::Antialiasing);
    GLOBAL_ReportedDPI = painter.device()->logicalDpiX();
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawRect(m_referenceRect);
    // Lives to the end of the function, so both the page and the tip are drawn as screen painting.
    const RyScreenPainting screen;
    paint(&painter, m_referenceRect);
    drawPointerTip(&painter, m_referenceRect);
}

void RyGraphicBase::leaveEvent(QEvent*)
{
    if (pointerLeft())
        update();
}

QImage RyGraphicBase::getQImage(int resolution, int cropMargin, bool whiteBackground, bool crop, bool)
{
    // Comes before the reference rectangle is read, so a size that a subclass sets here counts for
    // this picture.
    prepareImage(resolution);
    const double factor = pictureFactor(resolution);
    qCDebug(ryDebug) << "getQImage Factor" << resolution << GLOBAL_OSDPI << factor;
    const int width = int(m_referenceRect.width() * factor);
    const int height = int(m_referenceRect.height() * factor);
    // Leaves before m_rawRect and m_cropRect are written, so they still describe the previous
    // picture.
    if (width < 1 || height < 1)
        return QImage();
    QImage picture = newPicture(width, height, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    m_rawRect = QRect(m_referenceRect.left(), m_referenceRect.top(), width, height);
    m_cropRect = m_rawRect;
    picture.fill(whiteBackground ? Qt::white : Qt::transparent);
    // Painting records its device's resolution as the screen's; the picture
    // reports the screen's own until it is painted, so that the next
    // picture's scale does not depend on which was painted last.
    picture.setDotsPerMeterX(dotsPerMetre(reportedDPI()));
    picture.setDotsPerMeterY(dotsPerMetre(reportedDPI()));
    {
        // The block ends the painter before the picture's resolution is changed and its edges are
        // cropped.
        QPainter painter(&picture);
        painter.scale(factor, factor);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, m_referenceRect);
    }
    picture.setDotsPerMeterX(dotsPerMetre(resolution));
    picture.setDotsPerMeterY(dotsPerMetre(resolution));
    if (crop) {
        m_cropRect = whiteBackground ? closeCrop(picture, cropMargin, OpaqueWhite, OpaqueWhite)
                                     : closeCrop(picture, cropMargin, 0x00000000u, MarkerWhite);
    }
    return picture;
}

QImage* RyGraphicBase::image(int resolution)
{
    if (m_cachedImage)
        return m_cachedImage.get();
    const double factor = pictureFactor(resolution);
    m_cachedImage = std::make_unique<QImage>(int(m_referenceRect.width() * factor),
        int(m_referenceRect.height() * factor), QImage::Format_ARGB32_Premultiplied);
    // A page without a size gives a null image, on which no painter is opened; the caller still
    // receives a pointer to it.
    if (!m_cachedImage->isNull()) {
        m_cachedImage->fill(Qt::transparent);
        QPainter painter(m_cachedImage.get());
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, m_referenceRect);
    }
    m_cachedImage->setDotsPerMeterX(dotsPerMetre(resolution));
    m_cachedImage->setDotsPerMeterY(dotsPerMetre(resolution));
    return m_cachedImage.get();
}

QImage* RyGraphicBase::thumb(int width, int height)
{
    if (m_thumbnail)
        return m_thumbnail.get();
    m_thumbnail = std::make_unique<QImage>(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!m_thumbnail->isNull()) {
        m_thumbnail->fill(Qt::transparent);
        // A page never laid out has nothing to scale and stays transparent.
        if (m_referenceRect.width() > 0 && m_referenceRect.height() > 0) {
            // The smaller ratio fits both ways: a page of 800 x 400 in 120 x 90 gives min(0.15,
            // 0.225) = 0.15, so 120 x 60, moved down by 15. The move comes before the scaling and
            // so counts in thumbnail pixels.
            const double scale = std::min(
                double(width) / m_referenceRect.width(), double(height) / m_referenceRect.height());
            QPainter painter(m_thumbnail.get());
            painter.translate(int((width - m_referenceRect.width() * scale) / 2),
                int((height - m_referenceRect.height() * scale) / 2));
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            paint(&painter, m_referenceRect);
        }
    }
    m_thumbnail->setDotsPerMeterX(dotsPerMetre(reportedDPI()));
    m_thumbnail->setDotsPerMeterY(dotsPerMetre(reportedDPI()));
    return m_thumbnail.get();
}

QImage RyGraphicBase::getImageFingerPrint()
{
    // Goes through getQImage, so it also overwrites the crop and raw rectangles of the last
    // picture.
    QImage picture = getQImage(reportedDPI(), FingerprintCropMargin, false, true, false);
    if (!picture.isNull()) {
        fingerPrint(picture);
        // Fingerprints are compared byte by byte, so they share one format.
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    m_fingerprintPicture = picture;
    return picture;
}
