#include "../../../helpers/lmc_quicktestsetup.h"
#include "../../../helpers/lmc_testxserver.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(LumentoPlugin)

class Setup : public QObject {
    Q_OBJECT

    QTemporaryDir m_tmp;

public Q_SLOTS:
    void applicationAvailable() { lmcPrepareQuickTestData(m_tmp.path()); }
};

// The offscreen platform draws no shader effects: the effects are drawn on an X server
// of the test's own, whatever platform the run is given.
int main(int argc, char **argv) {
    LMCTestXServer x(QStringLiteral("none"), "1280x800x24");
    if(!x.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.error()));
        return 1;
    }
    Setup setup;
    QTEST_SET_MAIN_SOURCE_PATH
    return quick_test_main_with_setup(argc, argv, "qmleffects", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_qmleffects.moc"
