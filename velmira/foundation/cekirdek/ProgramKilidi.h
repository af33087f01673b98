#pragma once
#include <QString>

// The lock of a program folder. Every running copy of the program (on this
// screen, under another user of the workstation, or on another workstation
// that shares the folder) holds it shared for as long as it runs; a restore
// and a compaction, which replace or rewrite files, hold it exclusively, so
// that they never change files that another copy has open. A backup reads
// the files through the database engine and needs only the shared lock. The
// lock is the system's own record lock: a copy that ends, however it ends,
// lets go of it.
//
// It is held on two files: the lock file of the folder, made for it, and
// parola.db, the users' database, without which no copy runs. Removing the
// lock file while copies run (it looks like a stale lock) therefore does not
// defeat it; the lock file keeps it when parola.db is missing or being put
// back by a restore. After locking, each file is checked to be still the one
// at its path; a file replaced meanwhile is opened and locked anew. Anyone
// may have put something else under these names: they are never opened
// through a link, and a name that holds no regular file (or, for the lock
// file, one with a second name) is not used; a restore and a compaction then
// refuse with the reason, while a running copy holds its lock on the other.
namespace ProgramKilidi {

// The lock file's name in the program folder. A backup never packs it and a
// restore never replaces it (the locks of the running copies are on it).
inline const QString kDosyaAdi = QStringLiteral("velmira.kilit");

// What a restore or a compaction says when another copy runs.
inline const QString kBaskaKopyaMesaji =
    QStringLiteral("PROGRAM BAŞKA BİR EKRANDA DA AÇIK. LÜTFEN ÖNCE DİĞER EKRANLARDAKİ PROGRAMI KAPATINIZ.");
// What a start or a backup says while another copy restores or compacts.
inline const QString kBakimSuruyorMesaji =
    QStringLiteral("BAŞKA BİR EKRANDA GERİ YÜKLEME YA DA VERİTABANI BAKIMI YAPILIYOR.");

enum class Sonuc {
    Alindi,
    Mesgul, // another copy holds what was asked for against it
    Hata,   // the lock could not be taken for another reason (in words)
};

// A running copy: takes the shared lock of `klasor` and keeps it until the
// process ends. Never waits: while another copy holds the lock exclusively
// it answers Mesgul and the caller tries again later. `hata` gets the reason
// of a Hata.
Sonuc Paylas(const QString &klasor, QString *hata = nullptr);

// The start lets go of the shared lock Paylas took, to complete a restore
// that another copy left half done (which needs the lock exclusively).
void Birak(const QString &klasor);

// Whether this process holds the lock of `klasor` exclusively now.
bool OzelMi(const QString &klasor);

// A hold on the lock of one folder for the life of the object; never waits.
class Tutucu {
public:
    Tutucu(const Tutucu &) = delete;
    Tutucu &operator=(const Tutucu &) = delete;

    bool alindi() const { return hata_.isEmpty(); }
    QString hata() const { return hata_; }

protected:
    // Takes the lock at least as strong as `ozel` asks; a refusal by another
    // copy gives `cakismaMesaji`.
    Tutucu(const QString &klasor, bool ozel, const QString &cakismaMesaji);
    ~Tutucu();

    bool cakisma_ = false;

private:
    QString anahtar_;
    QString hata_;
    bool ozel_;
};

// The exclusive lock on `klasor`, for the life of the object; afterwards the
// process holds again what it held before (the shared lock of a running copy,
// or nothing). Taken again inside a holder, it is the same lock.
class Ozel : public Tutucu {
public:
    explicit Ozel(const QString &klasor) : Tutucu(klasor, true, kBaskaKopyaMesaji) {}
    // Another copy holds the lock: `hata()` is kBaskaKopyaMesaji.
    bool baskaKopyaVar() const { return cakisma_; }
};

// The shared lock on `klasor` for the life of the object, for work that reads
// the folder while other copies run (a backup). A running copy holds it
// already; another process takes it.
class Ortak : public Tutucu {
public:
    explicit Ortak(const QString &klasor) : Tutucu(klasor, false, kBakimSuruyorMesaji) {}
    // Another copy restores or compacts: `hata()` is kBakimSuruyorMesaji.
    bool mesgul() const { return cakisma_; }
};

} // namespace ProgramKilidi
