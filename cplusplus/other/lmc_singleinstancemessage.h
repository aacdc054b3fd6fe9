#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What one message of a second instance asks for. Only Qt Core: the fuzz target
// links it alone.
struct LMCInstanceMessage {
    QList<int> actions;
    bool hasToken = false;
    QByteArray token;
    bool hasFiles = false;
    QStringList files;
    bool hasShortcut = false;
    QString shortcut;
    // name and value; empty when no well-formed setting line came
    QStringList setting;
    // lines that were skipped as malformed
    int malformedSettings = 0;
    int malformedLines = 0;

    static LMCInstanceMessage parse(const QByteArray &message);

    // the line prefixes and the file separator, shared by the sender and the parser
    static const QByteArray tokenPrefix;
    static const QByteArray filePrefix;
    static const QByteArray shortcutPrefix;
    static const QByteArray settingPrefix;
    static const QString fileSeparator;
};
