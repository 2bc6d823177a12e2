#include "annotation/RyAEBase.h"

RyAEBase::~RyAEBase() = default;

QString RyAEBase::toLatex(RyAutoEquateType)
{
    return QString();
}

QString RyAEBase::toLibreOffice()
{
    return QString();
}

QString RyAEBase::toMathML()
{
    return QString();
}

QString RyAEBase::toOMML(double)
{
    return QString();
}
