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
    // the sender waits for the verdict on its setting: the message ends with this line,
    // not with the sender hanging up (a sender of an older version hangs up)
    bool wantsReply = false;
    // lines that were skipped as malformed
    int malformedSettings = 0;
    int malformedLines = 0;
    // more lines than any sender writes: nothing of it was taken
    bool tooManyLines = false;

    // A second start writes a line per request and one each for its files, shortcut and
    // setting: far fewer than this. Its files all go on one line, which the size bounds.
    static constexpr int maxLines = 64;
    static constexpr qsizetype maxSize = 4 * 1024 * 1024;

    static LMCInstanceMessage parse(const QByteArray &message);

    // True when the bytes received so far end with the reply request, so the message is whole.
    static bool complete(const QByteArray &received);

    // the line prefixes and the file separator, shared by the sender and the parser
    static const QByteArray tokenPrefix;
    static const QByteArray filePrefix;
    static const QByteArray shortcutPrefix;
    static const QByteArray settingPrefix;
    static const QString fileSeparator;
    static const QByteArray replyRequest;
    // the answer: a refusal line with its reason when the setting was refused, then the end line
    static const QByteArray refusedPrefix;
    static const QByteArray doneLine;
};
