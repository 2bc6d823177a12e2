// The picture commands of the main window: Copy, Save as SVG, the image
// entries of Save As, and Print.

#include "app/RyMainWindow.h"

#include "canvas/RyGraphicCollection.h"
#include "core/ImageUtilities.h"
#include "core/PlatformUtilities.h"
#include "core/RyWholeFile.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTransform>

#include <algorithm>

void RyMainWindow::editCopy()
{
    if (!m_document || !m_document->selected())
        return;
    const int resolution = m_document->copyResolution();
    QImage picture = m_document->getSelectedQImage(resolution, false, m_cropPictures, false);
    // A page never laid out has no picture; the clipboard keeps its content.
    if (picture.isNull())
        return;
    // Transparent rows at the bottom make the height below a marker row a
    // whole number of points, so that an office program can set the marker
    // on its text baseline. A picture without one is the exported picture,
    // row for row.
    if (markerRow(picture) >= 0)
        loweringPoints(picture, resolution);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    auto* content = new QMimeData;
    content->setData(QStringLiteral("Malvor"), QByteArray(1, '\x01'));
    content->setData(QStringLiteral("PNG"), png);
    // The name other programs of the desktop paste pictures by.
    content->setData(QStringLiteral("image/png"), png);
    QApplication::clipboard()->setMimeData(content);

    if (m_connected)
        fileSave();
}

bool RyMainWindow::fileSaveAsSVG()
{
    const QString path = askFileName(
        this, tr("Save as SVG"), lastDirectory(), tr("Scalable Vector Graphics File(*.svg)"), true);
    if (path.isEmpty())
        return false;
    if (m_connected)
        fileSave();
    storeLastDirectory(path);
    if (!m_document)
        return false;
    if (!m_document->saveSvg(path)) {
        tellCannotWrite(path, m_document->writeError());
        return false;
    }
    return true;
}

void RyMainWindow::fileExport()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    const QString format = action->data().toString();
    const QString path = askFileName(
        this, tr("Save as %1").arg(format), lastDirectory(), supportedImageFormatFilter(format), true);
    if (path.isEmpty())
        return;
    storeLastDirectory(path);
    if (m_connected)
        fileSave();
    if (!m_document)
        return;
    // Only a PNG may keep the transparent background; the other formats
    // would turn it black or drop it. The format is the one written, which
    // the typed suffix may have changed.
    const bool png = imageFormatWritten(path, format) == QLatin1String("png");
    const bool white = !(png && m_document->transparentPNG());
    if (!m_document->exportFile(path, format, white, m_cropPictures))
        tellCannotWrite(path, m_document->writeError());
}

void RyMainWindow::filePrint()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Document"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString reason;
    if (printDocument(printer, &reason))
        return;
    if (!printer.outputFileName().isEmpty())
        tellCannotWrite(printer.outputFileName(), reason);
    else
        askUser(this, QMessageBox::Warning, QLatin1String(ProductName), tr("Cannot print the document."));
}

QTransform RyMainWindow::sheetTransform(const QRect& page, const QRect& paper, const QSize& widget)
{
    QTransform transform;
    if (widget.isEmpty())
        return transform;
    transform.translate(paper.left() + page.width() / 2, paper.top() + page.height() / 2);
    const double scale
        = std::min(double(page.width()) / widget.width(), double(page.height()) / widget.height());
    transform.scale(scale, scale);
    transform.translate(-(widget.width() / 2), -(widget.height() / 2));
    return transform;
}

bool RyMainWindow::printDocument(QPrinter& printer, QString* reason)
{
    const auto failed = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!m_document || m_document->size().isEmpty())
        return failed(tr("the document has no area to print"));
    // The page lays its texts out in points at its device's resolution and
    // everything else in its pixels: on a printer of another resolution than
    // the screen's, tables of values and annotations would come out larger
    // or smaller than around the graph. A printer may refuse the screen's
    // resolution; it keeps its own then.
    printer.setResolution(m_document->logicalDpiX());
    // The printer reports the sheet's corner as (0, 0) and the painter starts
    // at the corner of the printable area, so the transform centres the
    // widget on the printable area.
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QTransform toSheet = sheetTransform(page, paper, m_document->size());
    const QString fileName = printer.outputFileName();
    if (fileName.isEmpty()) {
        QPainter painter;
        if (!painter.begin(&printer))
            return failed(tr("the printer cannot be used"));
        painter.setTransform(toSheet);
        m_document->renderForPrint(&painter);
        return painter.end() || failed(tr("the printer cannot be used"));
    }

    // A print file is the printer's PDF, written by the same PDF writer with
    // the sheet, resolution and names the dialog left on the printer; the
    // printer's own file would be cut short on a full disk without a word.
    RyWholeFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.reason());
    {
        QPdfWriter sheet(&file);
        sheet.setPdfVersion(printer.pdfVersion());
        sheet.setTitle(printer.docName());
        sheet.setCreator(printer.creator());
        sheet.setResolution(printer.resolution());
        sheet.setPageLayout(printer.pageLayout());
        QPainter painter;
        bool painted = painter.begin(&sheet);
        if (painted) {
            painter.setTransform(toSheet);
            m_document->renderForPrint(&painter, printer.colorMode() == QPrinter::GrayScale);
            painted = painter.end();
        }
        if (!painted)
            file.discard(tr("the sheet could not be drawn"));
    }
    return file.commit() || failed(file.reason());
}
