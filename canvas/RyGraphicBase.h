#pragma once

#include "core/PlatformServices.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>
#include <QWidget>

#include <memory>

class QPainter;
class RyGraphicCollection;
class RyUndo;

// One page of a document: what the document, the film strip and the main
// window need of a page of any kind, without knowing what it draws. It keeps
// the modified flag, the reference rectangle (the drawing area in page pixels
// at zoom 1), the zoom, the cached pictures, the rectangles of its last
// rendered picture, the picture-fingerprint caches and optionally its own
// undo stack, and renders itself into the widget, pictures and thumbnails
// through its own paint().
class RyGraphicBase : public QWidget, public RyBeepOwned
{
    Q_OBJECT
    // The document hands the selected page its keyboard and mouse events.
    friend class RyGraphicCollection;

public:
    // Sets GLOBAL_OSDPI to 72.
    explicit RyGraphicBase(QWidget* parent = nullptr);
    // Deletes the undo stack when the page created it, and the cached
    // pictures.
    ~RyGraphicBase() override;

    virtual bool modified() const { return m_modified; }
    // The cached thumbnail of width x height pixels, made on first use; owned
    // by the page. The page drawn centred and scaled to fit, on transparency.
    virtual QImage* thumb(int width, int height);
    // A one-line description of the page ("" here).
    virtual QString report() const;
    virtual void setZoom(double zoom) { m_zoom = zoom; }
    // Hundredths of a millimetre per device pixel.
    virtual void setDisplayFactor(double factor) { m_displayFactor = factor; }
    // Takes back the newest undo group of the page's stack (with nothing to
    // undo: the beep), then signals stateChanged, marks the page modified
    // when that changed it and updates everything. Nothing on a page
    // without a stack.
    virtual void Undo();
    // The same with the newest redo group.
    virtual void Redo();
    // Draws the page into a thumbnail cell.
    virtual void drawThumb(QPainter* painter, QColor background, int x, int y, int width, int height) = 0;
    // Draws the page into `rect`, in page pixels: the page alone, the same on
    // the screen and in every picture, print and thumbnail, except that the
    // marks of what is selected show only on the screen (inside a
    // RyScreenPainting, which the paint events open).
    virtual void paint(QPainter* painter, QRect rect) = 0;
    // Draws over the page just painted into `rect` what only the screen
    // shows: the tip of what lies under the pointer. Nothing here.
    virtual void drawPointerTip(QPainter* painter, QRect rect);
    // The pointer left the page, or the page is no longer shown (another is
    // selected, a dialog took the input): its tip goes until the pointer
    // moves over it again. True when the screen changed; nothing here.
    virtual bool pointerLeft();
    virtual void selectAll() = 0;
    // Called with the resolution at the start of getQImage; nothing here.
    virtual void prepareImage(int resolution);

    // Stores the flag; setting it also drops the fingerprint caches, so that
    // the next picture match recomputes them.
    void setModified(bool on);
    // What a document keeps of the page's content, as bytes that tell
    // whether an action changed it; how the page is shown (which parts are
    // chosen, where the window stands) is left out. Null here: a page kind
    // that cannot tell counts every action as a change.
    virtual QByteArray contentRecord() const;
    // Marks the page modified when its content differs from `before`, a
    // contentRecord() taken before the action; only a change marks it.
    // Whether it did.
    bool markChangedSince(const QByteArray& before);
    QRect zoomedRect() const { return m_referenceRect; }
    QRect referenceRect() const { return m_referenceRect; }
    void setReferenceRect(QRect rect) { m_referenceRect = rect; }
    // The main window's geometry remembered by the page.
    QRect windowRect() const { return m_windowRect; }
    void setWindowRect(QRect rect) { m_windowRect = rect; }
    // The page's position in its document, recorded when the main window
    // adds or selects it (-1 before).
    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index) { m_pageIndex = index; }
    double zoom() const { return m_zoom; }
    double displayFactor() const { return m_displayFactor; }
    RyGraphicCollection* owner() const { return m_owner; }
    void setOwner(RyGraphicCollection* document) { m_owner = document; }
    // The collection that shows the page, which is not its parent: the
    // page's beeps go on to it, and through it to the window.
    const QObject* beepOwner() const override;

    // A new undo stack that the page owns (a previous one it owned is
    // deleted) and uses from now on.
    RyUndo* createUndo();
    RyUndo* undoStack() const { return m_undo; }

    // Deletes the cached image and thumbnail and drops the fingerprint
    // caches: every change of the page passes through here (updateAll), also
    // the changes that leave the modified flag clear.
    void deleteCachedImages();

    // The page rendered at `resolution` dots per inch into a new picture
    // (premultiplied ARGB) that the caller owns: the reference rectangle
    // scaled by resolution / reportedDPI(), on opaque white or on
    // transparency, and when `crop` is set cut down to its content and a
    // border of `cropMargin` pixels. A page never laid out gives a picture
    // without pixels. `flag` is for the page kinds; unused here.
    QImage getQImage(int resolution, int cropMargin, bool whiteBackground, bool crop, bool flag);
    // The cached picture at `resolution`, made on first use (painted without
    // scaling); owned by the page.
    QImage* image(int resolution);
    // The part of the last getQImage picture kept by cropping, and the whole
    // of it, in picture pixels.
    QRect cropRect() const { return m_cropRect; }
    QRect rawRect() const { return m_rawRect; }

    const QVector<quint16>& fingerprintValues() const { return m_fingerprintValues; }
    // The cached fingerprint; null when the page changed since it was made.
    const QImage& fingerprintPicture() const { return m_fingerprintPicture; }
    // Renders the page's fingerprint anew, stores it as the cached one and
    // returns it: the page at the screen resolution (reportedDPI()) on
    // transparency, cut down to its content and a border of
    // FingerprintCropMargin pixels, reduced to 30 x 30 (fingerPrint) in
    // Format_ARGB32_Premultiplied. Null for a page with nothing drawn.
    QImage getImageFingerPrint();
    static constexpr int FingerprintCropMargin = 5;

    // Resolution / 2.54 x 100, truncated: dots per metre for a picture.
    static int dotsPerMetre(double resolution);

signals:
    void uiMovingFocus();
    // The page needs repainting elsewhere (film strip, window).
    void needUpdate();
    // After an undo or redo.
    void stateChanged();

public slots:
    // Drops the cached pictures and fingerprint values, repaints and emits
    // needUpdate().
    void updateAll();
    void movingFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void leaveEvent(QEvent* event) override;

    // The picture factor for `resolution` dots per inch against the resolution
    // of the last paint (reportedDPI()).
    static double pictureFactor(int resolution);

    QRect m_referenceRect;
    bool m_modified = false;
    QRect m_windowRect;
    bool m_ownsUndo = false;
    QRect m_cropRect;
    QRect m_rawRect;
    // The picture-matching caches of the page: its 30 x 30 fingerprint and
    // the values taken from it.
    QVector<quint16> m_fingerprintValues;
    QImage m_fingerprintPicture;
    RyUndo* m_undo = nullptr;
    double m_zoom = 1.5;
    double m_displayFactor = 1.0;
    int m_pageIndex = -1;
    RyGraphicCollection* m_owner = nullptr; // not owned
    std::unique_ptr<QImage> m_cachedImage;
    std::unique_ptr<QImage> m_thumbnail;

private:
    // Takes back (undo) or makes again (redo) one whole group of the stack,
    // then emits stateChanged() and updates everything; the beep when there
    // is no group to take.
    void _takeGroup(bool undo);
};
