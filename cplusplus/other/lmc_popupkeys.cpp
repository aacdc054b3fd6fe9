/*
 * Decides from the item with the active focus alone: first whether it lies in a visible pop-up,
 * then whether its own is open.
 */
#include "other/lmc_popupkeys.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace {

// an open pop-up's item, the one its contents hang in, lies in the window's overlay
bool insideOpenPopup(const QQuickItem *item) {
    // The nearest pop-up item decides; a hidden one ends the climb.
    for(; item != nullptr; item = item->parentItem())
        if(item->inherits("QQuickPopupItem"))
            return item->isVisible();
    return false;
}

bool ownDropDownOpen(const QQuickItem *item) {
    // Without such a property the variant is invalid and gives null.
    const QObject *popup = item->property("popup").value<QObject *>();
    return popup != nullptr && popup->property("opened").toBool();
}

} // namespace

bool LMCPopupKeys::takenByPopup(const QObject *window) {
    const auto *quick = qobject_cast<const QQuickWindow *>(window);
    if(quick == nullptr)
        return false;
    const QQuickItem *focus = quick->activeFocusItem();
    return focus != nullptr && (insideOpenPopup(focus) || ownDropDownOpen(focus));
}
