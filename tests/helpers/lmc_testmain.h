#pragma once

#include "lmc_testregistry.h"
#include "other/startuphandler/lmc_databasetrust.h"

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

// The end of every C++ test file: LUMENTO_TEST_MAIN(Class) runs the class with a
// QApplication as QTEST_MAIN does, LUMENTO_TEST_GUILESS_MAIN(Class) with a
// QCoreApplication, and LUMENTO_TEST_CUSTOM_MAIN(argc, argv) { ... } opens a main
// of the file's own. A file built alone makes that its program's main; in a program
// of several files (LUMENTO_TEST_NAME is set) it is registered under its name, and
// the program runs the test named on its command line. Database connections are
// opened as the program opens them, with untrusted schemas.

#ifdef LUMENTO_TEST_NAME
#define LUMENTO_TEST_CUSTOM_MAIN(argc, argv)                                                                     \
    static int lmcTestEntry(int argc, char **argv);                                                              \
    [[maybe_unused]] static const bool lmcTestRegistered = lmcRegisterTest(LUMENTO_TEST_NAME, &lmcTestEntry);    \
    static int lmcTestEntry(int argc, char **argv)
#else
#define LUMENTO_TEST_CUSTOM_MAIN(argc, argv) int main(int argc, char **argv)
#endif

#define LUMENTO_TEST_MAIN_WITH(TestObject, Application)                                                          \
    LUMENTO_TEST_CUSTOM_MAIN(argc, argv) {                                                                       \
        QTest::Internal::callInitMain<TestObject>();                                                             \
        LMCDatabaseTrust::distrustSchemas();                                                                     \
        Application app(argc, argv);                                                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                 \
        TestObject tc;                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }

#define LUMENTO_TEST_MAIN(TestObject) LUMENTO_TEST_MAIN_WITH(TestObject, QApplication)
#define LUMENTO_TEST_GUILESS_MAIN(TestObject) LUMENTO_TEST_MAIN_WITH(TestObject, QCoreApplication)
