#pragma once

#include <QDebug>
#include <QJSEngine>
#include <QJSValue>
#include <QMetaObject>
#include <QObject>

#include <type_traits>
#include <utility>

// A modal dialog runs an event loop of its own. Run inside a signal's emission (a QML
// handler), that loop may destroy an item with a handler on the same signal, and Qt
// ends the program. So what QML opens waits until the current event is handled, and
// its answer goes to the caller's callback (which may be left out where nothing follows).
namespace LMCDeferredDialog {

inline void report(const QJSValue &result) {
    if(result.isError())
        qWarning() << "LMCDeferredDialog: the callback failed:" << result.toString();
}

template<typename Dialog>
void open(QObject *facade, QJSValue callback, Dialog dialog) {
    QMetaObject::invokeMethod(
        facade,
        [facade, callback = std::move(callback), dialog = std::move(dialog)]() mutable {
            if constexpr(std::is_void_v<decltype(dialog())>) {
                dialog();
                if(callback.isCallable())
                    report(callback.call());
            } else {
                const auto answer = dialog();
                QJSEngine *engine = qjsEngine(facade);
                if(callback.isCallable() && engine != nullptr)
                    report(callback.call({engine->toScriptValue(answer)}));
            }
        },
        Qt::QueuedConnection);
}

} // namespace LMCDeferredDialog
