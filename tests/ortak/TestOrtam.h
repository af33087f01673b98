#pragma once
#include <QApplication>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QTreeView;

// A fresh copy of the built program folder for one test case: the database
// files, templates and sound, with the program pointed at it and every
// service in test mode.
class TestOrtam {
public:
    TestOrtam();
    ~TestOrtam();
    QString Klasor() const;
    QString Dosya(const QString &ad) const;

    // Finds a control of a window by its design name.
    template <class T> static T *Bul(QWidget *pencere, const QString &ad);

private:
    std::unique_ptr<QTemporaryDir> dizin_;
    std::unique_ptr<QTemporaryDir> calisma_;
};

// Copies the built program folder into `hedef` (files only, no executables).
void ProgramKlasoruKopyala(const QString &hedef);
// Copies the built programs themselves (velmira, raporla, Ordelin) into `hedef`.
void ProgramlariKopyala(const QString &hedef);

// Replaces the database files of `klasor` that an earlier version made
// otherwise than today by files made from that version's schema
// (SevkSemasi(kok, surum)), as its build made them: with CDATE and the
// collation registered. The versions (shipped/sema/onceki): "1" the member
// log's first triggers, "2" the previous version (columns declared COLLATE
// TR, indexes on CDATE/DATEVALUE), "3" the first date indexes in SQLite's own
// functions. Returns the files' names, in order.
QStringList EskiSemaKur(const QString &klasor, const QString &surum = QStringLiteral("2"));

// A database file's tables, indexes and triggers as stored, one line each
// ("type | name | table | statement"), sorted; a table's name as the
// statement that made it wrote it, with or without quotes.
QStringList SemaListesi(const QString &yol);

// The header texts of a list that its columns cut: a section narrower than
// its text with the header's margins on both sides. Hidden columns do not count.
QStringList KesikBasliklar(const QTreeView *liste);

// Writes `icerik` to the file `yol` and returns the path (empty if it cannot be written).
QString DosyaYaz(const QString &yol, const QByteArray &icerik);

// Answers the next modal dialog of class T with `islev` (fill it in, accept
// or reject it) once it shows. The flag tells whether it showed; the watch
// ends with `sahip`.
template <class T> std::shared_ptr<bool> cevapla(QObject *sahip, std::function<void(T *)> islev) {
    auto gosterildi = std::make_shared<bool>(false);
    auto *saat = new QTimer(sahip);
    saat->setInterval(10);
    QObject::connect(saat, &QTimer::timeout, [=] {
        // An export's progress bar is no question to answer.
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *d = qobject_cast<T *>(modal); d && !qobject_cast<QProgressDialog *>(modal)) {
            saat->stop();
            *gosterildi = true;
            islev(d);
        }
    });
    saat->start();
    return gosterildi;
}

template <class T> T *TestOrtam::Bul(QWidget *pencere, const QString &ad) {
    return pencere ? pencere->findChild<T *>(ad) : nullptr;
}
