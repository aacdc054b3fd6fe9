/*
 * Compares and sorts names with a collator that each thread builds once, from the system locale at
 * its first use.
 */
#include "other/lmc_naturalorder.h"

#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

QCollator &LMCNaturalOrder::collator() {
    thread_local QCollator c = []() {
        // Qt's collator for the C locale ignores numeric mode and punctuation: with
        // LANG=C "img10" would sort before "img2". Collate such systems as English.
        const QLocale sys = QLocale::system();
        QCollator made{sys.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : sys};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setIgnorePunctuation(true);
        made.setNumericMode(true);
        return made;
    }();
    return c;
}

bool LMCNaturalOrder::less(const QString &a, const QString &b) {
    return collator().compare(a, b) < 0;
}

void LMCNaturalOrder::sort(QStringList &list, const QStringList &by, bool ascending) {
    QCollator &c = collator();
    // The index leads from a sorted key back to its entry: list {x, y} by {"img10", "img2"} gives
    // the indices 1, 0 and so {y, x}. A by longer than list would index past its end.
    std::vector<std::pair<QCollatorSortKey, qsizetype>> keys;
    keys.reserve(size_t(by.size()));
    for(qsizetype i = 0; i < by.size(); ++i)
        keys.emplace_back(c.sortKey(by.at(i)), i);
    // Descending swaps the operands instead of reversing the result, so entries with equal keys
    // keep their given order.
    std::stable_sort(keys.begin(), keys.end(), [ascending](const auto &a, const auto &b) {
        return ascending ? a.first.compare(b.first) < 0 : b.first.compare(a.first) < 0;
    });
    QStringList sorted;
    sorted.reserve(list.size());
    for(const auto &k : keys)
        sorted << list.at(k.second);
    list = sorted;
}

void LMCNaturalOrder::sort(QStringList &list, bool ascending) {
    const QStringList by = list;
    sort(list, by, ascending);
}
