// The "Equation Helpers" row of the annotation editor: the degree and
// options buttons, the seven menus of notation, and the options button's
// slot.

#include "dialogs/RyAnnotation3Properties.h"
#include "dialogs/RyEquationPreferencesTree.h"
#include "equation/RyEOptions.h"
#include "widgets/ResourceIcons.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <iterator>
#include <tuple>
#include <type_traits>

namespace
{

// One menu entry: its text (translated in the dialog's context), the
// resource path of its icon and the slot it runs, as a SLOT() string.
struct HelperEntry {
    // Source text marked with QT_TR_NOOP, which leaves the string unchanged; the lookup happens in
    // the build lambda through tr().
    const char* text;
    const char* icon;
    // Resolved by name at run time, so a misspelt slot still compiles. _createToolsAction() checks
    // the result of the connection.
    const char* slot;
};

} // namespace

// Sets up the two plain buttons directly, then lists the seven menus as tables and lets the build
// lambda turn each table into a menu. The widgets in m_ui must exist before the call. It is meant
// for one call per dialog: a second one would connect the degrees and options buttons again,
// running their slots twice per click, and would replace the stored menu and action pointers.
void RyAnnotation3Properties::createEquationToolbars()
{
    m_ui.degrees->setIcon(resourceIcon(QStringLiteral(":/ToolButtons/toolsDegree.png")));
    m_ui.degrees->setToolTip(tr("Degrees Symbol"));
    // Connected through member function pointers, so the compiler checks these two slots. The
    // table entries need strings instead, because one struct type has to name many slots.
    connect(m_ui.degrees, &QPushButton::clicked, this, &RyAnnotation3Properties::degreeSign);
    m_ui.options->setIcon(resourceIcon(QStringLiteral(":/ToolButtons/optionsEquation.png")));
    m_ui.options->setToolTip(tr("Edit Equation Options"));
    connect(m_ui.options, &QPushButton::clicked, this, &RyAnnotation3Properties::editOptions);
    // Makes the layout place the button by its full widget rectangle instead of the style's own
    // layout rectangle. The menu buttons get the same attribute in build, so the whole row is
    // measured alike.
    m_ui.degrees->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_ui.options->setAttribute(Qt::WA_LayoutUsesWidgetRect);

    // clang-format off
    const HelperEntry symbols[] = {
        { QT_TR_NOOP("Less Than or Equal To (<=)"), ":/Symbols/lessThanEqual.png", SLOT(lessEqual()) },
        { QT_TR_NOOP("Greater Than or Equal To (>=)"), ":/Symbols/greaterThanEqual.png", SLOT(greaterEqual()) },
        { QT_TR_NOOP("Not Equal (<>)"), ":/Symbols/notEqual.png", SLOT(notEqual()) },
        { QT_TR_NOOP("Congruent To (~=)"), ":/Symbols/congruent.png", SLOT(congruence()) },
        { QT_TR_NOOP("Approximately Equal (~~)"), ":/Symbols/similar.png", SLOT(approximatelyEqual()) },
        { QT_TR_NOOP("Congruent To (-=)"), ":/Symbols/threeLine.png", SLOT(congruence2()) },
        { QT_TR_NOOP("Plus Minus (+-)"), ":/Symbols/plusMinus.png", SLOT(plusMinus()) },
        { QT_TR_NOOP("Divide (/ space)"), ":/Symbols/divide.png", SLOT(divide()) },
        { QT_TR_NOOP("Arrow (->)"), ":/Symbols/arrow.png", SLOT(arrow()) },
        { QT_TR_NOOP("Implies (=>)"), ":/Symbols/implies.png", SLOT(implies()) },
        { QT_TR_NOOP("Infinity (inf)"), ":/Symbols/infinity.png", SLOT(inf()) },
        { QT_TR_NOOP("Triangle (tri)"), ":/Symbols/tri.png", SLOT(tri()) },
        { QT_TR_NOOP("Angle (ang)"), ":/Symbols/ang.png", SLOT(ang()) },
        { QT_TR_NOOP("Perpendicular (perp)"), ":/Symbols/perp.png", SLOT(perp()) },
        { QT_TR_NOOP("And/Intersection (and)"), ":/Symbols/and.png", SLOT(setAnd()) },
        { QT_TR_NOOP("Or/Union (or)"), ":/Symbols/or.png", SLOT(setOr()) },
        { QT_TR_NOOP("Element of (element)"), ":/Symbols/element.png", SLOT(element()) },
        { QT_TR_NOOP("Not Element of (notelement)"), ":/Symbols/notElement.png", SLOT(notelement()) },
        { QT_TR_NOOP("Subset of (subset)"), ":/Symbols/subset.png", SLOT(subset()) },
        { QT_TR_NOOP("Not Subset of (notsubset)"), ":/Symbols/notSubset.png", SLOT(notsubset()) },
        { QT_TR_NOOP("Proper Subset of (propersubset)"), ":/Symbols/properSubset.png", SLOT(propersubset()) },
        { QT_TR_NOOP("Proportion (prop)"), ":/Symbols/prop.png", SLOT(prop()) },
        { QT_TR_NOOP("Therefore (tf)"), ":/Symbols/tf.png", SLOT(tf()) },
        { QT_TR_NOOP("Partial Derivative (pd)"), ":/Symbols/pd.png", SLOT(pd()) },
        { QT_TR_NOOP("There Exists (te)"), ":/Symbols/te.png", SLOT(te()) },
        { QT_TR_NOOP("For All (fa)"), ":/Symbols/fa.png", SLOT(fa()) },
        { QT_TR_NOOP("Nabla (nabla)"), ":/Symbols/nabla.png", SLOT(nabla()) },
        { QT_TR_NOOP("Angstrom Unit (au)"), ":/Symbols/au.png", SLOT(au()) },
        { QT_TR_NOOP("Dot Product (dp)"), ":/Symbols/dp.png", SLOT(dp()) },
    };
    // Entry 6 has no blank before its parenthesis.
    const HelperEntry greek[] = {
        { QT_TR_NOOP("Lowercase Pi (pi)"), ":/Greek/pi.png", SLOT(pi()) },
        { QT_TR_NOOP("Lowercase Theta (th)"), ":/Greek/th.png", SLOT(th()) },
        { QT_TR_NOOP("Lowercase Alpha (al)"), ":/Greek/al.png", SLOT(al()) },
        { QT_TR_NOOP("Lowercase Beta (be)"), ":/Greek/be.png", SLOT(be()) },
        { QT_TR_NOOP("Lowercase Chi (ch)"), ":/Greek/ch.png", SLOT(ch()) },
        { QT_TR_NOOP("Lowercase Delta(de)"), ":/Greek/de.png", SLOT(de()) },
        { QT_TR_NOOP("Lowercase Epsilon (ep)"), ":/Greek/ep.png", SLOT(ep()) },
        { QT_TR_NOOP("Lowercase Phi (ph)"), ":/Greek/ph.png", SLOT(ph()) },
        { QT_TR_NOOP("Lowercase Gamma (ga)"), ":/Greek/ga.png", SLOT(ga()) },
        { QT_TR_NOOP("Lowercase Lambda (la)"), ":/Greek/la.png", SLOT(la()) },
        { QT_TR_NOOP("Lowercase Mu (mu)"), ":/Greek/mu.png", SLOT(mu()) },
        { QT_TR_NOOP("Lowercase Rho (rh)"), ":/Greek/rh.png", SLOT(rh()) },
        { QT_TR_NOOP("Lowercase Sigma (si)"), ":/Greek/si.png", SLOT(si()) },
        { QT_TR_NOOP("Lowercase Zeta (ze)"), ":/Greek/ze.png", SLOT(ze()) },
        { QT_TR_NOOP("Lowercase Omega (om)"), ":/Greek/om.png", SLOT(om()) },
        { QT_TR_NOOP("Lowercase Eta (et)"), ":/Greek/et.png", SLOT(et()) },
        { QT_TR_NOOP("Lowercase Io (io)"), ":/Greek/io.png", SLOT(io()) },
        { QT_TR_NOOP("Lowercase Kappa (ka)"), ":/Greek/ka.png", SLOT(ka()) },
        { QT_TR_NOOP("Lowercase Nu (nu)"), ":/Greek/nu.png", SLOT(nu()) },
        { QT_TR_NOOP("Lowercase Xi (xi)"), ":/Greek/xi.png", SLOT(xi()) },
        { QT_TR_NOOP("Lowercase Tau (ta)"), ":/Greek/ta.png", SLOT(ta()) },
        { QT_TR_NOOP("Lowercase Upsilon (up)"), ":/Greek/up.png", SLOT(up()) },
        { QT_TR_NOOP("Lowercase Psi (ps)"), ":/Greek/ps.png", SLOT(ps()) },
    };
    // These slots differ from the lowercase ones by case alone: SI() and si() are two slots. Slot
    // lookup is case-sensitive, so a wrong case here can connect to the other letter without any
    // failure.
    const HelperEntry UCGreek[] = {
        { QT_TR_NOOP("Uppercase Sigma (SI)"), ":/Greek/UCSI.png", SLOT(SI()) },
        { QT_TR_NOOP("Uppercase Delta (DE)"), ":/Greek/UCDE.png", SLOT(DE()) },
        { QT_TR_NOOP("Uppercase Omega (OM)"), ":/Greek/UCOM.png", SLOT(OM()) },
        { QT_TR_NOOP("Uppercase Gamma (GA)"), ":/Greek/UCGA.png", SLOT(GA()) },
        { QT_TR_NOOP("Uppercase Theta (TH)"), ":/Greek/UCTH.png", SLOT(TH()) },
        { QT_TR_NOOP("Uppercase Pi (PI)"), ":/Greek/UCPI.png", SLOT(PI()) },
        { QT_TR_NOOP("Uppercase Lambda (LA)"), ":/Greek/UCLA.png", SLOT(LA()) },
        { QT_TR_NOOP("Uppercase Xi (XI)"), ":/Greek/UCXI.png", SLOT(XI()) },
        { QT_TR_NOOP("Uppercase Upsilon (UP)"), ":/Greek/UCUP.png", SLOT(UP()) },
        { QT_TR_NOOP("Uppercase Phi (PH)"), ":/Greek/UCPH.png", SLOT(PH()) },
        { QT_TR_NOOP("Uppercase Psi (PS)"), ":/Greek/UCPS.png", SLOT(PS()) },
    };
    // The digit 0 comes last, as on a keyboard.
    const HelperEntry equationNumbers[] = {
        { QT_TR_NOOP("Equation 1 (1)"), ":/Equations/e1.png", SLOT(e1()) },
        { QT_TR_NOOP("Equation 2 (2)"), ":/Equations/e2.png", SLOT(e2()) },
        { QT_TR_NOOP("Equation 3 (3)"), ":/Equations/e3.png", SLOT(e3()) },
        { QT_TR_NOOP("Equation 4 (4)"), ":/Equations/e4.png", SLOT(e4()) },
        { QT_TR_NOOP("Equation 5 (5)"), ":/Equations/e5.png", SLOT(e5()) },
        { QT_TR_NOOP("Equation 6 (6)"), ":/Equations/e6.png", SLOT(e6()) },
        { QT_TR_NOOP("Equation 7 (7)"), ":/Equations/e7.png", SLOT(e7()) },
        { QT_TR_NOOP("Equation 8 (8)"), ":/Equations/e8.png", SLOT(e8()) },
        { QT_TR_NOOP("Equation 9 (9)"), ":/Equations/e9.png", SLOT(e9()) },
        { QT_TR_NOOP("Equation 0 (0)"), ":/Equations/e0.png", SLOT(e0()) },
    };
    // The text of the subscript entry holds an escaped backslash, so the menu shows a single one.
    // nRoot() is the entry that runs the root dialog.
    const HelperEntry equationTools[] = {
        { QT_TR_NOOP("Square Root (sr)"), ":/Tools/squareRoot.png", SLOT(squareRoot()) },
        { QT_TR_NOOP("nth Root (root)"), ":/Tools/root.png", SLOT(nRoot()) },
        { QT_TR_NOOP("Power (^)"), ":/Tools/power.png", SLOT(power()) },
        { QT_TR_NOOP("subscript (\\)"), ":/Tools/subscript.png", SLOT(subscript()) },
        { QT_TR_NOOP("Complement (_)"), ":/Tools/lineOver.png", SLOT(bar()) },
        { QT_TR_NOOP("Hat (^^)"), ":/Tools/hatOver.png", SLOT(hat()) },
        { QT_TR_NOOP("Dot (:)"), ":/Tools/dotOver.png", SLOT(dot()) },
        { QT_TR_NOOP("Double Dot (::)"), ":/Tools/doubleDotOver.png", SLOT(doubleDot()) },
        { QT_TR_NOOP("Arc (arc)"), ":/Tools/arcOver.png", SLOT(arc()) },
        { QT_TR_NOOP("Box (box)"), ":/Tools/box.png", SLOT(box()) },
        { QT_TR_NOOP("Arrow Left (<--)"), ":/Tools/vectorLeft.png", SLOT(vectorLeft()) },
        { QT_TR_NOOP("Arrow Right (-->)"), ":/Tools/vectorRight.png", SLOT(vectorRight()) },
        { QT_TR_NOOP("Arrow Both (<->)"), ":/Tools/vectorBoth.png", SLOT(vectorBoth()) },
    };
    // sum() and product() are separate entries although they open the same dialog class. The
    // position of an entry in a table is also its index in the matching action array, here
    // m_wizardActions, so reordering a table reorders the stored actions as well.
    const HelperEntry wizards[] = {
        { QT_TR_NOOP("Limit (lim)"), ":/Wizards/limit.png", SLOT(limit()) },
        { QT_TR_NOOP("Integral (int)"), ":/Wizards/integral.png", SLOT(integral()) },
        { QT_TR_NOOP("Bounds of Definite Integral"), ":/Wizards/bounds.png", SLOT(bounds()) },
        { QT_TR_NOOP("d/dx at a Point (d/dx|)"), ":/Wizards/dxAt.png", SLOT(ddx()) },
        { QT_TR_NOOP("Summation Notation (sigma)"), ":/Wizards/summation.png", SLOT(sum()) },
        { QT_TR_NOOP("Product Notation (product)"), ":/Wizards/product.png", SLOT(product()) },
        { QT_TR_NOOP("Scientific Notation (2.3E3)"), ":/Wizards/scientificNotation.png", SLOT(scientific()) },
        { QT_TR_NOOP("Short Division (div)"), ":/Wizards/shortDivision.png", SLOT(shortDivision()) },
    };
    // These three slots read a whole grid of fields and join the cells with the list separator.
    const HelperEntry grids[] = {
        { QT_TR_NOOP("Matrix"), ":/Wizards/matrix.png", SLOT(matrix()) },
        { QT_TR_NOOP("Column Vector"), ":/Wizards/vectorColumn.png", SLOT(columnVector()) },
        { QT_TR_NOOP("Piecewise Defined Function"), ":/Wizards/piecewiseDefined.png", SLOT(PDF()) },
    };
    // clang-format on

    const auto build = [this](QToolButton* button, QMenu*& menu, const char* iconPath, const char* name,
                           const auto& entries, auto& actions) {
        // The loop below indexes both arrays with one counter, so a shorter action array would be
        // written past its end. With three grid entries, m_gridActions must hold exactly three
        // pointers; adding a fourth entry alone stops the build. The references are stripped first
        // because std::extent of a reference type is 0 and std::tuple_size is not defined for one.
        static_assert(std::extent<std::remove_reference_t<decltype(entries)>>::value
                == std::tuple_size<std::remove_reference_t<decltype(actions)>>::value,
            "one action member per entry");
        // Comes before the loop because it creates the menu that the actions are added to. The
        // menu parameter is a reference to the member pointer, so the new menu is visible here and
        // remains stored in the dialog.
        _createToolButton(button, menu, QString::fromLatin1(iconPath), tr(name));
        // Table order becomes menu order, since each action is appended to the end of the menu.
        for (size_t index = 0; index < std::size(entries); ++index) {
            const HelperEntry& entry = entries[index];
            // actions[index] is passed by reference and receives the new action. The slot string
            // goes through unchanged, as connect() needs it in the form the SLOT() macro produced.
            _createToolsAction(actions[index], resourceIcon(QString::fromLatin1(entry.icon)), tr(entry.text),
                menu, button, entry.slot);
        }
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    };
    // Each call ties one button to its own menu pointer, table and action array. The length check
    // does not notice two tables of equal length being swapped, so keep the four arguments of a
    // call together when editing.
    build(m_ui.symbols, m_symbolsMenu, ":/ToolButtons/toolSymbols.png", QT_TR_NOOP("Mathematical Symbols"),
        symbols, m_symbolActions);
    build(m_ui.greekLetters, m_greekMenu, ":/ToolButtons/toolsGreek.png",
        QT_TR_NOOP("Lowercase Greek Letters"), greek, m_greekActions);
    build(m_ui.UCGreekLetters, m_UCGreekMenu, ":/ToolButtons/toolsUCGreek.png",
        QT_TR_NOOP("Uppercase Greek Letters"), UCGreek, m_UCGreekActions);
    build(m_ui.equationNumbers, m_equationNumbersMenu, ":/ToolButtons/toolsNumber.png",
        QT_TR_NOOP("Equation Numbers"), equationNumbers, m_equationNumberActions);
    build(m_ui.equationTools, m_equationToolsMenu, ":/ToolButtons/toolsTools.png",
        QT_TR_NOOP("Roots and Other Formatting"), equationTools, m_equationToolActions);
    build(m_ui.wizards, m_wizardsMenu, ":/ToolButtons/toolsWizards.png",
        QT_TR_NOOP("Calculus and Statistics"), wizards, m_wizardActions);
    build(m_ui.grids, m_gridsMenu, ":/ToolButtons/toolsGrid.png",
        QT_TR_NOOP("Matrices, Vectors and Piecewise Defined Functions"), grids, m_gridActions);
}

// Gives an existing button a new, empty menu; the entries follow through _createToolsAction().
// Both pointers are taken by reference, but just menu is assigned. The button is used as it stands
// and must not be null.
void RyAnnotation3Properties::_createToolButton(
    QToolButton*& button, QMenu*& menu, QString iconPath, QString toolTip)
{
    // Parented to the dialog because QToolButton::setMenu() does not take ownership. The dialog
    // therefore deletes the menu when it is destroyed.
    menu = new QMenu(this);
    button->setMenu(menu);
    // A press opens the menu at once. The button has no action of its own to run, so the other
    // popup modes would leave a plain click without effect.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setIcon(resourceIcon(iconPath));
    button->setToolTip(toolTip);
}

// Creates one action, stores it through the reference, adds it to the menu and connects it to the
// slot named by the string. The dialog is both the parent of the action and the receiver, so the
// slot must be one of the dialog's own or an inherited one.
void RyAnnotation3Properties::_createToolsAction(QAction*& action, const QIcon& icon, const QString& text,
    QMenu* menu, QToolButton* button, const char* slot)
{
    // The parameter plays no part here; the macro keeps the compiler from warning about it.
    Q_UNUSED(button);
    action = new QAction(icon, text, this);
    // The check mark flips each time the entry is chosen. The slot is not told of it, because the
    // connection below uses triggered() without its bool argument.
    action->setCheckable(true);
    // A null menu is accepted: the action is still created, stored and connected, but appears in
    // no menu.
    if (menu)
        menu->addAction(action);
    // A slot string that names no slot connects nothing; the tests trigger
    // every entry, and a debug build stops here.
    const bool connected = bool(connect(action, SIGNAL(triggered()), this, slot));
    // The slot string serves as the message, so the failing entry is named in the output.
    Q_ASSERT_X(connected, "RyAnnotation3Properties", slot);
    // Without assertions the check above does not use the variable, which would otherwise bring a
    // warning.
    Q_UNUSED(connected);
}

// Edits a copy of the annotation's equation options, and writes it back when the dialog is
// accepted. Without an annotation the dialog starts from default options and its result is
// dropped.
void RyAnnotation3Properties::editOptions()
{
    RyEOptions copy = m_annotation ? m_annotation->Options.EquationOptions : RyEOptions();
    // The dialog gets the address of the copy. The copy is declared first and so is destroyed
    // last, which keeps that address valid for the dialog's whole life.
    RyEquationPreferencesTree dialog(&copy);
    // "Apply" is connected to nothing.
    if (auto* apply = dialog.findChild<QPushButton*>(QStringLiteral("applyButton")))
        apply->hide();
    // Rejecting the dialog skips the assignment, so edits made to the copy never reach the
    // annotation.
    if (dialog.exec() == QDialog::Accepted && m_annotation)
        m_annotation->Options.EquationOptions = copy;
    // Runs after either outcome, Cancel included, and also when there is no annotation.
    _emitNeedUpdate();
}
