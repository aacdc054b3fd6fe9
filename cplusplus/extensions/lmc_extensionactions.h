#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtPlugin>

// The whole contract between the program and an extension's native plug-in. Both
// sides compile this header and connect through their own copy of its meta data, so
// it must not gain a member: a second signal or method shifts the indices and
// messages silently stop arriving.
class LMCExtensionActions : public QObject {

    Q_OBJECT

public:
    virtual QVariant action(QString filepath, QVariant additional) = 0;
    virtual QVariant actionWithImage(QString filepath, QImage &image, QVariant additional) = 0;

Q_SIGNALS:
    void sendMessage(QVariant);
};

// the application's reverse-domain identifier, as the program names its desktop file
#define LMCExtensionActions_iid "org.lumento.Lumento"
Q_DECLARE_INTERFACE(LMCExtensionActions, LMCExtensionActions_iid)
