#include "app/DialogEditors.h"

#include "annotation/RyAnnotationList.h"
#include "app/RyMainWindow.h"
#include "canvas/RyG5UiInterface.h"
#include "core/PlatformUtilities.h"
#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyArcLengthProperties.h"
#include "dialogs/RyDerivativeProperties.h"
#include "dialogs/RyGraphProperties5.h"
#include "dialogs/RyGraphRulerProperties.h"
#include "dialogs/RyIntegralProperties.h"
#include "dialogs/RyMarkedPointProperties.h"
#include "dialogs/RyTableProperties.h"
#include "overlays/RyArcLength.h"
#include "overlays/RyGraphRuler.h"

#include <QApplication>

namespace
{

using Kind = RyG5UiInterface::OverlayKind;

// Each dialog is made without a parent and run modally; only an accepted
// dialog counts as OK.
template <typename Dialog> bool runInPlace(Kind, RyGraphWidget* page, RyGraphOverlay*)
{
    if (!page)
        return false;
    Dialog dialog(page);
    return dialog.exec() == QDialog::Accepted;
}

template <typename Dialog, typename Overlay> bool runOnCopy(Kind, RyGraphWidget* page, RyGraphOverlay* copy)
{
    auto* overlay = dynamic_cast<Overlay*>(copy);
    if (!page || !overlay)
        return false;
    Dialog dialog(page, overlay);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void installDialogEditors()
{
    RyG5UiInterface::setFunctionEditor(&RyGraphProperties5::runEditor);
    RyAnnotationList::setAnnotationEditor(&RyAnnotation3Properties::runEditor);
    RyG5UiInterface::setOverlayEditor(Kind::Integral, &runInPlace<RyIntegralProperties>);
    RyG5UiInterface::setOverlayEditor(Kind::Tangent, &runInPlace<RyDerivativeProperties>);
    RyG5UiInterface::setOverlayEditor(Kind::MarkedPoint, &runInPlace<RyMarkedPointProperties>);
    RyG5UiInterface::setOverlayEditor(Kind::TableOfValues, &runInPlace<RyTableProperties>);
    RyG5UiInterface::setOverlayEditor(Kind::ArcLength, &runOnCopy<RyArcLengthProperties, RyArcLength>);
    RyG5UiInterface::setOverlayEditor(Kind::Ruler, &runOnCopy<RyGraphRulerProperties, RyGraphRuler>);
    installToolNotice();
}

void installToolNotice()
{
    RyG5UiInterface::setToolNotice([](RyGraphWidget*, const QString& text) {
        RyMainWindow::askUser(QApplication::activeWindow(), QMessageBox::Information,
            QLatin1String(ProductName), text, QMessageBox::Ok);
    });
}
