#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class RyGraphicBase;

// The document as the user sees it: the main window's central widget, an
// ordered list of pages of which one is selected and painted into the
// widget. It forwards keyboard and mouse to the selected page, renders that
// page as a picture, an image file or an SVG file, keeps the document-wide
// picture settings (settings group "BaseDoc") and tells whether any page is
// modified. The pages belong to the collection, which deletes them only in
// deleteAll().
class RyGraphicCollection : public QWidget
{
    Q_OBJECT

public:
    // Sets GLOBAL_OSDPI to 72 and GLOBAL_Scaling to the screen's resolution
    // over 72, then reads the "BaseDoc" settings.
    explicit RyGraphicCollection(QWidget* parent = nullptr);
    // Releases the list; the pages stay (deleteAll deletes them).
    ~RyGraphicCollection() override;

    // Appends the page, selects it, becomes its owner and emits
    // updateSelection().
    virtual void addGraphic(RyGraphicBase* page);
    // Selects page i when it exists; updateSelection() in any case.
    virtual void selectIndex(int i);
    // The selected page rendered at the export resolution into the file, in
    // the format its suffix names, or in `format` ("PNG") when the image
    // writer knows no format by that suffix; false for an empty name,
    // without a selected page, or when the file cannot be written.
    virtual bool exportFile(QString fileName, QString format, bool whiteBackground, bool crop);
    // The selected page as an SVG file titled "Malvor" with the page's
    // reference rectangle as its view box; false for an empty name, without
    // a selected page or when the file cannot be written.
    virtual bool saveSvg(QString fileName);
    // Both write the file whole or not at all: a failure leaves the earlier
    // file as it was. Why the last of them wrote nothing (the system's
    // reason where the file system refused); empty after a success.
    QString writeError() const { return m_writeError; }
    // Does nothing.
    virtual void saveAsEMF(QString fileName);
    // The widget rendered as a printer receives it (its background and
    // children at (0, 0), unclipped): the selected page alone on its paper,
    // without the pointer's tip and the marks of what is selected, and
    // nothing of the window around it; in shades of grey when `grey`.
    void renderForPrint(QPainter* painter, bool grey = false);
    // Stores the zoom and gives it to every page.
    virtual void setZoom(double zoom);
    // Stores the factor (1.0 instead while keepDisplayFactorAtOne is set),
    // gives it to every page and to GLOBAL_DisplayFactor.
    virtual void setDisplayFactor(double factor);

    RyGraphicBase* selected() const;
    int selectedIndex() const { return m_selected; }
    const QVector<RyGraphicBase*>& pages() const { return m_pages; }
    // Deletes every page, in order, and selects none.
    void deleteAll();
    bool isModified() const;
    // The widget's area in page pixels: its size divided by the zoom.
    QRect zoomedRect() const;

    // Page i rendered at `resolution` with the document's crop margin
    // (RyGraphicBase::getQImage); a null picture for an index out of range.
    QImage getQImage(int index, int resolution, bool whiteBackground, bool crop, bool flag);
    // The same for the selected page; a null picture without one.
    QImage getSelectedQImage(int resolution, bool whiteBackground, bool crop, bool flag);
    // The crop and raw rectangles of the selected page's last picture; null
    // without a selected page.
    QRect getSelectedCropRect() const;
    QRect getSelectedRawRect() const;

    // Picture matching: which page made a picture that comes back from an
    // office program. A fingerprint is a page's picture reduced to 30 x 30
    // (RyGraphicBase::getImageFingerPrint); two are compared by the sum of
    // the squared differences of their bytes (compareFingerprints).
    // The fingerprint of page `index`, made anew when the page is modified or
    // its cached one was dropped; null for an index outside the list.
    QImage getImageFingerPrint(int index);
    // Replaces `picture` by its fingerprint and selects the page whose
    // fingerprint is closest to it, the first of equally close ones (through
    // selectIndex, which emits updateSelection()). True when a page was
    // selected; false for a null pointer or a document without pages. A page
    // without a fingerprint scores NullFingerprintDifference and is still
    // taken when no page scores lower.
    bool selectFromImage(QImage* picture);
    // The bound a match starts with: above any difference of two
    // fingerprints (30 x 30 x 4 bytes, each differing by 255 at most).
    static constexpr unsigned int FingerprintMatchBound = 1569325056u;

    // The "BaseDoc" group: resolutions and crop margin kept in their ranges,
    // the zoom applied with setZoom. writeSettings ignores its argument and
    // syncs the store.
    void readSettings();
    void writeSettings(QString group);

    int cropMargin() const { return m_cropMargin; }
    void setCropMargin(int margin) { m_cropMargin = margin; }
    int copyResolution() const { return m_copyResolution; }
    void setCopyResolution(int dpi) { m_copyResolution = dpi; }
    int exportResolution() const { return m_exportResolution; }
    void setExportResolution(int dpi) { m_exportResolution = dpi; }
    int oleResolution() const { return m_oleResolution; }
    void setOleResolution(int dpi) { m_oleResolution = dpi; }
    bool transparentPNG() const { return m_transparentPNG; }
    void setTransparentPNG(bool on) { m_transparentPNG = on; }
    bool keepDisplayFactorAtOne() const { return m_keepDisplayFactorAtOne; }
    void setKeepDisplayFactorAtOne(bool on) { m_keepDisplayFactorAtOne = on; }
    bool interviewed() const { return m_interviewed; }
    void setInterviewed(bool on) { m_interviewed = on; }
    bool interviewFlag() const { return m_interviewFlag; }
    void setInterviewFlag(bool on) { m_interviewFlag = on; }
    bool officeIntegration() const { return m_officeIntegration; }
    void setOfficeIntegration(bool on) { m_officeIntegration = on; }
    QColor backgroundColor() const { return m_background; }
    double zoom() const { return m_zoom; }
    double displayFactor() const { return m_displayFactor; }

    // The ranges of the stored values.
    static constexpr int LowestResolution = 36;
    static constexpr int HighestResolution = 1200;
    static constexpr int LargestCropMargin = 1000;

signals:
    void uiMovingFocus();
    void selectionChanged(int index);
    void updateSelection();
    void statusChange(int status);
    void showFilmStrip();
    void hideFilmStrip();

public slots:
    // Selects the page (none when it is not in the list) and emits
    // updateSelection(); repaints in any case.
    virtual void changeSelection(RyGraphicBase* newSelection);
    // Takes the page out of the list without deleting it; the selection
    // follows the page it was on, and stays on the first page when that was
    // selected and removed while pages remain.
    void deleteWidget(RyGraphicBase* page);
    void movingFocus();

protected:
    // The selected index as a document stored it: -1 (none) for an index
    // outside the list. Neither signals nor repaints.
    void setStoredSelection(int index) { m_selected = index >= 0 && index < m_pages.size() ? index : -1; }
    // Hand an event to a page's own handler (the collections of page kinds
    // forward more events than this one does).
    static void sendWheel(RyGraphicBase* page, QWheelEvent* event);
    static void sendResize(RyGraphicBase* page, QResizeEvent* event);

    void paintEvent(QPaintEvent* event) override;
    // The selected page's tip goes when the pointer leaves the widget, a
    // modal dialog blocks the window or the widget is hidden.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The tip of a page the pointer is no longer over goes: `page` when it
    // has one shown, repainting the widget.
    void _pointerLeft(RyGraphicBase* page);
    // After a change of the selection: `before`, the page selected until
    // then, when it is no longer the one shown.
    void _leftWhenHidden(RyGraphicBase* before);

    int m_selected = -1;
    QString m_writeError;
    // Painting for the printer: the pointer's tip is left out.
    bool m_printing = false;
    int m_cropMargin = 5;
    int m_copyResolution = 300;
    int m_exportResolution = 300;
    int m_oleResolution = 300;
    bool m_transparentPNG = true;
    bool m_keepDisplayFactorAtOne = false;
    bool m_interviewed = false;
    bool m_interviewFlag = false;
    bool m_officeIntegration = false;
    QVector<RyGraphicBase*> m_pages; // owned, deleted by deleteAll()
    QColor m_background = QColor(QStringLiteral("white"));
    double m_zoom = 1.0;
    // Hundredths of a millimetre per device pixel.
    double m_displayFactor = 2540.0 / 96;
};
