#pragma once

#include <QMetaObject>
#include <QObject>
#include <QVariant>

// Calls a function of a benchmark's QML scene, with one argument or none, and gives its result.
inline QVariant lmcBenchCall(QObject *root, const char *method, const QVariant &arg = {}) {
    QVariant v;
    if(arg.isValid())
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, v), Q_ARG(QVariant, arg));
    else
        QMetaObject::invokeMethod(root, method, Q_RETURN_ARG(QVariant, v));
    return v;
}
