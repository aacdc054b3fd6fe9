#pragma once

class QObject;

// Whether the keys that reach a window are meant for an open pop-up of it: a menu, a
// drop-down list or any other pop-up that holds the keyboard there, or a control
// whose own drop-down is open (a combo box keeps the focus and moves in its list).
// Such a pop-up handles them itself (Escape closes it, and only it); the layers below
// must not act on them too. False for anything that is not a Qt Quick window.
class LMCPopupKeys {

public:
    static bool takenByPopup(const QObject *window);
};
