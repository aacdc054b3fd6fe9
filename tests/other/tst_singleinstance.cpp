/*
 * Calls the static functions of LMCSingleInstance, and LMCInstanceMessage, directly instead of
 * starting two instances. The socket tests use real Unix sockets, folders and a forked listener
 * below one temporary folder, so owners and modes are the system's own answers. The message tests
 * hand what buildMessage returns to parse and complete, which holds writer and reader to one
 * format. Slots with a _data partner run once per row. A failing QtTest macro returns from its
 * slot at once, so verdicts obtained with a child process or a changed environment in place are
 * stored first and compared after that has been undone.
 */
#include "other/lmc_singleinstance.h"
#include "other/lmc_singleinstancemessage.h"

#include "../helpers/lmc_testmain.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Whom a second start hands its files to, and where the socket lives without a
// runtime folder.
class TestSingleInstance : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

private Q_SLOTS:
    // Both ends of a socket pair belong to this process, so the peer of either end is the current
    // user.
    void peerOfSocketPair() {
        int fds[2];
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        QVERIFY(LMCSingleInstance::peerIsUser(fds[0], getuid()));
        // The same socket with another expected uid shows that the answer depends on the uid and
        // not merely on there being a peer.
        QVERIFY(!LMCSingleInstance::peerIsUser(fds[0], getuid() + 1));
        ::close(fds[0]);
        ::close(fds[1]);
        // QLocalSocket reports -1 as its descriptor when it has none, so this value must count as
        // a stranger.
        QVERIFY(!LMCSingleInstance::peerIsUser(-1, getuid()));
    }

    // a listener that runs as somebody else is seen as such through the client's socket
    void peerOfOtherUser() {
        if(getuid() != 0)
            QSKIP("needs root to listen as another user");
        const QString path = m_tmp.filePath("squat.socket");
        const QByteArray p = QFile::encodeName(path);
        // The child writes one byte into this pipe once it listens; without that signal the parent
        // could try to connect before there is a listener.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if(child == 0) {
            // The order of the calls below matters: bind creates the socket in a folder that
            // QTemporaryDir opens to its owner alone, so it has to come before setuid gives up
            // root. The child leaves through _exit on every path, which keeps it from running the
            // parent's destructors and removing the temporary folder.
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            // addr starts zeroed and the copy stops one byte short of the array, so the path stays
            // null-terminated.
            std::strncpy(addr.sun_path, p.constData(), sizeof(addr.sun_path) - 1);
            // the credentials are taken at listen time
            if(::bind(s, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::setuid(65534) != 0 || ::listen(s, 1) != 0)
                ::_exit(1);
            (void)::write(ready[1], "x", 1);
            ::pause();
            ::_exit(0);
        }
        char c = 0;
        QCOMPARE(::read(ready[0], &c, 1), ssize_t(1));
        ::close(ready[0]);
        ::close(ready[1]);

        QLocalSocket sock;
        sock.connectToServer(path);
        const bool connected = sock.waitForConnected(2000);
        // Both answers are taken while the connection stands and are checked only after the child
        // has been killed and reaped, so a failing check leaves no process behind.
        const bool own = LMCSingleInstance::peerIsUser(sock.socketDescriptor(), getuid());
        const bool nobody = LMCSingleInstance::peerIsUser(sock.socketDescriptor(), 65534);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        QVERIFY(connected);
        QVERIFY(!own);
        QVERIFY(nobody);
    }

    void privateFolder_data() {
        // The kind selects the set-up in privateFolder() and is also part of the folder's name, so
        // each row works on a path of its own.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        // A folder that is not there is accepted because ensurePrivateFolder creates it.
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("own 0700") << "0700" << true;
        QTest::newRow("open to the group") << "0750" << false;
        QTest::newRow("open to all") << "0777" << false;
        // The link's target is the user's own and has mode 0700, so the link itself is the one
        // thing left to refuse.
        QTest::newRow("symbolic link to a private folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("of another user") << "other" << false;
    }
    void privateFolder() {
        // "missing" matches none of the branches below, which leaves its path without an entry.
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString dir = m_tmp.filePath("folder-" + kind);
        const QByteArray d = QFile::encodeName(dir);
        uint uid = getuid();
        if(kind == "0700" || kind == "0750" || kind == "0777" || kind == "other") {
            QVERIFY(QDir().mkpath(dir));
            // The mode is set explicitly because the one mkpath gives depends on the umask.
            // "other" gets 0700 too, so that its owner is the only thing wrong with it.
            QCOMPARE(::chmod(d.constData(), kind == "0750" ? 0750 : kind == "0777" ? 0777 : 0700), 0);
            // owned by somebody else: when we can't give it away, we pretend to be somebody else
            if(kind == "other" && (getuid() != 0 || ::chown(d.constData(), 65534, 65534) != 0))
                uid = getuid() + 1;
        } else if(kind == "link") {
            const QString target = m_tmp.filePath("target");
            QVERIFY(QDir().mkpath(target));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, dir));
        } else if(kind == "file") {
            QFile f(dir);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(LMCSingleInstance::ensurePrivateFolder(dir, uid), accepted);
        if(kind == "missing") {
            struct stat st{};
            // lstat does not follow links, so this is the mode of the entry itself. The mask 07777
            // also covers the set-id and sticky bits, none of which may be set.
            QCOMPARE(::lstat(d.constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0700));
        }
    }

    // without a runtime folder the socket lives in a private folder, never in the
    // temporary folder itself; a folder somebody else prepared there is not used
    void socketWithoutRuntimeFolder() {
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR"), oldTmp = qgetenv("TMPDIR");
        const QString tmp = m_tmp.filePath("tmp");
        // Created before the environment is touched, so a failure here returns with the variables
        // unchanged.
        QVERIFY(QDir().mkpath(tmp));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));

        // This first call also has to create the folder: nothing else in the test does. For uid
        // 1000 it is "lumento-1000" below the temporary folder.
        const QString name = LMCSingleInstance::socketName();
        const QString folder = tmp + QString("/lumento-%1").arg(getuid());
        const bool inFolder = name == folder + "/org.lumento.Lumento.socket";
        struct stat st{};
        // Read before the chmod below, which would otherwise replace the mode that is compared at
        // the end.
        const bool statted = ::lstat(QFile::encodeName(folder).constData(), &st) == 0;

        ::chmod(QFile::encodeName(folder).constData(), 0755);
        // The expected warning has to be announced before the call that prints it; QtTest fails
        // the test if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Unable to use .* for the instance socket"));
        const QString refused = LMCSingleInstance::socketName();

        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTmp);
        if(oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        QVERIFY2(inFolder, qPrintable(name));
        QVERIFY(statted);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        // A folder open to others is refused, not repaired: the same call that gave a name before
        // the chmod now gives none.
        QCOMPARE(refused, QString());
    }

    // Shift on the digit row: the bound "Shift+2" must match what a US layout reports
    void shortcutKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // In these rows scan code 10 goes with digit 1, 11 with 2, 12 with 3 and 19 with 0. The
        // physical key therefore decides the digit, whatever symbol the layout puts on it: code 11
        // yields 2 for both the US "@" and the German quotation mark.
        QTest::addColumn<uint>("scanCode");
        QTest::addColumn<int>("expected");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("US Shift+2") << int(Qt::Key_At) << shift << 11u << int(Qt::Key_2);
        QTest::newRow("US Shift+3") << int(Qt::Key_NumberSign) << shift << 12u << int(Qt::Key_3);
        QTest::newRow("US Shift+0") << int(Qt::Key_ParenRight) << shift << 19u << int(Qt::Key_0);
        // Shift is looked for among the modifiers; a further one must not prevent the translation.
        QTest::newRow("US Shift+1 with Ctrl") << int(Qt::Key_Exclam) << (shift | int(Qt::ControlModifier)) << 10u << int(Qt::Key_1);
        QTest::newRow("German Shift+2") << int(Qt::Key_QuoteDbl) << shift << 11u << int(Qt::Key_2);
        QTest::newRow("digit already") << int(Qt::Key_2) << shift << 11u << int(Qt::Key_2);
        QTest::newRow("letter on the row stays") << int(Qt::Key_E) << shift << 11u << int(Qt::Key_E);
        // This row and the next two each take away one condition, Shift or a scan code of the
        // digit row, and the key must come back unchanged.
        QTest::newRow("no Shift") << int(Qt::Key_At) << 0 << 11u << int(Qt::Key_At);
        QTest::newRow("other row") << int(Qt::Key_At) << shift << 24u << int(Qt::Key_At);
        QTest::newRow("no scan code") << int(Qt::Key_At) << shift << 0u << int(Qt::Key_At);
        // Key_section is 0xa7, outside the ASCII range of the symbols translated above, and is
        // kept.
        QTest::newRow("non-Latin symbol") << int(Qt::Key_section) << shift << 11u << int(Qt::Key_section);
    }
    void shortcutKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(uint, scanCode);
        QFETCH(int, expected);
        QCOMPARE(LMCSingleInstance::shortcutKey(key, modifiers, scanCode), expected);
    }

    // what the running instance reads back is what a second one sent
    void messageRoundTrip() {
        // The space, percent sign and colon would show up any escaping or splitting that is not
        // undone on reading.
        const QStringList files{"/a b/c%u.jpg", "/x:y/z.png"};
        const QByteArray msg = LMCSingleInstance::buildMessage({LMCSingleInstance::File, LMCSingleInstance::Show}, files, "Ctrl+N",
                                                               "imageviewCache", "1024");
        const LMCInstanceMessage parsed = LMCInstanceMessage::parse(msg + "\nnonsense/260");
        QCOMPARE(parsed.actions, (QList<int>{LMCSingleInstance::File, LMCSingleInstance::Show, LMCSingleInstance::Hide}));
        QCOMPARE(parsed.files, files);
        QCOMPARE(parsed.shortcut, QString("Ctrl+N"));
        QCOMPARE(parsed.setting, (QStringList{"imageviewCache", "1024"}));
        QCOMPARE(parsed.malformedLines, 1);
        // buildMessage was called without its last argument, so the message carries no request for
        // a reply.
        QVERIFY(!parsed.wantsReply);
        // the running instance takes a message that hangs up as whole only when it does
        QVERIFY(!LMCInstanceMessage::complete(msg));
    }

    // A sender that waits for the verdict on its setting ends its message with the
    // request for one; the value is everything after the first ':'.
    void messageAskingForVerdict() {
        // The value holds colons and percent signs itself: splitting at any colon but the first,
        // or decoding the placeholders, would change it.
        const QString address = "http://127.0.0.1:8080/%z/%x/%y.png";
        const QByteArray msg = LMCSingleInstance::buildMessage({LMCSingleInstance::Setting}, {}, {}, "mapviewTileServer", address, true);
        QVERIFY(LMCInstanceMessage::complete(msg));
        // Losing just the last byte makes the message incomplete, so a partly received one is not
        // acted on early.
        QVERIFY(!LMCInstanceMessage::complete(msg.left(msg.size() - 1)));
        const LMCInstanceMessage parsed = LMCInstanceMessage::parse(msg);
        QVERIFY(parsed.wantsReply);
        QCOMPARE(parsed.actions, (QList<int>{LMCSingleInstance::Setting}));
        QCOMPARE(parsed.setting, (QStringList{"mapviewTileServer", address}));
        QCOMPARE(parsed.malformedLines, 0);
        // A setting without a name before the colon and one without a colon are both counted as
        // malformed.
        QCOMPARE(LMCInstanceMessage::parse("_S_E_T_T_I_N_G_:nameless").malformedSettings, 1);
        QCOMPARE(LMCInstanceMessage::parse("_S_E_T_T_I_N_G_novalue").malformedSettings, 1);
    }

    // More lines than any sender writes are nothing to parse; a second start with all
    // it can ask for, and thousands of files, stays far within the bounds.
    void messageBounds_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("tooManyLines");
        QTest::addColumn<int>("malformed");
        // The request for a reply comes last, so the row also shows that it is not honoured once
        // the line limit is passed.
        const QByteArray flood = QByteArray("x\n").repeated(2000000) + LMCInstanceMessage::replyRequest + '\n';
        QTest::newRow("two million malformed lines") << flood << true << 0;
        // Exactly maxLines is still parsed, with each "ab" counted as malformed; the final newline
        // does not count as a further line. One line more turns the count to 0, since nothing is
        // parsed then.
        QTest::newRow("as many lines as allowed") << QByteArray("ab\n").repeated(LMCInstanceMessage::maxLines) << false
                                                  << LMCInstanceMessage::maxLines;
        QTest::newRow("one line more") << QByteArray("ab\n").repeated(LMCInstanceMessage::maxLines + 1) << true << 0;
        QStringList files;
        // A hundred files share a folder: number 12345 is IMG_12345.jpg in "holiday 123".
        for(int i = 0; i < 20000; ++i)
            files << QString("/home/someone/Pictures/holiday %1/IMG_%2.jpg").arg(i / 100).arg(i);
        const QList<LMCSingleInstance::Actions> all{LMCSingleInstance::File,       LMCSingleInstance::Open,       LMCSingleInstance::Show,
                                                    LMCSingleInstance::Hide,       LMCSingleInstance::Quit,       LMCSingleInstance::Toggle,
                                                    LMCSingleInstance::Shortcut,   LMCSingleInstance::StartInTray, LMCSingleInstance::EnableTray,
                                                    LMCSingleInstance::DisableTray, LMCSingleInstance::Debug,     LMCSingleInstance::NoDebug,
                                                    LMCSingleInstance::Setting};
        const QByteArray real = LMCSingleInstance::buildMessage(all, files, "Ctrl+N", "imageviewCache", "1024", true);
        QVERIFY(real.size() < LMCInstanceMessage::maxSize);
        QTest::newRow("everything a second start sends") << real << false << 0;
    }
    void messageBounds() {
        QFETCH(QByteArray, message);
        QFETCH(bool, tooManyLines);
        QFETCH(int, malformed);
        const LMCInstanceMessage parsed = LMCInstanceMessage::parse(message);
        QCOMPARE(parsed.tooManyLines, tooManyLines);
        QCOMPARE(parsed.malformedLines, malformed);
        if(tooManyLines)
            QVERIFY(parsed.actions.isEmpty() && !parsed.wantsReply);
        // Picks out the row with the real message, which starts with the number of its first
        // action, while the others start with a letter.
        if(message.startsWith(QByteArray::number(int(LMCSingleInstance::File)))) {
            QCOMPARE(parsed.files.size(), 20000);
            // The length of the action list in messageBounds_data(); the two have to change
            // together.
            QCOMPARE(parsed.actions.size(), 13);
            QVERIFY(parsed.wantsReply);
        }
    }
};

LUMENTO_TEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
