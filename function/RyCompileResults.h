#pragma once

// The members of a function that a compile sets, listed once. A kept compile
// remembers them, puts them back when nothing it read has changed, and the
// tests compare a kept compile with a full one member by member; all three
// walk this one list, so a member added to the compile cannot be forgotten by
// one of them.

#include "function/RyExecArray.h"
#include "function/RyFunctionComponents.h"
#include "function/RyFunctionDomain.h"
#include "function/RyRelationLink.h"
#include "function/RyUseFlags.h"

#include <QString>
#include <QVector>

// The results of one compile, under the names the function gives them
// (options.Stripped is `Stripped` here); the use flags are its base, as they
// are the function's.
struct RyCompileResults : RyUseFlags {
    RyFunctionComponents components;
    QVector<RyExecArray> execArrays;
    RyExecArray leftSideExec;
    RyExecArray rightSideExec;
    QVector<RyRelationLink> relationLinks;
    RyExecArray denominatorExec;
    QVector<RyExecArray> logarithmArgumentExecs;
    QVector<RyExecArray> divisorExecs;
    int activeExecIndex = -1;
    RyOpCode relation = OP_EQUAL;
    RyOpCode sideRelation = OP_EQUAL;
    RyFunctionDomain domain;
    QString Stripped;
    bool hasPlusMinus = false;
    bool isValid = false;
    bool zMagnitudeRewritten = false;
    bool principalArgument = false;
    QString solvedReading;
    bool solvedEquation = false;
};

// The stripped text of an entry: a member of the results, and of the options
// record in a function.
inline QString& strippedOf(RyCompileResults& results)
{
    return results.Stripped;
}
inline const QString& strippedOf(const RyCompileResults& results)
{
    return results.Stripped;
}
template <typename Function> auto& strippedOf(Function& function)
{
    return function.options.Stripped;
}

// Calls visit(a's member, b's member) for every compile result, in this
// order; a and b are functions or RyCompileResults. activeExecIndex comes
// after execArrays, so a visitor can select the array once the arrays are in
// place.
template <typename A, typename B, typename Visit> void VisitCompileResults(A& a, B& b, Visit&& visit)
{
    visit(a.components, b.components);
    visit(a.execArrays, b.execArrays);
    visit(a.leftSideExec, b.leftSideExec);
    visit(a.rightSideExec, b.rightSideExec);
    visit(a.relationLinks, b.relationLinks);
    visit(a.denominatorExec, b.denominatorExec);
    visit(a.logarithmArgumentExecs, b.logarithmArgumentExecs);
    visit(a.divisorExecs, b.divisorExecs);
    visit(a.activeExecIndex, b.activeExecIndex);
    visit(a.relation, b.relation);
    visit(a.sideRelation, b.sideRelation);
    visit(a.domain, b.domain);
    visit(strippedOf(a), strippedOf(b));
    visit(a.hasPlusMinus, b.hasPlusMinus);
    visit(a.isValid, b.isValid);
    visit(useFlagsOf(a), useFlagsOf(b));
    visit(a.zMagnitudeRewritten, b.zMagnitudeRewritten);
    visit(a.principalArgument, b.principalArgument);
    visit(a.solvedReading, b.solvedReading);
    visit(a.solvedEquation, b.solvedEquation);
}
