/*
 * Fills the graph library's table of editor callbacks with functions that open the matching
 * dialogs. The overlay editors are instances of two templates with one signature: runInPlace gives
 * its dialog the page alone, while runOnCopy also passes on the overlay it received, cast to the
 * class the dialog expects.
 */
#include "app/DialogEditors.h"

#include "app/RyGraph5.h"
#include "canvas/RyPageEditors.h"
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

namespace
{

using Kind = RyOverlayKind;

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
    // A null pointer or an overlay of another class gives null here, and the editor then answers
    // false without opening a dialog.
    auto* overlay = dynamic_cast<Overlay*>(copy);
    if (!page || !overlay)
        return false;
    Dialog dialog(page, overlay);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void installPropertiesDialogs(RyPageEditors& editors)
{
    editors.functionEditor = &RyGraphProperties5::runEditor;
    editors.annotationEditor = &RyAnnotation3Properties::runEditor;
    editors.overlayEditor(Kind::Integral) = &runInPlace<RyIntegralProperties>;
    editors.overlayEditor(Kind::Tangent) = &runInPlace<RyDerivativeProperties>;
    editors.overlayEditor(Kind::MarkedPoint) = &runInPlace<RyMarkedPointProperties>;
    editors.overlayEditor(Kind::TableOfValues) = &runInPlace<RyTableProperties>;
    editors.overlayEditor(Kind::ArcLength) = &runOnCopy<RyArcLengthProperties, RyArcLength>;
    editors.overlayEditor(Kind::Ruler) = &runOnCopy<RyGraphRulerProperties, RyGraphRuler>;
}

void installToolNotice(RyGraph5& window)
{
    // The lambda keeps a reference to the window, so the notice must not be called once the window
    // is gone. The page is ignored: the box belongs to the window.
    window.pageEditors().toolNotice = [&window](RyGraphWidget*, const QString& text) {
        window.askUser(&window, QMessageBox::Information, QLatin1String(ProductName), text, QMessageBox::Ok);
    };
}

void installDialogEditors(RyGraph5& window)
{
    installPropertiesDialogs(window.pageEditors());
    installToolNotice(window);
}
