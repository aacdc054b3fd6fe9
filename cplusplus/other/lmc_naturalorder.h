#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// The order of file names that people expect: case-insensitive, punctuation
// ignored, numbers by value ("img2" before "img10"). Safe on any thread.
namespace LMCNaturalOrder {

// this thread's collator: QCollator must not be shared between threads
QCollator &collator();
bool less(const QString &a, const QString &b);
// Sorts list by the natural order of by (same length), stable. One sort key per
// entry: a collator comparison per pair costs ten times as much on large folders.
void sort(QStringList &list, const QStringList &by, bool ascending);
void sort(QStringList &list, bool ascending);

} // namespace LMCNaturalOrder
