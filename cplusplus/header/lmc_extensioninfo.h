#pragma once

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

// What one extension's manifest says about it, with the defaults of a manifest that
// leaves a key out. Shared between its holders by shared pointers.
class LMCExtensionInfo {

public:
    QString id;
    QString nameId;
    int version = 0;
    QString name;
    QString longName;
    QString description;
    QString author;
    QString contact;
    QString website;
    int targetAPI = 0;
    QMap<QString, QString> nameTranslations;
    QMap<QString, QString> longNameTranslations;
    QMap<QString, QString> descriptionTranslations;
    bool integratedAllow = true;
    QSize integratedMinimumRequiredWindowSize = QSize(0, 0);
    int integratedDefaultPosition = 0;
    int integratedDefaultDistanceFromEdge = 50;
    QSize integratedDefaultSize = QSize(-1, -1);
    bool integratedFixSizeToContent = false;
    bool popoutAllow = true;
    QSize popoutDefaultSize = QSize(-1, -1);
    bool popoutFixSizeToContent = false;
    bool floating = false;
    bool modal = false;
    bool mainmenu = false;
    QString defaultShortcut;
    bool rememberGeometry = true;
    bool customMouseHandling = false;
    bool haveCPPActions = false;
    QString contextmenu;
    QList<QStringList> settings;
    QString location;

    // 0 to 8 from top left to bottom right, row by row; the empty text is top left
    static int getIntegerForPosition(const QByteArray &pos) {
        static const char *const names[] = {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
        if(pos.isEmpty())
            return 0;
        for(int i = 0; i < 9; ++i) {
            if(pos == names[i])
                return i;
        }
        qWarning() << "Invalid enum value found:" << pos;
        return 0;
    }
};
