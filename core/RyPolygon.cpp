#include "core/RyPolygon.h"

QPointF RyPolygon::ring(int i) const
{
    const int n = size();
    if (n == 0)
        return QPointF();
    int index = i % n; // keeps the sum below in range for any i
    if (index < 0)
        index += n;
    return at(index);
}
