#include "lmc_e2e_look.h"
#include "lmc_e2e_shortcutpages.h"

// The shortcut list of the settings manager as a new user meets it, over a folder of
// three pictures of one colour (a.png red, b.png green, c.png blue), with Ctrl+N bound
// beforehand to "Next image" and to an external program (touch, run at the same time):
// - "Keyboard & Mouse" shows the legend and one pulsing chip, Ctrl+N's, on "Next
//   image"; the filter leaves the six zoom commands for "ZOOM", the seven commands of
//   "Current Folder" without their heading, and "no shortcut found" for "qqqq";
// - Ctrl+N's chip deleted takes the legend away; K and an upward right-button drag are
//   recorded; "Apply changes" writes exactly those three rows; a combination added and
//   deleted again after that leaves nothing pending;
// - with the manager closed K steps back, the drag goes to the last picture and Ctrl+N
//   only runs the program, also after a restart;
// - the extra mouse and keyboard pages store an unticked hide-cursor box as 0, the
//   double-click threshold at 0, and Escape no longer removing a filter;
// - a shortcuts database that may not be written: "Apply changes" says so in a
//   notification and stays lit; the table and the running bindings stay.
class TestShortcutList : public LMCE2EShortcutPages {
    Q_OBJECT

    const QString m_external = QStringLiteral("/usr/bin/touch:/:/:%d/ext-%u.txt:/:/:0");
    // the check box's inside when ticked, and the sliders' colours
    const QRgb m_ticked = 0xff434343;
    const Look m_look = lookOf();
    // a chip's face, and its delete icon's faint red on it
    const QRgb m_chip = 0xff272727;
    const QRgb m_deleteTint = 0xff3d2323;
    QString m_folder;
    QMap<QString, QString> m_before, m_applied;
    QImage m_calm;
    // where Ctrl+N's chip stands in its row, from the row's top
    QRect m_ctrlN;

    // The screen once nothing moves on it but slowly (two grabs 100 ms apart alike
    // within the usual tolerance), or as it is after 3 s. A pulse changes too little in
    // that time; the harness's settled() waits the 3 s out while anything pulses.
    QImage calm() {
        const QDeadlineTimer dl(3000);
        QImage before = m_e2e->grab();
        for(;;) {
            QTest::qWait(100);
            m_calm = m_e2e->grab();
            if(changed(before, m_calm, m_calm.rect()).isNull() || dl.hasExpired())
                return m_calm;
            before = m_calm;
        }
    }

    // The chips of a list row, left to right: each a run of the chip's face ended by
    // the faint red of its delete icon, along a line above the chips' text.
    QList<QRect> chipsOf(const QImage &img, const QRect &row) const {
        QList<QRect> best;
        for(int y = row.top() + 6; y <= row.top() + 11; ++y) {
            QList<QRect> chips;
            const QList<Run> runs = runsAlong(img, y, {m_chip, m_deleteTint}, 4, 3);
            for(int i = 0; i + 1 < runs.size(); ++i)
                if(runs[i].colour == m_chip && runs[i + 1].colour == m_deleteTint && runs[i + 1].from - runs[i].to <= 5
                   && runs[i].from > strip(row).left() && runs[i + 1].to < row.right())
                    chips.append(QRect(QPoint(runs[i].from - 2, row.top() + 5), QPoint(runs[i + 1].to + 2, row.top() + 34)));
            if(chips.size() > best.size())
                best = chips;
        }
        return best;
    }
    static QString chipsText(const QList<QRect> &chips) {
        QStringList widths;
        for(const QRect &c : chips)
            widths << QString::number(c.width());
        return QStringLiteral("chips %1 px wide").arg(widths.isEmpty() ? QStringLiteral("none") : widths.join(QStringLiteral(", ")));
    }

    // everything the external program has made in the pictures' folder
    QStringList made() const { return QDir(m_folder).entryList({QStringLiteral("ext-*")}, QDir::Files); }

    // The box of all that changes in each of `areas` over 1.6 s, a pulse's whole swing
    // of 1.5 s, and longer while `enough` does not hold yet, up to 6 s: on a loaded
    // machine the scene can stand still for a moment.
    QList<QRect> pulsingEach(const QList<QRect> &areas, const std::function<bool(const QList<QRect> &)> &enough = {}) {
        const QImage first = m_e2e->grab();
        QList<QRect> boxes(areas.size());
        QElapsedTimer t;
        t.start();
        while(t.elapsed() < 1600 || (enough && !enough(boxes) && t.elapsed() < 6000)) {
            QTest::qWait(80);
            const QImage now = m_e2e->grab();
            for(int i = 0; i < areas.size(); ++i)
                boxes[i] |= changed(first, now, areas[i], 8);
        }
        if(t.elapsed() > 2000)
            qInfo("the pulses were watched for %lld ms", t.elapsed());
        return boxes;
    }
    QRect pulsing(const QList<QRect> &areas) {
        QRect all;
        for(const QRect &r : pulsingEach(areas))
            all |= r;
        return all;
    }
    QRect pulsing(const QRect &area) { return pulsing(QList<QRect>{area}); }
    // the page but its filter field, where the text cursor blinks
    QList<QRect> aroundField(const QImage &img, const QRect &page) const {
        const QRect f = field(img, page);
        return {QRect(page.left(), page.top(), page.width(), f.top() - page.top()), below(img, page)};
    }

    // the filter field, the topmost row of the list
    QRect field(const QImage &img, const QRect &page) const { return listRows(img, page).value(0); }
    // what the list shows below the field
    QRect below(const QImage &img, const QRect &page) const {
        const QRect f = field(img, page);
        return QRect(page.left(), f.bottom() + 2, page.width(), page.bottom() - f.bottom() - 2);
    }
    // the chips of a row: right of its add button
    static QRect strip(const QRect &row) {
        const int from = addButton(row).x() + 15;
        return QRect(from, row.top() + 3, row.right() - from - 5, row.height() - 6);
    }

    // `text` in the filter field; `rows` command rows remain and no heading
    QString filterFor(const QString &step, const QRect &page, const QString &text, int rows) {
        const QRect f = field(calm(), page);
        if(f.isNull())
            return m_e2e->failure(step, QStringLiteral("no filter field"));
        LMC_E2E_RETURN(clickAt(f.center()));
        QTest::qWait(300);
        LMC_E2E_RETURN(press(QStringLiteral("ctrl+a")));
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), text}));
        // the pointer leaves the rows: a hovered chip shows its tip
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        const auto check = [&](const QImage &now) -> QString {
            const int left = listRows(now, page).size() - 1;
            const int headings = bars(now, below(now, page));
            return left == rows && headings == 0 ? QString() : QStringLiteral("%1 rows and %2 headings").arg(left).arg(headings);
        };
        LMC_E2E_RETURN(m_e2e->waitFor(step, 20000, check));
        const QString again = check(calm());
        return again.isEmpty() ? QString() : m_e2e->failure(step, again);
    }

    // the one row the filter `text` leaves
    QString rowFor(const QString &step, const QRect &page, const QString &text, QRect &row) {
        LMC_E2E_RETURN(filterFor(step, page, text, 1));
        row = listRows(m_calm, page).value(1);
        return {};
    }

    // A combination recorded for `row` through its add button: `make` makes it, the
    // overlay saves it 2 s later and a chip joins the row; `chip` is where.
    QString record(const QString &step, const QRect &manager, const QRect &row, const std::function<QString()> &make, QRect &chip) {
        const QImage before = calm();
        LMC_E2E_RETURN(clickAt(addButton(row)));
        LMC_E2E_RETURN(overlayOpens(step + QStringLiteral(": the add button opens the overlay"), manager));
        LMC_E2E_RETURN(make());
        QElapsedTimer made;
        made.start();
        LMC_E2E_RETURN(overlayCloses(step + QStringLiteral(": the overlay saves it"), manager, 15000));
        if(made.elapsed() < 1000)
            return m_e2e->failure(step, QStringLiteral("the overlay closed %1 ms after the input").arg(made.elapsed()));
        LMC_E2E_RETURN(m_e2e->pointTo(QPoint(manager.left() + 100, manager.bottom() - 100)));
        return m_e2e->waitFor(step + QStringLiteral(": a chip joins the row"), 10000, [&](const QImage &now) -> QString {
            chip = changed(before, now, strip(row));
            return chip.width() > 20 && chip.height() > 20 ? QString() : QStringLiteral("a change of %1 in %2").arg(rectText(chip), rectText(strip(row)));
        });
    }

    // the delete icon at the end of a chip
    static QPoint deleteIcon(const QRect &chip) { return QPoint(chip.right() - 9, chip.top() + 9); }

    // a right-button stroke upwards from the middle of `area`
    QString strokeUp(const QRect &area) {
        const QPoint from = area.center() + QPoint(0, 100);
        LMC_E2E_RETURN(m_e2e->pointTo(from));
        QTest::qWait(300);
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("3")}));
        QTest::qWait(200);
        for(int dy = 20; dy <= 200; dy += 20) {
            LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y() - dy)}));
            QTest::qWait(30);
        }
        QTest::qWait(200);
        LMC_E2E_RETURN(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("3")}));
        // where the pointer is now, for the harness's next glide
        return m_e2e->pointTo(from - QPoint(0, 200));
    }

    // The ticked check boxes of a page, top to bottom: the top rows of their inside,
    // which the tick leaves clear.
    QList<QPoint> tickedBoxes(const QImage &img, const QRect &page) const {
        // the boxes stand at the left of the page, below its title
        const QRect area(page.left(), page.top() + 60, 300, page.height() - 60);
        QList<QPoint> found;
        for(int y = area.top(); y <= area.bottom(); ++y)
            for(const Run &r : runsAlong(img, y, {m_ticked}, 10, 3))
                if(r.to - r.from <= 16 && r.from >= area.left() && r.to <= area.right()
                   && std::none_of(found.cbegin(), found.cend(), [&](QPoint p) { return qAbs(p.y() - y) < 16 && qAbs(p.x() - r.from) < 16; }))
                    found.append(QPoint(r.from, y));
        // the box's middle
        for(QPoint &p : found)
            p += QPoint(6, 6);
        return found;
    }

    // The topmost slider in `area`: the first row along which the groove's two colours
    // cover 60 px or more; its ends and where the filled part ends (the handle).
    using Slider = SliderRow;
    Slider slider(const QImage &img, const QRect &area) const {
        for(int y = area.top(); y <= area.bottom(); ++y) {
            Slider s = sliderAlong(img, y, area, m_look);
            if(s.covered >= 60) {
                s.y = y + 1;
                return s;
            }
        }
        return {};
    }

    QString setting(const QString &step, const QString &table, const QString &name, const QString &value) {
        return until(step, [&] { return m_e2e->storedSetting(table, name) == value; },
                     [&] { return QStringLiteral("%1 is stored as \"%2\", expected \"%3\"").arg(name, m_e2e->storedSetting(table, name), value); }, 15000);
    }

    // "the table is `expected`", row by row
    QString table(const QString &step, const QMap<QString, QString> &expected) {
        const QMap<QString, QString> now = allRows();
        QStringList wrong;
        for(auto it = expected.cbegin(); it != expected.cend(); ++it)
            if(now.value(it.key()) != it.value())
                wrong << QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(it.key(), now.value(it.key()), it.value());
        for(auto it = now.cbegin(); it != now.cend(); ++it)
            if(!expected.contains(it.key()))
                wrong << QStringLiteral("%1 is \"%2\", expected nothing").arg(it.key(), it.value());
        return wrong.isEmpty() ? QString() : m_e2e->failure(step, wrong.join(QStringLiteral("; ")));
    }

    // With the manager closed, from the first picture: Ctrl+N only runs the program,
    // Right goes to the second, K back to the first, the stroke up to the last.
    QString bindingsWork(const QString &step) {
        for(const QString &f : made())
            QFile::remove(m_folder + QLatin1Char('/') + f);
        LMC_E2E_RETURN(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the first picture shows"), 10000, showing(m_red)));
        LMC_E2E_RETURN(m_e2e->key(QStringLiteral("ctrl+n")));
        LMC_E2E_RETURN(until(step + QStringLiteral(": Ctrl+N runs the program"), [&] { return made() == QStringList{QStringLiteral("ext-a.png.txt")}; },
                             [&] { return QStringLiteral("the folder holds %1").arg(made().join(QLatin1Char(' '))); }, 15000));
        // the program is done once its file is there; a step to the next picture would show by now
        QTest::qWait(1500);
        if(!showing(m_red)(calm()).isEmpty())
            return m_e2e->failure(step + QStringLiteral(": Ctrl+N stays on the picture"), QStringLiteral("the picture changed"));
        LMC_E2E_RETURN(press(QStringLiteral("Right")));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": Right goes to the second picture"), 20000, showing(m_green)));
        LMC_E2E_RETURN(press(QStringLiteral("k")));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": K steps back to the first"), 20000, showing(m_red)));
        LMC_E2E_RETURN(strokeUp(m_client));
        LMC_E2E_RETURN(m_e2e->waitFor(step + QStringLiteral(": the stroke up goes to the last picture"), 20000, showing(m_blue)));
        LMC_E2E_RETURN(press(QStringLiteral("Home")));
        return m_e2e->waitFor(step + QStringLiteral(": Home goes back to the first"), 20000, showing(m_red));
    }

private Q_SLOTS:

    void initTestCase() {
        LMC_E2E_READY();
        m_e2e = std::make_unique<LMCE2E>(QStringLiteral("tst_shortcutlist"));
        m_folder = m_e2e->folder(QStringLiteral("pics"));
        m_first = m_folder + QStringLiteral("/a.png");
        QVERIFY(solid(QSize(1920, 1080), QColor(m_red)).save(m_first));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_green)).save(m_folder + QStringLiteral("/b.png")));
        QVERIFY(solid(QSize(1920, 1080), QColor(m_blue)).save(m_folder + QStringLiteral("/c.png")));
        LMC_E2E(m_e2e->start());
        // a first start makes the databases
        LMC_E2E(start(QStringLiteral("first start")));
        m_e2e->stopProgram();
        for(const QString &combo : {QStringLiteral("Ctrl+N"), QStringLiteral("K"), QStringLiteral("J"), QStringLiteral("Right Button+N")})
            QVERIFY2(stored(combo).isEmpty(), qPrintable(combo + QStringLiteral(" is bound by default")));
        QCOMPARE(stored(QStringLiteral("Right")), QStringLiteral("__next|1|0|0"));
        QCOMPARE(stored(QStringLiteral("Ctrl+Shift+I")), QStringLiteral("__imgurAnonym|1|0|0"));
        // Ctrl+N: the next picture and the program at once, beside the defaults
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("e2e-seed"));
            db.setDatabaseName(m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO shortcuts (combo, commands, cycle, cycletimeout, simultaneous) VALUES (?, ?, 0, 5, 1)"));
            q.addBindValue(QStringLiteral("Ctrl+N"));
            q.addBindValue(QStringLiteral("__next:://::") + m_external);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("e2e-seed"));
        m_before = allRows();
        QCOMPARE(m_before.value(QStringLiteral("Ctrl+N")), QStringLiteral("__next:://::") + m_external + QStringLiteral("|0|5|1"));
    }

    void listShowsAndFilters() {
        LMC_E2E(start(QStringLiteral("start")));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("Ctrl+Down reaches \"Keyboard & Mouse\""), manager));
        const QRect page = pageArea(manager);
        LMC_E2E(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        const QImage shown = calm();
        m_e2e->keepShot(QStringLiteral("01-list"), shown);
        const QList<QRect> rows = listRows(shown, page);
        QVERIFY2(rows.size() > 5, qPrintable(QStringLiteral("%1 rows").arg(rows.size())));
        // what pulses: the legend's mark above the field, one chip on "Next image", the
        // first row, and nothing below it
        const QList<QRect> pulses = pulsingEach({QRect(page.left(), page.top(), page.width(), rows[0].top() - 2 - page.top()), strip(rows[1]),
                                                 QRect(page.left(), rows[1].bottom() + 2, page.width(), page.bottom() - rows[1].bottom() - 2)},
                                                [](const QList<QRect> &b) { return b[0].width() >= 15 && b[1].width() >= 50; });
        const QRect legend = pulses[0];
        qInfo("the legend pulses at %s", qPrintable(rectText(legend)));
        if(legend.isNull() || legend.width() > 30 || legend.height() > 30)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the legend's mark pulses"), QStringLiteral("a change of %1 above the field").arg(rectText(legend)))));
        const QRect chip = pulses[1];
        qInfo("on the first row %s pulses", qPrintable(rectText(chip)));
        if(chip.width() < 50 || chip.width() > 200 || chip.height() < 25)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("one chip pulses on \"Next image\""), QStringLiteral("a change of %1 in the row").arg(rectText(chip)))));
        // it is the row's last chip, after Right, Space and the stroke right
        const QRect all = foreground(shown, strip(rows[1]), commonColour(shown, strip(rows[1])));
        QVERIFY2(qAbs(all.right() - chip.right()) <= 3 && chip.left() - all.left() > 200, qPrintable(rectText(all)));
        m_ctrlN = chip.translated(0, -rows[1].top());
        // and the only one anywhere
        const QRect rest = pulses[2];
        if(!rest.isNull())
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("nothing else pulses"), QStringLiteral("a change of %1 below the first row").arg(rectText(rest)))));

        LMC_E2E(filterFor(QStringLiteral("\"ZOOM\" leaves the six zoom commands"), page, QStringLiteral("ZOOM"), 6));
        m_e2e->keepShot(QStringLiteral("02-filter-zoom"), m_calm);
        LMC_E2E(filterFor(QStringLiteral("\"Current Folder\" leaves its seven commands without the heading"), page, QStringLiteral("Current Folder"), 7));
        m_e2e->keepShot(QStringLiteral("03-filter-current-folder"), m_calm);
        LMC_E2E(filterFor(QStringLiteral("\"qqqq\" leaves no row"), page, QStringLiteral("qqqq"), 0));
        const QImage none = calm();
        m_e2e->keepShot(QStringLiteral("04-filter-nothing"), none);
        // "no shortcut found", one line of text below the field
        const QRect under = below(none, page);
        const QRect text = foreground(none, QRect(under.left() + 20, under.top(), under.width() - 50, 300), m_page);
        qInfo("below the field: %s", qPrintable(rectText(text)));
        if(text.width() < 100 || text.height() < 10 || text.height() > 60 || textLines(none, text.adjusted(-5, -5, 5, 5)) != 1)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("\"no shortcut found\" shows"), QStringLiteral("%1 below the field").arg(rectText(text)))));
        QCOMPARE(allRows(), m_before);
    }

    void editedAndApplied() {
        QRect manager = managerArea();
        const QRect page = pageArea(manager);
        QRect row, chip;
        LMC_E2E(rowFor(QStringLiteral("the filter leaves \"Next image\""), page, QStringLiteral("next image"), row));
        if(m_ctrlN.isNull())
            QSKIP("Ctrl+N's chip was not found");
        const QImage unlit = calm();
        const int fieldTop = field(unlit, page).top();
        LMC_E2E(clickAt(deleteIcon(m_ctrlN.translated(0, row.top()))));
        LMC_E2E(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        // the legend goes, and the field moves up into its place
        LMC_E2E(m_e2e->waitFor(QStringLiteral("deleting Ctrl+N's chip takes the legend away"), 10000, [&](const QImage &now) -> QString {
            const QRect f = field(now, page);
            return f.isValid() && f.top() < fieldTop - 10 ? QString() : QStringLiteral("the field is at %1, was at y %2").arg(rectText(f)).arg(fieldTop);
        }));
        m_e2e->keepShot(QStringLiteral("05-ctrl-n-deleted"), calm());
        {
            const QRect left = pulsing(aroundField(m_calm, page));
            if(!left.isNull())
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("nothing pulses any more"), QStringLiteral("a change of %1").arg(rectText(left)))));
        }

        LMC_E2E(rowFor(QStringLiteral("the filter leaves \"Previous image\""), page, QStringLiteral("previous image"), row));
        LMC_E2E(record(QStringLiteral("K for \"Previous image\""), manager, row, [&] { return m_e2e->key(QStringLiteral("k")); }, chip));
        m_e2e->keepShot(QStringLiteral("06-k-added"), calm());
        LMC_E2E(rowFor(QStringLiteral("the filter leaves \"Go to last image\""), page, QStringLiteral("last image"), row));
        LMC_E2E(record(QStringLiteral("a stroke up for \"Go to last image\""), manager, row, [&] { return strokeUp(pageArea(manager)); }, chip));
        m_e2e->keepShot(QStringLiteral("07-stroke-added"), calm());
        QCOMPARE(allRows(), m_before);

        LMC_E2E(apply(QStringLiteral("Apply changes"), manager, unlit));
        LMC_E2E(storedAs(QStringLiteral("\"Apply changes\" stores K"), QStringLiteral("K"), QStringLiteral("__prev|1|0|0")));
        m_applied = m_before;
        m_applied.insert(QStringLiteral("Ctrl+N"), m_external + QStringLiteral("|0|5|1"));
        m_applied.insert(QStringLiteral("K"), QStringLiteral("__prev|1|0|0"));
        m_applied.insert(QStringLiteral("Right Button+N"), QStringLiteral("__goToLast|1|0|0"));
        LMC_E2E(table(QStringLiteral("\"Apply changes\" writes exactly the three rows"), m_applied));
        QCOMPARE(allRows().size(), 90);
        QCOMPARE(stored(QStringLiteral("Right")), QStringLiteral("__next|1|0|0"));
        QCOMPARE(stored(QStringLiteral("Ctrl+Shift+I")), QStringLiteral("__imgurAnonym|1|0|0"));
        m_e2e->keepShot(QStringLiteral("08-applied"), calm());

        // J added to "Previous image" and deleted again: nothing is pending
        LMC_E2E(rowFor(QStringLiteral("the filter leaves \"Previous image\" again"), page, QStringLiteral("previous image"), row));
        const QImage withK = calm();
        LMC_E2E(record(QStringLiteral("J for \"Previous image\""), manager, row, [&] { return m_e2e->key(QStringLiteral("j")); }, chip));
        LMC_E2E(clickAt(deleteIcon(chip)));
        LMC_E2E(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("J's chip goes"), 10000, [&](const QImage &now) -> QString {
            const QRect c = changed(withK, now, strip(row));
            return c.isNull() ? QString() : QStringLiteral("the row differs at %1").arg(rectText(c));
        }));
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager without asking")));
        LMC_E2E(table(QStringLiteral("closing writes nothing"), m_applied));
    }

    void extraPages() {
        if(m_e2e->programExitCode() != -1 || m_client.isNull())
            QSKIP("the viewer does not run");
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("HideCursorTimeout")), QString());
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager for the extra pages"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("the manager shows the shortcut list"), manager));
        const QRect page = pageArea(manager);
        for(int i = 0; i < 3; ++i)
            LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        Slider threshold;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Extra mouse settings\" shows its threshold"), 20000, [&](const QImage &now) -> QString {
            threshold = slider(now, page);
            return threshold.right > 0 && tickedBoxes(now, page).size() == 2 ? QString() : QStringLiteral("no slider below two ticked boxes");
        }));
        threshold = slider(calm(), page);
        m_e2e->keepShot(QStringLiteral("09-extra-mouse"), m_calm);
        // pressed on the groove and dragged past its left end
        LMC_E2E(m_e2e->pointTo(QPoint(threshold.handle, threshold.y)));
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mousedown"), QStringLiteral("1")}));
        LMC_E2E(m_e2e->pointTo(QPoint(threshold.left - 150, threshold.y)));
        QTest::qWait(200);
        LMC_E2E(m_e2e->xdo({QStringLiteral("mouseup"), QStringLiteral("1")}));
        // the page's foot: the wheel scrolls it
        LMC_E2E(m_e2e->pointTo(QPoint(page.center().x(), page.center().y())));
        LMC_E2E(m_e2e->xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("15"), QStringLiteral("--delay"), QStringLiteral("40"), QStringLiteral("5")}));
        QList<QPoint> boxes;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the foot shows \"hide cursor after timeout\" ticked"), 10000, [&](const QImage &now) -> QString {
            boxes = tickedBoxes(now, page);
            return !boxes.isEmpty() && boxes.last().y() > page.center().y() ? QString() : QStringLiteral("%1 ticked boxes").arg(boxes.size());
        }));
        boxes = tickedBoxes(calm(), page);
        m_e2e->keepShot(QStringLiteral("10-extra-mouse-foot"), m_calm);
        const QPoint hide = boxes.last();
        LMC_E2E(clickAt(hide));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the box is unticked"), 10000, [&](const QImage &now) -> QString {
            return tickedBoxes(now, page).size() == boxes.size() - 1 ? QString() : QStringLiteral("%1 ticked boxes").arg(tickedBoxes(now, page).size());
        }));
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("HideCursorTimeout")), QString());
        LMC_E2E(press(QStringLiteral("ctrl+s")));
        LMC_E2E(setting(QStringLiteral("Ctrl+S stores the cursor kept"), QStringLiteral("imageview"), QStringLiteral("HideCursorTimeout"), QStringLiteral("0")));
        LMC_E2E(setting(QStringLiteral("Ctrl+S stores the threshold at 0"), QStringLiteral("interface"), QStringLiteral("DoubleClickThreshold"), QStringLiteral("0")));

        LMC_E2E(press(QStringLiteral("ctrl+Tab")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Extra keyboard settings\" shows five ticked boxes"), 20000, [&](const QImage &now) -> QString {
            boxes = tickedBoxes(now, page);
            return boxes.size() == 5 && slider(now, page).right < 0 ? QString() : QStringLiteral("%1 ticked boxes").arg(boxes.size());
        }));
        boxes = tickedBoxes(calm(), page);
        m_e2e->keepShot(QStringLiteral("11-extra-keys"), m_calm);
        // "remove filter if any set", the fourth
        LMC_E2E(clickAt(boxes[3]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"remove filter if any set\" is unticked"), 10000, [&](const QImage &now) -> QString {
            const QList<QPoint> left = tickedBoxes(now, page);
            return left.size() == 4 && !left.contains(boxes[3]) ? QString() : QStringLiteral("%1 ticked boxes").arg(left.size());
        }));
        LMC_E2E(press(QStringLiteral("ctrl+s")));
        LMC_E2E(setting(QStringLiteral("Ctrl+S stores Escape keeping a filter"), QStringLiteral("imageview"), QStringLiteral("EscapeExitFilter"), QStringLiteral("0")));
        QCOMPARE(m_e2e->storedSetting(QStringLiteral("imageview"), QStringLiteral("EscapeExitSphere")), QString());
        LMC_E2E(closeManager(QStringLiteral("Escape closes the manager after the extra pages")));
    }

    void usedWithTheManagerClosed() {
        if(m_applied.isEmpty() || m_e2e->programExitCode() != -1)
            QSKIP("nothing was applied");
        LMC_E2E(bindingsWork(QStringLiteral("the bindings")));
        m_e2e->stopProgram();
        LMC_E2E(start(QStringLiteral("restart")));
        LMC_E2E(bindingsWork(QStringLiteral("after a restart")));
        LMC_E2E(table(QStringLiteral("using them writes nothing"), m_applied));
    }

    void notWritable() {
        if(m_applied.isEmpty())
            QSKIP("nothing was applied");
        m_e2e->stopProgram();
        const QString db = m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db");
        QVERIFY(QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        LMC_E2E(start(QStringLiteral("start with the shortcuts read-only")));
        QRect manager;
        LMC_E2E(openManager(QStringLiteral("P opens the manager over a read-only table"), manager));
        LMC_E2E(toShortcutList(QStringLiteral("the manager shows the shortcut list over a read-only table"), manager));
        const QRect page = pageArea(manager);
        QRect row, chip;
        LMC_E2E(rowFor(QStringLiteral("the filter leaves \"Previous image\" on the read-only table"), page, QStringLiteral("previous image"), row));
        const QImage unlit = calm();
        // K, the narrowest of the row's four chips, deleted
        const QList<QRect> chips = chipsOf(unlit, row);
        if(chips.size() != 4)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("\"Previous image\" has four chips"), chipsText(chips))));
        const QRect k = *std::min_element(chips.cbegin(), chips.cend(), [](const QRect &a, const QRect &b) { return a.width() < b.width(); });
        LMC_E2E(clickAt(deleteIcon(k)));
        LMC_E2E(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("K's chip goes"), 10000, [&](const QImage &now) -> QString {
            const QList<QRect> left = chipsOf(now, row);
            return left.size() == 3 && std::all_of(left.cbegin(), left.cend(), [&](const QRect &c) { return c.width() > k.width() + 5; })
                       ? QString() : chipsText(left);
        }));
        const QImage edited = calm();
        LMC_E2E(apply(QStringLiteral("Apply changes on the read-only table"), manager, unlit));
        LMC_E2E(m_e2e->pointTo(QPoint(page.left() - 100, page.bottom() - 40)));
        // a notification over the empty page in the window's middle
        const QRect middle(m_client.center() - QPoint(300, 150), QSize(600, 300));
        QRect note;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Apply changes\" brings a notification"), 10000, [&](const QImage &now) -> QString {
            note = changed(edited, now, middle);
            return note.width() > 150 && note.height() > 40 ? QString() : QStringLiteral("the middle changed at %1").arg(rectText(note));
        }));
        m_e2e->keepShot(QStringLiteral("12-not-written"), calm());
        LMC_E2E(m_e2e->waitFor(QStringLiteral("the notification fades"), 15000, [&](const QImage &now) -> QString {
            const QRect c = changed(edited, now, middle);
            return c.isNull() ? QString() : QStringLiteral("the middle differs at %1").arg(rectText(c));
        }));
        {
            // the buttons stay lit, as the edit left them
            const QRect band(manager.left(), manager.bottom() - 50, manager.width(), 50);
            const QImage now = calm();
            const QRect lit = changed(unlit, now, band), asEdited = changed(edited, now, band);
            if(lit.width() < 100 || !asEdited.isNull())
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("\"Apply changes\" stays lit"),
                                                QStringLiteral("the buttons differ from the unedited page at %1, from the edited one at %2").arg(rectText(lit), rectText(asEdited)))));
            // and the row keeps the edit
            const QRect c = changed(edited, now, strip(row));
            if(!c.isNull())
                QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the row keeps the edit"), QStringLiteral("it changed at %1").arg(rectText(c)))));
        }
        LMC_E2E(table(QStringLiteral("the read-only table stays as it was"), m_applied));

        // closing asks; "Discard" drops the edit, and K still steps back
        LMC_E2E(m_e2e->key(QStringLiteral("Escape")));
        QList<QPoint> answers;
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Escape asks about the edit"), 10000, [&](const QImage &now) -> QString {
            answers = threeButtons(now, manager, m_page);
            return answers.size() == 3 ? QString() : QStringLiteral("no row of three buttons");
        }));
        answers = threeButtons(calm(), manager, m_page);
        m_e2e->keepShot(QStringLiteral("13-unsaved-question"), m_calm);
        if(answers.size() != 3)
            QFAIL(qPrintable(m_e2e->failure(QStringLiteral("the question's buttons"), QStringLiteral("no row of three buttons"))));
        LMC_E2E(clickAt(answers[1]));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("\"Discard\" closes the manager"), 20000, [&](const QImage &now) {
            return pictureShows(now) ? QString() : QStringLiteral("the manager is still there");
        }));
        LMC_E2E(m_e2e->waitForFocus(QStringLiteral("the viewer has the keyboard after \"Discard\""), 20000));
        LMC_E2E(m_e2e->pointTo(m_client.center()));
        QTest::qWait(500);
        LMC_E2E(press(QStringLiteral("Right")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("Right goes to the second picture over the read-only table"), 20000, showing(m_green)));
        LMC_E2E(press(QStringLiteral("k")));
        LMC_E2E(m_e2e->waitFor(QStringLiteral("K still steps back"), 20000, showing(m_red)));
        LMC_E2E(table(QStringLiteral("the table is as it was at the end"), m_applied));
        m_e2e->stopProgram();
    }

    void cleanupTestCase() {
        if(m_e2e) {
            m_e2e->stopProgram();
            QFile::setPermissions(m_e2e->dataFolder() + QStringLiteral("/config/shortcuts.db"), QFile::ReadOwner | QFile::WriteOwner);
        }
        m_e2e.reset();
    }
};

LUMENTO_E2E_MAIN(TestShortcutList)
#include "tst_shortcutlist.moc"
