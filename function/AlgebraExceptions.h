#pragma once

// Error records of the algebra front end. The front end reports every failure
// by a false result and never throws; these records carry a code (-1 when
// unset) and a message for callers that want to pass an algebra failure on.

#include <QString>

struct ASAlgebraException {
    int code = -1;
    QString message;
};

struct ASMultipleRelationException : ASAlgebraException {
};
struct ASNoRelationException : ASAlgebraException {
};
struct ASRequireFailureException : ASAlgebraException {
};
struct ASSurdOperationException : ASAlgebraException {
};
struct ASUnclassifiedException : ASAlgebraException {
};
