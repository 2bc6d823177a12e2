#include "annotation/RyAnnotation.h"

#include "core/Fonts.h"
#include "core/RyParameterString.h"

#include <QSettings>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

RyAnnotation::RyAnnotation() = default;

RyAnnotation::RyAnnotation(const RyAnnotation& other)
{
    *this = other;
}

RyAnnotation& RyAnnotation::operator=(const RyAnnotation& other)
{
    ObjectType = other.ObjectType;
    FunctionIndex = other.FunctionIndex;
    Anchor = other.Anchor;
    AnchorPoint = other.AnchorPoint;
    Anchored = other.Anchored;
    Origin = other.Origin;
    Replacements = other.Replacements;
    ShowAnchorMarker = other.ShowAnchorMarker;
    Visible = other.Visible;
    Html = other.Html;
    LineCount = other.LineCount;
    ParameterString = other.ParameterString;
    Options = other.Options;
    Shown = other.Shown;
    return *this;
}

bool RyAnnotation::Draw(QPainter*, double)
{
    return true;
}

QString RyAnnotation::escaped(QString value)
{
    value.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    value.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return value;
}

void RyAnnotation::AddReplacement(QString key, QString value)
{
    Replacements.append({ key, escaped(value) });
}

void RyAnnotation::UpdateReplacement(QString key, QString value)
{
    for (RyAnnoReplace& pair : Replacements) {
        if (pair.key == key) {
            pair.value = escaped(value);
            return;
        }
    }
}

bool RyAnnotation::Clear(bool clearReplacements)
{
    Html.clear();
    if (clearReplacements)
        Replacements.clear();
    const bool wasShown = Shown;
    Shown = false;
    Visible = false;
    Options.EquationOptions.readSettings(QStringLiteral("Default Equation Options"));
    Options.EquationOptions.useStandardFont = false;
    Options.EquationOptions.useStandardFontSize = false;
    return wasShown;
}

bool RyAnnotation::Show(bool on)
{
    const bool wasHidden = !Shown;
    Shown = on;
    Visible = on;
    return wasHidden;
}

void RyAnnotation::setFromPlainText(QString text)
{
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Default Annotation Font"));
        Font = settings.value(QStringLiteral("Font"), RyDefaultFont()).value<QFont>();
        FontColor
            = settings.value(QStringLiteral("FontColor"), QColor(QStringLiteral("black"))).value<QColor>();
    }
    QTextDocument document;
    document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontFamily(Font.family());
    if (Font.pointSizeF() > 0)
        format.setFontPointSize(Font.pointSizeF());
    format.setFontItalic(Font.style() != QFont::StyleNormal);
    format.setFontWeight(Font.weight());
    format.setForeground(FontColor);
    cursor.mergeCharFormat(format);
    Html = document.toHtml();
    LineCount = document.blockCount();
}

void RyAnnotation::SetParameterString(QString key, int value)
{
    RyParameterString parameters(ParameterString);
    parameters.Set(key, double(value));
    ParameterString = parameters.text;
}

void RyAnnotation::UpdateAnchor(RyPoint planePoint, QPointF screenPoint, RyAnchorType style, double zoom)
{
    AnchorPoint = planePoint;
    Anchor = zoom > 0 ? screenPoint / zoom : screenPoint;
    Options.AnchorType = style;
    Anchored = style != NoAnchor;
    Visible = true;
}
