#pragma once

#include <QList>

class QPainter;

// The kinds of element of a 3D picture.
enum Ry3DElementTypes : int {
    E3D_LINE = 0,
    E3D_POLYGON = 1,
    E3D_SURFACEPOLYGON = 2,
    E3D_TEXT = 3,
    E3D_EQUATION = 4,
    E3D_ARROW = 5,
    E3D_POLYLINE = 6,
    E3D_POINT = 7,
    E3D_FOURGON = 8
};

// One flat element of a 3D picture, already projected to the screen. The 3D
// space creates and owns every element; functions and overlays keep plain
// pointers to the elements they asked for. Deleted through this base.
//
// Screen coordinates are device pixels of the painter the space was laid
// out with, y growing downward.
class Ry3DElement
{
public:
    explicit Ry3DElement(Ry3DElementTypes elementType)
        : type(elementType)
    {
    }
    Ry3DElement(const Ry3DElement&) = delete;
    Ry3DElement& operator=(const Ry3DElement&) = delete;
    virtual ~Ry3DElement() = default;

    virtual void draw(QPainter* painter) = 0;

    // Depth key by which the space sorts the picture; larger is nearer to
    // the viewer and painted later.
    double depth = 0;
    Ry3DElementTypes type;
    // Index of the function the element belongs to, stamped by the space
    // when it takes the element for painting; -1 for axes, grid and overlays.
    int owner = -1;
    // Set once a batch (RySpace3D::keepElements) owns the element: the space
    // then lists it in a picture but never deletes it.
    bool inBatch = false;
};

// Elements kept between pictures: those of a function's 3D sampling, which
// the next regeneration puts back when nothing they were made from changed.
// Owns its elements and deletes them with the last reference.
class Ry3DElementBatch
{
public:
    Ry3DElementBatch() = default;
    Ry3DElementBatch(const Ry3DElementBatch&) = delete;
    Ry3DElementBatch& operator=(const Ry3DElementBatch&) = delete;
    ~Ry3DElementBatch()
    {
        for (Ry3DElement* element : elements)
            delete element;
    }

    // In the order the sampling made them.
    QList<Ry3DElement*> elements;
};

// Painting order: by depth key alone.
inline bool operator<(const Ry3DElement& a, const Ry3DElement& b)
{
    return a.depth < b.depth;
}
