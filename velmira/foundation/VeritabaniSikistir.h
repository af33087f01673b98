#pragma once
#include <QString>
#include <QStringList>

// Compaction of the database files.

// The files the compaction run works on, in its order. parola.db, urunler.db
// and uye_notlar.db are left alone.
QStringList SikistirilacakDosyalar();

// Compacts one database file in place with its key (none for FRData.db). The
// engine rewrites the file under its own journal, so at every moment the data
// is either the old file or the compacted one, never only a temporary copy.
// A failure shows "HATA OLUŞTU" with the error's text and number and leaves
// the file as it was; returns whether the file was compacted.
bool VeritabaniSikistir(const QString &dosya);

// The whole run of the tools window and the main window's compaction command:
// the opening message, every file of the list (a failed file has shown its
// message and the next one follows), the closing message: "done" only when
// every file was compacted, otherwise the files that were not.
void VeritabanlarinaBakimYap();
