#include "lmc_extensionactions.h"

#include <QFile>
#include <QImage>
#include <QThread>
#include <QVariant>

#include <dlfcn.h>

// The native plug-in of the extension tests. Each load appends the library's path to
// the file named by LUMENTO_TEST_PLUGIN_LOG, so that a check can tell which libraries
// ran; "message" makes it send a message from a thread of its own.
class LMCTestExtensionPlugin : public LMCExtensionActions {

    Q_OBJECT
    Q_PLUGIN_METADATA(IID LMCExtensionActions_iid)
    Q_INTERFACES(LMCExtensionActions)

public:
    LMCTestExtensionPlugin() {
        const QByteArray log = qgetenv("LUMENTO_TEST_PLUGIN_LOG");
        if(log.isEmpty())
            return;
        Dl_info info;
        if(dladdr(reinterpret_cast<void *>(&whereAmI), &info) == 0 || info.dli_fname == nullptr)
            return;
        QFile f(QString::fromLocal8Bit(log));
        if(f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write(QByteArray(info.dli_fname) + '\n');
    }

    QVariant action(QString filepath, QVariant additional) override {
        if(additional.toString() == QLatin1String("message")) {
            QThread *t = QThread::create([this]() { Q_EMIT sendMessage(QStringLiteral("from a thread")); });
            connect(t, &QThread::finished, t, &QObject::deleteLater);
            t->start();
        }
        return QVariantList{QStringLiteral("action"), filepath, additional};
    }

    QVariant actionWithImage(QString filepath, QImage &image, QVariant additional) override {
        return QVariantList{QStringLiteral("image"), filepath, image.size(), additional};
    }

private:
    static void whereAmI() {}
};

#include "lmc_testextensionplugin.moc"
