#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QDataStream;
class RyConstant;
class RyVariable;

// The constants a, b, c, d, m, k, v and the variables x, y, z, r, t, th, ph
// of one graph page, with the animation that steps one of them on a timer.
// At every step the set signals animateTick with the animated name.
class RyConstantSet : public QObject
{
    Q_OBJECT
public:
    static constexpr int ConstantCount = 7;
    static constexpr int VariableCount = 7;

    RyConstantSet();
    ~RyConstantSet() override;

    // By index 0 to 6 (a, b, c, d, m, k, v; x, y, z, r, t, th, ph) or by
    // name; null for any other index or name. The set owns them.
    RyConstant* constant(int index) const;
    RyConstant* constant(const QString& name) const;
    RyVariable* variable(int index) const;
    RyVariable* variable(const QString& name) const;

    // Animates the named constant or variable; the same name again stops it.
    void setAnimate(const QString& name);
    // Starts animating the name without the toggle and keeps the family.
    void startAnimation(const QString& name);
    // Puts an animated constant back to its saved value and stops the timer;
    // an animated variable keeps the value it reached.
    void stopAnimation();
    // Draws the constant of this index as a family; the same index again
    // clears the family.
    void setFamily(int index);
    // 1 (slowest) to 8 (fastest); restarts a running timer at once.
    void setSpeed(int speed);
    // The speeds and the steps each way that the constant controls offer. A
    // document is read within them, so that showing its settings in the
    // controls changes none of them.
    static constexpr int MinimumOfferedSpeed = 2;
    static constexpr int MaximumSpeed = 8;
    static constexpr int MinimumSteps = 1;
    static constexpr int MaximumSteps = 30;
    // The timer interval of the speed, in milliseconds.
    int timerSpeed() const;

    // The position of the animated name among the constants or the
    // variables, -1 when it names none of them.
    int animatedConstantIndex() const;
    int animatedVariableIndex() const;
    // "a [ -4 , 6 ] " for the animated or family constant, else
    // "No Constant Selected".
    QString rangeString() const;
    // True when any of a, b, c, d, m, k is in use (v is not considered).
    bool AnyConstant() const;

    // A number that changes whenever the value text of one of the set's
    // constants changes (an edit, an animation step, a document read), each
    // time to one that no set made in this run had before, so that the
    // values read from a set at one version hold for every read that finds
    // that version: an evaluator keeps them under it. Never 0.
    quint64 valuesVersion() const { return m_valuesVersion; }
    // Called by a constant whose value text changed, for the set it names.
    void noteValueTextChanged();

    int stepCounter() const { return m_counter; }
    bool countingDown() const { return m_countingDown; }
    bool animating() const { return m_animating; }
    const QString& animatedName() const { return m_animatedName; }
    int familyIndex() const { return m_familyIndex; }
    int speed() const { return m_speed; }
    // How many deltas a constant's range reaches to each side of its saved value.
    int steps() const { return m_steps; }
    void setSteps(int steps) { m_steps = steps; }
    // At the end of its range an animation turns back instead of starting
    // again from the other end.
    bool reverse() const { return m_reverse; }
    void setReverse(bool on) { m_reverse = on; }
    // Families draw members further from the saved value fainter and
    // thinner, by powers of the fade factor.
    bool graded() const { return m_graded; }
    void setGraded(bool on) { m_graded = on; }
    // The fade factor: 0 (only the middle member at full strength) to 1
    // (every member alike).
    double familyFade() const { return m_familyFade; }
    void setFamilyFade(double fade) { m_familyFade = boundedFamilyFade(fade); }
    static constexpr double DefaultFamilyFade = 0.5;
    // A fade factor a family can be drawn with: `fade` kept within 0..1,
    // DefaultFamilyFade for a value that is not a number.
    static double boundedFamilyFade(double fade);

    // The name held while nothing was ever animated, and after a stop.
    static QString neverAnimatedName() { return QString(QChar(0xFFFF)); }
    static QString stoppedName() { return QString(QChar(0x00FF)); }

    // The record "RyConstantSet": the constants a, b, c, d and m, then the
    // animation settings and the animated name. The constants k and v and the
    // variables are not stored. False when the stream failed.
    bool saveTo(QDataStream& stream) const;
    // The values and settings of the stored record that the constant
    // controls edit, as bytes that tell whether an edit changed them: the
    // value, step and saved value texts of a, b, c, d and m, the family and
    // the animation settings. Left out are the flags the page's drawing
    // finds (active, substitute) and the position of a running animation.
    QByteArray controlledRecord() const;
    // Readers of this record (LoadingVersion 5 or more) and of the two older
    // generations (exactly 4 or 3, the constants only). Each returns whether
    // it read; a damaged record keeps the set's own settings and returns
    // false. Reading neither starts an animation nor stops a running one.
    bool loadFromV5(QDataStream& stream);
    bool loadFromV4(QDataStream& stream);
    bool loadFromV3(QDataStream& stream);

signals:
    void animateTick(const QString& name);
    // A constant's value changed: emitted once by each edit and each
    // animation step that changes a value text (RyConstant emits it). Readers
    // of documents change values quietly.
    void constantChanged();

public slots:
    // One animation step, then animateTick with the animated name.
    void animateTimer();
    void updateConstant() { }

private:
    void _start(const QString& name);
    bool _loadConstants(QDataStream& stream, int generation);
    void _stepConstant(RyConstant* constant);
    void _stepVolume(RyConstant* volume);

    RyConstant* m_constants[ConstantCount];
    RyVariable* m_variables[VariableCount];
    QTimer* m_timer;
    int m_counter = 0;
    bool m_countingDown = false;
    bool m_animating = false;
    double m_familyFade = DefaultFamilyFade;
    int m_speed = 4;
    int m_steps = 5;
    bool m_reverse = true;
    bool m_graded = true;
    int m_familyIndex = -1;
    QString m_animatedName;
    quint64 m_valuesVersion;
};
