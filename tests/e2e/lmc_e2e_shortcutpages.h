#pragma once

#include "lmc_e2e.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

using namespace lmce2e;

// What the checks of the shortcut pages of the settings manager share: the viewer over
// a first picture, the manager opened by P, its shortcut list, the recording overlay,
// the cards of "External Shortcuts" and the rows of "Duplicate Shortcuts" found on the
// screen, and the shortcuts database read back.
// Keys to the viewer are spaced well apart: its dispatcher drops a second internal
// command within 100 ms.
class LMCE2EShortcutPages : public QObject {
protected:
    std::unique_ptr<LMCE2E> m_e2e;
    const QRgb m_red = 0xffdc2828;
    const QRgb m_green = 0xff28b428;
    const QRgb m_blue = 0xff2850dc;
    // the frames of rows, fields, buttons and cards; the bars above the rows of duplicates
    const QRgb m_frame = 0xff4d4d4d;
    const QRgb m_bar = 0xffa7a7a7;
    // the pages' background and the recording overlay's veil
    const QRgb m_page = 0xff222222;
    const QRgb m_veil = 0xff272727;
    const QString m_title = QStringLiteral("Settings Manager");
    QString m_first;
    QRect m_client;

    QString until(const QString &step, const std::function<bool()> &ok, const std::function<QString()> &found, int ms = 30000) {
        return m_e2e->until(step, ms, ok, found);
    }

    QString clickAt(QPoint p) {
        LMC_E2E_RETURN(m_e2e->pointTo(p));
        QTest::qWait(200);
        return m_e2e->click(1);
    }

    // one key, and time for it to arrive before the next
    QString press(const QString &keys) {
        LMC_E2E_RETURN(m_e2e->key(keys));
        QTest::qWait(400);
        return {};
    }

    // "commands|cycle|cycletimeout|simultaneous" stored for a combination, "" when none
    QString stored(const QString &combo) const {
        const QString connection = QStringLiteral("e2e-shortcutpeek");
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                q.prepare(QStringLiteral("SELECT commands, cycle, cycletimeout, simultaneous FROM shortcuts WHERE combo = ?"));
                q.addBindValue(combo);
                if(q.exec() && q.next())
                    value = QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join(
                        QLatin1Char('|'));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return value;
    }
    // every row of the shortcuts table: combination -> "commands|cycle|cycletimeout|simultaneous"
    QMap<QString, QString> allRows() const {
        const QString connection = QStringLiteral("e2e-shortcutrows");
        QMap<QString, QString> rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db"));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if(db.open()) {
                QSqlQuery q(db);
                if(q.exec(QStringLiteral("SELECT combo, commands, cycle, cycletimeout, simultaneous FROM shortcuts")))
                    while(q.next())
                        rows.insert(q.value(0).toString(), QStringList{q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                                                       q.value(4).toString()}
                                                               .join(QLatin1Char('|')));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return rows;
    }
    QString storedAs(const QString &step, const QString &combo, const QString &expected) {
        return until(step, [&] { return stored(combo) == expected; },
                     [&] { return QStringLiteral("%1 is stored as \"%2\", expected \"%3\"").arg(combo, stored(combo), expected); }, 15000);
    }

    std::function<QString(const QImage &)> showing(QRgb colour) const {
        return [this, colour](const QImage &now) -> QString {
            return near(at(now, m_client.center()), colour) ? QString() : QStringLiteral("the middle is %1").arg(hex(at(now, m_client.center())));
        };
    }

    QString start(const QString &step) {
        LMC_E2E_RETURN(m_e2e->launch({m_first}));
        LMC_E2E_RETURN(m_e2e->waitForFocus(step + QStringLiteral(": the window has the keyboard"), 60000));
        LMC_E2E_RETURN(until(step + QStringLiteral(": the window is mapped"), [&] { return (m_client = m_e2e->windowGeometry()).width() > 1000; },
                             [] { return QStringLiteral("no window of the viewer wider than 1000 px"); }));
        // keys pressed from here on are held until the folder is listed, not lost
        return m_e2e->waitFor(step + QStringLiteral(": the first picture shows"), 30000, showing(m_red));
    }

    QRect managerWindow() const { return m_e2e->windowNamed(m_title).intersected(QRect(0, 0, 1920, 1080)); }
    // The manager opens in a window of its own or inside the viewer's window.
    QRect managerArea() const {
        const QRect own = managerWindow();
        return own.isValid() ? own : m_client;
    }
    bool pictureShows(const QImage &img) const {
        const QRgb c = at(img, m_client.center());
        return near(c, m_red) || near(c, m_green) || near(c, m_blue);
    }
    // the manager's page covers the middle of the screen
    bool managerShown(const QImage &img) const {
        return managerWindow().isValid() || share(img, QRect(m_client.center() - QPoint(200, 150), QSize(400, 300)), m_page, 4, 3) > 0.5;
    }
    // the manager's pages: right of its column of categories, above its buttons
    static QRect pageArea(const QRect &manager) {
        const int tabs = qBound(200, manager.width() / 4, 350);
        return QRect(manager.left() + tabs - 10, manager.top(), manager.width() - tabs, manager.height() - 60);
    }

    // The boxes on the page (rows, fields, buttons, cards): runs of the frame colour
    // along a row, at least `minWidth` long (half the page), paired top and bottom edge
    // (the next edge that starts where a top edge starts is its bottom edge; the edges
    // of fields inside a card start further right).
    QList<QRect> boxes(const QImage &img, const QRect &area, int minWidth = 0) const {
        QList<QRect> found;
        int top = -1, left = 0, right = 0;
        for(int y = area.top(); y <= area.bottom(); ++y) {
            for(const Run &r : runsAlong(img, y, {m_frame}, minWidth > 0 ? minWidth : area.width() / 2, 6)) {
                if(r.from < area.left() - 5 || r.to > area.right() + 5)
                    continue;
                if(top >= 0 && y - top > 4 && qAbs(r.from - left) <= 6) {
                    found.append(QRect(QPoint(left, top), QPoint(right, y)));
                    top = -1;
                } else if(top < 0) {
                    top = y;
                    left = r.from;
                    right = r.to;
                }
                break;
            }
        }
        return found;
    }
    // The shortcut list's filter field and the rows below it: boxes 40 px high and as
    // wide as the field, the field first.
    QList<QRect> listRows(const QImage &img, const QRect &area) const {
        QList<QRect> rows = boxes(img, area);
        rows.removeIf([](const QRect &r) { return qAbs(r.height() - 40) > 4; });
        if(rows.isEmpty())
            return rows;
        const QRect field = rows.first();
        // the rows' rounded corners and the scroll bar over their right end shorten their edges
        rows.removeIf([&](const QRect &r) { return qAbs(r.left() - field.left()) > 6 || qAbs(r.width() - field.width()) > 20; });
        return rows;
    }
    // the list: its field, and a first row right below it or below a heading
    bool listShown(const QImage &img, const QRect &area) const {
        const QList<QRect> rows = listRows(img, area);
        return rows.size() >= 2 && rows[1].top() - rows[0].bottom() >= 5 && rows[1].top() - rows[0].bottom() <= 70;
    }
    // the bars above the rows of "Duplicate Shortcuts" (and the list's headings)
    int bars(const QImage &img, const QRect &area) const {
        int count = 0, last = -100;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_bar}, area.width() / 2, 4))
                if(r.from >= area.left() - 5 && r.to <= area.right() + 5) {
                    count += y - last > 3 ? 1 : 0;
                    last = y;
                    break;
                }
        return count;
    }
    // the recording overlay's veil covers the page
    bool overlayShown(const QImage &img, const QRect &manager) const { return share(img, pageArea(manager), m_veil, 6, 2) > 0.6; }

    // P over the picture, once; the manager is open once its first page is drawn
    QString openManager(const QString &step, QRect &manager) {
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center() + QPoint(0, 300)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("p")));
        LMC_E2E_RETURN(m_e2e->until(step, 30000, [&] { return managerShown(m_e2e->grab()); }, [] { return QStringLiteral("no manager after P"); }));
        manager = managerArea();
        LMC_E2E_RETURN(pageMade(step + QStringLiteral(": its page is drawn"), pageArea(manager)));
        qInfo("the manager is at %s", qPrintable(rectText(manager)));
        return {};
    }

    // the page area below the manager's title without a page: the old page has left
    // and the next one is not made yet
    bool noPage(const QImage &img, const QRect &page) const { return share(img, page.adjusted(0, 80, 0, 0), m_page, 6, 2) > 0.995; }

    // A page is shown (one is shown once made whole) and the screen has settled on it.
    QString pageMade(const QString &step, const QRect &page) {
        LMC_E2E_RETURN(m_e2e->waitFor(step, 30000, [&](const QImage &now) { return noPage(now, page) ? QStringLiteral("no page in %1").arg(rectText(page)) : QString(); }));
        m_e2e->settled();
        return {};
    }

    // the column of categories and their pages beside the page
    static QRect categoryColumn(const QRect &manager) {
        return QRect(manager.left(), manager.top() + 56, qBound(200, manager.width() / 4, 350) - 12, manager.height() - 128);
    }

    // What a page shows when it is not the shortcut list, for a failure.
    QString pageSeen(const QImage &img, const QRect &page) const {
        return noPage(img, page) ? QStringLiteral("no page in %1").arg(rectText(page))
                                 : QStringLiteral("a page with %1 boxes 40 px high in %2").arg(listRows(img, page).size()).arg(rectText(page));
    }

    // Ctrl+Down until the category "Keyboard & Mouse" shows its shortcut list (the
    // manager keeps its page while hidden): each press opens the next category, whose
    // column of pages slides in at once and whose page shows once made; a press that
    // changes nothing fails the step. At most a round of the eight categories.
    QString toShortcutList(const QString &step, const QRect &manager) {
        const QRect page = pageArea(manager), column = categoryColumn(manager);
        LMC_E2E_RETURN(pageMade(step + QStringLiteral(": a page shows"), page));
        for(int i = 1;; ++i) {
            const QImage now = m_e2e->settled();
            if(listShown(now, page))
                return {};
            qInfo("%s: %s before Ctrl+Down %d", qPrintable(step), qPrintable(pageSeen(now, page)), i);
            if(i > 8)
                return m_e2e->failure(step, QStringLiteral("no shortcut list after a round of the categories: %1").arg(pageSeen(now, page)));
            LMC_E2E_RETURN(m_e2e->keyChanging(step + QStringLiteral(": Ctrl+Down %1 opens the next category").arg(i), QStringLiteral("ctrl+Down"), now,
                                              column, 20000));
            // the old page goes with the key; the next one shows once made
            LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the page of the category after Ctrl+Down %1").arg(i), 30000, [&](const QImage &img) {
                return changed(now, img, page).width() >= 200 && !noPage(img, page) ? QString() : pageSeen(img, page);
            }));
        }
    }

    // The shortcut list shows (after keys that return to it).
    QString listBack(const QString &step, const QRect &manager) {
        const QRect page = pageArea(manager);
        LMC_E2E_RETURN(m_e2e->waitFor(step, 30000, [&](const QImage &now) { return listShown(now, page) ? QString() : pageSeen(now, page); }));
        return listShown(m_e2e->settled(), page) ? QString() : m_e2e->failure(step, pageSeen(m_e2e->lastScreen(), page));
    }

    QString closeManager(const QString &step) {
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("Escape")));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, [&](const QImage &now) {
            return !managerWindow().isValid() && pictureShows(now) ? QString() : QStringLiteral("the manager is still there");
        }));
        return m_e2e->waitForFocus(step + QStringLiteral(": the viewer has the keyboard"), 20000);
    }

    // `text` typed into the filter field; one row remains
    QString filterTo(const QString &step, const QRect &manager, const QString &text, QRect &row) {
        const QRect page = pageArea(manager);
        const QList<QRect> rows = listRows(m_e2e->settled(), page);
        if(rows.isEmpty())
            return m_e2e->failure(step, QStringLiteral("no filter field"));
        LMC_E2E_RETURN(clickAt(rows.first().center()));
        QTest::qWait(300);
        LMC_E2E_RETURN(press(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text}));
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, [&](const QImage &now) -> QString {
            const QList<QRect> left = listRows(now, page);
            return left.size() == 2 && listShown(now, page) ? QString() : QStringLiteral("%1 rows").arg(left.size() - 1);
        }));
        row = listRows(m_e2e->settled(), page).value(1);
        return row.isNull() ? m_e2e->failure(step, QStringLiteral("the row went")) : QString();
    }

    // the add button of a row: after its title, whose column is half the row, 200 to 350 px
    static QPoint addButton(const QRect &row) { return QPoint(row.left() + 10 + qBound(200, row.width() / 2, 350) + 10 + 10, row.center().y()); }

    QString overlayOpens(const QString &step, const QRect &manager) {
        LMC_E2E_RETURN(m_e2e->waitFor(step, 10000, [&](const QImage &now) {
            return overlayShown(now, manager) ? QString() : QStringLiteral("no overlay over %1").arg(rectText(manager));
        }));
        // it has faded in and takes the keys
        QTest::qWait(500);
        return {};
    }
    QString overlayCloses(const QString &step, const QRect &manager, int ms) {
        return m_e2e->waitFor(step, ms, [&](const QImage &now) { return overlayShown(now, manager) ? QStringLiteral("the overlay is still there") : QString(); });
    }

    // "Apply changes", the first of the manager's bottom buttons: an edit lights it and
    // "Revert changes" beside it, against `unlit`, a screen without pending edits
    QString apply(const QString &step, const QRect &manager, const QImage &unlit) {
        const QRect band(manager.left(), manager.bottom() - 50, manager.width(), 50);
        QRect lit;
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the edit lights the buttons"), 10000, [&](const QImage &now) -> QString {
            lit = changed(unlit, now, band);
            return lit.width() > 100 ? QString() : QStringLiteral("the bottom changed at %1").arg(rectText(lit));
        }));
        LMC_E2E_RETURN(clickAt(QPoint(lit.left() + lit.width() / 4, band.center().y())));
        QTest::qWait(500);
        return {};
    }

    // "External Shortcuts" with the button "add new external shortcut action" (40 px
    // high) and `cards` cards below it
    QString externalPage(const QString &step, const QRect &page, int cards, QList<QRect> &found) {
        const auto check = [&](const QImage &now) -> QString {
            found = boxes(now, page, 300);
            const bool ok = found.size() == cards + 1 && qAbs(found.first().height() - 40) <= 4
                            && std::all_of(found.cbegin() + 1, found.cend(), [](const QRect &r) { return r.height() > 150; });
            QStringList seen;
            for(const QRect &r : std::as_const(found))
                seen << rectText(r);
            return ok ? QString() : QStringLiteral("boxes: %1").arg(seen.isEmpty() ? QStringLiteral("none") : seen.join(QStringLiteral(", ")));
        };
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, check));
        const QString again = check(m_e2e->settled());
        return again.isEmpty() ? QString() : m_e2e->failure(step, again);
    }
};
