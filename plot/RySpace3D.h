#pragma once

#include <QList>

class Ry3DElement;
class RyOptionSpace3D;

// The three-dimensional coordinate space of a graph page. The space owns every
// element created for its picture and deletes them when it starts the next
// picture or is destroyed; the element lists of functions only refer to them.
class RySpace3D
{
public:
    RySpace3D() = default;
    RySpace3D(const RySpace3D&) = delete;
    RySpace3D& operator=(const RySpace3D&) = delete;
    virtual ~RySpace3D();

    // Deletes every owned element and empties both lists; every pointer
    // handed out before is gone afterwards.
    void startDrawing();

    // The page's space options (not owned); null until the page binds them.
    RyOptionSpace3D* options = nullptr;

    // Every element created since the last startDrawing(), in creation order;
    // owned.
    QList<Ry3DElement*> ownedElements;
    // The elements of the picture being painted, each also in ownedElements.
    QList<Ry3DElement*> drawElements;
};
