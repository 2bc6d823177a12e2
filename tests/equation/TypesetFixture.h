#pragma once

// What the typesetting tests share: an equation with a tree builder on its
// factory, options of the text preset, and a painter on a recording device
// of 96 dots per inch. Made afresh by resetFixture() before every test.

#include "equation/RyEOptions.h"
#include "equation/RyEquation6.h"

#include "PaintRecorder.h"
#include "TypesetTrees.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <memory>

class TypesetFixture
{
protected:
    void resetFixture()
    {
        m_painter.reset();
        m_options = RyEOptions(EP_TEXT);
        m_equation.reset(new RyEquation6);
        m_build.reset(new TypesetTreeBuilder(m_equation->factory));
        m_recorder.engine.records.clear();
        m_painter.reset(new QPainter(&m_recorder));
    }
    void endFixture() { m_painter.reset(); }

    QFontMetrics metricsOf(const QFont& font) const { return QFontMetrics(font, &m_recorder); }
    // Metrics of the font the token is painted in.
    QFontMetrics metricsOf(const RyEToken* token) const
    {
        return metricsOf(token->_fontColor(m_options, {}, true).font);
    }
    QFontMetrics optionsMetrics() const { return metricsOf(m_options.Font); }

    // Makes the tokens the equation's whole tree and draws it at (x, y).
    void draw(std::initializer_list<RyEToken*> tokens, int x = 100, int y = 300)
    {
        setTree(*m_equation, "tokens", tokens, m_options);
        m_equation->Draw(m_painter.get(), x, y, m_options);
    }
    RyESize measure(RyETokenList& list)
    {
        return list.GetExtent(m_painter.get(), m_options, &m_equation->factory, {});
    }
    RyESize measure(RyEToken* token, RyESize previous = RyESize())
    {
        return token->GetExtent(m_painter.get(), 0, previous, m_options, &m_equation->factory, {});
    }
    const PaintRecordingEngine& recorded() const { return m_recorder.engine; }
    // The texts painted so far, in order.
    QStringList drawnTexts() const
    {
        QStringList texts;
        for (const PaintRecord& r : recorded().ofKind(PaintRecord::Text))
            texts << r.text;
        return texts;
    }

    RyEOptions m_options;
    std::unique_ptr<RyEquation6> m_equation;
    std::unique_ptr<TypesetTreeBuilder> m_build;
    PaintRecorder m_recorder;
    std::unique_ptr<QPainter> m_painter;
};
