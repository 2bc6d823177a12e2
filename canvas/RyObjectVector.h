#pragma once

#include <QObject>
#include <QVector>

// An owning list of objects in two halves: the active half, the objects that
// exist for the user in drawing order (the last lies on top), and the deleted
// half, objects taken away by a deletion or an undone creation and kept so
// that undo and redo can bring them back. An object is in at most one half of
// one list. Undo records refer to objects of either half.
//
// The template itself deletes no object; the concrete lists (overlays of
// each kind, annotations) delete both halves in their destructors with
// deleteOwned(). Objects leave the halves only through clear() and Remove(),
// whose callers take them over.
template <typename T> class RyObjectVector : public QObject
{
public:
    RyObjectVector() = default;
    RyObjectVector(const RyObjectVector&) = delete;
    RyObjectVector& operator=(const RyObjectVector&) = delete;
    ~RyObjectVector() override = default;

    // The active object at i; null when i is outside the active half.
    virtual T* at(int i) const { return m_active.value(i, nullptr); }
    // Replaces the active pointer at i when i is in range; the replaced object
    // becomes the caller's.
    virtual void set(int i, T* object)
    {
        if (i >= 0 && i < m_active.size())
            m_active[i] = object;
    }
    // Appends to the active half, which owns the object from now on; the
    // object's position (the count before the call).
    virtual int push_back(T* object)
    {
        m_active.append(object);
        return m_active.size() - 1;
    }
    // Inserts before the first active object (drawn first, under the others);
    // the count before the call.
    virtual int push_front(T* object)
    {
        m_active.prepend(object);
        return m_active.size() - 1;
    }
    // Empties both halves without deleting anything: the caller takes over
    // every object.
    virtual void clear()
    {
        m_active.clear();
        m_deleted.clear();
    }

    int count() const { return m_active.size(); }
    int deletedCount() const { return m_deleted.size(); }
    T* deletedAt(int i) const { return m_deleted.value(i, nullptr); }
    const QVector<T*>& activeHalf() const { return m_active; }
    const QVector<T*>& deletedHalf() const { return m_deleted; }

    // Takes the object at i out of the active half and hands it to the caller,
    // who owns it from now on; null when i is outside the active half.
    T* Remove(int i)
    {
        if (i < 0 || i >= m_active.size())
            return nullptr;
        return m_active.takeAt(i);
    }
    // Moves the object from the deleted half to the end of the active half
    // (the others keep their order); nothing when it is not in the deleted
    // half. A restored object therefore comes back last, on top.
    void MovePtrToActive(T* object) { _move(m_deleted, m_active, object); }
    // Moves the object from the active half to the end of the deleted half;
    // nothing when it is not in the active half.
    void MovePtrToDeleted(T* object) { _move(m_active, m_deleted, object); }

    // Moves every active object, in order, to the end of the deleted half,
    // where the list keeps owning it and undo records that name it still find
    // it. The readers and deep copies use it to empty the active half.
    void emptyActiveHalf()
    {
        m_deleted += m_active;
        m_active.clear();
    }

protected:
    // Deletes every object of both halves, the active half first; for the
    // destructors of the concrete lists.
    void deleteOwned()
    {
        const QVector<T*> active = m_active;
        const QVector<T*> deleted = m_deleted;
        m_active.clear();
        m_deleted.clear();
        qDeleteAll(active);
        qDeleteAll(deleted);
    }

    // Replaces both halves by new copies (default construction, then
    // assignment) of the other list's Concrete objects, half by half and in
    // order. The objects this list held stay owned, at the end of the deleted
    // half, since undo records may name them.
    template <typename Concrete> void copyObjectsFrom(const RyObjectVector* other)
    {
        const QVector<T*> previous = m_active + m_deleted;
        m_active.clear();
        m_deleted.clear();
        if (other) {
            _appendCopies<Concrete>(other->m_active, m_active);
            _appendCopies<Concrete>(other->m_deleted, m_deleted);
        }
        m_deleted += previous;
    }

    QVector<T*> m_active;
    QVector<T*> m_deleted;

private:
    template <typename Concrete> static void _appendCopies(const QVector<T*>& from, QVector<T*>& to)
    {
        for (const T* object : from) {
            if (const auto* source = dynamic_cast<const Concrete*>(object)) {
                auto* copy = new Concrete;
                *copy = *source;
                to.append(copy);
            }
        }
    }

    static void _move(QVector<T*>& from, QVector<T*>& to, T* object)
    {
        const int i = from.lastIndexOf(object);
        if (i < 0)
            return;
        from.remove(i);
        to.append(object);
    }
};
