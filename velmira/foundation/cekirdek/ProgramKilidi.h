#pragma once
#include <QString>

// The lock file of a program folder. Every running copy of the program (on
// this screen or on another workstation that shares the folder) holds it
// shared for as long as it runs; a backup, a restore and a compaction hold it
// exclusively, so that they never copy or replace files that another copy has
// open. The lock is the system's own record lock on the file: a copy that
// ends, however it ends, lets go of it.
namespace ProgramKilidi {

// The lock file's name in the program folder. A backup never packs it and a
// restore never replaces it (the locks of the running copies are on it).
inline const QString kDosyaAdi = QStringLiteral("velmira.kilit");

// What a backup, a restore or a compaction says when another copy runs.
inline const QString kBaskaKopyaMesaji =
    QStringLiteral("PROGRAM BAŞKA BİR EKRANDA DA AÇIK. LÜTFEN ÖNCE DİĞER EKRANLARDAKİ PROGRAMI KAPATINIZ.");

// A running copy: takes the shared lock on the lock file of `klasor` and keeps
// it until the process ends. While another copy holds it exclusively (a backup
// or a restore under way) this waits. Returns the empty text, or what went wrong.
QString Paylas(const QString &klasor);

// The exclusive lock on the lock file of `klasor`, for the life of the object;
// afterwards the process holds again what it held before (the shared lock of
// a running copy, or nothing). Taken again inside a holder, it is the same lock.
class Ozel {
public:
    explicit Ozel(const QString &klasor);
    ~Ozel();
    Ozel(const Ozel &) = delete;
    Ozel &operator=(const Ozel &) = delete;

    bool alindi() const { return hata_.isEmpty(); }
    // Another copy holds the lock: `hata()` is kBaskaKopyaMesaji.
    bool baskaKopyaVar() const { return baskaKopya_; }
    QString hata() const { return hata_; }

private:
    QString anahtar_;
    QString hata_;
    bool baskaKopya_ = false;
};

} // namespace ProgramKilidi
