#include "plot/RySpace3D.h"

#include "plot/Ry3DElement.h"

RySpace3D::~RySpace3D()
{
    qDeleteAll(ownedElements);
}

void RySpace3D::startDrawing()
{
    qDeleteAll(ownedElements);
    ownedElements.clear();
    drawElements.clear();
}
