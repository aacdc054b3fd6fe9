/*
 * Turns the bytes a second instance sends into an LMCInstanceMessage, line by line, and tells when
 * those bytes are whole. A known prefix decides what a line holds, and a line without one is read
 * as action codes. A repeated token, file or shortcut line replaces the earlier one, while action
 * codes add up.
 */
#include "other/lmc_singleinstancemessage.h"

const QByteArray LMCInstanceMessage::tokenPrefix = QByteArrayLiteral("_T_O_K_E_N_");
const QByteArray LMCInstanceMessage::filePrefix = QByteArrayLiteral("_F_I_L_E_");
const QByteArray LMCInstanceMessage::shortcutPrefix = QByteArrayLiteral("_S_H_O_R_T_C_U_T_");
const QByteArray LMCInstanceMessage::settingPrefix = QByteArrayLiteral("_S_E_T_T_I_N_G_");
const QString LMCInstanceMessage::fileSeparator = QStringLiteral(":://:://::");
const QByteArray LMCInstanceMessage::replyRequest = QByteArrayLiteral("_R_E_P_L_Y_");
const QByteArray LMCInstanceMessage::refusedPrefix = QByteArrayLiteral("_R_E_F_U_S_E_D_");
const QByteArray LMCInstanceMessage::doneLine = QByteArrayLiteral("_D_O_N_E_");

// The newline in front of the request matters: a line that merely ends in the same text, such as a
// file name, does not end the message.
bool LMCInstanceMessage::complete(const QByteArray &received) {
    const QByteArray last = replyRequest + '\n';
    return received == last || received.endsWith('\n' + last);
}

LMCInstanceMessage LMCInstanceMessage::parse(const QByteArray &message) {
    LMCInstanceMessage ret;
    if(message.count('\n') > maxLines) {
        ret.tooManyLines = true;
        return ret;
    }
    for(const QByteArray &line : message.split('\n')) {
        if(line.startsWith(tokenPrefix)) {
            ret.hasToken = true;
            ret.token = line.mid(tokenPrefix.size());
        } else if(line.startsWith(filePrefix)) {
            ret.hasFiles = true;
            ret.files = QString::fromUtf8(line.mid(filePrefix.size())).split(fileSeparator);
        } else if(line.startsWith(shortcutPrefix)) {
            ret.hasShortcut = true;
            ret.shortcut = QString::fromUtf8(line.mid(shortcutPrefix.size()));
        } else if(line.startsWith(settingPrefix)) {
            // the value is all after the first ':', an address may hold more
            const QString rest = QString::fromUtf8(line.mid(settingPrefix.size()));
            // "a:b:c" gives the name "a" and the value "b:c"; ":b" and a line without a colon
            // count as malformed.
            const qsizetype colon = rest.indexOf(QLatin1Char(':'));
            if(colon > 0)
                ret.setting = QStringList{rest.left(colon), rest.mid(colon + 1)};
            else
                ++ret.malformedSettings;
        } else if(line == replyRequest) {
            ret.wantsReply = true;
        } else {
            // "257/x/258" adds 257 and 258 and counts one malformed piece; the empty piece after a
            // final newline is passed over uncounted.
            for(const QByteArray &code : line.split('/')) {
                bool ok = false;
                const int c = code.trimmed().toInt(&ok);
                if(ok)
                    ret.actions << c;
                else if(!code.trimmed().isEmpty())
                    ++ret.malformedLines;
            }
        }
    }
    return ret;
}
