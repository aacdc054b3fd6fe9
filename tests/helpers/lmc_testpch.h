// The headers nearly every test includes, compiled once and shared by all test
// programs. Qt and the standard library only: a change to the back end must not
// rebuild this header.
#pragma once

// not <QtQuickTest>: its main macro depends on QUICK_TEST_SOURCE_DIR, which differs per test
#include <QtTest>

#include <QApplication>
#include <QColor>
#include <QColorSpace>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QScreen>

#include <QJSEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQml/qqmlregistration.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>
#include <memory>
#include <vector>
