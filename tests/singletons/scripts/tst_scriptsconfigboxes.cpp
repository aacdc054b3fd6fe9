/*
 * Opens the real confirmation box with a plain and a formatted note and checks how the note was
 * shown. The call blocks until the box is answered, so a timer started beforehand works from
 * within the box's own event loop: it finds the box, records the note label and presses Return.
 */
#include "singletons/scripts/lmc_scriptsconfig.h"

#include "../../helpers/lmc_testmain.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The question box as it is shown: what files hold stays plain text, the program's own
// note is formatted; the default answer is Yes.
class TestScriptsConfigBoxes : public QObject {
    Q_OBJECT

    struct Seen {
        // Neither expected format is AutoText, so a label that is not found fails the comparison.
        Qt::TextFormat format = Qt::AutoText;
        QString text;
    };

private Q_SLOTS:

    void noteFormat_data() {
        QTest::addColumn<bool>("formatted");
        QTest::addColumn<int>("format");
        QTest::newRow("plain, for what files hold") << false << int(Qt::PlainText);
        QTest::newRow("formatted, for our own note") << true << int(Qt::RichText);
    }
    void noteFormat() {
        QFETCH(bool, formatted);
        QFETCH(int, format);
        Seen seen;
        QTimer poll;
        poll.setInterval(20);
        // Until the box is the active modal widget a tick does nothing, and the next one looks
        // again 20 ms later.
        connect(&poll, &QTimer::timeout, this, [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if(box == nullptr)
                return;
            poll.stop();
            // Qt's own object name for the label that holds a message box's informative text.
            if(auto *note = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
                seen.format = note->textFormat();
                seen.text = note->text();
            }
            // Return presses the default button, so a true result also shows that Yes is the
            // default.
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll.start();
        const QString note = QStringLiteral("<b>Warning: This step cannot be undone!</b>");
        LMCScriptsConfig &cfg = LMCScriptsConfig::get();
        const bool yes = formatted ? cfg.askForConfirmationFormatted(QStringLiteral("Reset"), QStringLiteral("Reset?"), note)
                                   : cfg.askForConfirmation(QStringLiteral("Import"), QStringLiteral("Import?"), note);
        QVERIFY(yes);
        QCOMPARE(int(seen.format), format);
        QCOMPARE(seen.text, note);
    }
};

LUMENTO_TEST_MAIN(TestScriptsConfigBoxes)
#include "tst_scriptsconfigboxes.moc"
